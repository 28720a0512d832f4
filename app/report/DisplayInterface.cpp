/*
 * Fills the two selectors from Settings and turns their index changes into signals. A combo box
 * signals a new index whether the user or the code caused it, so m_bUpdating is raised around the
 * program's own changes and the two onSelect slots return at once while it is up. Slots answering
 * a Settings signal remember the selection by text or id, since positions shift, then change the
 * list and restore it. Deleting the selected entry is the exception: the flag is lowered first, so
 * the fall back to entry 0 is reported.
 */
#include "report/DisplayInterface.h"

#include "settings/Settings.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QToolBar>

namespace {

const char* const kProfileIcon = ":/img/icones/profile.png";
constexpr int kSelectorMinimumWidth = 150;
const Qt::MatchFlags kExactMatch = Qt::MatchExactly | Qt::MatchCaseSensitive;

} // namespace

DisplayInterface::DisplayInterface(QWidget* parent) : QMainWindow(parent)
{
    m_pToolBar = new QToolBar();
    m_pToolBar->setIconSize(QSize(20, 20));
    m_pToolBar->setMovable(false);
    addToolBar(m_pToolBar);

    m_pCbxProfile = new QComboBox(this);
    m_pCbxProfile->setMinimumWidth(kSelectorMinimumWidth);
    m_pCbxFilter = new QComboBox(this);
    m_pCbxFilter->setMinimumWidth(kSelectorMinimumWidth);
    m_pLblProfile = new QLabel(tr("DCT_MOT_PROFILE") + QLatin1Char(' '), this);
    m_pLblFilter = new QLabel(tr("DCT_MOT_FILTER") + QLatin1Char(' '), this);

    // The order of these appends is relied on: hideProfileSelector takes entries 0 and 1 by
    // position. The separator is not appended, so the filter label is entry 2.
    m_lActions.append(m_pToolBar->addWidget(m_pLblProfile));
    m_lActions.append(m_pToolBar->addWidget(m_pCbxProfile));
    m_pToolBar->addSeparator();
    m_lActions.append(m_pToolBar->addWidget(m_pLblFilter));
    m_lActions.append(m_pToolBar->addWidget(m_pCbxFilter));

    // Filled before the connections below: onSelectFilter calls the pure virtual onSetFilter,
    // which has no subclass implementation to reach while this constructor runs.
    loadFilters();
    loadProfiles();

    Settings* settings = Settings::getInstance();
    connect(settings, &Settings::profileSaved, this, &DisplayInterface::addProfileFromSettings);
    connect(settings, &Settings::profileDeleted, this, &DisplayInterface::removeProfile);
    connect(settings, &Settings::profileRenamedSaved, this, &DisplayInterface::renameProfile);
    connect(m_pCbxProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DisplayInterface::onSelectProfile);
    connect(settings, &Settings::filterSaved, this, &DisplayInterface::addFilter);
    connect(settings, &Settings::filterDeleted, this, &DisplayInterface::removeFilter);
    connect(settings, &Settings::filterRenamedSaved, this, &DisplayInterface::filterRename);
    connect(m_pCbxFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DisplayInterface::onSelectFilter);

    // QMainWindow's built-in context menu would let the user hide the tool bar and with it both
    // selectors.
    setContextMenuPolicy(Qt::NoContextMenu);
}

DisplayInterface::~DisplayInterface()
{
    // The tool bar holds the labels and selectors (the tool bar's widget actions took them over).
    m_pCbxProfile->disconnect(this);
    // By now the subclass part is gone, so an index change during teardown must not reach
    // onSelectFilter and its pure virtual call.
    m_pCbxFilter->disconnect(this);
    m_lActions.clear();
    delete m_pToolBar;
}

void DisplayInterface::hideProfileSelector()
{
    // A widget placed in a tool bar is shown or hidden through its action; the tool bar's layout
    // manages the widget's own visibility.
    m_lActions.at(0)->setVisible(false);
    m_lActions.at(1)->setVisible(false);
}

