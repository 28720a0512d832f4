// The results panel on a made database, offscreen: its form and start state, a controller's page of results in
// the result view, a tool line and a result line filling the details dock (title, colours, PSet panel, spindle
// panel, the thumbnail read off the GUI thread), the selections of a result tree (steps, a step's spindles,
// one spindle), stale curve reads dropped, the view switches with their CSV states, filter profiles and a
// database change.
#include "ResultTreeViewFixture.h"

#include "EventWait.h"
#include "ExclusiveLock.h"
#include "SanitizedBuild.h"
#include "TimeZone.h"

#include "charts/ChartViewer.h"
#include "charts/CurveItem.h"
#include "charts/CurveWindowDBWorker.h"
#include "controllerstree/RightClickTreeView.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/StoredForms.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultTreeData.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultmodels/TreeItem.h"
#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/PsetPanel.h"
#include "resultwindows/PsetPanelForm.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "resultwindows/ResultsPanel.h"
#include "resultwindows/ResultsPanelDetailsForm.h"
#include "resultwindows/ResultsPanelForm.h"
#include "resultwindows/ResultsPanelRules.h"
#include "resultwindows/SpindlePanel.h"
#include "resultwindows/SpindleResultsTableWidget.h"
#include "settings/Settings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QDockWidget>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QImage>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

namespace resultspaneltest {

namespace {

using resulttreeviewtest::MadeResults;

class ResultsPanelOnResults : public MadeResults {
protected:
    void TearDown() override
    {
        m_tree.reset();
        MadeResults::TearDown();
    }

    QVariant controllerId()
    {
        return column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
    }

    // The controller selected in the tree: the panel's models maker builds its results and the view shows the
    // first page.
    ProfileResultTreeModel* showController(ResultsPanel& panel)
    {
        sSelectionItem item;
        item.iType = 4;
        item.vPath = {QVariant(), QVariant(), QVariant(), controllerId()};
        panel.onResultsFrom(item);
        ResultTreeView* view = panel.profileView();
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->getModel() != nullptr && view->getRowCount() > 0; }, 20000));
        auto* model = qobject_cast<ProfileResultTreeModel*>(view->getModel());
        return model;
    }

    // Waits until the curve reads of the current selection are in.
    static bool curvesRead(ResultsPanel& panel)
    {
        return QTest::qWaitFor([&panel] { return panel.pendingCurveReads() == 0; }, 20000);
    }

    // Waits until the panel's curve reader has nothing pending, those of earlier selections too, then takes what is
    // posted: every reply asked for so far has been handled, however long its read took.
    static bool curveReadsSettled(ResultsPanel& panel)
    {
        const CurveWindowDBWorker* worker = panel.findChild<CurveWindowDBWorker*>();
        const bool none = worker != nullptr && QTest::qWaitFor([worker] { return worker->pendingCount() == 0; }, 20000);
        QCoreApplication::sendPostedEvents();
        return none;
    }

    static QModelIndex firstToolLine(ProfileResultTreeModel* model, int result)
    {
        const QModelIndex top = model->index(result, 0);
        for (int c = 0; c < model->rowCount(top); ++c) {
            const QModelIndex child = model->index(c, 0, top);
            const auto* id = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(child.internalPointer());
            if (id && id->iLevel == 1)
                return child;
        }
        return QModelIndex();
    }

    static void select(ResultsPanel& panel, const QModelIndex& index)
    {
        panel.profileView()->getTreeView()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect
                                                                                | QItemSelectionModel::Rows);
    }

    // The first stored tightening as a result tree, as a row of the assembly-process table loads it.
    ResultsTreeModel* resultTree(int apId = -1)
    {
        m_tree = std::make_unique<ResultsTreeModel>();
        std::unique_ptr<QSqlQuery> rows(Datas::getInstance()->createQuery(false));
        EXPECT_TRUE(rows->exec(QStringLiteral(
            "SELECT res_markup, res_resNum, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, ctrl_name "
            "FROM Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier "
            "WHERE res_type=1 ORDER BY res_resNum LIMIT 1")))
            << rows->lastError().text().toStdString();
        if (!rows->next())
            return nullptr;
        ResultDataStruct data;
        data.resNum = rows->value(1).toInt();
        data.tuId = rows->value(2).toInt();
        data.psetGuidFirstPart = rows->value(3).toString().toULongLong();
        data.psetGuidSecondPart = rows->value(4).toString().toULongLong();
        data.psetGuid = joinGUID(data.psetGuidFirstPart, data.psetGuidSecondPart);
        data.controllerName = rows->value(5).toString();
        data.apId = apId;
        EXPECT_TRUE(m_tree->addResult(qUncompress(rows->value(0).toByteArray()), QString::number(data.resNum), data));
        return m_tree.get();
    }

    // The leaves of the subtree at index (the index itself when it has no children), by item type.
    static QModelIndexList leaves(ResultsTreeModel* model, const QModelIndex& index)
    {
        QModelIndexList found;
        const int rows = model->rowCount(index);
        if (rows == 0 && index.isValid())
            found.append(index);
        for (int r = 0; r < rows; ++r)
            found += leaves(model, model->index(r, 0, index));
        return found;
    }
    static int typeOf(ResultsTreeModel* model, const QModelIndex& index)
    {
        return model->getItem(index)->data(QStringLiteral("ItemType")).toInt();
    }

    std::unique_ptr<ResultsTreeModel> m_tree;
};

