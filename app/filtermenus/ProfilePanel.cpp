/*
 * Lets the user pick, edit, add, rename and delete view profiles, storing each change through
 * Settings at once. onProfileChanged loads an entry into currentProfile and the boxes and
 * announces it; onSaveProfile sends currentProfile off, and onProfileStored handles the outcome.
 * iSavesPending counts changes still under way, so the list is refreshed after the last one. Flags
 * hold back echoes: bIgnoreIndexChange for the list, bLoadingProfile for boxes set by code,
 * bBulkUpdate for saves per box and bAcceptNotifications for news from Settings.
 */
#include "filtermenus/ProfilePanel.h"

#include "filtermenus/APView.h"
#include "filtermenus/ProfilePanelForm.h"
#include "filtermenus/TightView.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "widgets/SharedIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

const char* const kProfilePanelUnit = "ProfilePanel";
const char* const kProfilePanelIcon = ":/img/icones/profile.png";
// The list holds entry 0 and at most this many stored profiles.
const int kProfilePanelMaxEntries = 11;

// Indices of the monitoring flags of a profile.
enum ProfilePanelMeasure {
    // The values index both bShowValues and ui->monitoringBoxes, so changing one would address
    // another flag and another box. 7 and 8 have no name here; loops over kMeasureCount still
    // reach them.
    kProfileMeasureTorque = 0,
    kProfileMeasureAngle = 1,
    kProfileMeasureTorqueAdditional = 2,
    kProfileMeasureAngleAdditional = 3,
    kProfileMeasureControllingTransducer = 4,
    kProfileMeasureCurrent = 5,
    kProfileMeasureAngle2vs1 = 6,
    kProfileMeasureTorque2vs1 = 9,
    kProfileMeasureMaxTorqueWin1 = 10,
    kProfileMeasureMaxTorqueWin2 = 11,
    kProfileMeasureOverallAngle = 12,
    kProfileMeasureOverallTime = 13,
    kProfileMeasureRundownAngle = 14,
    kProfileMeasureTime = 15,
    kProfileMeasureTorqueRate = 16,
    kProfileMeasureAngleOffset = 17,
    kProfileMeasureA0TorqueRate = 18,
    kProfileMeasurePulse = 19,
};

// The monitoring boxes the panel hides; they stay connected and their flags are stored like the others.
const int kProfilePanelHiddenMeasures[] = {kProfileMeasureTorque2vs1, kProfileMeasureMaxTorqueWin1,
                                           kProfileMeasureMaxTorqueWin2, kProfileMeasureAngle2vs1};

// The flags the all-monitoring choice sets directly as well.
const int kProfilePanelAllMeasures[] = {kProfileMeasureTorque,
                                        kProfileMeasureAngle,
                                        kProfileMeasureTorqueAdditional,
                                        kProfileMeasureAngleAdditional,
                                        kProfileMeasureControllingTransducer,
                                        kProfileMeasureCurrent,
                                        kProfileMeasureOverallAngle,
                                        kProfileMeasureOverallTime,
                                        kProfileMeasureRundownAngle,
                                        kProfileMeasureTime,
                                        kProfileMeasureTorqueRate,
                                        kProfileMeasureAngleOffset,
                                        kProfileMeasureA0TorqueRate,
                                        kProfileMeasurePulse};

// Lets onMonitorAll pass over the boxes the user cannot see.
bool profilePanelHiddenMeasure(int flag)
{
    for (int hidden : kProfilePanelHiddenMeasures)
        if (hidden == flag)
            return true;
    return false;
}

// An information box and the field(s) of the profile it writes; the first field is the one it shows.
struct ProfilePanelInfoField {
    // The object name of the check box: box() finds the widget by it, and onShowChecked compares
    // the sender with it.
    const char* name;
    // Pointers to members let one loop read or write a different flag for each row.
    bool sCustomViewProfile::*shown;
    // Null when the box writes a single field.
    bool sCustomViewProfile::*also;
};

// A new information box needs a row here to be loaded and stored. The date and time boxes are
// listed for loading; when clicked, onShowChecked handles them before it reaches the table,
// because they exclude one another.
const ProfilePanelInfoField kProfilePanelInfoFields[] = {
    {"chBxFactory", &sCustomViewProfile::bShowFactory, nullptr},
    {"chBxAssemblyLine", &sCustomViewProfile::bShowAssemblyLine, nullptr},
    {"chBxStation", &sCustomViewProfile::bShowStation, nullptr},
    {"chBxController", &sCustomViewProfile::bShowControllerName, nullptr},
    {"chBxControllerSerial", &sCustomViewProfile::bShowControllerSerial, nullptr},
    {"chBxControllerMAC", &sCustomViewProfile::bShowControllerMAC, nullptr},
    {"chBxControllerIP", &sCustomViewProfile::bShowControllerIP, nullptr},
    {"chBxTighteningUnit", &sCustomViewProfile::bShowTighteningUnit, nullptr},
    {"chBxSpindle", &sCustomViewProfile::bShowSpindle, &sCustomViewProfile::bShowToolSerial},
    {"chBxPset", &sCustomViewProfile::bShowPsetID, &sCustomViewProfile::bShowPsetName},
    {"chBxAP", &sCustomViewProfile::bShowAPID, nullptr},
    {"chBxResultID", &sCustomViewProfile::bShowResultID, nullptr},
    {"chBxResultDate", &sCustomViewProfile::bShowResultDate, nullptr},
    {"chBxResultTime", &sCustomViewProfile::bShowResultTime, nullptr},
    {"chBxResultDateTime", &sCustomViewProfile::bShowResultDateTime, nullptr},
    {"chBxResultStatus", &sCustomViewProfile::bShowResultStatus, nullptr},
    {"chBxStepStatus", &sCustomViewProfile::bShowStepStatus, nullptr},
    {"chBxStepID", &sCustomViewProfile::bShowStep, nullptr},
    {"chBxStopSrc", &sCustomViewProfile::bShowStopSrc, nullptr},
    {"cBxTolerance", &sCustomViewProfile::bShowTolerance, nullptr},
};

