/*
 * Switches between two stacked result views, feeds the one shown and keeps a details dock in step
 * with it. For the tree view, onProfileView hands selection and profile to the models maker and
 * starts a build, and onSetModel takes the finished model. The assembly-process table is fed here
 * instead: feedAssemblyProcesses asks for the rows and onAssemblyProcessesArrived shows them. Both
 * answers can come after the user has changed view, so both check m_eViewMode before they touch a
 * view. m_qmFilters serves both views and is handed to a view once that view has a model.
 */
#include "resultwindows/ResultsPanel.h"

#include "charts/ChartViewer.h"
#include "charts/CurveItem.h"
#include "database/Datas.h"
#include "resultmodels/AssemblyProcessTableModel.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultsPanelDetailsForm.h"
#include "resultwindows/ResultsPanelForm.h"
#include "resultwindows/ResultsPanelRules.h"
#include "resultwindows/SpindleResultsTableWidget.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>

namespace {

constexpr const char* kResultsPanelUnit = "ResultsPanel";

} // namespace

ResultsPanel::ResultsPanel(QWidget* parent)
    : ModelResultPanel(parent), ui(new ResultsPanelForm), m_pCurveWorker(new CurveWindowDBWorker(this))
{
    // Must run before the connections below, which use the two views it creates.
    ui->setupUi(this);
    m_bFilterActive = false;
    m_iSelectedKind = 4;
    m_iSelectedNumber = -1;

    setContextMenuPolicy(Qt::NoContextMenu);
    // Page 1 of the stack is the profile tree and page 0 the assembly-process table; onProfileView
    // and onAPResultView use the same numbers.
    ui->stackedWidget->setCurrentIndex(1);

    if (Settings* settings = Settings::existingInstance())
        connect(settings, &SoftSettings::unitChanged, this, &ResultsPanel::onUnitChange);
    if (Datas* datas = Datas::getInstance())
        connect(datas, &Datas::dataBaseChange, this, &ResultsPanel::onDataBaseChange);
    ResultTreeView* tree = ui->profileViewTree;
    // Signal and slot are both overloaded, so qOverload names the argument list on each side;
    // without it the connect call would be ambiguous.
    connect(tree, qOverload<ResultToolRow, QModelIndex, bool>(&ResultTreeView::sg_sendSelectRow), this,
            qOverload<ResultToolRow, QModelIndex, bool>(&ResultsPanel::onSelectFromProfile));
    connect(tree, qOverload<CommonResultDataStruct, int, QModelIndex, bool>(&ResultTreeView::sg_sendSelectRow), this,
            qOverload<CommonResultDataStruct, int, QModelIndex, bool>(&ResultsPanel::onSelectFromProfile));
    connect(tree, &ResultTreeView::sg_selectionCleared, this, &ResultsPanel::onClearSelectFromProfile);
    connect(ui->apResultTable, &FilteredAPResultsTable::selectionListChanged, this,
            &ResultsPanel::onSelectFromTreeResults);
    connect(ui->apResultTable, &FilteredAPResultsTable::clearResult, this, &ResultsPanel::clearSelection);
    ModelsMakerThread& maker = modelsMaker();
    connect(&maker, &ModelsMakerThread::sg_displayLoadingScreen, this, &ResultsPanel::onDisplayLoadingScreen);
    connect(&maker, &ModelsMakerThread::sg_fileHeld, tree, &ResultTreeView::onFileHeld);
    connect(tree, &ResultTreeView::sg_EnablePageCombo, this, &ResultsPanel::enablePageCombo, Qt::UniqueConnection);
    connect(tree, qOverload<int, bool>(&ResultTreeView::sg_PageCount), this,
            qOverload<int, bool>(&ResultsPanel::setPageNumber), Qt::UniqueConnection);
    connect(tree, qOverload<int, int, bool>(&ResultTreeView::sg_PageCount), this,
            qOverload<int, int, bool>(&ResultsPanel::setPageNumber), Qt::UniqueConnection);
    connect(tree, &ResultTreeView::sg_noModel, this, &ResultsPanel::setNoModel, Qt::UniqueConnection);
    connect(tree, &ResultTreeView::sg_modelAdded, this, &ResultsPanel::initModel, Qt::UniqueConnection);
    connect(tree, &ResultTreeView::sg_resultCount, this, &ResultsPanel::setResultCount, Qt::UniqueConnection);
    // Queued, so the lambda runs in the panel's thread from its event loop and may touch widgets,
    // whichever thread emits the signal.
    connect(
        m_pCurveWorker, &CurveWindowDBWorker::sg_curveRead, this,
        [this](CurveWindowDBWorker::Reply reply) { onCurveRead(reply); }, Qt::QueuedConnection);
}