TEST_F(ResultsPanelOnResults, FormAndStartState)
{
    ResultsPanel panel;
    const ResultsPanelForm* ui = panel.form();
    const struct {
        const char* name;
        const char* className;
        // Part of the details dock, made when first asked for.
        bool inDock;
    } widgets[] = {
        {"centerWdg", "QWidget", false},
        {"stackedWidget", "QStackedWidget", false},
        {"apResultTable", "FilteredAPResultsTable", false},
        {"profileViewTree", "ResultTreeView", false},
        {"dckWdgSpindlesResults", "QDockWidget", true},
        {"tWdgSpindles", "SpindleResultsTableWidget", true},
        {"scrollArea", "QScrollArea", true},
        {"widgSpindelPanel", "SpindlePanel", true},
        {"wdgPsetPanel", "PsetPanel", true},
        {"stckWdgCurve", "QStackedWidget", true},
        {"lblCurvePreview", "QLabel", true},
        {"lblRange", "QLabel", true},
        {"cVThumbnail", "ChartViewer", true},
        {"lblNotAvailable", "QLabel", true},
    };
    for (const bool asked : {false, true}) {
        const ResultsPanelDetailsForm* details = asked ? panel.detailsForm() : nullptr;
        for (const auto& w : widgets) {
            SCOPED_TRACE(std::string(w.name) + (asked ? " (dock asked for)" : " (as made)"));
            auto* found = panel.findChild<QWidget*>(QLatin1String(w.name));
            if (w.inDock && !asked) {
                EXPECT_EQ(found, nullptr);
                continue;
            }
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found->metaObject()->className(), w.className);
        }
        if (asked) {
            EXPECT_EQ(details, panel.detailsForm()) << "made once";
        }
    }
    EXPECT_EQ(panel.objectName(), QStringLiteral("ResultsPanel"));
    const ResultsPanelDetailsForm* details = panel.detailsForm();
    QDockWidget* dock = details->dckWdgSpindlesResults;
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    EXPECT_EQ(panel.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(dock->minimumSize(), QSize(584, 234));
    // The result view, no dock, no title, no context menu, the curve page.
    EXPECT_EQ(ui->stackedWidget->currentIndex(), 1);
    EXPECT_EQ(panel.viewMode(), VIEW_MODE_PROFILE_TREE);
    EXPECT_TRUE(dock->isHidden());
    EXPECT_TRUE(dock->windowTitle().isEmpty());
    EXPECT_EQ(panel.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(details->stckWdgCurve->currentIndex(), 0);
    EXPECT_EQ(panel.selectedKind(), 4);
    EXPECT_EQ(panel.selectedNumber(), -1);
    EXPECT_EQ(details->lblRange->property("lblType").toString(), QStringLiteral("errorLabel"));
    EXPECT_EQ(details->lblNotAvailable->property("lblType").toString(), QStringLiteral("notAvailable"));
    EXPECT_EQ(details->scrollAreaWidgetContents->property("wdgType").toString(), QStringLiteral("wdgInfoContainer"));
}

TEST_F(ResultsPanelOnResults, AToolLineFillsTheDockAndItsThumbnailOffTheGuiThread)
{
    ResultsPanel panel;
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    QSignalSpy warnings(&panel, &DisplayInterface::selectWarning);
    // A page of results shown, nothing selected yet: the dock is not made.
    EXPECT_EQ(panel.findChild<QDockWidget*>(QStringLiteral("dckWdgSpindlesResults")), nullptr);

    const QModelIndex tool = firstToolLine(model, 0);
    ASSERT_TRUE(tool.isValid());
    select(panel, tool);
    // The first selection made it, at the bottom of the panel, and filled it.
    ASSERT_NE(panel.findChild<QDockWidget*>(QStringLiteral("dckWdgSpindlesResults")), nullptr);
    const ResultsPanelDetailsForm* ui = panel.detailsForm();
    EXPECT_EQ(panel.dockWidgetArea(ui->dckWdgSpindlesResults), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(ui->dckWdgSpindlesResults->isHidden());
    // The curve is read by the worker: nothing is on the plot before its reply.
    EXPECT_EQ(panel.pendingCurveReads(), 1);
    EXPECT_TRUE(panel.thumbnailCurves().isEmpty());
    ASSERT_TRUE(curvesRead(panel));
    ASSERT_EQ(panel.thumbnailCurves().size(), 1);
    const auto& curves = panel.thumbnailCurves().first();
    ASSERT_FALSE(curves.isEmpty());
    EXPECT_NE(curves.first().source, nullptr);
    ASSERT_NE(curves.first().display, nullptr);
    EXPECT_EQ(curves.first().display->plot(), ui->cVThumbnail);
    EXPECT_GT(curves.first().display->dataSize(), 0u);
    EXPECT_EQ(ui->stckWdgCurve->currentIndex(), 0);
    EXPECT_FALSE(ui->stckWdgCurve->isHidden());
    // The made PSets hold no limits: the curve is not out of range and the axes span its own extent.
    EXPECT_TRUE(ui->lblRange->isHidden());
    const QRectF extent = curves.first().display->boundingRect();
    EXPECT_DOUBLE_EQ(ui->cVThumbnail->axisScaleDiv(9).upperBound(), extent.right());
    EXPECT_DOUBLE_EQ(ui->cVThumbnail->axisScaleDiv(0).upperBound(), extent.bottom());

    const ResultTreeData result = model->getResultFromRow(0);
    const CommonResultDataStruct& common = result.commonResultData();
    const QString title = ui->dckWdgSpindlesResults->windowTitle();
    EXPECT_TRUE(title.startsWith(ResultsPanelRules::dockTitle(QString::number(common.resNum), QString())))
        << title.toStdString();
    EXPECT_EQ(title.count(QStringLiteral("\t\t")), 2);
    const QColor window = ui->dckWdgSpindlesResults->palette().color(QPalette::Window);
    EXPECT_EQ(window, common.generalStatus == 1 ? QColor(Qt::green) : QColor(Qt::red));
    EXPECT_TRUE(ui->tWdgSpindles->isHidden());
    EXPECT_FALSE(ui->widgSpindelPanel->isHidden());
    EXPECT_EQ(warnings.value(0).value(0).toInt(), 0);

    // The same line again: a new selection reads its curve again, once.
    select(panel, QModelIndex());
    select(panel, tool);
    ASSERT_TRUE(curvesRead(panel));
    EXPECT_EQ(panel.thumbnailCurves().size(), 1);

    // A result line: no curve, the curve part hidden, neither spindle view.
    select(panel, model->index(1, 0));
    EXPECT_EQ(panel.pendingCurveReads(), 0);
    EXPECT_TRUE(panel.thumbnailCurves().isEmpty());
    EXPECT_TRUE(ui->stckWdgCurve->isHidden());
    EXPECT_TRUE(ui->widgSpindelPanel->isHidden());
    EXPECT_TRUE(ui->tWdgSpindles->isHidden());
    EXPECT_EQ(ui->dckWdgSpindlesResults->windowTitle(),
              ResultsPanelRules::dockTitle(QString::number(model->getResultFromRow(1).commonResultData().resNum)));
}

TEST_F(ResultsPanelOnResults, AReplyOfAnEarlierSelectionIsDropped)
{
    ResultsPanel panel;
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    const QModelIndex first = firstToolLine(model, 0);
    const QModelIndex second = firstToolLine(model, 1);
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    // Three selections before any reply can come: only the last one's curve is shown.
    select(panel, first);
    select(panel, model->index(2, 0));
    select(panel, second);
    ASSERT_TRUE(curvesRead(panel));
    ASSERT_TRUE(curveReadsSettled(panel)) << "the dropped replies did not come";
    ASSERT_EQ(panel.thumbnailCurves().size(), 1);
    const ResultTreeData secondResult = model->getResultFromRow(1);
    QStringList expected;
    for (const ToolDataStruct& data : secondResult.commonResultData().mapToolData)
        expected.append(joinGUID(data.curveGuidFirstPart, data.curveGuidSecondPart));
    EXPECT_TRUE(expected.contains(panel.thumbnailCurves().firstKey()));

    // A clear in between leaves nothing.
    select(panel, first);
    panel.clearSelection();
    ASSERT_TRUE(curveReadsSettled(panel));
    EXPECT_TRUE(panel.thumbnailCurves().isEmpty());
    EXPECT_TRUE(panel.detailsForm()->dckWdgSpindlesResults->isHidden());
}

TEST_F(ResultsPanelOnResults, ResultTreeSelectionsChooseTheDetails)
{
    ResultsPanel panel;
    ResultsTreeModel* tree = resultTree();
    ASSERT_NE(tree, nullptr);
    const QModelIndex result = tree->index(0, 0);
    const ResultsPanelDetailsForm* ui = panel.detailsForm();
    QModelIndexList spindleLeaves;
    for (const QModelIndex& leaf : leaves(tree, result))
        if (typeOf(tree, leaf) == 3)
            spindleLeaves.append(leaf);
    ASSERT_FALSE(spindleLeaves.isEmpty());

    // Nothing selected: the information title, the dock hidden.
    emit panel.apResultTable()->selectionListChanged({}, {}, result, tree);
    EXPECT_EQ(ui->dckWdgSpindlesResults->windowTitle(),
              QCoreApplication::translate("ResultsPanel", "DCT_MOT_INFORMATION"));
    EXPECT_TRUE(ui->dckWdgSpindlesResults->isHidden());

    // One spindle leaf: the spindle panel and its curve.
    const QModelIndex one = spindleLeaves.first();
    emit panel.apResultTable()->selectionListChanged({one}, {}, one, tree);
    EXPECT_FALSE(ui->dckWdgSpindlesResults->isHidden());
    EXPECT_EQ(ui->dckWdgSpindlesResults->windowTitle(),
              ResultsPanelRules::dockTitle(tree->getItem(result)->data(QStringLiteral("Result_ID")).toString()));
    EXPECT_EQ(panel.selectedKind(), 2);
    EXPECT_TRUE(ui->tWdgSpindles->isHidden());
    EXPECT_FALSE(ui->widgSpindelPanel->isHidden());
    ASSERT_TRUE(curvesRead(panel));
    EXPECT_EQ(panel.thumbnailCurves().size(), 1);
    EXPECT_EQ(ui->stckWdgCurve->currentIndex(), 0);

    // The same leaf twice: its spindle's curve once.
    emit panel.apResultTable()->selectionListChanged({one, one}, {}, one, tree);
    ASSERT_TRUE(curvesRead(panel));
    EXPECT_EQ(panel.thumbnailCurves().size(), 1);

    // The result row: every leaf; the steps table when the result has more than one step, else the spindles.
    QSet<TreeItem*> steps;
    QSet<int> spindles;
    for (const QModelIndex& leaf : spindleLeaves) {
        steps.insert(tree->getItem(leaf)->m_parentItem);
        spindles.insert(tree->getItem(leaf)->data(QStringLiteral("SpindleID")).toInt());
    }
    emit panel.apResultTable()->selectionListChanged(spindleLeaves, {}, result, tree);
    EXPECT_FALSE(ui->tWdgSpindles->isHidden());
    EXPECT_TRUE(ui->widgSpindelPanel->isHidden());
    EXPECT_EQ(panel.selectedKind(), steps.size() > 1 ? 0 : (spindleLeaves.size() > 1 ? 1 : 2));
    ASSERT_TRUE(curvesRead(panel));
    EXPECT_EQ(panel.thumbnailCurves().size(), spindles.size());
}

// A result of an assembly-process tree shows its date and time in the details as the result view does: the
// stored end, in local time, in the settings' formats (the tree keeps it as UTC digits).
TEST_F(ResultsPanelOnResults, ATreeResultShowsItsDateAndTimeInTheDetails)
{
    TimeZone zone("Europe/Paris");
    ResultsPanel panel;
    ResultsTreeModel* tree = resultTree();
    ASSERT_NE(tree, nullptr);
    const QModelIndex result = tree->index(0, 0);
    QModelIndexList leavesOfResult = leaves(tree, result);
    ASSERT_FALSE(leavesOfResult.isEmpty());
    emit panel.apResultTable()->selectionListChanged(leavesOfResult, {}, result, tree);
    ASSERT_TRUE(curvesRead(panel));

    const QDateTime stored
        = column(QStringLiteral("SELECT res_date FROM Result_table WHERE res_type=1 ORDER BY res_resNum LIMIT 1"))
              .value(0)
              .toDateTime();
    ASSERT_TRUE(stored.isValid());
    const QDateTime local = QDateTime(stored.date(), stored.time(), Qt::UTC).toLocalTime();
    ASSERT_NE(local.time(), stored.time()) << "the zone shows the conversion";
    const QTableWidget* second = panel.detailsForm()->wdgPsetPanel->form()->tWdgSecond;
    ASSERT_NE(second->item(PsetPanelForm::RowDate, 1), nullptr);
    EXPECT_EQ(second->item(PsetPanelForm::RowDate, 1)->text(),
              local.date().toString(Settings::getInstance()->getDateFormat()));
    EXPECT_EQ(second->item(PsetPanelForm::RowTime, 1)->text(),
              local.time().toString(Settings::getInstance()->getTimeFormat()));
}

// The process number of a tree's result in the details: shown when it has one, the row hidden when it has
// none, whatever the result shown before had.
TEST_F(ResultsPanelOnResults, ATreeResultShowsItsProcessNumberInTheDetails)
{
    ResultsPanel panel;
    const QTableWidget* second = panel.detailsForm()->wdgPsetPanel->form()->tWdgSecond;
    const struct {
        int apId;
        bool shown;
        const char* text;
    } cases[] = {{7, true, "7"}, {-1, false, "---"}, {12, true, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apId);
        ResultsTreeModel* tree = resultTree(c.apId);
        ASSERT_NE(tree, nullptr);
        const QModelIndex result = tree->index(0, 0);
        emit panel.apResultTable()->selectionListChanged(leaves(tree, result), {}, result, tree);
        ASSERT_TRUE(curvesRead(panel));
        EXPECT_EQ(second->isRowHidden(PsetPanelForm::RowAssemblyProcess), !c.shown);
        ASSERT_NE(second->item(PsetPanelForm::RowAssemblyProcess, 1), nullptr);
        EXPECT_EQ(second->item(PsetPanelForm::RowAssemblyProcess, 1)->text(), QLatin1String(c.text));
    }
}

// The details dock shows its result's colour also under the program's style sheet, which paints main windows
// (the panel is one) in their own background: its title bar is not left in that background under the white
// title text.
TEST_F(ResultsPanelOnResults, TheDockKeepsItsResultColourUnderTheStyleSheet)
{
    struct StyleSheet {
        StyleSheet() { qApp->setStyleSheet(QStringLiteral("QMainWindow { background: #f4f5f7; }")); }
        ~StyleSheet() { qApp->setStyleSheet(QString()); }
    } styleSheet;
    ResultsPanel panel;
    panel.resize(1200, 800);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ResultsTreeModel* tree = resultTree();
    ASSERT_NE(tree, nullptr);
    const QModelIndex result = tree->index(0, 0);
    emit panel.apResultTable()->selectionListChanged(leaves(tree, result), {}, result, tree);
    ASSERT_TRUE(curvesRead(panel));
    const bool ok = tree->getItem(result)->data(QStringLiteral("General_status")).toInt() == 1;
    QDockWidget* dock = panel.detailsForm()->dckWdgSpindlesResults;
    ASSERT_FALSE(dock->isHidden());
    // The panel as the screen shows it (a grab of the dock alone would fill the dock with its own colour).
    const QImage shot = panel.grab().toImage();
    const QPoint dockPlace = dock->mapTo(&panel, QPoint(0, 0));
    // The title bar, right of its text.
    const QPoint title = dockPlace + QPoint(dock->width() - 40, 6);
    EXPECT_EQ(shot.pixelColor(title), ok ? QColor(Qt::green) : QColor(Qt::red)) << title.x() << "," << title.y();
}

TEST_F(ResultsPanelOnResults, ViewSwitchesExportsAndFilters)
{
    ResultsPanel panel;
    QSignalSpy exports(&panel, &ModelResultPanel::enableCSVExport);
    QSignalSpy selectExports(&panel, &ModelResultPanel::enableCSVSelectExport);
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(panel.hasSelectedRows());
    exports.clear();

    // The assembly-process view: both exports off, page 0, the CSV slots do nothing.
    panel.onAPResultView(true);
    EXPECT_EQ(panel.viewMode(), VIEW_MODE_ASSEMBLY_PROCESS);
    EXPECT_EQ(panel.form()->stackedWidget->currentIndex(), 0);
    ASSERT_GE(exports.count(), 1);
    EXPECT_FALSE(exports.first().at(0).toBool());
    EXPECT_FALSE(selectExports.last().at(0).toBool());
    EXPECT_FALSE(panel.hasSelectedRows());
    const int dialogs = m_asker.fileDialogs.size();
    panel.onCSVExport();
    panel.onCSVSelectionExport();
    panel.onCSVResultScanExport();
    EXPECT_EQ(m_asker.fileDialogs.size(), dialogs);

    // Back to the result view with a profile: both exports on, the model built again.
    exports.clear();
    sCustomViewProfile profile;
    panel.onProfileView(QString(), profile);
    EXPECT_EQ(panel.viewMode(), VIEW_MODE_PROFILE_TREE);
    EXPECT_EQ(panel.form()->stackedWidget->currentIndex(), 1);
    ASSERT_GE(exports.count(), 1);
    EXPECT_TRUE(exports.first().at(0).toBool());
    EXPECT_TRUE(selectExports.last().at(0).toBool());
    ResultTreeView* view = panel.profileView();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->getModel() != nullptr && view->getRowCount() > 0; }, 20000));

    // No filter profile: the flag stays off and the view's filters are empty.
    panel.loadFilterProfile(-1);
    EXPECT_TRUE(panel.getViewFilters().isEmpty());

    // A database change drops the model and the dock.
    select(panel, firstToolLine(qobject_cast<ProfileResultTreeModel*>(panel.profileView()->getModel()), 0));
    emit Datas::getInstance()->dataBaseChange();
    EXPECT_EQ(panel.profileView()->getModel(), nullptr);
    EXPECT_TRUE(panel.detailsForm()->dckWdgSpindlesResults->isHidden());
    EXPECT_FALSE(panel.hasSelectedRows());
}