const QString kProfilePanelCodeBox = QStringLiteral("chBxtightCode_");

// The identifier number of a box named chBxtightCode_<n>, or 0.
int profilePanelTightCode(const QString& name)
{
    if (!name.startsWith(kProfilePanelCodeBox))
        return 0;
    // chBxtightCode_3 gives 3. A suffix that is no number converts to 0 and so counts as no
    // identifier box, like a number out of range.
    const int n = name.mid(kProfilePanelCodeBox.size()).toInt();
    return n >= 1 && n <= sCustomViewProfile::kTightCodeCount ? n : 0;
}

} // namespace

ProfilePanel::ProfilePanel(QWidget* parent) : QWidget(parent), ui(new ProfilePanelForm)
{
    // Registered by name so that a profile can travel as a signal argument through queued
    // connections.
    qRegisterMetaType<sCustomViewProfile>("sCustomViewProfile");
    ui->setupUi(this);
    connect(ui->pageAPView, &APView::headerChange, this, &ProfilePanel::headerAPResultsChange);
    connect(ui->pageTighteningView, &TightView::headerChange, this, &ProfilePanel::headerTighteningResultsChange);

    // The list is filled and set to entry 0 before its index signal is connected, so no profile is
    // loaded or announced during construction.
    fillProfileList();
    ui->cBoSelectProfile->setCurrentIndex(0);
    ui->pBtnAddNewProfile->setEnabled(ui->cBoSelectProfile->count() <= kProfilePanelMaxEntries - 1);
    ui->gBxGeneral->show();
    ui->gBxInfo->hide();
    ui->gBxSteps->hide();
    ui->gBxMonitoring->hide();
    ui->lblProfileName->hide();
    ui->lEdtProfile->hide();
    ui->pBtnDeleteProfile->setEnabled(false);
    ui->lEdtProfile->setEnabled(false);

    // The working profile before the first load.
    currentProfile.bShowFactory = currentProfile.bShowAssemblyLine = currentProfile.bShowStation = false;
    currentProfile.bShowControllerName = currentProfile.bShowControllerMAC = false;
    currentProfile.bShowControllerSerial = currentProfile.bShowControllerIP = false;
    currentProfile.bShowTighteningUnit = currentProfile.bShowPsetID = currentProfile.bShowAPID = false;
    currentProfile.bShowPsetName = currentProfile.bShowResultID = currentProfile.bShowResultDate = false;
    currentProfile.bShowResultTime = currentProfile.bShowResultDateTime = currentProfile.bShowResultStatus = false;
    currentProfile.bShowStepStatus = false;
    currentProfile.bShowSpindle = currentProfile.bShowToolSerial = true;
    currentProfile.bShowStopSrc = currentProfile.bShowStep = currentProfile.bShowTorqueOffset = false;
    for (bool& shown : currentProfile.bShowValues)
        shown = false;
    currentProfile.bShowTrend = true;
    for (bool& shown : currentProfile.bShowTightCodes)
        shown = false;
    currentProfile.bShowTolerance = false;
    currentProfile.sSortColumn = QStringLiteral("res_resNum");
    currentProfile.bSortAscending = false;
    currentProfile.bShowCurveSelection = true;

    connect(ui->lEdtProfile, &QLineEdit::editingFinished, this, &ProfilePanel::onProfileNameEditFinished);
    // Connected as unique, because reconnectProfileSelection asks for the same connection again
    // and a doubled one would load each profile twice.
    connect(ui->cBoSelectProfile, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProfilePanel::onProfileChanged, Qt::UniqueConnection);
    connect(ui->pBtnAddNewProfile, &QPushButton::clicked, this, [this](bool) { onAddProfileClicked(); });
    connect(ui->pBtnDeleteProfile, &QPushButton::clicked, this, &ProfilePanel::onDeleteProfileClicked);
    connectOptionGroups();

    Settings* settings = Settings::getInstance();
    connect(settings, &Settings::profileDeleted, this, &ProfilePanel::onProfileDeleted);
    connect(settings, &Settings::profileSaved, this, &ProfilePanel::onProfileAdded);
    connect(settings, &Settings::profileUpdated, this, &ProfilePanel::updateProfile);
    connect(settings, &Settings::profileRenamedSaved, this, &ProfilePanel::updateProfilesFromRename);
    // A change of another window first in the line makes this panel's wait too.
    connect(settings, &Settings::profileChangeWaits, this, [this](bool waiting) {
        // The start of a wait is passed on if this panel has a change pending; the end is passed
        // on in any case, so a wait once shown is also taken back.
        if (!waiting || iSavesPending > 0)
            emit changeWaits(waiting);
    });
    // These reach the other windows through the signals of Settings and come back to this panel's
    // own slots connected above. onProfileStored clears bAcceptNotifications around its emits so
    // that the echo is ignored here.
    connect(this, &ProfilePanel::profileSaved, settings, &Settings::profileSaved);
    connect(this, &ProfilePanel::profileUpdated, settings, &Settings::profileUpdated);
    connect(this, &ProfilePanel::profileRenamedSaved, settings, &Settings::profileRenamedSaved);
}

ProfilePanel::~ProfilePanel()
{
    delete ui;
}

QCheckBox* ProfilePanel::box(const char* name) const
{
    // Null when no check box has that name; callers test for it.
    return findChild<QCheckBox*>(QLatin1String(name));
}

