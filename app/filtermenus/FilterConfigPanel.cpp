/*
 * Lets the user build named filter profiles, each a set of per-column conditions, and apply one to
 * the window's results. Two lists carry the state in their item data: the profiles with their ids
 * and applied mark, and the columns with their code, widget kind and active flag. Choosing a
 * profile loads its conditions from Settings and builds one widget per condition; an edit goes
 * into itsConfigurations and the whole set is sent to Settings. Outcomes come back through
 * callbacks that must end in onSaveEnded, since refreshing after a refusal and a waiting apply
 * hang on its count. Settings also relays the changes between panels.
 */
#include "filtermenus/FilterConfigPanel.h"

#include "filtermenus/FilterConfigInterface.h"
#include "filtermenus/FilterConfigPanelForm.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "widgets/DontStartBySpaceAndNotNull.h"
#include "widgets/SharedIcons.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const char* const kFilterConfigPanelUnit = "FilterConfigPanel";

// Equal to the active role without a clash: the mark is set on entries of the profile list, the
// active flag on entries of the column list. Qt::UserRole itself holds the profile id in the one
// and the column code in the other.
const int kFilterConfigPanelMarkRole = Qt::UserRole + 1;
const int kFilterConfigPanelActiveRole = Qt::UserRole + 1;
const int kFilterConfigPanelKindRole = Qt::UserRole + 2;

const char* const kFilterConfigPanelChecked = ":/img/icones/multichoiceChecked.png";
const char* const kFilterConfigPanelVoid = ":/img/icones/void.png";

// One column the panel offers: its label key at construction and after a language change, its column and the
// kind of its configuration widget. An identifier entry (number > 0) has " <number>" appended to its label.
struct FilterConfigPanelColumn {
    const char* key;
    // Null when the label stays the same key after a language change; filterConfigPanelLabel then
    // falls back to key.
    const char* relabelKey;
    // Stored as the item's Qt::UserRole data and used as the key of itsWidgets and
    // itsConfigurations, so it must be unique in the table. Zero is a real column here
    // (DCT_MOT_RESULTS), not a mark for "none".
    int column;
    // Handed to createConfigWidget, which chooses the widget by it.
    int kind;
    int number;
};

// The columns in the order of the list on screen, from position 1 on.
const FilterConfigPanelColumn kFilterConfigPanelColumns[] = {
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_FACTORY"), nullptr, 6, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ASSEMBLY_LINE"), nullptr, 7, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_WORKING_AREA"), nullptr, 8, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_SYSTEM_NAME"), nullptr, 9, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_SYSTEM_TYPE"), nullptr, 11, 2, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_SOFTWARE_VERSION"), nullptr, 12, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IP_ADDRESS"), nullptr, 15, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_MAC_ADDRESS"), nullptr, 13, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_SYSTEM_SERIAL_NUMBER"), nullptr, 14, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TIGHTENING_UNIT"), nullptr, 16, 1, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TOOL"), nullptr, 24, 1, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TOOL_SERIAL"), nullptr, 25, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TOOL_STATUS"), nullptr, 30, 4, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 85, 0, 1},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 86, 0, 2},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 87, 0, 3},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 88, 0, 4},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 89, 0, 5},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 90, 0, 6},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 91, 0, 7},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 92, 0, 8},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 93, 0, 9},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_IDENTIFIERS_SZ15"), nullptr, 94, 0, 10},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_RESULTS"), nullptr, 0, 1, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TYPE"), nullptr, 4, 3, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_RESULT_STATUS"), nullptr, 5, 4, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_DATE"), nullptr, 1, 7, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TIME"), nullptr, 2, 8, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_DATE_TIME"), nullptr, 3, 9, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_PSET"), nullptr, 21, 1, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ASSEMBLY_PROCESS"), nullptr, 18, 1, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_PSET_NAME"), nullptr, 22, 0, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_STEP"), nullptr, 23, 1, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_STEP_STATUS"), nullptr, 29, 4, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_STOP_SOURCE"), nullptr, 31, 10, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"),
     QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ANGLE"), 35, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"),
     QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TORQUE"), 36, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_OFFSET"), nullptr, 83, 11, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS"),
     QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ANGLE_ADDITIONAL"), 37, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS"),
     QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TORQUE_ADDITIONAL"), 38, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_CURRENT"), nullptr, 40, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_OVERALL_ANGLE"), nullptr, 47, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_OVERALL_TIME"), nullptr, 48, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_RUNDOWN_ANGLE"), nullptr, 49, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_MONITORING_TIME"), nullptr, 50, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_TORQUE_RATE"), nullptr, 51, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_ZERO_T_ANGLE"), nullptr, 52, 12, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_A0_TORQUE_RATE"), nullptr, 53, 13, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_PULSE"), nullptr, 54, 6, 0},
    {QT_TRANSLATE_NOOP("FilterConfigPanel", "DCT_MOT_CONTROLLING_TRANSDUCER"), nullptr, 39, 0, 0},
};

