// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "resultwindows/ResultTreeView.h"

#include "controllerstree/RightClickTreeView.h"
#include "filtermenus/FilterColumnMenu.h"
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterFloatIntervalle.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterTime.h"
#include "filtermenus/FilterTorqueIntervalle.h"
#include "filtermenus/TrendFilter.h"
#include "resultmodels/CurveSelectionDelegate.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultViewExport.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "settings/Settings.h"
#include "widgets/AppContext.h"
#include "widgets/LoadingWheel.h"
#include "widgets/SharedIcons.h"
#include "widgets/UserAsker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QIcon>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

const char* const kResultTreeViewUnit = "ResultTreeView";

// Title icons for the three sort states: sortable but not sorted, sorted ascending, sorted
// descending.
const QString kSortableIcon = QStringLiteral(":/img/icones/hBar.png");
const QString kAscendingIcon = QStringLiteral(":/img/icones/up.png");
const QString kDescendingIcon = QStringLiteral(":/img/icones/down.png");

// A column that is not in the model's profile.
const Enum_ProfileColumn kNoProfileColumn = static_cast<Enum_ProfileColumn>(96);

// The model's header flag decides this. A section for which the model returns nothing converts to
// false and so counts as not sortable.
bool isSortable(const QAbstractItemModel* model, int section)
{
    return model->headerData(section, Qt::Horizontal, ProfileResultTreeModel::HeaderFilterableRole).toBool();
}

} // namespace

ResultTreeView::ResultTreeView(QWidget* parent) : QWidget(parent), itsForm(new ResultTreeViewForm)
{
    // Registered by name so that these types can be carried by queued signals, as needed when
    // sender and receiver live in different threads.
    qRegisterMetaType<ResultToolRow>("ResultToolRow");
    qRegisterMetaType<CommonResultDataStruct>("CommonResultDataStruct");
    qRegisterMetaType<ProfileResultTreeModel*>("ProfileResultTreeModel*");
    itsForm->setupUi(this);
    itsForm->stackedWidget->setCurrentIndex(ResultTreeViewForm::PageResult);
    RightClickTreeView* tree = itsForm->tVResults;
    QTableWidget* filter = itsForm->tWdgFilter;
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    filter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    if (Settings* settings = Settings::getInstance()) {
        connect(settings, &SoftSettings::unitChanged, this, [this](eUnitType) { onUnitChange(); });
        connect(settings, &SoftSettings::dateFormatChanged, this, [this](QString) { refresh(); });
        connect(settings, &SoftSettings::timeFormatChanged, this, [this](QString) { refresh(); });
    }
    connect(tree->header(), &QHeaderView::sectionResized, this, &ResultTreeView::horiziontalHeaderSectionResize);
    connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, filter->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(tree->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ResultTreeView::onVerticalRange);
    // Together with verticalValueChange, connected last, this ties the separate bar to the tree's
    // hidden one in both directions. The loop ends because an unchanged value emits nothing.
    connect(itsForm->verticalScrollBar, &QScrollBar::valueChanged, tree->verticalScrollBar(), &QScrollBar::setValue);
    connect(filter->horizontalScrollBar(), &QScrollBar::valueChanged, tree->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Two slots listen to this signal and run in the order they were connected: sortColumn first,
    // while the model is still attached, then onSortChanged, which may detach it and start a new
    // query.
    connect(filter->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &ResultTreeView::sortColumn);
    connect(tree, &RightClickTreeView::sg_selectionChange, this, &ResultTreeView::onRowSelected, Qt::UniqueConnection);
    // While this is true, each filter change coming from a menu is applied to the model at once.
    // setFilters turns it off for the time it changes many menus.
    itsApplyAtOnce = true;
    connect(filter->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &ResultTreeView::onSortChanged);
    connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, this, &ResultTreeView::verticalValueChange);
}

ResultTreeView::~ResultTreeView()
{
    // An export still running is cancelled without coming back to this view.
    if (itsExport) {
        disconnect(itsExport, nullptr, this, nullptr);
        delete itsExport;
        itsExport = nullptr;
    }
    qDeleteAll(itsColumnMenus);
    itsColumnMenus.clear();
    // The tree lets go of the model while the form is still valid; detaching doesn't delete the
    // model.
    itsForm->tVResults->setModel(nullptr);
    delete itsForm;
}

// The menus are made on first use, and an empty map means they don't exist yet. Code that must not
// create them, such as the disconnecting in connectColumnMenus, reads the map directly.
const QMap<Enum_ProfileColumn, FilterColumnMenu*>& ResultTreeView::columnMenus()
{
    if (itsColumnMenus.isEmpty())
        createColumnMenus();
    return itsColumnMenus;
}