void ProfilePanel::setQuietly(QAbstractButton* button, bool checked)
{
    if (!button)
        return;
    // toggled is still emitted, but the option slots return early while bLoadingProfile is set.
    // The former value is put back, so a call made in the middle of onLoadProfile does not end its
    // protection.
    const bool loading = bLoadingProfile;
    bLoadingProfile = true;
    button->setChecked(checked);
    bLoadingProfile = loading;
}

void ProfilePanel::connectOptionGroups()
{
    for (int flag : kProfilePanelHiddenMeasures)
        ui->monitoringBoxes.at(flag)->hide();
    setIdentifierTexts();
    // The radio buttons use clicked, which setChecked does not emit, so loading a profile runs
    // neither slot. The check boxes below use toggled, which setChecked does emit; their slots
    // therefore test bLoadingProfile.
    connect(ui->rBtnAllSteps, &QRadioButton::clicked, this, [this]() { onCheckAllStep(); });
    connect(ui->rBtnLastStep, &QRadioButton::clicked, this, [this]() { onCheckOnlyLastStep(); });
    connect(ui->chBxAllMonitoring, &QCheckBox::toggled, this, &ProfilePanel::onMonitorAll);
    connect(ui->chBxNoMonitoring, &QCheckBox::toggled, this, &ProfilePanel::onMonitorNone);
    for (QCheckBox* monitoring : ui->monitoringBoxes)
        connect(monitoring, &QCheckBox::toggled, this, &ProfilePanel::onCheckMonitoring);
    connect(ui->chBxTorqueOffset, &QCheckBox::toggled, this, &ProfilePanel::onShowTorqueOffset);
    // One slot serves the whole group and tells the boxes apart by object name.
    for (QCheckBox* info : ui->gBxInfo->findChildren<QCheckBox*>())
        connect(info, &QCheckBox::toggled, this, &ProfilePanel::onShowChecked);
}

void ProfilePanel::setIdentifierTexts()
{
    // Numbers start at 1, as in the box names, while the flags in bShowTightCodes start at 0.
    for (int n = 1; n <= sCustomViewProfile::kTightCodeCount; ++n) {
        if (QCheckBox* code = findChild<QCheckBox*>(kProfilePanelCodeBox + QString::number(n)))
            code->setText(tr("DCT_MOT_IDENTIFIER") + QLatin1Char(' ') + QString::number(n));
    }
}

void ProfilePanel::enableListButtons()
{
    const int count = ui->cBoSelectProfile->count();
    // Entry 0 counts too: with 10 entries, nine of them stored profiles, one more may be added;
    // with 11 the button goes off.
    ui->pBtnAddNewProfile->setEnabled(count < kProfilePanelMaxEntries);
    // Entry 0 is no stored profile and cannot be deleted.
    ui->pBtnDeleteProfile->setEnabled(count >= 2 && ui->cBoSelectProfile->currentIndex() > 0);
}

void ProfilePanel::fillProfileList()
{
    // Clearing and refilling moves the current index, which would otherwise load profiles on the
    // way. The refill leaves entry 0 current, so callers that want to keep a selection read it
    // beforehand and set it again.
    bIgnoreIndexChange = true;
    QString defaultName;
    QList<QDateTime> dates;
    const QStringList names = Settings::getInstance()->CustomViewprofiles(defaultName, dates);
    QComboBox* list = ui->cBoSelectProfile;
    list->clear();
    const QIcon icon{QString::fromLatin1(kProfilePanelIcon)};
    list->addItem(icon, tr("DCT_MOT_DEFAULT"));
    for (int i = 0; i < names.size(); ++i) {
        // The item data holds the modification date where the list of dates reaches that far, and
        // an invalid value otherwise.
        list->addItem(icon, names.at(i), i < dates.size() ? QVariant(dates.at(i)) : QVariant());
        list->setItemData(list->count() - 1, names.at(i), Qt::ToolTipRole);
    }
    enableListButtons();
    // Cleared rather than restored: a caller that wants further index changes ignored raises the
    // flag after this call, as showSavedProfile does.
    bIgnoreIndexChange = false;
}

// Runs on a change of the list's index and is also called directly where the index stays the same
// and no signal would come.
void ProfilePanel::onProfileChanged(int index)
{
    if (bIgnoreIndexChange)
        return;
    QComboBox* list = ui->cBoSelectProfile;
    if (index != 0) {
        ui->lEdtProfile->setEnabled(true);
        ui->pBtnDeleteProfile->setEnabled(true);
        ui->gBxGeneral->hide();
        for (QGroupBox* group : {ui->gBxInfo, ui->gBxSteps, ui->gBxMonitoring}) {
            group->show();
            group->setEnabled(true);
        }
        ui->lblProfileName->show();
        ui->lEdtProfile->show();
        const QString name = list->itemText(index);
        bBulkUpdate = true;
        onLoadProfile(name);
        bBulkUpdate = false;
        ui->lEdtProfile->setText(name);
        const int current = list->currentIndex();
        // Selecting the stored profile already in force is a reload and not announced: last 3 and
        // current 3 stay silent, last 0 and current 3 emit changeProfile.
        if (!(iLastProfileIndex != 0 && current != 0 && current == iLastProfileIndex))
            emit changeProfile(name, currentProfile);
    } else {
        ui->lEdtProfile->setEnabled(false);
        ui->pBtnDeleteProfile->setEnabled(false);
        ui->gBxGeneral->hide();
        ui->lblProfileName->hide();
        ui->lEdtProfile->hide();
        for (QGroupBox* group : {ui->gBxInfo, ui->gBxSteps, ui->gBxMonitoring})
            group->show();
        // Entry 0 is loaded under an empty name, not its translated text. The groups then show its
        // content but are disabled, so it cannot be edited.
        onLoadProfile(QString());
        for (QGroupBox* group : {ui->gBxInfo, ui->gBxSteps, ui->gBxMonitoring})
            group->setEnabled(false);
        emit changeProfile(QString(), currentProfile);
    }
    // Recorded after the comparison above, which needs the previous index.
    iLastProfileIndex = index;
    emit profileChange(index);
}

