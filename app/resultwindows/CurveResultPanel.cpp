/*
 * Turns selections in the result tree into curves in a dock pane and keeps the curve count, the
 * curve ids and the tree's ticks in step with reads that finish later. A selection slot asks the
 * curve window for a curve, counts it at once and files a pending entry under the curve's key;
 * onCurveDataCreated takes that entry out again and either adopts the curve or undoes the count,
 * the id and the tick. Plain selections replace one another, while ticked curves stay until they
 * are unticked or the curves are reset. The remaining slots pass filters, profiles, models and
 * exports to the tree or the table according to the view mode, and clear the curves along with the
 * rows they came from.
 */
#include "resultwindows/CurveResultPanel.h"

#include "resultwindows/CurveResultPanelForm.h"
#include "resultwindows/CurveResultPanelRules.h"
#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/ResultTreeView.h"

#include "charts/CurveData.h"
#include "charts/CurveWindowDB.h"
#include "database/Datas.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultDataStruct.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

const char* const kCurveResultPanelUnit = "CurveResultPanel";

using Identifier = ProfileResultTreeModel::IndexIdentifier;

// The cast is unchecked, so index must come from a ProfileResultTreeModel. An invalid index gives
// nullptr, which callers test for. Nothing here deletes the identifier.
Identifier* identifierOf(const QModelIndex& index)
{
    return static_cast<Identifier*>(index.internalPointer());
}

// Whether index lies in the curve-selection (check-box) column of its model.
bool isCurveSelectionColumn(const QModelIndex& index)
{
    // Null for an invalid index or one of another model; such an index never counts as the
    // check-box column.
    const auto* model = qobject_cast<const ProfileResultTreeModel*>(index.model());
    if (!model)
        return false;
    // The column is looked up by its meaning, since its position depends on the columns the model
    // holds. The range test comes first because QList::at may not be given a position outside the
    // list.
    const QList<Enum_ProfileColumn>& columns = model->columnEnums();
    return index.column() >= 0 && index.column() < columns.size()
           && columns.at(index.column()) == PROFILE_COL_CURVES_SELECTION;
}

} // namespace

using namespace CurveResultPanelRules;