// Builds the text of one row. An entry with number 3 gives its translated key followed by " 3";
// with number 0 the translation stands alone. The identifier rows share one key, so without the
// number they could not be told apart.
QString filterConfigPanelLabel(const FilterConfigPanelColumn& entry, bool bRelabel)
{
    // The relabel key wins just when it is asked for and present: the row of column 35 starts as
    // the "control" angle text and becomes the plain DCT_MOT_ANGLE text once the language changes.
    const char* key = bRelabel && entry.relabelKey ? entry.relabelKey : entry.key;
    QString label = FilterConfigPanel::tr(key);
    if (entry.number > 0)
        label += QLatin1Char(' ') + QString::number(entry.number);
    return label;
}

// Reaches the item behind a row, because flags and text colour are set on the item here. Gives
// null for a model of another type or a row out of range, so callers test the result.
QStandardItem* filterConfigPanelItem(QComboBox* box, int index)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    return model ? model->item(index) : nullptr;
}

} // namespace

FilterConfigPanel::FilterConfigPanel(QWidget* parent) : QWidget(parent), ui(new FilterConfigPanelForm)
{
    ui->setupUi(this);
    ui->pBtnApplyButton->setEnabled(false);
    itsFilling = false;
    itsOwnChange = false;

    ui->lEdtProfile->hide();
    ui->cBoFilters->hide();
    ui->lblAddFilter->hide();
    itsAppliedProfileId = -1;
    // Must be set before fillProfileList, which compares the number of entries with it to enable
    // the New button.
    itsProfileLimit = kProfileLimit;

    // The line edit does not take ownership of a validator; being its child is what gets this one
    // deleted.
    ui->lEdtProfile->setValidator(new DontStartBySpaceAndNotNull(ui->lEdtProfile));

    // Both lists are filled before the connections below are made, so the index changes that
    // filling causes reach no slot of the panel.
    fillFilterList();
    fillProfileList();

    Settings* settings = Settings::getInstance();
    // The panel's own signals are passed on as signals of Settings, and the next three connections
    // bring those back to every panel, including the one that sent them. That echo is why
    // itsOwnChange is set before each emit.
    connect(this, &FilterConfigPanel::filterSaved, settings, &Settings::filterSaved);
    connect(this, &FilterConfigPanel::filterDeleted, settings, &Settings::filterDeleted);
    connect(this, &FilterConfigPanel::filterRenamed, settings, &Settings::filterRenamedSaved);
    connect(settings, &Settings::filterSaved, this, &FilterConfigPanel::onFilterSaved);
    connect(settings, &Settings::filterDeleted, this, &FilterConfigPanel::onFilterDeleted);
    connect(settings, &Settings::filterRenamedSaved, this, &FilterConfigPanel::onFilterRenamedSaved);
    // A change of another window first in the line makes this panel's wait too.
    connect(settings, &Settings::profileChangeWaits, this, [this](bool waiting) {
        // The start of a wait is passed on just while this panel has changes under way; the end of
        // a wait is passed on regardless, so a wait shown earlier is always taken back.
        if (!waiting || itsSavesPending > 0)
            emit changeWaits(waiting);
    });
    connect(ui->lEdtProfile, &QLineEdit::editingFinished, this, &FilterConfigPanel::onProfileNameEditFinished);
    connect(ui->cBoFilters, qOverload<int>(&QComboBox::currentIndexChanged), this, &FilterConfigPanel::onChangeFilter);
    connect(ui->pBtnApplyButton, &QPushButton::clicked, this, &FilterConfigPanel::onApplyFilter);
    connect(ui->pBtnNew, &QPushButton::clicked, this, &FilterConfigPanel::onNewProfile);
    connect(ui->pBtnDeleteFilter, &QPushButton::clicked, this, &FilterConfigPanel::onDeleteProfile);
    connect(ui->cBoProfile, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterConfigPanel::onLoadProfileFromIndex);
}

FilterConfigPanel::~FilterConfigPanel()
{
    delete ui;
}

// ---- The column catalogue ----------------------------------------------------------------------------------

void FilterConfigPanel::fillFilterList()
{
    QComboBox* box = ui->cBoFilters;
    // Row 0 is the empty choice and carries no column code. Its data would read as 0 through
    // toInt(), which is the code of DCT_MOT_RESULTS, so loops over the columns start at 1 or test
    // isValid().
    box->addItem(QIcon(), QString());
    const QIcon voidIcon(QString::fromLatin1(kFilterConfigPanelVoid));
    for (const FilterConfigPanelColumn& entry : kFilterConfigPanelColumns)
        box->addItem(voidIcon, filterConfigPanelLabel(entry, false), entry.column);
    // Table entry n stands at row n + 1: the first one, column 6, is at row 1. relabelFilterList
    // relies on the same offset, so rows must not be sorted or inserted.
    int index = 1;
    for (const FilterConfigPanelColumn& entry : kFilterConfigPanelColumns) {
        box->setItemData(index, false, kFilterConfigPanelActiveRole);
        box->setItemData(index, entry.kind, kFilterConfigPanelKindRole);
        ++index;
    }
    // Leaves the empty row current, so that picking any column later is a change of index and
    // reaches onChangeFilter.
    box->setCurrentIndex(0);
}