void ProfilePanel::onSaveProfile(bool bIsNew, bool renamed)
{
    APP_DEBUG(kProfilePanelUnit, QString());
    QComboBox* list = ui->cBoSelectProfile;
    const QString newName = ui->lEdtProfile->text();
    const QString oldName = list->currentText();
    currentProfile.dtLastModifDate = QDateTime::currentDateTime();
    // Names and profile are copied now, since the user may select or change something else before
    // the outcome arrives.
    const sCustomViewProfile profile = currentProfile;
    // Copied as well: onAddProfileClicked clears the member as soon as this method returns.
    const bool adding = bAddingProfile;
    const auto stored = [this, renamed, adding, oldName, newName, profile](bool saved) {
        onProfileStored(saved, renamed, adding, oldName, newName, profile);
    };

    Settings* settings = Settings::getInstance();
    // Counted before the request, so onProfileStored can count down whenever it is called.
    ++iSavesPending;
    // A rename takes precedence over bIsNew and carries the whole profile along, so it stores the
    // current flags under the new name too.
    if (renamed)
        settings->renameCustomViewProfile(oldName, newName, profile, this, stored);
    else if (!bIsNew) {
        // An edit keeps the default mark where it is: the default profile stays the default.
        QString defaultName;
        // Called for defaultName; the returned list is not used.
        settings->CustomViewprofiles(defaultName);
        settings->updateCustomViewProfile(newName, !defaultName.isEmpty() && defaultName == newName, profile, this,
                                          stored);
    } else
        settings->saveCustomViewProfile(newName, false, profile, this, stored);
}

// Takes the outcome of one store. With two changes pending, the first refused and the second
// stored, the first call leaves a count of 1 and sets bSaveRefused; the second brings the count to
// 0 and calls showStoredProfiles instead of showSavedProfile.
void ProfilePanel::onProfileStored(bool saved, bool renamed, bool adding, const QString& oldName,
                                   const QString& newName, const sCustomViewProfile& profile)
{
    --iSavesPending;
    bSaveRefused = bSaveRefused || !saved;
    // The former value is restored at the end, so a call made while another method has
    // notifications off does not turn them on early.
    const bool accepting = bAcceptNotifications;
    bAcceptNotifications = false;
    if (!saved) {
        emit sendErrorMsg(tr("DCT_MOT_ERROR"));
    } else if (iSavesPending > 0) {
        // A later change is on its way: the other windows hear of this one, the list waits for the last.
        if (renamed)
            emit profileRenamedSaved(oldName, newName);
        else
            emit profileSaved(newName);
    } else if (!bSaveRefused) {
        showSavedProfile(renamed, adding, oldName, newName, profile);
    }
    if (iSavesPending == 0 && bSaveRefused) {
        // What the file refused is not kept on screen: the list and the profile shown are the file's again.
        bSaveRefused = false;
        showStoredProfiles();
    }
    bAcceptNotifications = accepting;
}