// A build of the tree that another program's lock keeps out is told on the tree's loading page before any model
// comes; once the file is let go, the first page comes as without the hold and the note is taken back.
TEST_F(ResultsPanelOnResults, TheTreesLoadingPageTellsABuildThatWaitsForAHeldFile)
{
    ResultsPanel panel;
    sSelectionItem item;
    item.iType = 4;
    item.vPath = {QVariant(), QVariant(), QVariant(), controllerId()};
    ResultTreeView* view = panel.profileView();
    const QLabel* note = view->form()->lblMSG;
    const QString loading = note->text();
    {
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        panel.onResultsFrom(item);
        ASSERT_TRUE(QTest::qWaitFor([note] { return note->text() == LoadingWheel::heldFileText(); }, 20000));
        EXPECT_EQ(view->getModel(), nullptr);
        ASSERT_TRUE(lock.release());
    }
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->getModel() != nullptr && view->getRowCount() > 0; }, 20000));
    EXPECT_EQ(note->text(), loading);
}

TEST_F(ResultsPanelOnResults, TheDockTitleFollowsTheLanguage)
{
    ResultsPanel panel;
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    select(panel, firstToolLine(model, 0));
    const QString title = panel.detailsForm()->dckWdgSpindlesResults->windowTitle();
    ASSERT_FALSE(title.isEmpty());
    panel.detailsForm()->dckWdgSpindlesResults->setWindowTitle(
        QStringLiteral("X-%1\t\tY-%2\t\tZ-%3")
            .arg(ResultsPanelRules::dockTitleNumbers(title).value(0),
                 ResultsPanelRules::dockTitleNumbers(title).value(1),
                 ResultsPanelRules::dockTitleNumbers(title).value(2)));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(panel.detailsForm()->dckWdgSpindlesResults->windowTitle(), title);
    ASSERT_TRUE(curvesRead(panel));
}