ResultsPanel::~ResultsPanel()
{
    // Done first, while the details form with the thumbnail's plot still exists.
    clearThumbnails();
    // Waits for the read in hand; its reply is never delivered.
    delete m_pCurveWorker;
    m_pCurveWorker = nullptr;
    // The views' last signals (a cleared result) find nothing to do.
    disconnect(ui->apResultTable, nullptr, this, nullptr);
    disconnect(ui->profileViewTree, nullptr, this, nullptr);
    // The views let go of their models while ui is still valid; the disconnects above keep signals
    // sent by this from reaching the panel.
    ui->apResultTable->setModel(nullptr);
    ui->profileViewTree->setModel(nullptr);
    delete m_pDetails;
    m_pDetails = nullptr;
    delete ui;
    ui = nullptr;
}

// Builds the dock on the first call and returns the same form afterwards. Code that must not
// create the dock as a side effect tests m_pDetails instead, as hideDetails and changeEvent do.
ResultsPanelDetailsForm* ResultsPanel::detailsForm()
{
    if (m_pDetails != nullptr)
        return m_pDetails;
    m_pDetails = new ResultsPanelDetailsForm;
    m_pDetails->setupUi(this);
    QDockWidget* dock = m_pDetails->dckWdgSpindlesResults;
    dock->setWindowTitle(QString());
    // The dock paints its own colours (the result's green or red behind the white title): under the program's
    // style sheet its title bar would otherwise show the main window's background beneath.
    dock->setAutoFillBackground(true);
    ChartViewer* plot = m_pDetails->cVThumbnail;
    plot->setLegendVisible(false);
    const QString white = QStringLiteral("background-color: rgb(255, 255, 255);");
    if (QWidget* canvas = plot->canvas())
        canvas->setStyleSheet(white);
    plot->setStyleSheet(white);
    // The dock starts hidden, so asking for the form does not by itself put an empty dock on
    // screen.
    dock->hide();
    return m_pDetails;
}

void ResultsPanel::hideDetails(bool bUnitHeaders)
{
    // Before the dock is first asked for there is nothing to hide or to keep in the current units.
    if (m_pDetails == nullptr)
        return;
    if (bUnitHeaders)
        m_pDetails->tWdgSpindles->updateUnitHeaders();
    m_pDetails->dckWdgSpindlesResults->hide();
}

ResultTreeView* ResultsPanel::profileView() const
{
    return ui->profileViewTree;
}

FilteredAPResultsTable* ResultsPanel::apResultTable() const
{
    return ui->apResultTable;
}

// Goes through detailsForm, so setting a title creates the dock if there is none yet. The same
// holds for the two colour setters below.
void ResultsPanel::setDockTitle(const QString& title)
{
    detailsForm()->dckWdgSpindlesResults->setWindowTitle(title);
}

void ResultsPanel::setResultColours(bool bOk)
{
    QDockWidget* dock = detailsForm()->dckWdgSpindlesResults;
    // The new palette is derived from the dock's present one. The first flag selects the batch
    // colours; with it false, bOk decides between the two result colours.
    dock->setPalette(ResultsPanelRules::dockPalette(dock->palette(), false, bOk));
}

void ResultsPanel::setBatchColours()
{
    QDockWidget* dock = detailsForm()->dckWdgSpindlesResults;
    dock->setPalette(ResultsPanelRules::dockPalette(dock->palette(), true, false));
}

// The usual reset when the shown result goes away: the dock is hidden with its spindle headers
// brought to the current units, and selectWarning(0) withdraws the warning.
void ResultsPanel::clearDetails()
{
    hideDetails(true);
    emit selectWarning(0);
}

void ResultsPanel::onClearSelectFromProfile()
{
    clearDetails();
}

// Tells whether the tree has rows at all, not whether one is highlighted. The assembly-process
// view gives false whatever it contains.
bool ResultsPanel::hasSelectedRows() const
{
    if (viewMode() != VIEW_MODE_PROFILE_TREE)
        return false;
    QAbstractItemModel* model = ui->profileViewTree->getModel();
    return model != nullptr && model->rowCount() > 0;
}