void DisplayInterface::loadProfiles()
{
    // clear() and the first addItem() each change the current index, to -1 and then to 0. The flag
    // is lowered again at the end, so a caller that goes on to move the selection must raise it
    // after this call, not before.
    m_bUpdating = true;
    m_pCbxProfile->clear();
    const QIcon icon(QString::fromLatin1(kProfileIcon));
    m_pCbxProfile->addItem(icon, tr("DCT_MOT_DEFAULT"));
    QString defaultName;
    const QStringList profiles = Settings::getInstance()->CustomViewprofiles(defaultName);
    for (const QString& profile : profiles) {
        m_pCbxProfile->addItem(icon, profile);
        m_pCbxProfile->setItemData(m_pCbxProfile->count() - 1, profile, Qt::ToolTipRole);
    }
    m_pCbxProfile->setCurrentIndex(0);
    m_bUpdating = false;
}

void DisplayInterface::loadFilters()
{
    m_bUpdating = true;
    m_pCbxFilter->clear();
    m_pCbxFilter->addItem(tr("DCT_MOT_NO_FILTER"), -1);
    // QMap iterates by key, so the entries come in name order: {"B": 7, "A": 3} gives no filter
    // (-1), A (3), B (7). A rename can therefore move an entry, while its id stays valid.
    const QMap<QString, int> filters = Settings::getInstance()->filterProfiles();
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        m_pCbxFilter->addItem(it.key(), it.value());
        m_pCbxFilter->setItemData(m_pCbxFilter->count() - 1, it.key(), Qt::ToolTipRole);
    }
    m_pCbxFilter->setCurrentIndex(0);
    m_bUpdating = false;
}

int DisplayInterface::selectProfileByText(const QString& sProfile)
{
    const int index = m_pCbxProfile->findData(sProfile, Qt::DisplayRole, kExactMatch);
    if (index >= 0)
        m_pCbxProfile->setCurrentIndex(index);
    return index;
}

int DisplayInterface::selectFilterById(int iFilterId)
{
    const int index = m_pCbxFilter->findData(iFilterId, Qt::UserRole, kExactMatch);
    if (index >= 0)
        m_pCbxFilter->setCurrentIndex(index);
    return index;
}

int DisplayInterface::currentFilterId() const
{
    const QVariant data = m_pCbxFilter->currentData(Qt::UserRole);
    // With no current entry the data is invalid, which reads the same as the -1 stored on entry 0.
    return data.isValid() ? data.toInt() : -1;
}

void DisplayInterface::onSelectProfile(int iIndex)
{
    if (m_bUpdating)
        return;
    emit setCurrentProfile(iIndex);
}

void DisplayInterface::onSelectFilter(int iIndex)
{
    if (m_bUpdating)
        return;
    const QVariant data = m_pCbxFilter->itemData(iIndex, Qt::UserRole);
    const int id = data.isValid() ? data.toInt() : -1;
    // The panel applies the filter before the signal goes out, so receivers of setCurrentFilter
    // find it already set. A profile pick, by contrast, is only signalled.
    onSetFilter(id);
    emit setCurrentFilter(id);
}

void DisplayInterface::onSelectProfileFromConfigPanel(QString sProfile)
{
    m_bUpdating = true;
    if (!sProfile.isEmpty())
        selectProfileByText(sProfile);
    else
        m_pCbxProfile->setCurrentIndex(0);
    m_pCbxProfile->setToolTip(sProfile);
    m_bUpdating = false;
}

void DisplayInterface::onSelectFilterFromConfigPanel(int iProfileId)
{
    m_bUpdating = true;
    if (iProfileId < 0) {
        m_pCbxFilter->setCurrentIndex(0);
        m_pCbxFilter->setToolTip(m_pCbxFilter->currentText());
    } else if (selectFilterById(iProfileId) >= 0) {
        m_pCbxFilter->setToolTip(m_pCbxFilter->currentText());
    } else {
        // An unknown id leaves the selection where it was; only the tool tip is emptied.
        m_pCbxFilter->setToolTip(QString());
    }
    m_bUpdating = false;
}