void ProfilePanel::showSavedProfile(bool renamed, bool adding, const QString& oldName, const QString& newName,
                                    const sCustomViewProfile& profile)
{
    QComboBox* list = ui->cBoSelectProfile;
    // Read again from Settings, so a new or renamed entry appears in its stored place. The refill
    // selects entry 0, hence the quiet selection that follows.
    fillProfileList();
    bIgnoreIndexChange = true;
    list->setCurrentIndex(list->findText(newName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    bIgnoreIndexChange = false;
    emit changeProfile(newName, profile);

    int selected = list->currentIndex();
    if (renamed) {
        emit profileChange(selected);
        emit profileRenamedSaved(oldName, newName);
    } else {
        // Returns the entry of the saved name, appending one if the refilled list did not hold it.
        selected = onCustomViewProfileSaved(newName);
        emit profileSaved(newName);
    }
    emit sendOKMsg(adding ? tr("DCT_MOT_PROFILE_ADDED") : tr("DCT_MOT_PROFILE_UPDATED"));
    // Normally this index is already current and nothing happens. If the entry had to be appended,
    // selecting it here makes onProfileChanged load it.
    list->setCurrentIndex(selected);
}

void ProfilePanel::showStoredProfiles()
{
    QComboBox* list = ui->cBoSelectProfile;
    const QString remembered = list->currentText();
    const bool wasProfile = list->currentIndex() > 0;
    fillProfileList();
    // With entry 0 current its text is no profile name, so it is not looked up. After a refused
    // rename the list still holds the old name, which is found and shown again.
    const int stored = wasProfile ? list->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (stored > 0) {
        // The window still shows the profile as stored (it follows a change only once stored): the panel shows
        // it again too, quietly.
        bIgnoreIndexChange = true;
        list->setCurrentIndex(stored);
        bIgnoreIndexChange = false;
        onLoadProfile(remembered);
        // Takes a refused new name out of the edit field again.
        ui->lEdtProfile->setText(remembered);
        enableListButtons();
    } else {
        bIgnoreIndexChange = true;
        list->setCurrentIndex(0);
        bIgnoreIndexChange = false;
        // Called directly because the index may have been 0 already, in which case the list sends
        // no signal.
        onProfileChanged(0);
    }
}

bool ProfilePanel::acceptsNotifications() const
{
    // The echo of the panel's own changes, and the news of others while the panel's are on their way (the
    // panel shows the list again when its last change had its outcome).
    return bAcceptNotifications && iSavesPending == 0;
}

int ProfilePanel::onCustomViewProfileSaved(QString profile)
{
    APP_DEBUG(kProfilePanelUnit, QString());
    QComboBox* list = ui->cBoSelectProfile;
    int index = list->findText(profile, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A match at entry 0 does not count: that is the translated default text, not a stored profile
    // of that name.
    if (index < 1) {
        list->addItem(SharedIcons::icon(QLatin1String(kProfilePanelIcon)), profile);
        index = list->count() - 1;
    } else {
        list->setItemText(index, profile);
    }
    ui->pBtnDeleteProfile->setEnabled(list->count() > 1);
    ui->pBtnAddNewProfile->setEnabled(list->count() < kProfilePanelMaxEntries);
    return index;
}

void ProfilePanel::onAddProfileClicked()
{
    Settings* settings = Settings::getInstance();
    const QString base = tr("DCT_MOT_PROFILE") + QLatin1Char('_');
    int number = 1;
    // With _1 and _2 taken, _3 is used. The bound ends the search at 11 at the latest.
    while (settings->profileExist(base + QString::number(number)) && number <= kProfilePanelMaxEntries - 1)
        ++number;
    const QString name = base + QString::number(number);

    // Has to come before the save, which copies currentProfile. The name goes into the edit field
    // for the same reason: onSaveProfile reads it from there.
    applyNewProfileDefaults();
    // Chooses the message sent once the profile is stored: added rather than updated.
    bAddingProfile = true;
    // setText emits no editingFinished, so this does not start a rename.
    ui->lEdtProfile->setText(name);
    ui->pBtnAddNewProfile->setEnabled(ui->cBoSelectProfile->count() < kProfilePanelMaxEntries);
    ui->lEdtProfile->setEnabled(true);
    ui->lEdtProfile->show();
    ui->lblProfileName->show();

    onSaveProfile(true, false);

    bAddingProfile = false;
    ui->gBxGeneral->hide();
    // The information group is shown too: an add from the general page would otherwise leave it hidden.
    for (QGroupBox* group : {ui->gBxInfo, ui->gBxSteps, ui->gBxMonitoring}) {
        group->show();
        group->setEnabled(true);
    }
}

void ProfilePanel::onProfileNameEditFinished()
{
    // editingFinished comes on Return and again when the field loses the focus. The flag turns
    // away a second one that arrives while the first is being handled, for instance when a message
    // takes the focus.
    if (!bAcceptNotifications)
        return;
    bAcceptNotifications = false;
    QComboBox* list = ui->cBoSelectProfile;
    const QString name = ui->lEdtProfile->text();
    // This also ends the repeated signal after a rename that has been stored, since the list then
    // shows the same name.
    if (name == list->currentText()) {
        // Nothing changed.
    } else if (name.trimmed().isEmpty()) {
        emit sendInfoMsg(tr("DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER"));
    } else {
        // The search covers entry 0 too, so a profile cannot take the text of the default entry.
        const int holder = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (holder < 0 || holder == list->currentIndex())
            onSaveProfile(false, true);
        else
            emit sendInfoMsg(tr("DCT_MOT_PROFILE_ALREADY_EXISTS"));
    }
    bAcceptNotifications = true;
}

void ProfilePanel::onDeleteProfileClicked()
{
    // Kept by value for the answer, as the selection may have moved by then.
    const QString name = ui->cBoSelectProfile->currentText();
    // A delete counts with the saves, so after a refusal the stored state is shown once the last
    // change of either kind has its outcome.
    ++iSavesPending;
    Settings::getInstance()->deleteCustomViewProfile(name, this, [this, name](bool saved) {
        --iSavesPending;
        const bool accepting = bAcceptNotifications;
        bAcceptNotifications = false;
        if (saved) {
            onCustomViewProfileDeleted(name);
            emit sendOKMsg(tr("DCT_MOT_PROFILE_DELETED"));
        } else {
            emit sendErrorMsg(tr("DCT_MOT_ERROR"));
            bSaveRefused = true;
        }
        if (iSavesPending == 0 && bSaveRefused) {
            bSaveRefused = false;
            showStoredProfiles();
        }
        bAcceptNotifications = accepting;
    });
}

void ProfilePanel::onCustomViewProfileDeleted(QString profile)
{
    QComboBox* list = ui->cBoSelectProfile;
    const int before = list->currentIndex();
    bool removedCurrent = false;
    // Starts at 1, so the default entry is not removed even if a profile bears the same text.
    for (int i = 1; i < list->count(); ++i) {
        if (list->itemText(i) == profile) {
            // Decided before the removal, which shifts the current index.
            removedCurrent = i == before;
            // The list moves its current entry on to a neighbour: no profile is loaded for that step.
            bIgnoreIndexChange = true;
            list->removeItem(i);
            bIgnoreIndexChange = false;
            break;
        }
    }
    ui->pBtnDeleteProfile->setEnabled(list->count() > 1);
    ui->pBtnAddNewProfile->setEnabled(list->count() <= kProfilePanelMaxEntries - 1);
    // A deletion ends on entry 0. If the list moved on to another profile, setting 0 sends the
    // signal that loads it. If the deleted entry 1 was the last one, the list is already on 0 and
    // its signal was ignored, so onProfileChanged is called directly.
    if (list->currentIndex() != 0)
        list->setCurrentIndex(0);
    else if (removedCurrent)
        onProfileChanged(0);
}

// Takes up a selection again after fillProfileList has left the list on entry 0. If the profile in
// force moved from 3 to 4, iLastProfileIndex becomes 4 first, so selecting 4 reloads it without a
// changeProfile. A name no longer in the list falls back to entry 0, announced if a profile was in
// force before.
void ProfilePanel::restoreSelection(const QString& text, bool inForce)
{
    QComboBox* list = ui->cBoSelectProfile;
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index > 0) {
        // The profile in force may have moved in the list: selecting it again is a reload, not a change.
        if (inForce)
            iLastProfileIndex = index;
        if (index != list->currentIndex())
            list->setCurrentIndex(index);
        onLoadProfile(text);
    } else if (iLastProfileIndex != 0) {
        onProfileChanged(0);
    } else {
        onLoadProfile(QString());
    }
}

bool ProfilePanel::profileInForce() const
{
    // Compares with the index onProfileChanged last recorded. It has to be asked before
    // fillProfileList, which resets the current index.
    const int current = ui->cBoSelectProfile->currentIndex();
    return current > 0 && current == iLastProfileIndex;
}

void ProfilePanel::onProfileAdded()
{
    if (!acceptsNotifications())
        return;
    bAcceptNotifications = false;
    // Name and state are read before the refill, which loses both.
    const QString remembered = ui->cBoSelectProfile->currentText();
    const bool inForce = profileInForce();
    fillProfileList();
    restoreSelection(remembered, inForce);
    bAcceptNotifications = true;
}

void ProfilePanel::updateProfilesFromRename(QString oldName, QString newName)
{
    if (!acceptsNotifications())
        return;
    bAcceptNotifications = false;
    QString remembered = ui->cBoSelectProfile->currentText();
    // If the renamed profile is the selected one, the selection follows it to its new name instead
    // of falling back to entry 0.
    if (remembered == oldName)
        remembered = newName;
    const bool inForce = profileInForce();
    fillProfileList();
    restoreSelection(remembered, inForce);
    bAcceptNotifications = true;
}

void ProfilePanel::onProfileDeleted(QString sProfile)
{
    if (!acceptsNotifications())
        return;
    bAcceptNotifications = false;
    // Entry 0 is ruled out, so a deleted profile that shares the default entry's text is not taken
    // for the selection.
    const bool wasCurrent = ui->cBoSelectProfile->currentIndex() > 0;
    const QString remembered = ui->cBoSelectProfile->currentText();
    const bool inForce = profileInForce();
    fillProfileList();
    if (wasCurrent && remembered == sProfile) {
        ui->cBoSelectProfile->setCurrentIndex(0);
        // The refill already left the list on entry 0, so setting 0 sends no signal; this call
        // does the loading and announcing.
        onProfileChanged(0);
    } else {
        restoreSelection(remembered, inForce);
    }
    bAcceptNotifications = true;
}

void ProfilePanel::updateProfile(QString sProfile)
{
    if (!acceptsNotifications())
        return;
    bAcceptNotifications = false;
    // A change to a profile that is not selected needs nothing here: it is read from Settings when
    // it is next chosen.
    if (ui->cBoSelectProfile->currentIndex() > 0 && ui->cBoSelectProfile->currentText() == sProfile) {
        onLoadProfile(sProfile);
        emit changeProfile(sProfile, currentProfile);
    }
    bAcceptNotifications = true;
}

void ProfilePanel::setViewMode(int iMode)
{
    QComboBox* list = ui->cBoSelectProfile;
    // Either mode starts from the default entry; if a stored profile was selected,
    // onProfileChanged loads and announces the default.
    list->setCurrentIndex(0);
    if (iMode == 0) {
        list->setCurrentIndex(0);
        list->setEnabled(true);
        ui->pBtnAddNewProfile->setEnabled(list->count() <= kProfilePanelMaxEntries - 1);
        ui->pBtnDeleteProfile->setEnabled(list->count() >= 2 && list->currentIndex() > 0);
    } else if (iMode == 1) {
        // In this mode the profile cannot be changed, so the list and both buttons are off until
        // mode 0 turns them on again.
        list->setEnabled(false);
        ui->pBtnAddNewProfile->setEnabled(false);
        ui->pBtnDeleteProfile->setEnabled(false);
    }
    // The mode is also the page number of the stack.
    ui->stckWdgNormalView->setCurrentIndex(iMode);
}

void ProfilePanel::selectProfile(int iIndex)
{
    // The list sends no signal for an index it already has, so the profile is reloaded by hand.
    // setProfile, in contrast, does nothing in that case.
    if (iIndex == ui->cBoSelectProfile->currentIndex())
        onProfileChanged(iIndex);
    else
        ui->cBoSelectProfile->setCurrentIndex(iIndex);
}

void ProfilePanel::setProfile(int iIndex)
{
    APP_DEBUG(kProfilePanelUnit, QString());
    APP_DEBUG(kProfilePanelUnit, QString::number(ui->cBoSelectProfile->currentIndex()));
    if (iIndex != ui->cBoSelectProfile->currentIndex())
        ui->cBoSelectProfile->setCurrentIndex(iIndex);
}

void ProfilePanel::resetProfileSelection()
{
    ui->cBoSelectProfile->setCurrentIndex(0);
    // Set explicitly, because no signal comes and onProfileChanged does not record the index when
    // entry 0 was already current.
    iLastProfileIndex = 0;
}

int ProfilePanel::currentProfileIndex() const
{
    return ui->cBoSelectProfile->currentIndex();
}

void ProfilePanel::reconnectProfileSelection()
{
    // Does nothing while the connection made in the constructor still stands.
    connect(ui->cBoSelectProfile, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProfilePanel::onProfileChanged, Qt::UniqueConnection);
}

// ---- The option groups ---------------------------------------------------------------------------------

void ProfilePanel::onLoadProfile(QString profile)
{
    APP_DEBUG(kProfilePanelUnit, QString());
    // Raised for the whole load: setChecked emits toggled, and the option slots would take each
    // box for a user's edit and store the profile again.
    bLoadingProfile = true;
    // A profile that cannot be read leaves the working profile as it was, and that is shown.
    Settings::getInstance()->loadProfile(profile, currentProfile);
    if (currentProfile.iStepSelection != 0)
        ui->rBtnLastStep->setChecked(true);
    else
        ui->rBtnAllSteps->setChecked(true);
    for (int n = 1; n <= sCustomViewProfile::kTightCodeCount; ++n) {
        if (QCheckBox* code = findChild<QCheckBox*>(kProfilePanelCodeBox + QString::number(n)))
            code->setChecked(currentProfile.bShowTightCodes[n - 1]);
    }
    // Counted from the flags before showMonitoringChoice compares the count; the slots that
    // normally keep it up to date do nothing during a load.
    iMonitoringCount = 0;
    for (bool shown : currentProfile.bShowValues)
        iMonitoringCount += shown ? 1 : 0;
    // A box is set from its first field; a second field, such as bShowToolSerial for chBxSpindle,
    // is not looked at here.
    for (const ProfilePanelInfoField& field : kProfilePanelInfoFields) {
        if (QCheckBox* info = box(field.name))
            info->setChecked(currentProfile.*field.shown);
    }
    ui->chBxTorqueOffset->setChecked(currentProfile.bShowTorqueOffset);
    showMonitoringChoice();
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
        ui->monitoringBoxes.at(i)->setChecked(currentProfile.bShowValues[i]);
    bLoadingProfile = false;
}

void ProfilePanel::showMonitoringChoice()
{
    // For a count in between, such as 2, both boxes are off. They are set quietly, since ticking
    // them openly would run onMonitorAll or onMonitorNone and overwrite the flags.
    setQuietly(ui->chBxAllMonitoring, iMonitoringCount == sCustomViewProfile::kMeasureCount);
    setQuietly(ui->chBxNoMonitoring, iMonitoringCount == 0);
}

void ProfilePanel::onShowChecked(bool bChecked)
{
    if (bLoadingProfile)
        return;
    // Null when the slot is called directly rather than by a signal; there is then no box to act
    // on.
    const QObject* info = sender();
    if (!info)
        return;
    const QString name = info->objectName();
    if (name == QLatin1String("chBxResultDate") || name == QLatin1String("chBxResultTime")) {
        (name == QLatin1String("chBxResultDate") ? currentProfile.bShowResultDate : currentProfile.bShowResultTime)
            = bChecked;
        // Separate date and time columns exclude the combined one. The box is cleared quietly, so
        // its slot does not run and the flag is written by hand on the next line.
        setQuietly(ui->gBxInfo->findChild<QCheckBox*>(QStringLiteral("chBxResultDateTime")), false);
        currentProfile.bShowResultDateTime = false;
    } else if (name == QLatin1String("chBxResultDateTime")) {
        currentProfile.bShowResultDateTime = bChecked;
        // The other direction: a change of the combined box clears both separate ones, boxes and
        // flags alike.
        setQuietly(box("chBxResultTime"), false);
        setQuietly(box("chBxResultDate"), false);
        currentProfile.bShowResultTime = false;
        currentProfile.bShowResultDate = false;
    } else if (const int code = profilePanelTightCode(name)) {
        // The box number starts at 1 and the array at 0: chBxtightCode_3 writes
        // bShowTightCodes[2].
        currentProfile.bShowTightCodes[code - 1] = bChecked;
    } else {
        for (const ProfilePanelInfoField& field : kProfilePanelInfoFields) {
            if (name == QLatin1String(field.name)) {
                currentProfile.*field.shown = bChecked;
                if (field.also)
                    currentProfile.*field.also = bChecked;
                break;
            }
        }
    }
    // Each click is stored at once; bulk changes leave the saving to their caller.
    if (!bBulkUpdate)
        onSaveProfile(false, false);
}

void ProfilePanel::onCheckMonitoring(bool bChecked)
{
    if (bLoadingProfile)
        return;
    APP_DEBUG(kProfilePanelUnit, QString());
    // In a bulk change the caller sets the count itself. For a single click the limits keep it
    // between 0 and kMeasureCount: unticking the last box takes it from 1 to 0, and the
    // no-monitoring box becomes ticked.
    if (!bBulkUpdate) {
        if (bChecked && iMonitoringCount < sCustomViewProfile::kMeasureCount)
            ++iMonitoringCount;
        else if (!bChecked && iMonitoringCount > 0)
            --iMonitoringCount;
        showMonitoringChoice();
    }
    // The position in the list is the flag's index; -1 means the sender is no monitoring box.
    const int flag = ui->monitoringBoxes.indexOf(qobject_cast<QCheckBox*>(sender()));
    if (flag >= 0)
        currentProfile.bShowValues[flag] = bChecked;
    if (!bBulkUpdate)
        onSaveProfile(false, false);
}

void ProfilePanel::onMonitorAll(bool bChecked)
{
    // Unticking this box changes no flag.
    if (!bChecked || bLoadingProfile)
        return;
    // The boxes ticked below still run onCheckMonitoring, which writes their flags but neither
    // counts nor saves, so the profile is stored once at the end instead of once per box.
    bBulkUpdate = true;
    iMonitoringCount = sCustomViewProfile::kMeasureCount;
    setQuietly(ui->chBxNoMonitoring, false);
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i) {
        if (!profilePanelHiddenMeasure(i))
            ui->monitoringBoxes.at(i)->setChecked(true);
    }
    // A box that was already ticked emits nothing, so the flags are also written directly.
    for (int flag : kProfilePanelAllMeasures)
        currentProfile.bShowValues[flag] = true;
    onSaveProfile(false, false);
    bBulkUpdate = false;
}

void ProfilePanel::onMonitorNone(bool bChecked)
{
    if (bLoadingProfile)
        return;
    if (!bChecked) {
        // The choice cannot be cleared by a click: checking it again repeats it.
        bBulkUpdate = true;
        // Ticking the box again emits toggled, so this slot runs a second time with true, clears
        // the flags and saves; the outer call then just returns.
        ui->chBxNoMonitoring->setChecked(true);
        bBulkUpdate = false;
        return;
    }
    bBulkUpdate = true;
    iMonitoringCount = 0;
    setQuietly(ui->chBxAllMonitoring, false);
    for (QCheckBox* monitoring : ui->monitoringBoxes)
        monitoring->setChecked(false);
    // Covers flags whose box was already unticked and so sent no signal.
    for (bool& shown : currentProfile.bShowValues)
        shown = false;
    onSaveProfile(false, false);
    bBulkUpdate = false;
}

void ProfilePanel::onCheckAllStep()
{
    // 0 stands for all steps and 1 for the last step; onLoadProfile takes any value other than 0
    // as the last step.
    currentProfile.iStepSelection = 0;
    if (!bBulkUpdate)
        onSaveProfile(false, false);
}

void ProfilePanel::onCheckOnlyLastStep()
{
    currentProfile.iStepSelection = 1;
    if (!bBulkUpdate)
        onSaveProfile(false, false);
}

void ProfilePanel::onShowTorqueOffset(bool bChecked)
{
    if (bLoadingProfile)
        return;
    currentProfile.bShowTorqueOffset = bChecked;
    if (!bBulkUpdate)
        onSaveProfile(false, false);
}

// Puts the boxes and currentProfile into the starting state of a new profile without saving;
// onAddProfileClicked saves afterwards.
void ProfilePanel::applyNewProfileDefaults()
{
    // The former value is restored at the end, so the method can run within a bulk change of a
    // caller.
    const bool bulk = bBulkUpdate;
    bBulkUpdate = true;
    // If chBxResultDateTime is on and the date box off, ticking the date box clears the combined
    // one through onShowChecked. The later loop then finds it off, so its slot does not run and
    // clear date and time.
    for (const char* name :
         {"chBxFactory", "chBxAssemblyLine", "chBxStation", "chBxController", "chBxTighteningUnit", "chBxSpindle",
          "chBxPset", "chBxResultID", "chBxResultStatus", "chBxStepStatus", "chBxResultDate", "chBxResultTime"}) {
        if (QCheckBox* info = box(name))
            info->setChecked(true);
    }
    for (int n = 1; n <= sCustomViewProfile::kTightCodeCount; ++n) {
        if (QCheckBox* code = findChild<QCheckBox*>(kProfilePanelCodeBox + QString::number(n)))
            code->setChecked(true);
    }

    // Written directly as well, because a box already in the wanted state emits nothing and leaves
    // its flag untouched.
    sCustomViewProfile& p = currentProfile;
    p.bShowStep = p.bShowStopSrc = p.bShowTrend = true;
    p.bShowFactory = p.bShowAssemblyLine = p.bShowStation = p.bShowControllerName = true;
    p.bShowTighteningUnit = p.bShowPsetID = p.bShowPsetName = p.bShowResultID = true;
    p.bShowResultDate = p.bShowResultTime = p.bShowResultStatus = p.bShowStepStatus = true;
    p.bShowSpindle = p.bShowToolSerial = true;
    for (bool& shown : p.bShowTightCodes)
        shown = true;
    for (bool& shown : p.bShowValues)
        shown = false;
    p.bShowValues[kProfileMeasureTorque] = p.bShowValues[kProfileMeasureAngle] = true;
    p.bShowTolerance = p.bShowControllerMAC = p.bShowControllerSerial = p.bShowControllerIP = false;
    p.bShowAPID = p.bShowResultDateTime = false;
    // The radio button set below emits no clicked, so the selection is written here.
    p.iStepSelection = 0;

    for (const char* name :
         {"chBxControllerSerial", "chBxControllerMAC", "chBxControllerIP", "chBxAP", "chBxResultDateTime"}) {
        if (QCheckBox* info = box(name))
            info->setChecked(false);
    }
    for (const char* name : {"chBxStepID", "chBxStopSrc"}) {
        if (QCheckBox* info = box(name))
            info->setChecked(true);
    }
    if (QCheckBox* tolerance = box("cBxTolerance"))
        tolerance->setChecked(false);
    ui->rBtnAllSteps->setChecked(true);

    // Torque and angle are the two flags left on. The count is set by hand because
    // onCheckMonitoring does not count during a bulk change.
    iMonitoringCount = 2;
    // Quietly: the no-monitoring choice would otherwise take itself back and clear every flag.
    setQuietly(ui->chBxAllMonitoring, false);
    setQuietly(ui->chBxNoMonitoring, false);
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
        ui->monitoringBoxes.at(i)->setChecked(i == kProfileMeasureTorque || i == kProfileMeasureAngle);
    bBulkUpdate = bulk;
}

void ProfilePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Follows retranslateUi, so the numbered identifier texts are the ones that remain.
        setIdentifierTexts();
        if (ui->cBoSelectProfile->count() > 0)
            ui->cBoSelectProfile->setItemText(0, tr("DCT_MOT_DEFAULT"));
    }
    QWidget::changeEvent(event);
}

#include "moc_ProfilePanel.cpp"