// Returns the filters held by the tree, not m_qmFilters, and an empty map while the tree has no
// model.
QMap<Enum_ProfileColumn, struct_FilterConfiguration> ResultsPanel::getViewFilters() const
{
    if (ui->profileViewTree->getModel() == nullptr)
        return {};
    return ui->profileViewTree->getFilters();
}

// Reaches just the view on screen, and only if it has a model. Nothing is lost otherwise:
// m_qmFilters is handed over again when a model arrives, in onSetModel or
// onAssemblyProcessesArrived.
void ResultsPanel::applyFiltersToShownView(bool bApply)
{
    if (viewMode() == VIEW_MODE_ASSEMBLY_PROCESS) {
        if (ui->apResultTable->getModel() != nullptr)
            ui->apResultTable->setFilters(m_qmFilters, bApply);
    } else if (ui->profileViewTree->getModel() != nullptr) {
        ui->profileViewTree->setFilters(m_qmFilters, bApply);
    }
}

// A negative id means no filter profile: the filters are emptied and the shown view is updated. An
// id of 0 already counts as a profile, so loadFilterProfile(0) sets m_bFilterActive and loads it
// from the settings.
void ResultsPanel::loadFilterProfile(const int& id)
{
    APP_DEBUG(kResultsPanelUnit, QStringLiteral("id %1").arg(id));
    m_bFilterActive = id >= 0;
    if (id < 0) {
        resetFilters();
        m_qmFilters.clear();
    } else if (Settings* settings = Settings::existingInstance()) {
        m_qmFilters = settings->loadFilterProfile(id);
    }
    applyFiltersToShownView(true);
}

void ResultsPanel::resetFilters()
{
    APP_DEBUG(kResultsPanelUnit, QString());
    m_qmFilters.clear();
    applyFiltersToShownView(true);
}

void ResultsPanel::reapplyFilters()
{
    applyFiltersToShownView(true);
}

void ResultsPanel::clearForSelection(const sSelectionItem& item)
{
    Q_UNUSED(item)
    // The result selected before is no longer shown: its warning goes with its details.
    clearDetails();
    if (viewMode() == VIEW_MODE_ASSEMBLY_PROCESS) {
        // Taking the model away comes first and the result page second, because an empty table is
        // otherwise left on its loading page, which feedAssemblyProcesses relies on while it
        // waits.
        ui->apResultTable->setModel(nullptr);
        ui->apResultTable->showResultPage();
    } else {
        ui->profileViewTree->setModel(nullptr);
        ui->profileViewTree->showResultPage();
    }
}

void ResultsPanel::onAPResultView(bool clear)
{
    Q_UNUSED(clear)
    emit enableCSVExport(false);
    emit enableCSVSelectExport(false);
    // A build still running is not waited for: its model finds the panel in this view and is not shown.
    ui->stackedWidget->setCurrentIndex(0);
    // Set before anything is fed, since onAssemblyProcessesArrived drops rows when the mode is not
    // this one.
    m_eViewMode = VIEW_MODE_ASSEMBLY_PROCESS;
    clearDetails();
    ui->apResultTable->setModel(nullptr);
    // Selections of a kind below 3 do not reach down to a controller, so no processes are asked
    // for.
    if (m_iSelectionKind >= 3) {
        modelsMaker().setFilters(m_qmFilters);
        feedAssemblyProcesses();
    }
}

void ResultsPanel::onResultsFrom(sSelectionItem item)
{
    // The base goes first: the test and the feed below work on the selection it takes over.
    ModelResultPanel::onResultsFrom(item);
    // The models maker builds no model for the assembly-process view: the table gets the selection's processes.
    if (m_eViewMode == VIEW_MODE_ASSEMBLY_PROCESS && m_iSelectionKind >= 3)
        feedAssemblyProcesses();
}