// The order matters: setupUi makes the widgets that the connections need, and the curve limit is
// read from the settings before resetCurveBookkeeping builds the list of free ids from it.
CurveResultPanel::CurveResultPanel(QWidget* parent) : ModelResultPanel(parent), ui(new CurveResultPanelForm)
{
    ui->setupUi(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Below the 3 that onProfileView asks for before it starts a build, so a profile chosen before
    // any selection just shows the result page.
    m_iSelectionKind = -1;
    m_iPreviousViewMode = 1;
    m_eViewMode = VIEW_MODE_PROFILE_TREE;
    ui->stackedWidget->setCurrentIndex(CurveResultPanelForm::PageResultTree);

    // The dock paints its own colour (the result's green or red behind the white title): under the program's
    // style sheet its title bar would otherwise show the main window's background beneath.
    ui->dWdgCurve->setAutoFillBackground(true);
    m_pCurveWindowDB = new CurveWindowDB(ui->dWdgCurve);
    ui->gridLayout_0->addWidget(m_pCurveWindowDB, 0, 0, 1, 1);

    ResultTreeView* tree = ui->profileViewTree;
    connect(ui->dWdgCurve, &QDockWidget::topLevelChanged, this, &CurveResultPanel::onDockWidgetFloatingChanged);
    if (Datas* datas = Datas::getInstance())
        connect(datas, &Datas::dataBaseChange, this, &CurveResultPanel::onDataBaseChange);
    connect(m_pCurveWindowDB, &CurveWindow::selectWarning, this, &DisplayInterface::selectWarning);
    if (Settings* settings = Settings::getInstance())
        connect(m_pCurveWindowDB, &CurveWindow::curveIndexChanged, settings, &Settings::changeCurvesType);
    connect(m_pCurveWindowDB, &CurveWindowDB::sg_curveDataCreated, this, &CurveResultPanel::onCurveDataCreated);
    // Signal and slot are both overloaded, so each pair is picked by its signature. The
    // ResultToolRow pair serves the rows of single tools, with ticks and plain selections; the
    // other pair serves a whole result with a spindle number.
    connect(tree, QOverload<ResultToolRow, QModelIndex, bool>::of(&ResultTreeView::sg_sendSelectRow), this,
            QOverload<ResultToolRow, QModelIndex, bool>::of(&CurveResultPanel::onSelectFromProfile));
    connect(tree, QOverload<CommonResultDataStruct, int, QModelIndex, bool>::of(&ResultTreeView::sg_sendSelectRow),
            this,
            QOverload<CommonResultDataStruct, int, QModelIndex, bool>::of(&CurveResultPanel::onSelectFromProfile));
    connect(this, &CurveResultPanel::sg_unSelectAll, tree, &ResultTreeView::onRowUnselected);
    // Direct, so that m_pLastSelectedCurveData is already null when the tree's emit returns.
    connect(tree, &ResultTreeView::sg_selectionCleared, this, &CurveResultPanel::onClearSelectFromProfile,
            Qt::DirectConnection);
    connect(tree, &ResultTreeView::sg_checkEventMarkerSynchroValidity, this,
            &CurveResultPanel::onCheckEventMarkerSynchroValidity);
    connect(tree, &ResultTreeView::sg_selectAllWalked, this, &CurveResultPanel::onSelectAllWalked);
    connect(ui->dWdgCurve, &QDockWidget::visibilityChanged, this, &CurveResultPanel::fitCurvePane);
    connect(this, &CurveResultPanel::sg_checkSelectAll, tree, &ResultTreeView::checkSelectAll_slot);
    connect(&m_modelsMaker, &ModelsMakerThread::sg_displayLoadingScreen, this,
            &CurveResultPanel::onDisplayLoadingScreen);
    connect(&m_modelsMaker, &ModelsMakerThread::sg_fileHeld, tree, &ResultTreeView::onFileHeld);
    connect(tree, &ResultTreeView::sg_EnablePageCombo, this, &CurveResultPanel::enablePageCombo);
    connect(tree, QOverload<int, bool>::of(&ResultTreeView::sg_PageCount), this,
            QOverload<int, bool>::of(&CurveResultPanel::setPageNumber));
    connect(tree, QOverload<int, int, bool>::of(&ResultTreeView::sg_PageCount), this,
            QOverload<int, int, bool>::of(&CurveResultPanel::setPageNumber));
    connect(tree, &ResultTreeView::sg_noModel, this, &CurveResultPanel::setNoModel);
    connect(tree, &ResultTreeView::sg_modelAdded, this, &CurveResultPanel::initModel);
    connect(tree, &ResultTreeView::sg_resultCount, this, &CurveResultPanel::setResultCount);

    m_pCurveWindowDB->setSelectedCurveData(nullptr);
    if (Settings* settings = Settings::getInstance())
        m_iMaxDisplayedCurves = settings->getMaxSelectedCurves();
    resetCurveBookkeeping();
    ui->dWdgCurve->hide();
}

CurveResultPanel::~CurveResultPanel()
{
    // The pending reads die with the window; nothing of them may come back here. The children are deleted by
    // QWidget after this part of the panel is gone: none of their signals (the dock's visibilityChanged when it
    // is hidden on its way out, the tree's when it lets go of its model) may reach a slot of it then.
    disconnect(m_pCurveWindowDB, nullptr, this, nullptr);
    disconnect(ui->dWdgCurve, nullptr, this, nullptr);
    disconnect(ui->profileViewTree, nullptr, this, nullptr);
    disconnect(&m_modelsMaker, &ModelsMakerThread::sg_displayLoadingScreen, this,
               &CurveResultPanel::onDisplayLoadingScreen);
    // Comes last because the disconnects above reach the dock and the tree through ui.
    delete ui;
}

ResultTreeView* CurveResultPanel::resultView() const
{
    return ui->profileViewTree;
}

FilteredAPResultsTable* CurveResultPanel::apResultTable() const
{
    return ui->apResultTable;
}

// ---- curve bookkeeping -------------------------------------------------------------------------------------------

void CurveResultPanel::resetCurveBookkeeping()
{
    // The list is made anew for the whole limit, so the ids held by ticked curves are free again.
    // m_qmTickedCurveIds has to be emptied with it, or an id could be handed back a second time.
    m_freeCurveIds = CurveResultPanelRules::freeCurveIds(m_iMaxDisplayedCurves);
    m_iNbDisplayedCurves = 0;
    // Reads still under way are not stopped here. Their answers find no entry in
    // onCurveDataCreated, which then takes the curve out of the window again.
    m_qmPendingCurves.clear();
    m_qmTickedCurveIds.clear();
    m_sCurrentCurveKey.clear();
    m_bSelectAllAwaited = false;
    // The window's curves are gone with the reset: no pointer to them may stay behind.
    m_pCurrentCurveDataDisplayed = nullptr;
    m_pLastSelectedCurveData = nullptr;
    m_pCurveWindowDB->setSelectedCurveData(nullptr);
    m_pCurveWindowDB->resetSyncControls();
    updateCountLabel();
    setCountLabelColour(false);
}

// The window drops its curves first, then the bookkeeping forgets the pointers, the ids and the
// count that belonged to them.
void CurveResultPanel::resetCurves()
{
    m_pCurveWindowDB->RemoveAllCurves();
    m_pCurveWindowDB->onClear();
    resetCurveBookkeeping();
}

void CurveResultPanel::updateCountLabel()
{
    if (QLabel* label = m_pCurveWindowDB->nbCurvesLabel())
        label->setText(curveCountText(tr("DCT_MOT_NB_CURVES"), m_iNbDisplayedCurves));
}

// The style is picked by the flag, not by the real count: the pair 1 and 1 stands for a reached
// limit, 0 and 1 for a count below it. Callers must therefore set it again whenever the count
// leaves or reaches the limit.
void CurveResultPanel::setCountLabelColour(bool bLimitReached)
{
    if (QLabel* label = m_pCurveWindowDB->nbCurvesLabel())
        label->setStyleSheet(bLimitReached ? curveCountStyle(1, 1) : curveCountStyle(0, 1));
}

// Changes a copy of the dock's palette and sets it back, so the other colour roles stay. The
// background shows because the constructor turned on autoFillBackground.
void CurveResultPanel::colourDock(int iGeneralStatus)
{
    QPalette palette = ui->dWdgCurve->palette();
    palette.setColor(QPalette::Window, dockColour(iGeneralStatus));
    palette.setColor(QPalette::WindowText, Qt::white);
    ui->dWdgCurve->setPalette(palette);
}

// pCurveData must not be null. The thicker line is used from two curves on, where it has something
// to stand out from; onSelectFromProfile sets it back to 1 when another row is chosen. The slope
// marker follows the present state of the slope action.
void CurveResultPanel::makeLastSelected(CurveData* pCurveData)
{
    m_pLastSelectedCurveData = pCurveData;
    if (m_iNbDisplayedCurves > 1)
        pCurveData->setCurvesWidth(2);
    m_pCurveWindowDB->setSelectedCurveData(pCurveData);
    m_pCurveWindowDB->activeLastSlopeMarker(m_pCurveWindowDB->slopeAction()->isChecked());
}

// Takes a curve out of the window: out of its viewer and both maps, then deleted.
static void takeOutOfWindow(CurveWindowDB* window, const QString& key)
{
    // Without a curve under key, which is the case while it is still being read, just the result
    // entry goes. Callers may thus use this for a curve that has not come yet.
    CurveData* data = window->curveDataMap().take(key);
    window->resultDataMap().remove(key);
    if (!data)
        return;
    // The window's selected pointer and the viewer must both let go of the curve before it is
    // deleted, or they would keep a dangling pointer.
    if (window->getSelectedCurveData() == data)
        window->setSelectedCurveData(nullptr);
    window->removeCurveDataFromViewer(data);
    delete data;
}

// Removes the curve of the last plain selection, whether it is on screen or still being read.
// Ticked curves are not touched. Afterwards no curve is current or last selected, even if nothing
// was removed.
void CurveResultPanel::removeCurrentCurve()
{
    if (m_pCurrentCurveDataDisplayed) {
        // The pointer is used only if the window still holds that same curve under the key;
        // otherwise it may already have been deleted.
        if (m_pCurveWindowDB->getCurveData(m_sCurrentCurveKey) == m_pCurrentCurveDataDisplayed) {
            takeOutOfWindow(m_pCurveWindowDB, m_sCurrentCurveKey);
            --m_iNbDisplayedCurves;
            updateCountLabel();
        } else {
            APP_WARNING(kCurveResultPanelUnit, QStringLiteral("No m_pCurrentCurveDataDisplayed available"));
        }
    } else if (!m_sCurrentCurveKey.isEmpty()) {
        // The plain curve asked for last is still being read: it goes as soon as it comes.
        auto pending = m_qmPendingCurves.find(m_sCurrentCurveKey);
        // The entry is marked, not erased, and the count is lowered here. onCurveDataCreated
        // returns early for a marked entry, so the count is not lowered twice. Example: one plain
        // curve is pending and the count is 1; choosing another tool brings it to 0, and the new
        // request makes it 1 again.
        if (pending != m_qmPendingCurves.end() && pending->origin == CurveOrigin::Plain && !pending->discarded) {
            pending->discarded = true;
            --m_iNbDisplayedCurves;
            updateCountLabel();
        }
    }
    m_pCurrentCurveDataDisplayed = nullptr;
    m_pLastSelectedCurveData = nullptr;
    m_sCurrentCurveKey.clear();
    m_pCurveWindowDB->setSelectedCurveData(nullptr);
}

// Brings the pane in line with the count and the last selected curve. It runs once when a
// selection has been handled and again when its curve arrives. bAwaitingCurve tells the first run
// that a missing last selected curve is still on its way, so the slope action and the tree's
// selection are left alone.
void CurveResultPanel::finishToolSelection(bool bMultiSelection, bool bAwaitingCurve)
{
    QPalette palette = ui->dWdgCurve->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    ui->dWdgCurve->setPalette(palette);
    // Requests are counted when made, so the pane already appears while the first curve is being
    // read.
    ui->dWdgCurve->setVisible(m_iNbDisplayedCurves > 0);
    QAction* slope = m_pCurveWindowDB->slopeAction();
    if (!m_pLastSelectedCurveData && !bAwaitingCurve) {
        if (slope->isChecked()) {
            // QAction::setChecked does not emit triggered, so the window is told by a direct call.
            slope->setChecked(false);
            m_pCurveWindowDB->onCheckSlope(false);
        }
        slope->setEnabled(false);
        emit sg_unSelectAll();
    }
    if (Settings* settings = Settings::getInstance())
        m_pCurveWindowDB->setCurveIndex(settings->getCurvesType());
    m_pCurveWindowDB->resetSyncControls();
    // Skipped during a walk over many rows, where it would run for each of them; the tree can ask
    // for the check through onCheckEventMarkerSynchroValidity.
    if (!bMultiSelection && m_iNbDisplayedCurves > 1)
        m_pCurveWindowDB->checkSyncAvailability();
    m_pCurveWindowDB->updateAllSlopeMarker();
    APP_DEBUG(kCurveResultPanelUnit, QStringLiteral("replot()"));
    m_pCurveWindowDB->replot();
}

// ---- selections --------------------------------------------------------------------------------------------------

void CurveResultPanel::onSelectFromProfile(ResultToolRow row, QModelIndex index, bool bMultiSelection)
{
    // Enabled ahead of the outcome; finishToolSelection disables it again if no curve is selected
    // or expected.
    m_pCurveWindowDB->slopeAction()->setEnabled(true);
    Identifier* identifier = identifierOf(index);
    if (!identifier) {
        APP_WARNING(kCurveResultPanelUnit, QStringLiteral("no identifier"));
        return;
    }
    // This return and the one above come before removeCurrentCurve, so a row of this level leaves
    // the curves on screen as they are.
    if (identifier->iLevel == 2) {
        APP_WARNING(kCurveResultPanelUnit, QStringLiteral("_ToolStepLevel"));
        return;
    }
    emit selectWarning(0);

    // A last selected curve other than the plain one is staying in the window, so its marker and
    // thick line are taken back. The plain curve needs no such care, as removeCurrentCurve takes
    // it out next.
    if (m_pLastSelectedCurveData && m_pLastSelectedCurveData != m_pCurrentCurveDataDisplayed) {
        m_pLastSelectedCurveData->activeSlopeMarker(false);
        m_pLastSelectedCurveData->setCurvesWidth(1);
        m_pLastSelectedCurveData = nullptr;
    }
    removeCurrentCurve();

    // value() gives a default tool when the spindle id is not in the map, and the same default
    // stands in when the row has no common part.
    const ToolDataStruct tool = row.psCommonResultPart ? row.psCommonResultPart->mapToolData.value(row.iSpindleId)
                                                       : ToolDataStruct();
    const quint64 first = tool.curveGuidFirstPart;
    const quint64 second = tool.curveGuidSecondPart;
    const QString key = CurveWindowDB::curveKey(first, second);
    const int status = row.psCommonResultPart ? row.psCommonResultPart->generalStatus : 0;
    bool awaiting = false;
    // A tool stored without a curve has nothing to show: nothing is asked for, counted or ticked. (Such tools
    // would all share the one empty curve key, and the reads of all but the last would be dropped as stale.)
    if (!identifier->bCurveSelected && !hasStoredCurve(first, second)) {
        APP_DEBUG(kCurveResultPanelUnit, QStringLiteral("no curve stored for this tool"));
        finishToolSelection(bMultiSelection, false);
        return;
    }

    // Three cases follow. In the check-box column the tick is toggled. Elsewhere on a ticked row
    // the curve already there is made the selected one. Elsewhere on an unticked row a plain curve
    // is asked for, which the next selection replaces.
    if (isCurveSelectionColumn(index)) {
        if (identifier->bCurveSelected) {
            identifier->bCurveSelected = false;
            --m_iNbDisplayedCurves;
            updateCountLabel();
            setCountLabelColour(false);
            // Unticking also works while the curve is being read: with the entry gone,
            // takeOutOfWindow finds nothing now and onCurveDataCreated drops the curve when it
            // comes.
            m_qmPendingCurves.remove(key);
            takeOutOfWindow(m_pCurveWindowDB, key);
            giveCurveIdBack(m_freeCurveIds, m_qmTickedCurveIds.take(key));
            m_pCurrentCurveDataDisplayed = nullptr;
            m_pLastSelectedCurveData = nullptr;
            m_pCurveWindowDB->setSelectedCurveData(nullptr);
            if (!bMultiSelection)
                emit sg_checkSelectAll(false);
        } else if (!canAddCurve(m_iNbDisplayedCurves, m_iMaxDisplayedCurves)) {
            // During a walk over many rows the limit is just logged, so the user does not get a
            // box for each row beyond it. The row stays unticked.
            APP_WARNING(kCurveResultPanelUnit, curveLimitLogLine(m_iMaxDisplayedCurves));
            if (!bMultiSelection)
                AppContext::userAsker().critical(
                    this, tr("DCT_MOT_MULTI_CURVES_SELECTION"),
                    curveLimitMessage(tr("DCT_MOT_CURVES_MULTI_SELECTION_WARNING"), m_iMaxDisplayedCurves));
            return;
        } else {
            setCountLabelColour(false);
            // From here on the id must end up either in m_qmTickedCurveIds, from where unticking
            // or a failed read gives it back, or straight back in the free list if the window
            // refuses the request.
            const int curveId = takeCurveId(m_freeCurveIds);
            if (curveId < 0)
                APP_CRITICAL(kCurveResultPanelUnit,
                             QStringLiteral("No curve id available. Too many curves displayed."));
            const ResultDataStruct result = row.toResultDataStruct();
            m_pCurveWindowDB->setPrevailingOffset(row.torqueOffset);
            // Has to be read before createCurveData, while it still tells whether the curve was
            // there already. A curve that was gets no pending entry and can be made the last
            // selected one at once.
            const bool shownBefore = m_pCurveWindowDB->getCurveData(key) != nullptr;
            if (!m_pCurveWindowDB->createCurveData(first, second, result, row.iSpindleId, curveId)) {
                giveCurveIdBack(m_freeCurveIds, curveId);
            } else {
                identifier->bCurveSelected = true;
                ++m_iNbDisplayedCurves;
                updateCountLabel();
                m_qmTickedCurveIds.insert(key, curveId);
                // With a limit of 3, the third tick makes 3 == 3: the label takes its limit colour
                // and the header box is ticked, though the page may hold more rows.
                if (m_iNbDisplayedCurves == m_iMaxDisplayedCurves) {
                    setCountLabelColour(true);
                    emit sg_checkSelectAll(true);
                }
                PendingCurve pending;
                pending.origin = CurveOrigin::Ticked;
                pending.curveId = curveId;
                pending.multiSelection = bMultiSelection;
                // A persistent index follows its row when the model changes and turns invalid when
                // the row goes, so a late failure can still find the tick to take back, or see
                // that there is none.
                pending.index = QPersistentModelIndex(index);
                if (shownBefore) {
                    if (!bMultiSelection)
                        makeLastSelected(m_pCurveWindowDB->getCurveData(key));
                } else {
                    m_qmPendingCurves.insert(key, pending);
                    awaiting = true;
                }
            }
            colourDock(status);
        }
    } else if (identifier->bCurveSelected) {
        // The curve is in the window or on its way, so it is not asked for again. While it is
        // still being read data is null and the click ends in the log.
        CurveData* data = m_pCurveWindowDB->getCurveData(key);
        if (!bMultiSelection && data) {
            m_pCurveWindowDB->selectCurve(key);
            makeLastSelected(data);
        } else {
            APP_WARNING(kCurveResultPanelUnit,
                        QStringLiteral("Can't find the last selected curve, or multiselection mode."));
        }
    } else {
        const ResultDataStruct result = row.toResultDataStruct();
        m_pCurveWindowDB->setPrevailingOffset(row.torqueOffset);
        // A plain curve passes -1 in place of an id from the free list, so there is none to give
        // back when it is replaced or fails.
        if (m_pCurveWindowDB->createCurveData(first, second, result, row.iSpindleId, -1)) {
            ++m_iNbDisplayedCurves;
            updateCountLabel();
            // The key marks the request as current until the curve arrives;
            // m_pCurrentCurveDataDisplayed stays null until then, which is how removeCurrentCurve
            // tells a pending curve from a shown one.
            m_sCurrentCurveKey = key;
            PendingCurve pending;
            pending.origin = CurveOrigin::Plain;
            pending.multiSelection = bMultiSelection;
            m_qmPendingCurves.insert(key, pending);
            awaiting = true;
        }
        colourDock(status);
    }
    finishToolSelection(bMultiSelection, awaiting);
}

// Adds the curve of one spindle of a result without removing earlier ones. Such a curve becomes
// neither current nor last selected, so a later plain selection leaves it in place.
void CurveResultPanel::onSelectFromProfile(CommonResultDataStruct row, int iSpindle, QModelIndex, bool)
{
    emit selectWarning(0);
    APP_DEBUG(kCurveResultPanelUnit, QStringLiteral("onSelectFromProfile"));
    // Empties the window before a first curve. Live requests are counted, so at 0 the pending
    // entries left over are discarded ones, and their answers are dropped without an entry too.
    if (m_iNbDisplayedCurves == 0) {
        m_pCurveWindowDB->RemoveAllCurves();
        m_pCurveWindowDB->onClear();
        m_qmPendingCurves.clear();
    }
    // With -1 no curve is asked for; just the pane's visibility is brought up to date.
    if (iSpindle == -1) {
        ui->dWdgCurve->setVisible(m_iNbDisplayedCurves > 0);
        return;
    }
    const ResultDataStruct result(row, iSpindle);
    const ToolDataStruct tool = row.mapToolData.value(iSpindle);
    if (hasStoredCurve(tool.curveGuidFirstPart, tool.curveGuidSecondPart)
        && m_pCurveWindowDB->createCurveData(tool.curveGuidFirstPart, tool.curveGuidSecondPart, result, iSpindle, -1)) {
        ++m_iNbDisplayedCurves;
        updateCountLabel();
        PendingCurve pending;
        pending.origin = CurveOrigin::ResultRow;
        m_qmPendingCurves.insert(CurveWindowDB::curveKey(tool.curveGuidFirstPart, tool.curveGuidSecondPart), pending);
    }
    ui->dWdgCurve->setVisible(m_iNbDisplayedCurves > 0);
    if (m_iNbDisplayedCurves == 0)
        m_pCurveWindowDB->resetSlopeMarker();
    colourDock(row.generalStatus);
}

// The answer to a createCurveData request, with bShown telling whether a curve came. The entry
// under curveKey decides what becomes of it; without a live entry the count is left alone, as it
// was corrected when the request was given up.
void CurveResultPanel::onCurveDataCreated(QString curveKey, bool bShown)
{
    const auto found = m_qmPendingCurves.find(curveKey);
    if (found == m_qmPendingCurves.end() || found->discarded) {
        // Nobody waits for this curve any more (unticked or replaced while it was read): it goes again.
        if (found != m_qmPendingCurves.end())
            m_qmPendingCurves.erase(found);
        if (bShown) {
            takeOutOfWindow(m_pCurveWindowDB, curveKey);
            m_pCurveWindowDB->replot();
        }
        return;
    }
    // A copy, because erase makes the iterator and what it points to invalid while the entry is
    // needed to the end.
    const PendingCurve pending = *found;
    m_qmPendingCurves.erase(found);
    // The last answer to the header box's walk: whether anything came of it.
    if (m_bSelectAllAwaited && m_qmPendingCurves.isEmpty()) {
        // The count still includes this request, so a check made now would see 1 when its failure
        // leaves 0. The queued call runs after the count has been lowered below.
        if (bShown)
            m_bSelectAllAwaited = false;
        else
            QMetaObject::invokeMethod(this, &CurveResultPanel::tellIfNothingShown, Qt::QueuedConnection);
    }
    if (!bShown) {
        // No curve came: the request is undone as if it had failed at once.
        --m_iNbDisplayedCurves;
        updateCountLabel();
        setCountLabelColour(false);
        if (pending.origin == CurveOrigin::Ticked) {
            // Undoes what ticking did: the id is free again and the row loses its tick, provided
            // the row still exists.
            giveCurveIdBack(m_freeCurveIds, m_qmTickedCurveIds.take(curveKey));
            if (pending.index.isValid())
                if (Identifier* identifier = identifierOf(pending.index))
                    identifier->bCurveSelected = false;
        }
        if (pending.origin == CurveOrigin::Plain && m_sCurrentCurveKey == curveKey)
            m_sCurrentCurveKey.clear();
        // A read that failed on a file another program held is told on the pane: it stays in sight.
        ui->dWdgCurve->setVisible(m_iNbDisplayedCurves > 0 || m_pCurveWindowDB->tellsHeldFailure());
        return;
    }
    CurveData* data = m_pCurveWindowDB->getCurveData(curveKey);
    // The pane is all there is to update, since this kind of curve does not take part in the tool
    // selection.
    if (pending.origin == CurveOrigin::ResultRow) {
        ui->dWdgCurve->setVisible(m_iNbDisplayedCurves > 0);
        return;
    }
    if (!data) {
        APP_WARNING(kCurveResultPanelUnit, QStringLiteral("Can't find the last added curve"));
    } else if (pending.origin == CurveOrigin::Plain) {
        // From now on removeCurrentCurve finds the curve by this pointer and no longer through the
        // pending entry. Ticked curves do not set it, which keeps them when the next row is
        // chosen.
        m_pCurrentCurveDataDisplayed = data;
        makeLastSelected(data);
    } else if (!pending.multiSelection) {
        makeLastSelected(data);
    }
    finishToolSelection(pending.multiSelection, false);
}

// The curves stay in the window; it just forgets which was selected last. The pane goes if no
// curve is counted.
void CurveResultPanel::onClearSelectFromProfile()
{
    if (m_iNbDisplayedCurves == 0)
        ui->dWdgCurve->hide();
    m_pLastSelectedCurveData = nullptr;
}

// ---- resets ------------------------------------------------------------------------------------------------------

void CurveResultPanel::clearForSelection(const sSelectionItem&)
{
    ui->dWdgCurve->hide();
    resetCurves();
    if (m_eViewMode == VIEW_MODE_ASSEMBLY_PROCESS) {
        ui->apResultTable->setModel(nullptr);
        ui->apResultTable->showResultPage();
    } else {
        ui->profileViewTree->setModel(nullptr);
        ui->profileViewTree->showResultPage();
    }
}

// Drops the models of both views whatever the view mode, whereas clearForSelection empties the
// view in use.
void CurveResultPanel::clear()
{
    resetCurves();
    ui->dWdgCurve->hide();
    ui->profileViewTree->setModel(nullptr);
    ui->apResultTable->setModel(nullptr);
}

// Clears the curves and the warning but keeps the models, so reapplyFilters can go on with the
// rows that are there.
void CurveResultPanel::clearSelection()
{
    resetCurves();
    ui->dWdgCurve->hide();
    emit selectWarning(0);
}

void CurveResultPanel::reapplyFilters()
{
    clearSelection();
    if (m_eViewMode == VIEW_MODE_ASSEMBLY_PROCESS) {
        if (ui->apResultTable->getModel())
            ui->apResultTable->setFilters(m_qmFilters, true);
    } else if (ui->profileViewTree->getModel()) {
        ui->profileViewTree->setFilters(m_qmFilters, true);
    }
}

void CurveResultPanel::loadFilterProfile(const int& iProfileId)
{
    resetCurves();
    // Profile ids start at 0; a negative id turns filtering off and leaves an empty filter map.
    // Without a Settings instance the filters held so far are applied again.
    m_bFilterActive = iProfileId >= 0;
    if (iProfileId < 0) {
        resetFilters();
        m_qmFilters.clear();
    } else if (Settings* settings = Settings::getInstance()) {
        m_qmFilters = settings->loadFilterProfile(iProfileId);
    }
    if (m_eViewMode == VIEW_MODE_ASSEMBLY_PROCESS) {
        if (ui->apResultTable->getModel())
            ui->apResultTable->setFilters(m_qmFilters, true);
    } else if (ui->profileViewTree->getModel()) {
        ui->profileViewTree->setFilters(m_qmFilters, true);
    }
}

void CurveResultPanel::resetFilters()
{
    resetCurves();
    m_qmFilters.clear();
    if (m_eViewMode == VIEW_MODE_ASSEMBLY_PROCESS) {
        if (ui->apResultTable->getModel())
            ui->apResultTable->setFilters(m_qmFilters, true);
    } else if (ui->profileViewTree->getModel()) {
        ui->profileViewTree->setFilters(m_qmFilters, true);
    }
}

// Rows, curves and the selection belong to the database that was open before, so both views are
// emptied and the models maker is reset. The filters and the view profile are kept for the next
// one.
void CurveResultPanel::onDataBaseChange()
{
    ui->apResultTable->setModel(nullptr);
    ui->profileViewTree->setModel(nullptr);
    ui->apResultTable->showResultPage();
    ui->profileViewTree->showResultPage();
    ui->dWdgCurve->hide();
    resetCurves();
    m_lSelection.clear();
    m_modelsMaker.resetModel();
}

// Without a model the tree and its curves stay as they are and CSV export is switched off. The
// curves are cleared before the tree gets its new rows, and the filters are handed over unless
// this is an update.
void CurveResultPanel::onSetModel(ProfileResultTreeModel* resultModel, bool bIsUpdate)
{
    APP_DEBUG(kCurveResultPanelUnit, QStringLiteral("onSetModel"));
    if (!resultModel) {
        APP_WARNING(kCurveResultPanelUnit, QStringLiteral("ResultModel unavailable"));
    } else {
        APP_DEBUG(kCurveResultPanelUnit, QStringLiteral("Row Count ") + QString::number(resultModel->rowCount()));
        ui->dWdgCurve->hide();
        resetCurves();
        ui->profileViewTree->setModel(resultModel);
        if (!bIsUpdate)
            ui->profileViewTree->setFilters(m_qmFilters, false);
    }
    emit enableCSVExport(resultModel != nullptr);
}

void CurveResultPanel::onProfileView(QString profileName, sCustomViewProfile profile)
{
    ui->dWdgCurve->hide();
    resetCurves();
    onSelectProfileFromConfigPanel(profileName);
    m_customViewProfile = profile;
    m_modelsMaker.setProfile(profile);
    const bool showsResults = m_iSelectionKind >= 3;
    if (m_eViewMode == VIEW_MODE_PROFILE_TREE && showsResults) {
        // A tree that has a model takes the new profile itself, so no build is started. Without
        // one, the maker gets the selection again and builds below.
        if (ui->profileViewTree->getModel()) {
            ui->profileViewTree->setProfile(profile);
            return;
        }
        ui->profileViewTree->setModel(nullptr);
        m_modelsMaker.setSelection(m_iSelectionKind, m_lSelection);
    } else {
        m_iPreviousViewMode = m_eViewMode;
        m_eViewMode = VIEW_MODE_PROFILE_TREE;
        emit enableCSVExport(true);
        emit enableCSVSelectExport(true);
        ui->stackedWidget->setCurrentIndex(CurveResultPanelForm::PageResultTree);
        ui->profileViewTree->setModel(nullptr);
        m_modelsMaker.setSelection(m_iSelectionKind, m_lSelection);
        // A selection kind below 3 has no results to build, so the switch to the tree ends with
        // its result page.
        if (!showsResults) {
            ui->profileViewTree->showResultPage();
            return;
        }
    }
    // A build still running is abandoned by this one: the latest request wins.
    startModelsMaker(m_eViewMode, false);
}

void CurveResultPanel::headerAPChange(QMap<QString, bool> qmHeaderVisibility)
{
    ui->apResultTable->onColumnVisibilityChange(qmHeaderVisibility);
    // The changes are merged: columns not named in the call keep the visibility recorded for them.
    for (auto it = qmHeaderVisibility.cbegin(); it != qmHeaderVisibility.cend(); ++it)
        m_qmAPHeaderVisibility.insert(it.key(), it.value());
}

void CurveResultPanel::onDockWidgetFloatingChanged(bool bFloating)
{
    QAction* undock = m_pCurveWindowDB->undockAction();
    // Taken off while the action is brought in line with the dock, so that this cannot come back
    // as a request to dock or undock. The connect at the end restores a single connection, however
    // often the dock floats.
    disconnect(undock, &QAction::triggered, m_pCurveWindowDB, &CurveWindowDB::onUndockTriggered);
    undock->setChecked(bFloating);
    QIcon icon;
    icon.addPixmap(QPixmap(bFloating ? QStringLiteral("://img/icones/exitFullscreen.png")
                                     : QStringLiteral("://img/icones/fullscreen-icon.png")),
                   QIcon::Normal, QIcon::On);
    undock->setIcon(icon);
    undock->setToolTip(bFloating ? tr("DCT_MOT_DOCK") : tr("DCT_MOT_UNDOCK"));
    connect(undock, &QAction::triggered, m_pCurveWindowDB, &CurveWindowDB::onUndockTriggered);
}

// ---- as in the results panel -------------------------------------------------------------------------------------

bool CurveResultPanel::hasSelectedRows() const
{
    // Goes by the rows at the top level of the tree's model; which of them are selected plays no
    // part.
    const QAbstractItemModel* model = ui->profileViewTree->getModel();
    return model && model->rowCount() > 0;
}

QMap<Enum_ProfileColumn, struct_FilterConfiguration> CurveResultPanel::getViewFilters() const
{
    if (!ui->profileViewTree->getModel())
        return {};
    return ui->profileViewTree->getFilters();
}

void CurveResultPanel::onShowFilter(bool bVisible)
{
    // Both views are told, whatever the mode, so they agree on the filter when the view changes.
    ui->apResultTable->enableFilter(bVisible);
    ui->profileViewTree->enableFilter(bVisible);
}

void CurveResultPanel::onCSVExport()
{
    if (m_eViewMode == VIEW_MODE_PROFILE_TREE)
        ui->profileViewTree->onCSVExport();
}

void CurveResultPanel::onCSVSelectionExport()
{
    if (m_eViewMode == VIEW_MODE_PROFILE_TREE)
        ui->profileViewTree->onSelectionCSVExport();
}

void CurveResultPanel::setResultPage()
{
    ui->apResultTable->showResultPage();
    ui->profileViewTree->showResultPage();
}

void CurveResultPanel::onKillLoadingThread()
{
    // Raises the cancel flags and returns; the models maker stops on the GUI thread when it is free.
    requestStopLoading();
}

void CurveResultPanel::onKillLoadingThreadIfLoad(sSelectionItem item)
{
    // A stop meant for an item that does not hold the present selection is ignored, so the load
    // under way goes on.
    if (!itemHoldsSelection(item.iType, item.vPath, m_lSelection))
        return;
    setResultPage();
    requestStopLoading();
}

void CurveResultPanel::onCheckEventMarkerSynchroValidity()
{
    m_pCurveWindowDB->checkSyncAvailability();
}

void CurveResultPanel::onSelectAllWalked(bool bSelect)
{
    // If the walk left requests pending, their last answer decides in onCurveDataCreated. With
    // none pending no answer will come, so the check is made right here. Unticking all never leads
    // to the message.
    m_bSelectAllAwaited = bSelect;
    if (bSelect && m_qmPendingCurves.isEmpty())
        tellIfNothingShown();
}

void CurveResultPanel::tellIfNothingShown()
{
    // Ticking every line of a page none of whose curves can be shown shows nothing: the user is told so (unless
    // the curve window names curves it could not read), and the header box does not stay ticked over nothing.
    m_bSelectAllAwaited = false;
    // Looked at afresh because the call may have been queued, and a curve may have been asked for
    // meanwhile.
    if (m_iNbDisplayedCurves > 0)
        return;
    emit sg_checkSelectAll(false);
    if (m_pCurveWindowDB->unreadableResults().isEmpty())
        AppContext::userAsker().information(UserAsker::boxOwner(this), tr("DCT_MOT_MULTI_CURVES_SELECTION"),
                                            tr("DCT_MOT_NO_CURVE_ON_PAGE"));
}

// Hiding and floating are passed over: a floating dock takes no share of the panel's height.
void CurveResultPanel::fitCurvePane(bool bVisible)
{
    if (!bVisible || ui->dWdgCurve->isFloating())
        return;
    const int panelHeight = height();
    ui->dWdgCurve->setMinimumHeight(curvePaneLeastHeight(panelHeight));
    // The first time the pane comes, it takes its share of the panel; later the user's height stays.
    if (!m_bCurvePaneSized) {
        m_bCurvePaneSized = true;
        resizeDocks({ui->dWdgCurve}, {curvePaneHeight(panelHeight)}, Qt::Vertical);
    }
}

// The least height is worked out again from the new panel height; a value kept from a taller panel
// would squeeze the results above the curves.
void CurveResultPanel::resizeEvent(QResizeEvent* event)
{
    ModelResultPanel::resizeEvent(event);
    if (!ui->dWdgCurve->isFloating())
        ui->dWdgCurve->setMinimumHeight(curvePaneLeastHeight(height()));
}

void CurveResultPanel::onDisplayLoadingScreen(bool bDisplay)
{
    ui->profileViewTree->displayLoadingPage(bDisplay);
}

// Texts set in code do not follow a language change by themselves. The count label is rebuilt
// because it joins a translated word with the number.
void CurveResultPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("MainWindow"));
        ui->dWdgCurve->setWindowTitle(tr("DCT_MOT_CURVE"));
        updateCountLabel();
    }
    ModelResultPanel::changeEvent(event);
}

#include "moc_CurveResultPanel.cpp"