// Fills the map with one menu per column, keyed by the column the menu reports. A second menu for
// the same column would replace the first in the map, and the first would then no longer be reset,
// saved or connected. A column without an entry gets no filter button in prepareUIFilter.
void ResultTreeView::createColumnMenus()
{
    const auto add = [this](FilterColumnMenu* menu) { itsColumnMenus.insert(menu->column(), menu); };
    add(new FilterNumberMenu(PROFILE_COL_RESULT_NUMBER, 0, this));
    add(new FilterDate(PROFILE_COL_RESULT_DATE, this));
    add(new FilterTime(PROFILE_COL_RESULT_TIME, this));
    add(new FilterDateAndTime(PROFILE_COL_RESULT_DATE_TIME, this));
    add(new FilterResultType(PROFILE_COL_RESULT_TYPE, this));
    add(new FilterStatusMenu(PROFILE_COL_RESULT_STATUS, this));
    for (Enum_ProfileColumn column :
         {PROFILE_COL_FACTORY, PROFILE_COL_ASSEMBLY_LINE, PROFILE_COL_STATION, PROFILE_COL_CONTROLLER_NAME,
          PROFILE_COL_CONTROLLER_MAC, PROFILE_COL_CONTROLLER_SERIAL, PROFILE_COL_CONTROLLER_IP, PROFILE_COL_PSET_NAME,
          PROFILE_COL_TOOL})
        add(new FilterIdentifierMenu(column, this));
    add(new FilterControllerType(PROFILE_COL_CONTROLLER_TYPE, this));
    // The tightening unit and the spindle are typed one higher than they are stored.
    add(new FilterNumberMenu(PROFILE_COL_TIGHTENING_UNIT, -1, this));
    add(new FilterNumberMenu(PROFILE_COL_AP_NUMBER, 0, this));
    add(new FilterNumberMenu(PROFILE_COL_PSET_NUMBER, 0, this));
    add(new FilterNumberMenu(PROFILE_COL_STEP, 0, this));
    add(new FilterNumberMenu(PROFILE_COL_SPINDLE, -1, this));
    add(new FilterStatusMenu(PROFILE_COL_STEP_STATUS, this));
    add(new FilterStatusMenu(PROFILE_COL_TOOL_STATUS, this));
    add(new FilterStopSrc(PROFILE_COL_INFORMATION, this));
    for (Enum_ProfileColumn column :
         {PROFILE_COL_ANGLE_TREND, PROFILE_COL_TORQUE_TREND, PROFILE_COL_ADDITIONAL_ANGLE_TREND,
          PROFILE_COL_ADDITIONAL_TORQUE_TREND, PROFILE_COL_CONTROLLING_TRANSDUCER, PROFILE_COL_CURRENT_TREND,
          PROFILE_COL_OVERALL_ANGLE_TREND, PROFILE_COL_OVERALL_TIME_TREND, PROFILE_COL_RUNDOWN_ANGLE_TREND,
          PROFILE_COL_TIME_TREND, PROFILE_COL_TORQUE_RATE_TREND, PROFILE_COL_PULSE_TREND})
        add(new TrendFilter(column, this));
    add(new FilterFloatIntervalle(PROFILE_COL_ZERO_T_ANGLE, static_cast<int>(UNIT_TYPE_ANGLE), this));
    // Joins the two current unit names with a slash, so "Nm" and "deg" give "Nm/deg". It is read
    // when the menus are made; without settings it stays empty.
    QString torqueRateUnit;
    if (Settings* settings = Settings::getInstance())
        torqueRateUnit = settings->getUnitNameByType(UNIT_TYPE_TORQUE) + QLatin1Char('/')
                         + settings->getUnitNameByType(UNIT_TYPE_ANGLE);
    add(new FilterFloatIntervalle(PROFILE_COL_A0_TORQUE_RATE, torqueRateUnit, this));
    add(new FilterTorqueIntervalle(PROFILE_COL_TORQUE_OFFSET, this));
    // Covers ten columns, from the first identifier to the ninth after it, and so relies on their
    // enum values being consecutive.
    for (int column = PROFILE_COL_IDENTIFIER_1; column <= PROFILE_COL_IDENTIFIER_1 + 9; ++column)
        add(new FilterIdentifierMenu(static_cast<Enum_ProfileColumn>(column), this));
}

// Turns the menus' signals to this view on or off. setModel turns them off before the header table
// is emptied, and updateModel turns them on once the filter row is rebuilt, so that no menu
// triggers a filter in between.
void ResultTreeView::connectColumnMenus(bool bConnect)
{
    // Menus that are not made yet have nothing to disconnect; a connection makes them.
    for (FilterColumnMenu* menu : bConnect ? columnMenus() : qAsConst(itsColumnMenus)) {
        if (bConnect) {
            // UniqueConnection makes a repeated call harmless: without it, one click in a menu
            // would run the slot twice.
            connect(menu, &FilterColumnMenu::updateFilter, this, &ResultTreeView::updateFilter, Qt::UniqueConnection);
            connect(menu, &FilterColumnMenu::applyFilter, this, &ResultTreeView::addFilter, Qt::UniqueConnection);
            connect(menu, &FilterColumnMenu::removeFilter, this, &ResultTreeView::removeFilter, Qt::UniqueConnection);
        } else {
            disconnect(menu, &FilterColumnMenu::updateFilter, this, &ResultTreeView::updateFilter);
            disconnect(menu, &FilterColumnMenu::applyFilter, this, &ResultTreeView::addFilter);
            disconnect(menu, &FilterColumnMenu::removeFilter, this, &ResultTreeView::removeFilter);
        }
    }
}