void ResultsPanel::feedAssemblyProcesses()
{
    // Cleared up front so that, when one of the early returns is taken, rows still under way from
    // an earlier request are ignored.
    m_bAPFeedWaited = false;
    // The processes are stored per controller, the fourth element of the selection.
    if (m_lSelection.size() < 4) {
        ui->apResultTable->showResultPage();
        return;
    }
    Datas* datas = Datas::getInstance();
    if (datas == nullptr || datas->getDataBase() == nullptr) {
        ui->apResultTable->showResultPage();
        return;
    }
    // Made once and reused for later selections, so the connection is made once too and one
    // arrival calls the slot a single time.
    if (m_pAPModel == nullptr) {
        m_pAPModel = new AssemblyProcessTableModel(this);
        connect(m_pAPModel, &AssemblyProcessTableModel::sg_rowsArrived, this,
                &ResultsPanel::onAssemblyProcessesArrived);
    }
    // The loading page until the selection's processes are in.
    ui->apResultTable->setModel(nullptr);
    // Set before the request goes out, so an answer given during the call would still be accepted.
    m_bAPFeedWaited = true;
    // The controller is bound as :ctrl rather than written into the condition, so its text needs
    // no quoting. at(3) is valid because shorter selections have returned above.
    FilteredAPResultsTable::feedModel(m_pAPModel, QStringLiteral("ap_cUniqueIdentifier=:ctrl"),
                                      {{QStringLiteral(":ctrl"), m_lSelection.at(3)}});
}

void ResultsPanel::onAssemblyProcessesArrived(bool shown)
{
    // A sort or a filter of the table shown: the table follows the model's reset itself.
    if (!m_bAPFeedWaited)
        return;
    m_bAPFeedWaited = false;
    if (m_eViewMode != VIEW_MODE_ASSEMBLY_PROCESS)
        return;
    // False means the statement could not run; the table then leaves its loading page instead of
    // waiting for rows that will not come.
    if (!shown) {
        ui->apResultTable->showResultPage();
        return;
    }
    ui->apResultTable->setModel(m_pAPModel);
    if (!m_qmFilters.isEmpty())
        ui->apResultTable->setFilters(m_qmFilters, true);
}

// Has three outcomes. If the tree is already shown with a model, the new profile is applied to
// that model in place. If it is shown without a model, or the panel comes from the other view, a
// build is started. If the selection kind is 2 or less, an empty result page is shown and nothing
// is built.
void ResultsPanel::onProfileView(QString profileName, sCustomViewProfile profile)
{
    onSelectProfileFromConfigPanel(profileName);
    // The results panel never shows the curve-selection column.
    profile.bShowCurveSelection = false;
    ModelsMakerThread& maker = modelsMaker();
    maker.setProfile(profile);
    ResultTreeView* tree = ui->profileViewTree;
    if (viewMode() == VIEW_MODE_PROFILE_TREE && m_iSelectionKind >= 3) {
        if (tree->getModel() != nullptr) {
            hideDetails(false);
            tree->setProfile(profile);
            return;
        }
        // The start below abandons a build still running (the latest request wins).
        clearDetails();
        tree->setModel(nullptr);
        maker.setSelection(m_iSelectionKind, m_lSelection);
    } else {
        // Remembered before the mode is overwritten.
        m_iPreviousViewMode = m_eViewMode;
        m_eViewMode = VIEW_MODE_PROFILE_TREE;
        emit enableCSVExport(true);
        emit enableCSVSelectExport(true);
        ui->stackedWidget->setCurrentIndex(1);
        clearDetails();
        tree->setModel(nullptr);
        // Handed over even when the return below is taken, so the maker already holds the current
        // selection and profile.
        maker.setSelection(m_iSelectionKind, m_lSelection);
        maker.setProfile(profile);
        if (m_iSelectionKind <= 2) {
            tree->showResultPage();
            return;
        }
    }
    maker.start(viewMode(), false);
}

// Receives the finished model. An update keeps the filters the tree already has, while a new model
// is given m_qmFilters. A null model is accepted and turns CSV export off.
void ResultsPanel::onSetModel(ProfileResultTreeModel* resultModel, bool bIsUpdate)
{
    // A model built before a switch to the assembly-process view; the result view asks again when it comes back.
    if (m_eViewMode != VIEW_MODE_PROFILE_TREE)
        return;
    if (m_pDetails != nullptr)
        m_pDetails->tWdgSpindles->updateUnitHeaders();
    ui->profileViewTree->setModel(resultModel);
    if (!bIsUpdate)
        ui->profileViewTree->setFilters(m_qmFilters, false);
    emit enableCSVExport(resultModel != nullptr);
}

// Both views are switched, so the filter row stays as chosen when the user changes view.
void ResultsPanel::onShowFilter(bool bVisible)
{
    ui->apResultTable->enableFilter(bVisible);
    ui->profileViewTree->enableFilter(bVisible);
}