// Sets new texts in place, so the column codes, active flags and current row survive. The second
// loop then hands the new texts to the widgets on screen, which were given their titles when they
// were built.
void FilterConfigPanel::relabelFilterList()
{
    QComboBox* box = ui->cBoFilters;
    int index = 1;
    for (const FilterConfigPanelColumn& entry : kFilterConfigPanelColumns)
        box->setItemText(index++, filterConfigPanelLabel(entry, true));
    for (int i = 1; i < box->count(); ++i) {
        // Most rows may have no widget; the lookup then gives null and the row is passed over.
        FilterConfigInterface* widget = itsWidgets.value(box->itemData(i).toInt(), nullptr);
        if (widget)
            widget->setTitle(box->itemText(i));
    }
}

// Composes the unit text handed to a new widget, in the form torque/angle. Conditions loaded from
// a profile take the unit names from Settings; one the user has just added takes the translated
// DCT_MOT_N_DOT_M and DCT_MOT_DEG.
QString FilterConfigPanel::torqueRateUnit(bool bFromStoredProfile)
{
    if (bFromStoredProfile) {
        Settings* settings = Settings::getInstance();
        return settings->getUnitNameByType(UNIT_TYPE_TORQUE) + QLatin1Char('/')
               + settings->getUnitNameByType(UNIT_TYPE_ANGLE);
    }
    return tr("DCT_MOT_N_DOT_M") + QLatin1Char('/') + tr("DCT_MOT_DEG");
}

// ---- The profile list --------------------------------------------------------------------------------------

void FilterConfigPanel::fillProfileList()
{
    itsConfigurations.clear();
    // Clearing and the first addItem both change the current index; the flag keeps
    // onLoadProfileFromIndex from acting on those changes.
    itsFilling = true;
    ui->cBoProfile->clear();
    const QMap<QString, int> profiles = Settings::getInstance()->filterProfiles();
    // The id -1 stands for "no filter" throughout the panel, in the list as well as in
    // applyFilter.
    ui->cBoProfile->addItem(SharedIcons::icon(QString::fromLatin1(kFilterConfigPanelChecked)), tr("DCT_MOT_NO_FILTER"),
                            -1);
    ui->cBoProfile->setItemData(0, true, kFilterConfigPanelMarkRole);
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
        ui->cBoProfile->addItem(SharedIcons::icon(QString::fromLatin1(kFilterConfigPanelVoid)), it.key());
        const int index = ui->cBoProfile->count() - 1;
        ui->cBoProfile->setItemData(index, false, kFilterConfigPanelMarkRole);
        ui->cBoProfile->setItemData(index, it.value(), Qt::UserRole);
        ui->cBoProfile->setItemData(index, it.key(), Qt::ToolTipRole);
    }
    itsFilling = false;
    ui->pBtnDeleteFilter->setEnabled(false);
    // The no-filter entry counts too: with a limit of 4, New stays enabled at two stored profiles
    // (3 entries) and is disabled at three (4 entries).
    ui->pBtnNew->setEnabled(ui->cBoProfile->count() < itsProfileLimit);
}

// Reads the profiles again while keeping the selected and the applied one. Both are remembered by
// id, not by position or name, because a rename or a new profile can move entries.
void FilterConfigPanel::refreshProfileList()
{
    // With no current entry the data is invalid and toInt() would give 0, which could pass for an
    // id; -1 is used instead.
    const int currentId = ui->cBoProfile->currentData(Qt::UserRole).isValid()
                              ? ui->cBoProfile->currentData(Qt::UserRole).toInt()
                              : -1;
    // Has to be read before the refill, which resets every mark.
    const int markedId = activeFilterId();
    fillProfileList();
    if (markedId != -1 && profileIndexOfId(markedId) < 0) {
        // The applied profile is gone (replaced by a new one of its name): the results are shown unfiltered.
        applyNoFilter();
        emit applyFilter(-1);
    } else {
        // For -1 this returns at once, as the refill has already marked the no-filter entry. For a
        // stored profile it moves the mark from there to the profile.
        setActiveFilter(markedId);
    }
    const int index = profileIndexOfId(currentId);
    // The refill left entry 0 current, so selecting a stored profile is a real index change:
    // onLoadProfileFromIndex runs and rebuilds the condition widgets from what Settings holds.
    // This is how a refused edit disappears from the screen.
    ui->cBoProfile->setCurrentIndex(index > 0 ? index : 0);
}

// Gives the entry's position, or -1 when no entry has the id. Asking for id -1 finds the no-filter
// entry at 0, so callers that need a stored profile test for a result above 0.
int FilterConfigPanel::profileIndexOfId(int iProfileId) const
{
    for (int i = 0; i < ui->cBoProfile->count(); ++i) {
        const QVariant id = ui->cBoProfile->itemData(i, Qt::UserRole);
        if (id.isValid() && id.toInt() == iProfileId)
            return i;
    }
    return -1;
}