// Gives the model attached to the tree, not the one remembered in itsModel. The tree is detached
// during sorts, filters and page loads, so callers get null then and return without doing
// anything.
ProfileResultTreeModel* ResultTreeView::profileModel() const
{
    return qobject_cast<ProfileResultTreeModel*>(itsForm->tVResults->model());
}

QAbstractItemModel* ResultTreeView::getModel() const
{
    return itsForm->tVResults->model();
}

// Counts top-level rows only, and gives 0 while the model is detached.
int ResultTreeView::getRowCount() const
{
    const QAbstractItemModel* model = getModel();
    return model ? model->rowCount() : 0;
}

RightClickTreeView* ResultTreeView::getTreeView() const
{
    return itsForm->tVResults;
}

void ResultTreeView::resetAllFilterMenus()
{
    for (FilterColumnMenu* menu : columnMenus())
        menu->resetFilter(true);
}

void ResultTreeView::showResultPage()
{
    if (!getModel())
        itsForm->tWdgFilter->setColumnCount(0);
    itsForm->stackedWidget->setCurrentIndex(ResultTreeViewForm::PageResult);
}

void ResultTreeView::displayLoadingPage(bool bDisplayLoadingPage)
{
    if (bDisplayLoadingPage) {
        // A range of 0 to 0 turns the progress bar into a busy indicator. The first call of
        // percentage replaces it with a real range.
        itsForm->progressBar->setMaximum(0);
        itsForm->progressBar->setMinimum(0);
        itsForm->progressBar->setValue(-1);
        itsForm->stackedWidget->setCurrentIndex(ResultTreeViewForm::PageWait);
    } else {
        itsForm->stackedWidget->setCurrentIndex(ResultTreeViewForm::PageResult);
    }
}

void ResultTreeView::onFileHeld(bool held)
{
    itsForm->lblMSG->setText(held ? LoadingWheel::heldFileText()
                                  : QCoreApplication::translate("ResultTreeView", "DCT_MOT_LOADING"));
}

// ---- model ---------------------------------------------------------------------------------------------------

void ResultTreeView::setModel(QAbstractItemModel* model)
{
    itsForm->verticalScrollBar->hide();
    // The tree stays empty from here until updateModel attaches the new model; this method itself
    // never attaches it.
    itsForm->tVResults->setModel(nullptr);
    itsForm->tVResults->horizontalScrollBar()->setValue(0);
    if (!model) {
        // Cuts every signal from the old model to this view, so a late one can't bring its rows
        // back. The loading page then stays up until another model is given.
        if (itsModel)
            disconnect(itsModel, nullptr, this, nullptr);
        itsModel = nullptr;
        emit sg_noModel();
        displayLoadingPage(true);
        return;
    }
    emit sg_modelAdded();
    auto* profile = qobject_cast<ProfileResultTreeModel*>(model);
    if (!profile) {
        APP_WARNING(kResultTreeViewUnit, QStringLiteral("ProfileResultTreeModel not available"));
        return;
    }
    ResultRowMakerThread* loader = profile->rowMaker();
    if (!loader) {
        APP_WARNING(kResultTreeViewUnit, QStringLiteral("ResultRowMakerThread not available"));
        return;
    }
    // The same model can be handed over again, which is why the connections in this group are
    // unique.
    connect(profile, &ProfileResultTreeModel::refresh, itsForm->tVResults, &QAbstractItemView::reset,
            Qt::UniqueConnection);
    connect(profile, qOverload<int, bool>(&ProfileResultTreeModel::sg_pageCount), this,
            qOverload<int, bool>(&ResultTreeView::sg_PageCount), Qt::UniqueConnection);
    connect(profile, qOverload<int, int, bool>(&ProfileResultTreeModel::sg_pageCount), this,
            qOverload<int, int, bool>(&ResultTreeView::sg_PageCount), Qt::UniqueConnection);
    connect(profile, &ProfileResultTreeModel::sg_clearModel, this, &ResultTreeView::clearModel, Qt::UniqueConnection);
    connect(loader, &ResultRowMakerThread::clearModel, this, &ResultTreeView::clearModel, Qt::UniqueConnection);
    connect(loader, &ResultRowMakerThread::loadingPercentage, this, &ResultTreeView::percentage, Qt::UniqueConnection);
    // The model relays its thread's "updated" only for the request it waits for.
    connect(profile, &ProfileResultTreeModel::updated, this, &ResultTreeView::updateModel, Qt::UniqueConnection);
    connect(profile, &ProfileResultTreeModel::sg_clearSelection, this, &ResultTreeView::clearSelection,
            Qt::UniqueConnection);
    connect(profile, &ProfileResultTreeModel::sg_resultCount, this, &ResultTreeView::sg_resultCount,
            Qt::UniqueConnection);
    connect(profile, &ProfileResultTreeModel::sg_unreadableResults, this, &ResultTreeView::onUnreadableResults,
            Qt::UniqueConnection);
    // Runs only for a model new to this view. The connections inside are not unique, so this test
    // is what keeps them from doubling, and the old model is disconnected before it is replaced.
    if (itsModel != profile) {
        if (itsModel)
            disconnect(itsModel, nullptr, this, nullptr);
        itsModel = profile;
        // Its sorts, filters and page loads wait over the window the user works in.
        profile->setWaitBoxOwner(this);
        connect(profile, &ProfileResultTreeModel::refresh, this, &ResultTreeView::onModelReady);
        connect(profile, &ProfileResultTreeModel::sg_stopLoadingWheel, this, &ResultTreeView::onModelReady);
        connect(profile, &ProfileResultTreeModel::sg_AllIsLoaded, this, &ResultTreeView::onModelReady);
        connect(profile, &ProfileResultTreeModel::sg_fileHeld, this, &ResultTreeView::onFileHeld);
    }
    onFileHeld(false);
    displayLoadingPage(true);
    connectColumnMenus(false);
    itsForm->tWdgFilter->clearContents();
    // The check box sits in a cell of the header table, so its pointer is dropped along with the
    // cells. checkSelectAll_slot returns early while it is null.
    itsSelectAll = nullptr;
    // Zero columns also serve as a mark: updateModel builds the filter row only when it finds this
    // count.
    itsForm->tWdgFilter->setColumnCount(0);
    // The first page is asked for; updateModel attaches the model when it is there.
    loader->restart();
}