// Each statement on the loaded database's GUI connection.
void runStatements(const QStringList& statements)
{
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    ASSERT_NE(query, nullptr);
    for (const QString& statement : statements)
        ASSERT_TRUE(query->exec(statement)) << statement.toStdString() << query->lastError().text().toStdString();
}

TEST_F(ResultsPanelOnResults, TheAssemblyProcessViewShowsTheSelectedControllersProcesses)
{
    const int id = controllerId().toInt();
    runStatements({QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, "
                                  "ap_num, ap_cUniqueIdentifier, ap_name, ap_date, ap_status) VALUES "
                                  "('1', 'a', 7, %1, 'Door', '2026-01-01T00:00:00', 1), "
                                  "('1', 'b', 8, %1, 'Door', '2026-01-02T00:00:00', -1), "
                                  "('2', 'c', 9, %2, 'Other', '2026-01-03T00:00:00', 1)")
                       .arg(id)
                       .arg(id + 1000)});
    ResultsPanel panel;
    panel.onAPResultView();
    EXPECT_EQ(panel.form()->stackedWidget->currentIndex(), 0);
    sSelectionItem item;
    item.iType = 4;
    item.vPath = {QVariant(), QVariant(), QVariant(), id};
    // The table's loading page until the worker's rows are in, then its result page with them.
    auto* page = panel.apResultTable()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    ASSERT_NE(page, nullptr);
    panel.onResultsFrom(item);
    EXPECT_EQ(page->currentIndex(), 0);
    ASSERT_TRUE(EventWait::until([&] { return page->currentIndex() == 1; }, 10000));
    QAbstractItemModel* model = panel.apResultTable()->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 2);
    // Another controller: its own processes in the same table.
    item.vPath = {QVariant(), QVariant(), QVariant(), id + 1000};
    panel.onResultsFrom(item);
    EXPECT_EQ(page->currentIndex(), 0);
    ASSERT_TRUE(EventWait::until([&] { return page->currentIndex() == 1; }, 10000));
    ASSERT_EQ(panel.apResultTable()->getModel(), model);
    EXPECT_EQ(model->rowCount(), 1);
}