int FilterConfigPanel::filterIndexOfColumn(int column) const
{
    for (int i = 0; i < ui->cBoFilters->count(); ++i) {
        const QVariant code = ui->cBoFilters->itemData(i, Qt::UserRole);
        // The validity test matters for column 0: without it the empty row, whose missing code
        // converts to 0, would be found instead of the DCT_MOT_RESULTS row.
        if (code.isValid() && code.toInt() == column)
            return i;
    }
    return -1;
}

void FilterConfigPanel::removeProfileEntry(int index)
{
    // The current entry keeps its profile and widgets when an entry above it goes.
    itsFilling = true;
    // With entry 5 current, removing entry 2 makes the same profile entry 4, and the combo box
    // reports that as an index change. The callers move off the entry first when it is itself the
    // current one.
    ui->cBoProfile->removeItem(index);
    itsFilling = false;
}

// Changes the mark and its icon together so that they cannot disagree. A negative index is
// ignored, which lets callers pass the result of a lookup that found nothing.
void FilterConfigPanel::markProfileEntry(int index, bool bMarked)
{
    if (index < 0)
        return;
    ui->cBoProfile->setItemData(index, bMarked, kFilterConfigPanelMarkRole);
    ui->cBoProfile->setItemIcon(
        index, SharedIcons::icon(QString::fromLatin1(bMarked ? kFilterConfigPanelChecked : kFilterConfigPanelVoid)));
}

int FilterConfigPanel::currentProfileIndex() const
{
    return ui->cBoProfile->currentIndex();
}

QString FilterConfigPanel::currentProfileName() const
{
    return ui->cBoProfile->currentText();
}

// Finds the applied profile from the marks in the list, not from itsAppliedProfileId. The result
// -1 means that the no-filter entry, or no entry at all, is marked.
int FilterConfigPanel::activeFilterId()
{
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    for (int i = 0; i < ui->cBoProfile->count(); ++i) {
        const int id = ui->cBoProfile->itemData(i, Qt::UserRole).toInt();
        if (ui->cBoProfile->itemData(i, kFilterConfigPanelMarkRole).toBool() && id != -1)
            return id;
    }
    return -1;
}

// Moves the mark to one profile and clears it on all the others. An id that is not in the list
// would clear every mark and leave itsAppliedProfileId as it was; refreshProfileList handles a
// missing profile before calling this.
void FilterConfigPanel::setActiveFilter(const int& iProfileId)
{
    if (activeFilterId() == iProfileId)
        return;
    for (int i = 0; i < ui->cBoProfile->count(); ++i) {
        const QVariant id = ui->cBoProfile->itemData(i, Qt::UserRole);
        const bool marked = id.isValid() && id.toInt() == iProfileId;
        markProfileEntry(i, marked);
        if (marked)
            itsAppliedProfileId = iProfileId;
    }
}

// Marks the no-filter entry but neither clears another mark nor tells the window. The callers have
// just refilled the list or remove the marked entry right after, and they emit applyFilter(-1)
// themselves.
void FilterConfigPanel::applyNoFilter()
{
    markProfileEntry(0, true);
    itsAppliedProfileId = -1;
}

// ---- Selecting and showing a profile -----------------------------------------------------------------------

void FilterConfigPanel::onLoadProfileFromIndex(int index)
{
    if (itsFilling)
        return;
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    if (index != 0) {
        ui->pBtnApplyButton->setEnabled(true);
        // The old widgets must go before the new profile is shown, because loadFilter skips a
        // column that still has a widget and would leave the former profile's condition there.
        resetFilter();
        if (index > 0) {
            ui->pBtnDeleteFilter->setEnabled(true);
            itsConfigurations.clear();
            showProfile(ui->cBoProfile->itemData(index, Qt::UserRole).toInt());
        }
        return;
    }
    ui->lEdtProfile->hide();
    ui->cBoFilters->hide();
    ui->lblAddFilter->hide();
    ui->pBtnApplyButton->setEnabled(false);
    resetFilter();
    ui->pBtnDeleteFilter->setEnabled(false);
}

// Fills the editing fields and adds a widget for each column the profile has a condition on.
// Columns are visited in list order and each widget is put on top, so a profile with conditions at
// rows 1 and 24 shows the one of row 24 first.
void FilterConfigPanel::showProfile(const int& iProfileId)
{
    ui->lEdtProfile->show();
    ui->cBoFilters->show();
    ui->lblAddFilter->show();
    const int index = profileIndexOfId(iProfileId);
    ui->lEdtProfile->setText(index > 0 ? ui->cBoProfile->itemText(index) : QString());
    itsConfigurations = Settings::getInstance()->loadFilterProfile(iProfileId);
    for (int i = 1; i < ui->cBoFilters->count(); ++i) {
        const auto column = static_cast<Enum_ProfileColumn>(ui->cBoFilters->itemData(i, Qt::UserRole).toInt());
        if (!itsConfigurations.contains(column))
            continue;
        loadFilter(i, ui->cBoFilters->itemText(i));
        // loadFilter may have created nothing for this kind, so the widget is looked up again
        // before it is given the stored condition.
        if (FilterConfigInterface* widget = itsWidgets.value(column, nullptr))
            widget->setConfiguration(itsConfigurations.value(column));
    }
}