void ResultTreeView::updateModel(ProfileResultTreeModel* model)
{
    // A load that was asked to stop may still report a result; it is ignored, so a cancelled page
    // is not shown.
    if (!model || (model->rowMaker() && model->rowMaker()->isStopRequested()))
        return;
    RightClickTreeView* tree = itsForm->tVResults;
    // A model that is already attached only needs its rows read again. Any other is attached
    // afresh, which is also when the curve column is looked up.
    if (tree->model() == model) {
        tree->reset();
    } else {
        tree->setModel(nullptr);
        tree->setModel(model);
        tree->reset();
        // One delegate for the view's life, on the curve-selection column of the model's profile.
        if (!itsCurveDelegate)
            itsCurveDelegate = new CurveSelectionDelegate(this);
        const int curveColumn = model->columnEnums().indexOf(PROFILE_COL_CURVES_SELECTION);
        // The column moves with the profile. From 3 to 5, column 3 loses the delegate and column 5
        // gets it; when the profile lacks the column, indexOf gives -1 and no column has it.
        if (itsCurveColumn >= 0 && itsCurveColumn != curveColumn)
            tree->setItemDelegateForColumn(itsCurveColumn, nullptr);
        itsCurveColumn = curveColumn;
        if (curveColumn >= 0)
            tree->setItemDelegateForColumn(curveColumn, itsCurveDelegate);
        connect(model, &ProfileResultTreeModel::sg_selectCurve, this, &ResultTreeView::onRowSelected,
                Qt::UniqueConnection);
    }
    itsForm->stackedWidget->setCurrentIndex(ResultTreeViewForm::PageResult);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->horizontalScrollBar()->setValue(0);
    // Done once after setModel. Later updates of the same model, such as a new sort or filter,
    // keep the row and its buttons. The menus are connected last, so building the row can't set
    // off a filter.
    if (itsForm->tWdgFilter->columnCount() == 0) {
        prepareUIFilter(model);
        connectColumnMenus(true);
    }
    // Ends at the top either way: a maximum of 500 gives qMin(0, 490) = 0, and a maximum of 4
    // gives -6, which the bar raises to its minimum.
    itsForm->verticalScrollBar->setValue(qMin(0, itsForm->verticalScrollBar->maximum() - 10));
    fixFilterHeight();
    // The flag is true when the model holds no filter, so the receiver can tell a full page count
    // from a filtered one.
    emit sg_PageCount(model->pageCount(), !model->filterFactory()->isFiltered());
    refresh();
}

// Puts the remembered model back after a sort, filter or page load detached it. It does nothing
// when a model is already shown, or when the header table has no columns, since the first
// attachment after setModel is left to the updated signal.
void ResultTreeView::onModelReady()
{
    ProfileResultTreeModel* model = itsModel.data();
    // The model's store only changes on this thread, so it may be shown while its thread loads on.
    if (!model || itsForm->tVResults->model() || itsForm->tWdgFilter->columnCount() == 0)
        return;
    updateModel(model);
}

// Only detaches the model. itsModel still remembers it, so onModelReady can attach it again.
void ResultTreeView::clearModel()
{
    itsForm->tVResults->setModel(nullptr);
}