void DisplayInterface::addProfileFromProfilePanel(QString sNewProfile)
{
    loadProfiles();
    m_bUpdating = true;
    m_pCbxProfile->setCurrentIndex(m_pCbxProfile->findData(sNewProfile, Qt::DisplayRole, kExactMatch));
    m_bUpdating = false;
}

void DisplayInterface::addProfileFromSettings()
{
    const int index = m_pCbxProfile->currentIndex();
    const QString text = m_pCbxProfile->currentText();
    loadProfiles();
    // Entry 0 needs no restoring, because loadProfiles already ends there.
    if (index > 0) {
        m_bUpdating = true;
        selectProfileByText(text);
        m_bUpdating = false;
    }
}

void DisplayInterface::renameProfile(QString sOld, QString sNew)
{
    const QString text = m_pCbxProfile->currentText();
    loadProfiles();
    m_bUpdating = true;
    // The text was read before the rebuild, so it may still be the old name: with "A" selected and
    // renamed to "B", "B" is looked up; any other selection is looked up unchanged.
    selectProfileByText(text == sOld ? sNew : text);
    m_bUpdating = false;
}

void DisplayInterface::removeProfile(QString sProfile)
{
    m_bUpdating = true;
    const QString text = m_pCbxProfile->currentText();
    const int index = m_pCbxProfile->findData(sProfile, Qt::DisplayRole, kExactMatch);
    if (index >= 0)
        m_pCbxProfile->removeItem(index);
    if (text == sProfile) {
        // Reported like a user's pick, so that the profile page follows to the default view.
        m_bUpdating = false;
        // Removing the current entry makes Qt select the one before it. If entry 1 was removed,
        // the index is already 0 and setCurrentIndex(0) would signal nothing, hence the direct
        // call; if entry 2 was, the index is 1 and the move to 0 signals. Either way the pick is
        // reported once.
        if (m_pCbxProfile->currentIndex() == 0)
            onSelectProfile(0);
        else
            m_pCbxProfile->setCurrentIndex(0);
        return;
    }
    selectProfileByText(text);
    m_bUpdating = false;
}

void DisplayInterface::addFilter(int /*iFilterId*/)
{
    const int current = currentFilterId();
    loadFilters();
    m_bUpdating = true;
    if (selectFilterById(current) < 0)
        m_pCbxFilter->setCurrentIndex(0);
    m_bUpdating = false;
}

void DisplayInterface::filterRename(int iFilterId)
{
    // The selection is kept by id, so the rebuild finds it under its new name.
    addFilter(iFilterId);
}

void DisplayInterface::removeFilter(int iFilterId)
{
    m_bUpdating = true;
    const int current = currentFilterId();
    const int index = m_pCbxFilter->findData(iFilterId, Qt::UserRole, kExactMatch);
    if (index >= 0)
        m_pCbxFilter->removeItem(index);
    if (current == iFilterId) {
        // Reported like a user's pick: the no-filter state is applied and shown on the filter page.
        m_bUpdating = false;
        // Same two cases as in removeProfile; both end in onSetFilter(-1) and
        // setCurrentFilter(-1).
        if (m_pCbxFilter->currentIndex() == 0)
            onSelectFilter(0);
        else
            m_pCbxFilter->setCurrentIndex(0);
        return;
    }
    selectFilterById(current);
    m_bUpdating = false;
}

void DisplayInterface::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only entry 0 carries a translated text; the others are stored names. Changing it in
        // place keeps the selection and the ids, with no rebuild.
        if (m_pCbxProfile->count() > 0)
            m_pCbxProfile->setItemText(0, QObject::tr("DCT_MOT_DEFAULT"));
        if (m_pCbxFilter->count() > 0)
            m_pCbxFilter->setItemText(0, QObject::tr("DCT_MOT_NO_FILTER"));
        m_pLblProfile->setText(QObject::tr("DCT_MOT_PROFILE") + QLatin1Char(' '));
        m_pLblFilter->setText(QObject::tr("DCT_MOT_FILTER") + QLatin1Char(' '));
    }
    QWidget::changeEvent(event);
}

#include "moc_DisplayInterface.cpp"