// ---- Configuration widgets ---------------------------------------------------------------------------------

FilterConfigInterface* FilterConfigPanel::addConfigWidget(int index, const QString& title, const QString& unitText)
{
    QComboBox* box = ui->cBoFilters;
    const int column = box->itemData(index, Qt::UserRole).toInt();
    const int kind = box->itemData(index, kFilterConfigPanelKindRole).toInt();
    FilterConfigInterface* widget = createConfigWidget(kind, static_cast<Enum_ProfileColumn>(column), unitText);
    if (!widget)
        return nullptr;
    itsWidgets.insert(column, widget);
    // These carry every later edit into itsConfigurations: applied switches the condition on or
    // off, sg_filterValueChanged replaces its value.
    connect(widget, &FilterConfigInterface::applied, this, &FilterConfigPanel::storeFilterActive);
    connect(widget, &FilterConfigInterface::sg_filterValueChanged, this, &FilterConfigPanel::storeFilterValue);
    ui->vLayFilters->insertWidget(0, widget);
    // Shown now rather than when the layout gets to it, so that it can take the focus at once.
    widget->show();
    widget->setTitle(title);
    if (QStandardItem* item = filterConfigPanelItem(box, index)) {
        // A column can have one condition, so its row cannot be chosen again until freeFilterEntry
        // opens it.
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setForeground(QBrush(Qt::gray));
    }
    box->setItemIcon(index, SharedIcons::icon(QString::fromLatin1(kFilterConfigPanelChecked)));
    box->setItemData(index, true, kFilterConfigPanelActiveRole);
    return widget;
}

// Adds the widget of a stored condition. Unlike onChangeFilter it saves nothing, since the values
// come from Settings in the first place.
void FilterConfigPanel::loadFilter(const int& index, const QString& title)
{
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    if (index <= 0 || index >= ui->cBoFilters->count()
        || itsWidgets.contains(ui->cBoFilters->itemData(index, Qt::UserRole).toInt()))
        return;
    addConfigWidget(index, title, torqueRateUnit(true));
}

// Runs when the user picks a column to add. The empty row, -1 and a column that already has a
// widget are ignored, which also makes it harmless for applyProfile to put the list back on row 0.
void FilterConfigPanel::onChangeFilter(int index)
{
    if (index <= 0 || itsWidgets.contains(ui->cBoFilters->itemData(index, Qt::UserRole).toInt()))
        return;
    APP_DEBUG(kFilterConfigPanelUnit,
              QString::number(ui->cBoFilters->itemData(index, kFilterConfigPanelKindRole).toInt()));
    FilterConfigInterface* widget = addConfigWidget(index, ui->cBoFilters->currentText(), torqueRateUnit(false));
    if (!widget)
        return;
    // The widget's starting values are entered first, because onSaveParameters sends
    // itsConfigurations as it stands; otherwise the new condition would be missing from the saved
    // profile.
    itsConfigurations.insert(widget->column(), widget->configuration());
    widget->setFocus(Qt::OtherFocusReason);
    onSaveParameters();
}