TEST_F(ResultsPanelOnResults, ResultsWithoutPsetWarnAndLoadNoTighteningCurve)
{
    runStatements({QStringLiteral("DELETE FROM PsetInfo_table")});
    ResultsPanel panel;
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    QSignalSpy warnings(&panel, &DisplayInterface::selectWarning);
    const QModelIndex tool = firstToolLine(model, 0);
    ASSERT_TRUE(tool.isValid());
    select(panel, tool);
    ASSERT_GE(warnings.count(), 2);
    EXPECT_EQ(warnings.at(0).at(0).toInt(), 0);
    EXPECT_EQ(warnings.last().at(0).toInt(), 2);
    // The rest of the dock is filled; a tightening without PSet gets no curve.
    EXPECT_FALSE(panel.detailsForm()->dckWdgSpindlesResults->isHidden());
    EXPECT_FALSE(panel.detailsForm()->widgSpindelPanel->isHidden());
    EXPECT_EQ(panel.pendingCurveReads(), 0);
    EXPECT_TRUE(panel.thumbnailCurves().isEmpty());
    EXPECT_EQ(panel.detailsForm()->stckWdgCurve->currentIndex(), 1);
    warnings.clear();
    select(panel, model->index(1, 0));
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_EQ(warnings.last().at(0).toInt(), 2);
}