// Empties both views and the thumbnail. clearSelection below leaves the models in place and drops
// just what belongs to the selected result.
void ResultsPanel::clear()
{
    clearThumbnails();
    ui->profileViewTree->setModel(nullptr);
    ui->apResultTable->setModel(nullptr);
    hideDetails(false);
}

void ResultsPanel::clearSelection()
{
    clearThumbnails();
    hideDetails(false);
    emit selectWarning(0);
}

void ResultsPanel::onCSVExport()
{
    if (viewMode() == VIEW_MODE_PROFILE_TREE)
        ui->profileViewTree->onCSVExport();
}

void ResultsPanel::onCSVSelectionExport()
{
    if (viewMode() == VIEW_MODE_PROFILE_TREE)
        ui->profileViewTree->onSelectionCSVExport();
}

void ResultsPanel::onCSVResultScanExport()
{
    if (viewMode() == VIEW_MODE_PROFILE_TREE)
        ui->profileViewTree->onCSVResultScanExport();
}

void ResultsPanel::onKillLoadingThread()
{
    // Cancel flags only: the threads end on their own and are joined when the panel goes.
    requestStopLoading();
    ui->apResultTable->killLoadingThread();
}

// Stops loading only if the given item covers the current selection; a load for another branch of
// the tree goes on. The result pages are brought up before the threads are told to stop, so no
// view is left on its loading page.
void ResultsPanel::onKillLoadingThreadIfLoad(sSelectionItem item)
{
    if (!ResultsPanelRules::coversSelection(item.iType, item.vPath, m_lSelection))
        return;
    ui->apResultTable->showResultPage();
    ui->profileViewTree->showResultPage();
    onKillLoadingThread();
}

void ResultsPanel::setResultPage()
{
    ui->apResultTable->showResultPage();
    ui->profileViewTree->showResultPage();
}

void ResultsPanel::onDisplayLoadingScreen(bool bDisplay)
{
    ui->profileViewTree->displayLoadingPage(bDisplay);
}

// Rows and selection belong to the former database, so both are dropped. The result pages are
// requested after the models are removed, and the maker's model is reset at the end.
void ResultsPanel::onDataBaseChange()
{
    hideDetails(false);
    emit selectWarning(0);
    ui->apResultTable->setModel(nullptr);
    ui->profileViewTree->setModel(nullptr);
    ui->apResultTable->showResultPage();
    ui->profileViewTree->showResultPage();
    m_lSelection.clear();
    modelsMaker().resetModel();
}

void ResultsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui != nullptr) {
        // Read before the forms are retranslated and set again at the end, so the title of the
        // shown result survives whatever they do to it.
        const QString title = m_pDetails != nullptr ? m_pDetails->dckWdgSpindlesResults->windowTitle() : QString();
        ui->retranslateUi(this);
        if (m_pDetails != nullptr)
            m_pDetails->retranslateUi();
        if (!m_qmThumbnailCurves.isEmpty()) {
            ChartViewer* plot = detailsForm()->cVThumbnail;
            const SoftSettings* settings = Settings::existingInstance();
            for (QList<ThumbnailCurve>& curves : m_qmThumbnailCurves) {
                for (ThumbnailCurve& curve : curves) {
                    if (curve.display == nullptr)
                        continue;
                    // The item has to outlive its removal, as it is given new titles and added to
                    // the plot again just below.
                    plot->removeItem(curve.display, false);
                    if (settings != nullptr)
                        curve.display->setMarkerTitles(settings->getUnitTypeName(UNIT_TYPE_ANGLE),
                                                       settings->getUnitTypeName(UNIT_TYPE_TORQUE));
                    curve.display->setTitle(QCoreApplication::translate("ResultsPanel", "DCT_MOT_TORQUE_SLASH_ANGLE"));
                    plot->addItem(curve.display, true, false);
                }
            }
            // One redraw after the loops serves all curves.
            plot->replot();
        }
        // An empty title stays empty; another is translated anew from its old text. The test on
        // m_pDetails matters because setDockTitle would otherwise create the dock on a mere
        // language change.
        if (m_pDetails != nullptr)
            setDockTitle(title.isEmpty() ? title : ResultsPanelRules::retranslatedDockTitle(title));
    }
    // Reached for every event, not just language changes, so the base class can do its own
    // handling.
    ModelResultPanel::changeEvent(event);
}

#include "moc_ResultsPanel.cpp"