// Deletes the widget of a column and does nothing when there is none. It leaves itsConfigurations
// and the column's row alone; the row is opened again by freeFilterEntry.
void FilterConfigPanel::removeConfigWidget(int column)
{
    FilterConfigInterface* widget = itsWidgets.take(column);
    if (!widget)
        return;
    // A condition's widget that goes with the keyboard (a refused change, a profile shown again) hands it to
    // the conditions' list it was chosen from, or to the profiles' list: it would otherwise be at no widget.
    QWidget* keyboard = QApplication::focusWidget();
    // The focus is usually on a field inside the condition's widget, not on the widget itself, so
    // its descendants count too.
    if (keyboard && (keyboard == widget || widget->isAncestorOf(keyboard))) {
        // The column list is tried first, but it is hidden while the no-filter entry is current;
        // the profile list then takes the focus.
        for (QWidget* heir : {static_cast<QWidget*>(ui->cBoFilters), static_cast<QWidget*>(ui->cBoProfile)})
            if (heir->isVisibleTo(this) && heir->isEnabled()) {
                heir->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    // Taking a widget out of a layout does not delete it, so the delete that follows is needed.
    ui->vLayFilters->removeWidget(widget);
    delete widget;
}

// Undoes what addConfigWidget did to the row: colour, flags, icon and active flag. The widget
// itself is removed separately.
void FilterConfigPanel::freeFilterEntry(int index)
{
    QComboBox* box = ui->cBoFilters;
    if (QStandardItem* item = filterConfigPanelItem(box, index)) {
        item->setForeground(QBrush(Qt::black));
        item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    box->setItemIcon(index, SharedIcons::icon(QString::fromLatin1(kFilterConfigPanelVoid)));
    box->setItemData(index, false, kFilterConfigPanelActiveRole);
}

// Removes all condition widgets and opens all rows. itsConfigurations is not touched, so a caller
// that starts on another profile clears or replaces it as well.
void FilterConfigPanel::resetFilter()
{
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    // Starting at 0 would read the empty row as column 0 and treat it as a second DCT_MOT_RESULTS
    // row.
    for (int i = 1; i < ui->cBoFilters->count(); ++i) {
        removeConfigWidget(ui->cBoFilters->itemData(i, Qt::UserRole).toInt());
        freeFilterEntry(i);
    }
    itsWidgets.clear();
}

// Takes over a changed value and saves at once. The set holds one entry per column, so the insert
// replaces the former value.
void FilterConfigPanel::storeFilterValue(struct_FilterConfiguration value, int eColumn)
{
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    itsConfigurations.insert(static_cast<Enum_ProfileColumn>(eColumn), value);
    onSaveParameters();
}

// Switches a condition on or off and saves. When switched off, it leaves the saved set, but its
// widget stays so the user can switch it on again with the same values; applyProfile later removes
// the widgets left inactive.
void FilterConfigPanel::storeFilterActive(bool bActive, int eColumn)
{
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    const auto column = static_cast<Enum_ProfileColumn>(eColumn);
    FilterConfigInterface* widget = itsWidgets.value(eColumn, nullptr);
    if (bActive && widget)
        itsConfigurations.insert(column, widget->configuration());
    else
        itsConfigurations.remove(column);
    const int index = filterIndexOfColumn(eColumn);
    if (index > 0) {
        ui->cBoFilters->setItemIcon(index, SharedIcons::icon(QString::fromLatin1(bActive ? kFilterConfigPanelChecked
                                                                                         : kFilterConfigPanelVoid)));
        // applyProfile reads this flag to decide which widgets stay. The row's item flags are not
        // changed here, so the column cannot be picked a second time while its inactive widget is
        // still shown.
        ui->cBoFilters->setItemData(index, bActive, kFilterConfigPanelActiveRole);
    }
    onSaveParameters();
}

// Sends the whole set of conditions for the current profile, not just the changed one. The id is
// captured now, because another profile may be current by the time the outcome arrives.
void FilterConfigPanel::onSaveParameters()
{
    const int id = ui->cBoProfile->currentData(Qt::UserRole).toInt();
    // Counted before the request is made, so that the count is right even if the callback should
    // run within the call.
    ++itsSavesPending;
    Settings::getInstance()->updateFilter(id, itsConfigurations, this, [this, id](bool stored) {
        if (stored) {
            // Set before the emit: the signal returns through Settings to onFilterSaved, which
            // clears the flag and stops. Without it the panel would reload the profile and rebuild
            // the widgets the user is working in. Panels in which the flag is not set do react.
            itsOwnChange = true;
            emit filterSaved(id);
            emit sendOKMsg(tr("DCT_MOT_FILTER_SAVED"));
        } else {
            emit sendErrorMsg(tr("DCT_MOT_SAVE_FAILS"));
        }
        onSaveEnded(stored);
    });
}

// Every counted request ends here, stored or not. Nothing more happens until the last one is in:
// with two under way, a refusal of the first is just remembered (2 to 1), and the second, even if
// stored, brings the count to 0 and triggers a single refresh.
void FilterConfigPanel::onSaveEnded(bool stored)
{
    itsSaveRefused = itsSaveRefused || !stored;
    if (--itsSavesPending > 0)
        return;
    if (itsSaveRefused) {
        // A change the file refused is not kept on screen: the panel shows the profiles as the file holds them.
        itsSaveRefused = false;
        refreshProfileList();
    }
    // Comes after the refresh, so that the waiting profile is looked up in the renewed list. The
    // flag is cleared before applying, so one click is applied once.
    if (itsApplyWaiting) {
        itsApplyWaiting = false;
        applyProfile(itsApplyWaitingId);
    }
}

// ---- Applying ------------------------------------------------------------------------------------------------

void FilterConfigPanel::onApplyFilter()
{
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    const int current = ui->cBoProfile->currentIndex();
    const int id = current > 0 ? ui->cBoProfile->itemData(current, Qt::UserRole).toInt() : -1;
    // The window applies the profile as the file holds it: with a change of the panel still on its way, the
    // profile is applied once every change had its outcome (and the panel shows the file again).
    if (itsSavesPending > 0) {
        itsApplyWaiting = true;
        // The profile is fixed at the click; selecting another one during the wait does not change
        // it, while a further click on Apply replaces it.
        itsApplyWaitingId = id;
        return;
    }
    applyProfile(id);
}

// Moves the applied mark, tells the window, then clears away the conditions that were switched
// off.
void FilterConfigPanel::applyProfile(int iProfileId)
{
    const int index = iProfileId == -1 ? 0 : profileIndexOfId(iProfileId);
    // A profile deleted meanwhile is applied no more.
    if (index < 0)
        return;
    // Puts the column list back on its empty row, so the column picked last can be picked again
    // once its row is open.
    ui->cBoFilters->setCurrentIndex(0);
    // The old mark goes before the new one is set: when the same profile is applied again, the
    // other order would leave it unmarked. If the former profile is no longer in the list, its
    // index is -1 and nothing is unmarked.
    markProfileEntry(itsAppliedProfileId == -1 ? 0 : profileIndexOfId(itsAppliedProfileId), false);
    itsAppliedProfileId = iProfileId;
    markProfileEntry(index, true);
    emit applyFilter(itsAppliedProfileId);
    for (int i = 1; i < ui->cBoFilters->count(); ++i) {
        // Active rows keep their widgets. The rest are opened for choosing again; for rows that
        // never had a widget both calls change nothing visible.
        if (ui->cBoFilters->itemData(i, kFilterConfigPanelActiveRole).toBool())
            continue;
        freeFilterEntry(i);
        removeConfigWidget(ui->cBoFilters->itemData(i, Qt::UserRole).toInt());
    }
}

// ---- Creating, renaming, deleting ----------------------------------------------------------------------------

QString FilterConfigPanel::newProfileName() const
{
    const QString base = tr("DCT_MOT_FILTER");
    QString name = base;
    for (int counter = 1; ui->cBoProfile->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0; ++counter)
        name = base + QLatin1Char('_') + QString::number(counter);
    return name;
}

void FilterConfigPanel::onNewProfile()
{
    const QString name = newProfileName();
    // Until the file gave the new profile its id, no profile is edited: a condition added meanwhile would go
    // to the profile shown before.
    ui->cBoProfile->setCurrentIndex(0);
    // Blocks a second creation while the first is under way. The refill of the profile list after
    // either outcome decides anew whether the button is enabled.
    ui->pBtnNew->setEnabled(false);
    ui->pBtnDeleteFilter->setEnabled(false);
    // The field is hidden by now, but onCreate takes the name from it, so the text must be set
    // before that call.
    ui->lEdtProfile->setText(name);
    resetFilter();
    itsConfigurations.clear();
    onCreate();
}

// Creates an empty profile under the name in the field. A stored profile of the same name is
// deleted first, so the name is replaced rather than held twice; coming from onNewProfile the name
// is unused and that step is skipped.
void FilterConfigPanel::onCreate()
{
    Settings* settings = Settings::getInstance();
    const QString name = ui->lEdtProfile->text();
    const int existing = ui->cBoProfile->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Above 0, not just found: entry 0 is the no-filter entry and has no stored profile to delete.
    if (existing > 0)
        settings->deleteFilterProfile(ui->cBoProfile->itemData(existing, Qt::UserRole).toInt());
    ++itsSavesPending;
    settings->createNewFilterProfile(name, this, [this](bool stored, int id) {
        if (stored) {
            itsOwnChange = true;
            emit filterSaved(id);
            emit sendOKMsg(tr("DCT_MOT_FILTER_SAVED"));
            // The new id is not in the list until it is refilled; looking it up earlier would give
            // -1 and select the no-filter entry. Selecting it afterwards opens the empty profile
            // for editing.
            refreshProfileList();
            const int index = profileIndexOfId(id);
            ui->cBoProfile->setCurrentIndex(index > 0 ? index : 0);
        } else {
            emit sendErrorMsg(tr("DCT_MOT_SAVE_FAILS"));
            // No entry stands for the profile the file refused.
            ui->cBoProfile->setCurrentIndex(0);
        }
        onSaveEnded(stored);
    });
}

// Checks an edited name before it is saved. An empty name and one held by another entry are
// answered with a message; an unchanged name is passed over without a save.
void FilterConfigPanel::onProfileNameEditFinished()
{
    const QString text = ui->lEdtProfile->text();
    if (text.isEmpty()) {
        emit sendInfoMsg(tr("DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER"));
        return;
    }
    // The name field belongs to a stored profile; with the no-filter entry current there is nothing to rename.
    const int current = ui->cBoProfile->currentIndex();
    if (current <= 0 || text == ui->cBoProfile->currentText())
        return;
    // The search covers the no-filter entry as well, so a profile cannot be given that entry's
    // text as its name either.
    const int holder = ui->cBoProfile->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (holder < 0 || holder == current)
        onModifyName(text);
    else
        emit sendInfoMsg(tr("DCT_MOT_FILTER_ALREADY_EXISTS"));
}

// Sends the new name and changes the list entry just after it is stored. On a refusal the refresh
// in onSaveEnded loads the profile again, which puts the former name back into the field.
void FilterConfigPanel::onModifyName(QString profileName)
{
    const int id = ui->cBoProfile->currentData(Qt::UserRole).toInt();
    ++itsSavesPending;
    Settings::getInstance()->updateFilterName(id, profileName, this, [this, id, profileName](bool stored) {
        if (stored) {
            itsOwnChange = true;
            emit filterRenamed(id);
            emit sendOKMsg(tr("DCT_MOT_FILTER_SAVED"));
            renameProfileItem(id, profileName);
        } else {
            emit sendErrorMsg(tr("DCT_MOT_SAVE_FAILS"));
        }
        onSaveEnded(stored);
    });
}

// Renames the entry where it stands, keeping the selection and the loaded widgets. The list may be
// out of name order until its next refill.
void FilterConfigPanel::renameProfileItem(const int& iProfileId, const QString& profileName)
{
    const int index = profileIndexOfId(iProfileId);
    if (index <= 0)
        return;
    ui->cBoProfile->setItemText(index, profileName);
    ui->cBoProfile->setItemData(index, profileName, Qt::ToolTipRole);
}

// Asks for the deletion of the current profile. Its entry stays in the list until the outcome is
// known, and the id is captured because the selection may have moved on by then.
void FilterConfigPanel::onDeleteProfile()
{
    const int index = ui->cBoProfile->currentIndex();
    // The no-filter entry is no stored profile.
    if (index <= 0)
        return;
    const int id = ui->cBoProfile->itemData(index, Qt::UserRole).toInt();
    ++itsSavesPending;
    Settings::getInstance()->deleteFilterProfile(id, this, [this, id](bool stored) {
        if (stored)
            removeDeletedProfile(id);
        else
            emit sendErrorMsg(tr("DCT_MOT_PROFILE_NOT_DELETED"));
        onSaveEnded(stored);
    });
}

// Takes a deleted profile out of the list and announces it. The announcement is made even if the
// entry is already gone, so that the other panels still hear of it.
void FilterConfigPanel::removeDeletedProfile(int iProfileId)
{
    const int index = profileIndexOfId(iProfileId);
    if (index > 0) {
        ui->pBtnNew->setEnabled(true);
        // The mark is kept in the entry's data, so it has to be read before the entry is removed.
        const bool wasApplied = ui->cBoProfile->itemData(index, kFilterConfigPanelMarkRole).toBool();
        if (wasApplied)
            applyNoFilter();
        // The no-filter entry first, so that removing the entry selects and loads no other profile on the way.
        if (index == ui->cBoProfile->currentIndex())
            ui->cBoProfile->setCurrentIndex(0);
        removeProfileEntry(index);
        // The window's results were filtered by the profile that is gone: they are shown without a filter.
        if (wasApplied)
            emit applyFilter(-1);
    }
    itsOwnChange = true;
    emit filterDeleted(iProfileId);
    emit sendOKMsg(tr("DCT_MOT_PROFILE_DELETED"));
}

void FilterConfigPanel::onNameMinimSize()
{
    emit sendInfoMsg(tr("DCT_MOT_MINIMUM_SIZE").replace(QStringLiteral("%1"), QString::number(1)));
}

// ---- Keeping the panels in step ------------------------------------------------------------------------------

void FilterConfigPanel::onFilterSaved(int profileId)
{
    if (itsOwnChange) {
        itsOwnChange = false;
        return;
    }
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    const int index = profileIndexOfId(profileId);
    if (index < 0)
        refreshProfileList();
    else if (index == ui->cBoProfile->currentIndex())
        onLoadProfileFromIndex(index);
}

// Removes the entry of a profile deleted by another panel, in the same order as
// removeDeletedProfile but without announcing it again.
void FilterConfigPanel::onFilterDeleted(int profileId)
{
    if (itsOwnChange) {
        itsOwnChange = false;
        return;
    }
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    const int index = profileIndexOfId(profileId);
    if (index <= 0)
        return;
    if (index == ui->cBoProfile->currentIndex())
        ui->cBoProfile->setCurrentIndex(0);
    const bool wasApplied = ui->cBoProfile->itemData(index, kFilterConfigPanelMarkRole).toBool();
    if (wasApplied)
        applyNoFilter();
    removeProfileEntry(index);
    // This window's results were filtered by the profile deleted elsewhere: they are shown without a filter.
    if (wasApplied)
        emit applyFilter(-1);
}

// A full refresh, which also puts the renamed profile in its sorted place. Selection and mark are
// restored by id, so they survive the new name.
void FilterConfigPanel::onFilterRenamedSaved(int)
{
    if (itsOwnChange) {
        itsOwnChange = false;
        return;
    }
    APP_DEBUG(kFilterConfigPanelUnit, QString());
    refreshProfileList();
}

// ---- Language ------------------------------------------------------------------------------------------------

void FilterConfigPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        // Just entry 0 has a translated text; the others are stored profile names and stay as they
        // are.
        if (ui->cBoProfile->count() > 0)
            ui->cBoProfile->setItemText(0, tr("DCT_MOT_NO_FILTER"));
        // Renews the column texts and, through them, the titles of the open condition widgets.
        relabelFilterList();
    }
    QWidget::changeEvent(event);
}

#include "moc_FilterConfigPanel.cpp"