// A result whose PSet is not stored (as a battery tool's) is warned about while it is selected; whatever takes that
// selection away takes the warning with it: a working area or the controller chosen in the tree, a view profile
// chosen, a change of the results database.
TEST_F(ResultsPanelOnResults, TheWarningOfAResultWithoutItsPsetGoesWithItsSelection)
{
    runStatements({QStringLiteral("DELETE FROM PsetInfo_table")});
    const struct {
        const char* name;
        std::function<void(ResultsPanel&)> leave;
    } ways[] = {
        {"a working area chosen",
         [](ResultsPanel& panel) {
             sSelectionItem area;
             area.iType = 3;
             area.vPath = {QVariant(), QVariant(), QVariant()};
             panel.onResultsFrom(area);
         }},
        {"the controller chosen again", [this](ResultsPanel& panel) { EXPECT_NE(showController(panel), nullptr); }},
        {"another view profile chosen",
         [](ResultsPanel& panel) { panel.onProfileView(QString(), sCustomViewProfile()); }},
        {"the results database changed", [](ResultsPanel&) { emit Datas::getInstance()->dataBaseChange(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ResultsPanel panel;
        ProfileResultTreeModel* model = showController(panel);
        ASSERT_NE(model, nullptr);
        QSignalSpy warnings(&panel, &DisplayInterface::selectWarning);
        select(panel, model->index(0, 0));
        ASSERT_FALSE(warnings.isEmpty());
        EXPECT_EQ(warnings.last().at(0).toInt(), 2);
        warnings.clear();
        way.leave(panel);
        // The last warning given clears it (-1: none given).
        EXPECT_EQ(warnings.isEmpty() ? -1 : warnings.last().at(0).toInt(), 0);
    }
}

TEST_F(ResultsPanelOnResults, AUnitChangeRedrawsTheThumbnailFromItsStoredCurve)
{
    ResultsPanel panel;
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    select(panel, firstToolLine(model, 0));
    ASSERT_TRUE(curvesRead(panel));
    ASSERT_EQ(panel.thumbnailCurves().size(), 1);
    const ResultsPanel::ThumbnailCurve before = panel.thumbnailCurves().first().first();
    ASSERT_NE(before.display, nullptr);
    const double torque = before.display->boundingRect().bottom();
    const double angle = before.display->boundingRect().right();
    ASSERT_GT(torque, 0.0);

    Settings* settings = Settings::getInstance();
    settings->changeTorqueUnitTo_IN_LB();
    const ResultsPanel::ThumbnailCurve after = panel.thumbnailCurves().first().first();
    EXPECT_EQ(after.source, before.source);
    ASSERT_NE(after.display, nullptr);
    EXPECT_EQ(after.display->plot(), panel.detailsForm()->cVThumbnail);
    // 1 N.m is about 8.85 in.lb; the angle stays.
    EXPECT_NEAR(after.display->boundingRect().bottom() / torque, 8.8507, 0.01);
    EXPECT_DOUBLE_EQ(after.display->boundingRect().right(), angle);
    // And back: the values of the stored curve again, not converted twice.
    settings->changeTorqueUnitTo_N_M();
    EXPECT_NEAR(panel.thumbnailCurves().first().first().display->boundingRect().bottom(), torque, 1e-9);
}

TEST_F(ResultsPanelOnResults, SwitchesAndStopsReturnWhileABuildIsHeldOnItsThread)
{
    ResultsPanel panel;
    QSemaphore release;
    QSemaphore held;
    std::atomic<bool> counting{false};
    panel.modelsMaker().setStepHook([&](const char* step, quint64) {
        if (qstrcmp(step, "count") == 0) {
            counting = true;
            held.release();
            release.tryAcquire(1, 60000);
            counting = false;
        }
    });
    sSelectionItem item;
    item.iType = 4;
    item.vPath = {QVariant(), QVariant(), QVariant(), controllerId()};
    panel.onResultsFrom(item);
    ASSERT_TRUE(held.tryAcquire(1, 20000));
    // Each call returns at once although the build's thread waits in its count.
    QElapsedTimer timer;
    timer.start();
    panel.onAPResultView();
    panel.onProfileView(QString(), sCustomViewProfile());
    panel.onKillLoadingThread();
    panel.onKillLoadingThreadIfLoad(item);
    EXPECT_TRUE(counting) << "a call waited for the build";
    if (!kSanitizedBuild) {
        EXPECT_LT(timer.elapsed(), GenericDataBase::busyTimeoutMs());
    }
    release.release(4);
    // The queued stops run; the held build ends on its own.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(QTest::qWaitFor([&panel] { return !panel.modelsMaker().isRunning(); }, 20000));
    panel.modelsMaker().setStepHook({});
    // The panel still shows the results of the next selection.
    ProfileResultTreeModel* model = showController(panel);
    ASSERT_NE(model, nullptr);
    EXPECT_GT(panel.profileView()->getRowCount(), 0);
}

} // namespace

} // namespace resultspaneltest