// Rebuilds titles, filter buttons and the select-all box from the model's columns, then shows its
// sort. The tree must already hold the model, because the widths are copied from it and the sort
// acts on it.
void ResultTreeView::prepareUIFilter(ProfileResultTreeModel* model)
{
    APP_DEBUG(kResultTreeViewUnit, QString());
    QTableWidget* filter = itsForm->tWdgFilter;
    filter->clearContents();
    itsSelectAll = nullptr;
    const int columns = model->columnCount();
    filter->setColumnCount(columns);
    const QList<Enum_ProfileColumn>& enums = model->columnEnums();
    for (int i = 0; i < columns; ++i) {
        // The model may have more columns than its profile lists; those past the end count as
        // kNoProfileColumn.
        const Enum_ProfileColumn column = i < enums.size() ? enums.at(i) : kNoProfileColumn;
        auto* header = new QTableWidgetItem(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
        if (isSortable(model, i))
            header->setIcon(SharedIcons::icon(kSortableIcon));
        filter->setHorizontalHeaderItem(i, header);
        filter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
        FilterColumnMenu* menu = columnMenus().value(column, nullptr);
        if (menu && !filter->cellWidget(0, i)) {
            auto* button = new FilterMenu(filter);
            button->addSubMenu(menu, QString());
            // The button is marked only when the menu is applied and the model also holds a filter
            // for that column. The menus outlive a change of model, so the menu's state alone
            // could belong to an earlier one.
            button->applied(menu->isApplied() && model->hasFilterAt(column));
            filter->setCellWidget(0, i, button);
        }
        if (column == PROFILE_COL_CURVES_SELECTION) {
            // The wrapper gives the box its margins; the header table takes ownership of it
            // together with the box inside.
            auto* container = new QWidget;
            auto* layout = new QHBoxLayout(container);
            layout->setContentsMargins(1, 1, 1, 1);
            itsSelectAll = new QCheckBox(container);
            layout->addWidget(itsSelectAll);
            connect(itsSelectAll, &QCheckBox::stateChanged, this, &ResultTreeView::onSelectAllcBxCheck);
            filter->setCellWidget(0, i, container);
        }
    }
    initSort(model);
}

// Turns a sort expression into a column key. "res_status" stays as it is, and plain "res_date"
// becomes "res_date_time". "DATE(res_date_time)" gives "res_date" and "TIME(res_date_time)" gives
// "res_time". Any other call gives its argument, so "UPPER(name)" gives "name". An opening bracket
// without a closing one after it gives an empty key, which initSort takes as no sort.
QString ResultTreeView::sortedColumnKey(const QString& attribute)
{
    if (!attribute.contains(QLatin1Char('(')))
        return attribute.contains(QStringLiteral("res_date")) ? QStringLiteral("res_date_time") : attribute;
    // Tested before the general bracket rule, which would otherwise return the inner column and
    // lose the split between date and time.
    if (attribute.contains(QStringLiteral("DATE(")) || attribute.contains(QStringLiteral("date(")))
        return QStringLiteral("res_date");
    if (attribute.contains(QStringLiteral("TIME(")) || attribute.contains(QStringLiteral("time(")))
        return QStringLiteral("res_time");
    const int open = attribute.indexOf(QLatin1Char('('));
    const int close = attribute.indexOf(QLatin1Char(')'));
    return close > open ? attribute.mid(open + 1, close - open - 1) : QString();
}

void ResultTreeView::setSortIcon(int column, const QString& icon)
{
    QTableWidgetItem* item = itsForm->tWdgFilter->horizontalHeaderItem(column);
    // A column beyond the header table, or one without a title item, is left alone.
    if (item)
        item->setIcon(SharedIcons::icon(icon));
}

void ResultTreeView::initSort(ProfileResultTreeModel* model)
{
    const QString key = sortedColumnKey(model->profile().sSortColumn);
    if (key.isEmpty())
        return;
    const int column = model->columnOfKey(key);
    // A profile can sort by a column it doesn't show; no title is then marked and the tree is not
    // sorted here.
    if (column < 0) {
        APP_DEBUG(kResultTreeViewUnit, QStringLiteral("sorted column is not shown"));
        return;
    }
    const bool ascending = model->profile().bSortAscending;
    setSortIcon(column, ascending ? kAscendingIcon : kDescendingIcon);
    showSortOnHeader(model);
    // Called directly, because the header was updated with its signals blocked and so nothing else
    // would sort the tree.
    sortColumn(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ResultTreeView::showSortOnHeader(ProfileResultTreeModel* model)
{
    // Without a signal: the header only shows the sort the model holds, so that the next click on a title starts
    // from it (the same title turns the order round, another one starts ascending).
    QHeaderView* header = itsForm->tWdgFilter->horizontalHeader();
    const QSignalBlocker blocker(header);
    const int column = model->columnOfKey(sortedColumnKey(model->profile().sSortColumn));
    header->setSortIndicator(column, model->profile().bSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ResultTreeView::sortColumn(int iColumn, Qt::SortOrder order)
{
    // Cleared first, so that neither the selected rows nor the select-all box carry over into the
    // new order.
    clearSelection();
    itsForm->tVResults->sortByColumn(iColumn, order);
}

void ResultTreeView::onSortChanged(int iSection, Qt::SortOrder order)
{
    // A click on a title while the model is detached finds no model here and is dropped.
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    // A title that does not sort takes no sort: the header goes back to the sort the model holds.
    if (!isSortable(model, iSection)) {
        showSortOnHeader(model);
        return;
    }
    // Every sortable title goes back to the neutral icon before one gets its arrow, so two arrows
    // never show at once. Titles that don't sort keep having none.
    for (int column = 0; column < model->columnCount(); ++column)
        if (isSortable(model, column))
            setSortIcon(column, kSortableIcon);
    setSortIcon(iSection, order == Qt::AscendingOrder ? kAscendingIcon : kDescendingIcon);
    clearSelection();
    // Detached before the sort, so the tree doesn't read rows while they are replaced. When
    // sortData returns false, the model is attached again right away.
    itsForm->tVResults->setModel(nullptr);
    // A new query: updateModel attaches the model when its first page is there.
    if (!model->sortData(iSection, order))
        itsForm->tVResults->setModel(model);
}

// ---- filters -------------------------------------------------------------------------------------------------

void ResultTreeView::addFilterToModel(ProfileResultTreeModel* model, Enum_ProfileColumn eFilter,
                                      const Filter& filterStruct)
{
    // During setFilters the filter is only stored in the model; the query follows once for all of
    // them.
    if (!itsApplyAtOnce) {
        model->addFilter(eFilter, filterStruct, false);
        return;
    }
    // Detached from the tree while the filter is applied; an empty filter puts it back at once.
    itsForm->tVResults->setModel(nullptr);
    // A true result leaves the tree empty until the model reports back through updateModel or
    // onModelReady.
    if (!model->addFilter(eFilter, filterStruct, true)) {
        itsForm->tVResults->setModel(model);
        itsForm->tVResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
}

void ResultTreeView::addFilter(Enum_ProfileColumn eFilter, Filter filterStruct)
{
    // The selected rows may not be part of the filtered result, so the selection is dropped before
    // the model changes.
    clearSelection();
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    addFilterToModel(model, eFilter, filterStruct);
}

void ResultTreeView::updateFilter(Enum_ProfileColumn eFilter, Filter filterStruct)
{
    clearSelection();
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    // The old filter is taken out without applying, so changing a filter costs one query instead
    // of two.
    model->removeFilter(eFilter, false);
    addFilterToModel(model, eFilter, filterStruct);
}

void ResultTreeView::removeFilter(Enum_ProfileColumn eFilter)
{
    ProfileResultTreeModel* model = profileModel();
    // Resetting a menu whose column has no filter must not start a query, so it stops here.
    if (!model || !model->hasFilterAt(eFilter))
        return;
    if (itsApplyAtOnce)
        itsForm->tVResults->setModel(nullptr);
    model->removeFilter(eFilter, itsApplyAtOnce);
    if (!itsApplyAtOnce)
        return;
    // Without a new query of the thread, the model comes back at once.
    if (!model->rowMaker() || !model->rowMaker()->isLoading())
        updateModel(model);
}

// Sets all column menus from a stored set of filters and resets the menus that have no entry in
// it. The filters are collected first and applied together: with three filters the model runs one
// query, not three. With bApply false no query is started here.
void ResultTreeView::setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters, bool bApply)
{
    // Fetched once and kept, because profileModel gives null after the tree is detached further
    // down.
    ProfileResultTreeModel* model = profileModel();
    if (model && bApply)
        clearSelection();
    // Two switches hold back the queries: this one for the slots the menus call here, and
    // setAutoApply for the model itself. Both must be on again at the end, or later filter changes
    // would be stored without effect.
    itsApplyAtOnce = false;
    if (model)
        model->setAutoApply(false);
    for (FilterColumnMenu* menu : columnMenus()) {
        if (filters.contains(menu->column()))
            menu->onInit(filters.value(menu->column()), bApply);
        else
            menu->resetFilter(bApply);
    }
    if (model) {
        model->setAutoApply(true);
        if (bApply) {
            itsForm->tVResults->setModel(nullptr);
            model->applyFilter();
        }
    }
    itsApplyAtOnce = true;
}

QMap<Enum_ProfileColumn, struct_FilterConfiguration> ResultTreeView::getFilters()
{
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    for (FilterColumnMenu* menu : columnMenus()) {
        // save reports through this flag whether the menu has a filter in use; the configurations
        // of the others are left out of the result.
        bool active = false;
        const struct_FilterConfiguration configuration = menu->save(active);
        if (active)
            filters.insert(menu->column(), configuration);
    }
    return filters;
}

void ResultTreeView::enableFilter(bool bEnable)
{
    QTableWidget* filter = itsForm->tWdgFilter;
    filter->setRowHidden(0, !bEnable);
    // The widths are copied again as the row appears, since its cells have to line up with the
    // tree's columns. Without a model there is nothing to copy.
    if (bEnable && getModel())
        copyColumnWidths(getModel()->columnCount());
}

// ---- selection -----------------------------------------------------------------------------------------------

void ResultTreeView::clearSelection()
{
    // A tree without a model may have no selection model; sg_selectionCleared is then not sent,
    // but the select-all box is still unchecked below.
    if (QItemSelectionModel* selection = itsForm->tVResults->selectionModel()) {
        selection->select(QItemSelection(), QItemSelectionModel::Clear | QItemSelectionModel::Select);
        emit sg_selectionCleared();
    }
    checkSelectAll_slot(false);
}

void ResultTreeView::onRowSelected(QModelIndex index)
{
    rowSelected(index, false);
}

void ResultTreeView::rowSelected(QModelIndex index)
{
    rowSelected(index, false);
}

// Announces a chosen row in one of two forms. An index that carries an identifier is a row inside
// a result and is sent with that row's data; an index without one is sent with the result's common
// data and -1. The flag tells receivers that the row is part of a select-all walk.
void ResultTreeView::rowSelected(QModelIndex index, bool bMultiSelection)
{
    itsForm->tVResults->expand(index);
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    const auto* identifier = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(index.internalPointer());
    if (identifier) {
        // Only levels 1 and 2 stand for rows that can be selected; other levels just expand.
        if (identifier->iLevel != 1 && identifier->iLevel != 2)
            return;
        const ResultTreeData result = model->getResult(identifier->iResultIndex);
        emit sg_sendSelectRow(result.getRow(*identifier, index.row()), index, bMultiSelection);
        return;
    }
    // An invalid index has row -1 and a null internal pointer, so it passes the identifier test
    // and has to be caught here.
    if (index.row() < 0) {
        APP_CRITICAL(kResultTreeViewUnit, QStringLiteral("invalid index value"));
        return;
    }
    const CommonResultDataStruct common = model->getResultFromRow(index.row()).commonResultData();
    emit sg_sendSelectRow(common, -1, index, bMultiSelection);
}

// Unlike clearSelection, this sends no sg_selectionCleared and leaves the select-all box as it is.
void ResultTreeView::onRowUnselected()
{
    if (QItemSelectionModel* selection = itsForm->tVResults->selectionModel())
        selection->clearSelection();
}

void ResultTreeView::onUnreadableResults(QStringList results)
{
    // The same list goes to the log and to the user, so a report of the message can be matched
    // with the log.
    APP_WARNING(kResultTreeViewUnit,
                QStringLiteral("Stored results not readable: ") + results.join(QStringLiteral(", ")));
    AppContext::userAsker().warning(this, tr("DCT_MOT_RESULTS"),
                                    tr("DCT_MOT_RESULTS_NOT_READ_PERCENT1").arg(results.join(QStringLiteral(", "))));
}

// Changes the box without running its slot. Left connected, unchecking it from clearSelection
// would start a walk over all rows, which itself ends in clearSelection.
void ResultTreeView::checkSelectAll_slot(bool bCheck)
{
    if (!itsSelectAll)
        return;
    disconnect(itsSelectAll, &QCheckBox::stateChanged, this, &ResultTreeView::onSelectAllcBxCheck);
    itsSelectAll->setChecked(bCheck);
    connect(itsSelectAll, &QCheckBox::stateChanged, this, &ResultTreeView::onSelectAllcBxCheck);
}

void ResultTreeView::onSelectAllcBxCheck(int iCheckState)
{
    QAbstractItemModel* plain = getModel();
    if (!plain) {
        APP_CRITICAL(kResultTreeViewUnit, QStringLiteral("Can't access the tree model."));
        return;
    }
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    // Only the two plain states mean something here; anything else is logged and changes no row.
    if (iCheckState == Qt::PartiallyChecked) {
        APP_WARNING(kResultTreeViewUnit, QStringLiteral("How did you do that?"));
        return;
    }
    if (iCheckState != Qt::Unchecked && iCheckState != Qt::Checked) {
        APP_WARNING(kResultTreeViewUnit, QStringLiteral("Not a valid checkbox state"));
        return;
    }
    const bool select = iCheckState == Qt::Checked;
    // Announces a row only when its selected state differs from the wanted one, so with 10 rows of
    // which 4 are already selected, checking the box sends 6. The result tells whether the row
    // carries an identifier.
    const auto visit = [&](const QModelIndex& index) {
        const auto* identifier = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(index.internalPointer());
        if (identifier && identifier->bCurveSelected != select)
            rowSelected(index, true);
        return identifier != nullptr;
    };
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 2);
        if (visit(index))
            continue;
        // A top-level row without an identifier isn't selectable itself, so its children are
        // visited until the model returns an invalid index. The parent index is taken in column 0,
        // the children in column 2.
        for (int j = 0;; ++j) {
            const QModelIndex child = model->index(j, 2, model->index(i, 0));
            if (!child.isValid())
                break;
            visit(child);
        }
    }
    emit sg_checkEventMarkerSynchroValidity();
    // Comes after the walk, which still needs each row's state to find the ones to unselect. The
    // final signal is sent last, when all rows have been announced.
    if (!select)
        clearSelection();
    emit sg_selectAllWalked(select);
}

// ---- scroll bars, widths, texts ------------------------------------------------------------------------------

void ResultTreeView::horiziontalHeaderSectionResize(int section, int oldSize, int newSize)
{
    Q_UNUSED(oldSize);
    // The tree can resize its sections while the header table still has no columns, as after
    // setModel; those changes are skipped and the widths are copied when the row is built.
    if (section < itsForm->tWdgFilter->columnCount())
        itsForm->tWdgFilter->setColumnWidth(section, newSize);
}

// Follows scrolling that starts in the tree, such as by wheel or keyboard, so the separate bar
// shows the right place.
void ResultTreeView::verticalValueChange(int value)
{
    itsForm->verticalScrollBar->setValue(value);
}

void ResultTreeView::percentage(int iValue, int iMaxValue)
{
    // The maximum is set before the value, because a value outside the current range would not be
    // taken.
    itsForm->progressBar->setMaximum(iMaxValue);
    itsForm->progressBar->setMinimum(0);
    itsForm->progressBar->setValue(iValue);
}

void ResultTreeView::onVerticalRange(int min, int max)
{
    // Equal ends mean all rows fit, so 0 to 0 hides the bar and 0 to 300 shows it.
    itsForm->verticalScrollBar->setVisible(min != max);
    itsForm->verticalScrollBar->setRange(min, max);
}

void ResultTreeView::copyColumnWidths(int columns)
{
    // Stops at the shorter of the two counts, so a caller may pass the model's count or the header
    // table's.
    for (int i = 0; i < columns && i < itsForm->tWdgFilter->columnCount(); ++i)
        itsForm->tWdgFilter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
}

void ResultTreeView::fixFilterHeight()
{
    QTableWidget* filter = itsForm->tWdgFilter;
    // Title and filter row set the exact height: 25 and 30 give 55. A hidden filter row has height
    // 0, which leaves 25.
    filter->setFixedHeight(filter->horizontalHeader()->sizeHint().height() + filter->rowHeight(0));
}

void ResultTreeView::onUnitChange()
{
    if (ProfileResultTreeModel* model = profileModel()) {
        itsForm->tVResults->viewport()->update();
        // The titles are read again along with the values, because a title can depend on the unit.
        // Both counts limit the loop, as the header table may not be filled yet.
        for (int i = 0; i < model->columnCount() && i < itsForm->tWdgFilter->columnCount(); ++i) {
            itsForm->tWdgFilter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
            itsForm->tWdgFilter->setHorizontalHeaderItem(
                i, new QTableWidgetItem(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString()));
        }
    }
    itsForm->tVResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ResultTreeView::refresh()
{
    itsForm->tVResults->viewport()->update();
    // Set again to make the header measure its columns for the new texts; widths that settle later
    // still arrive through sectionResized.
    itsForm->tVResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    copyColumnWidths(itsForm->tWdgFilter->columnCount());
}

void ResultTreeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        itsForm->retranslateUi(this);
        if (QAbstractItemModel* model = getModel()) {
            itsForm->tVResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            for (int i = 0; i < model->columnCount() && i < itsForm->tWdgFilter->columnCount(); ++i) {
                const QString text = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                // An existing item only gets new text, so its sort icon stays; a missing one is
                // created and then owned by the table.
                if (QTableWidgetItem* item = itsForm->tWdgFilter->horizontalHeaderItem(i))
                    item->setText(text);
                else
                    itsForm->tWdgFilter->setHorizontalHeaderItem(i, new QTableWidgetItem(text));
                itsForm->tWdgFilter->setColumnWidth(i, itsForm->tVResults->columnWidth(i));
            }
            fixFilterHeight();
        }
    }
    QWidget::changeEvent(event);
}

void ResultTreeView::setProfile(const sCustomViewProfile& profile)
{
    APP_DEBUG(kResultTreeViewUnit, QString());
    ProfileResultTreeModel* model = profileModel();
    if (!model)
        return;
    itsForm->tVResults->horizontalScrollBar()->setValue(0);
    // Detached while the columns change, so the tree never sees the model halfway between two
    // profiles.
    itsForm->tVResults->setModel(nullptr);
    model->setProfile(profile);
    // Attached before the filter row is built, since prepareUIFilter copies the tree's column
    // widths and sorts through the tree.
    itsForm->tVResults->setModel(model);
    prepareUIFilter(model);
    itsForm->tVResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fixFilterHeight();
}

#include "moc_ResultTreeView.cpp"
