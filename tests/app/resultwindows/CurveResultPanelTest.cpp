// The curve result panel over a made results database, offscreen: its form with the curve window in the dock; a
// controllers-tree selection built into the result tree by the panel's own models maker; ticked curves taking
// curve ids up to the configured maximum (the limit refused with a box, or silently in the select-all walk), a
// curve that cannot be read warned over the shown window, plain clicks showing one curve at a time, and every reset
// of the curves forgetting the current and the last curve with the rest of the bookkeeping; the default-argument
// entry invoked by name, the undock action following the dock, and the texts set again on a language change.
#include "ResultTreeViewFixture.h"

#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"

#include "charts/CurveData.h"
#include "charts/CurveWindowDB.h"
#include "resultwindows/CurveResultPanel.h"
#include "resultwindows/CurveResultPanelForm.h"
#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/ResultTreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <limits>

namespace curveresultpaneltest {

using resulttreeviewtest::MadeResults;

namespace {

using Identifier = ProfileResultTreeModel::IndexIdentifier;

// A text of the panel as the user sees it (the program's translator may be installed).
QString tr(const char* key)
{
    return QCoreApplication::translate("CurveResultPanel", key);
}

class CurveResultPanelOnResults : public MadeResults {
protected:
    void SetUp() override
    {
        MadeResults::SetUp();
        if (HasFatalFailure())
            return;
        // The configured maximum of ticked curves.
        m_settings.reset();
        m_settings = std::make_unique<apptest::LoadedSettings>(QStringList{
            QStringLiteral("UPDATE CurveParameters SET curve_maxNumberOfSelectedCurves = %1").arg(maxCurves())});
        ASSERT_EQ((*m_settings)->getMaxSelectedCurves(), maxCurves());
    }
    virtual int maxCurves() const { return 2; }

    // The controller's results in the panel's result tree, its first page shown.
    void selectController(CurveResultPanel& panel)
    {
        sSelectionItem item;
        item.iType = 4;
        item.vPath = {QVariant(), QVariant(), QVariant(),
                      column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0)};
        panel.onResultsFrom(item);
        QTRY_VERIFY_WITH_TIMEOUT(panel.resultView()->getModel() && panel.resultView()->getRowCount() > 0, 20000);
        model = qobject_cast<ProfileResultTreeModel*>(panel.resultView()->getModel());
        ASSERT_NE(model, nullptr);
        curveColumn = model->columnEnums().indexOf(PROFILE_COL_CURVES_SELECTION);
        ASSERT_GE(curveColumn, 0) << "the curve profile shows the curve-selection column";
        toolLines.clear();
        stepLines.clear();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex top = model->index(r, 0);
            for (int c = 0; c < model->rowCount(top); ++c) {
                const QModelIndex child = model->index(c, 0, top);
                const auto* id = static_cast<const Identifier*>(child.internalPointer());
                if (id && id->iLevel == 1)
                    toolLines << child;
                else if (id && id->iLevel == 2)
                    stepLines << child;
                for (int s = 0; s < model->rowCount(child); ++s)
                    stepLines << model->index(s, 0, child);
            }
        }
        ASSERT_GE(toolLines.size(), 4);
    }

    QModelIndex checkBoxOf(const QModelIndex& line) const { return line.sibling(line.row(), curveColumn); }
    // Ticks the curves column's header box, whose walk reads the page's curves; false when there is no box.
    QCheckBox* tickHeader(CurveResultPanel& panel)
    {
        QCheckBox* box = panel.resultView()->selectAllBox();
        if (box)
            box->setChecked(true);
        return box;
    }
    // The information that nothing came of the header box, once the panel has said something (and a little after,
    // so that a second box would show): the boxes told.
    QStringList toldAfterTheWalk()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_asker.informations.isEmpty(); }, 20000));
        QTest::qWait(200);
        return m_asker.informations;
    }
    static QString nothingToShow()
    {
        return tr("DCT_MOT_MULTI_CURVES_SELECTION") + QStringLiteral(": ") + tr("DCT_MOT_NO_CURVE_ON_PAGE");
    }
    static bool ticked(const QModelIndex& line)
    {
        return static_cast<const Identifier*>(line.internalPointer())->bCurveSelected;
    }

    // The line clicked in the view (the view sends the line on to the panel); when a curve is asked for, waits
    // until the curve window has answered.
    void click(CurveResultPanel& panel, const QModelIndex& index, bool bMultiSelection = false)
    {
        const int before = panel.pendingCurveCount();
        QSignalSpy answered(panel.curveWindow(), &CurveWindowDB::sg_curveDataCreated);
        panel.resultView()->rowSelected(index, bMultiSelection);
        if (panel.pendingCurveCount() > before) {
            ASSERT_TRUE(answered.wait(20000));
        }
        EXPECT_EQ(panel.pendingCurveCount(), 0);
    }

    static QString countText(const CurveResultPanel& panel) { return panel.curveWindow()->nbCurvesLabel()->text(); }
    static bool countIsRed(const CurveResultPanel& panel)
    {
        return panel.curveWindow()->nbCurvesLabel()->styleSheet().contains(QLatin1String("red"));
    }

    ProfileResultTreeModel* model = nullptr;
    int curveColumn = -1;
    QList<QModelIndex> toolLines;
    QList<QModelIndex> stepLines;
};

class CurveResultPanelNoCurves : public CurveResultPanelOnResults {
protected:
    int maxCurves() const override { return 0; }
};

// The largest maximum of ticked curves a settings file can hold.
class CurveResultPanelLargestMaximum : public CurveResultPanelOnResults {
protected:
    int maxCurves() const override { return std::numeric_limits<int>::max(); }
};

// A controller whose results were stored without curves: no tool row names a curve.
class CurveResultPanelWithoutCurves : public CurveResultPanelOnResults {
protected:
    void prepareDatabase() override
    {
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 1;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 12);
        sizes.controller.curves = false;
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), 45, sizes, error)) << error.toStdString();
    }
    int maxCurves() const override { return 10; }
};

} // namespace

TEST_F(CurveResultPanelOnResults, TheFormHoldsBothViewsAndTheCurveDock)
{
    CurveResultPanel panel;
    const CurveResultPanelForm& form = *panel.form();
    EXPECT_EQ(panel.objectName(), QStringLiteral("CurveResultPanel"));
    EXPECT_EQ(panel.windowTitle(), tr("MainWindow"));
    EXPECT_EQ(panel.centralWidget(), form.centerWdg);
    ASSERT_EQ(form.stackedWidget->count(), 2);
    EXPECT_EQ(form.stackedWidget->widget(CurveResultPanelForm::PageAssemblyProcess), form.apResultTable);
    EXPECT_EQ(form.stackedWidget->widget(CurveResultPanelForm::PageResultTree), form.profileViewTree);
    EXPECT_EQ(form.stackedWidget->currentWidget(), form.profileViewTree) << "the panel shows the result tree";
    EXPECT_EQ(form.apResultTable->objectName(), QStringLiteral("apResultTable"));
    EXPECT_EQ(form.profileViewTree->objectName(), QStringLiteral("profileViewTree"));
    // The dock: floatable only, at the top or bottom, in the bottom area, hidden until a curve is shown.
    EXPECT_EQ(form.dWdgCurve->objectName(), QStringLiteral("dWdgCurve"));
    EXPECT_EQ(form.dWdgCurve->features(), QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(form.dWdgCurve->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    EXPECT_EQ(panel.dockWidgetArea(form.dWdgCurve), Qt::BottomDockWidgetArea);
    EXPECT_EQ(form.dWdgCurve->minimumSize(), QSize(69, 100));
    EXPECT_FALSE(form.dWdgCurve->isVisibleTo(&panel));
    EXPECT_EQ(form.dWdgCurve->widget(), form.dWdgCurveContents);
    EXPECT_EQ(form.gridLayout->spacing(), 7);
    // The curve window sits in the contents' grid, its parent the dock.
    ASSERT_NE(panel.curveWindow(), nullptr);
    EXPECT_EQ(form.gridLayout_0->indexOf(panel.curveWindow()), 0);
    EXPECT_EQ(panel.curveWindow()->parent(), form.dWdgCurveContents) << "reparented by the layout";
    // Bookkeeping at rest.
    EXPECT_EQ(panel.maxDisplayedCurves(), 2);
    EXPECT_EQ(panel.freeCurveIds(), (QList<int>{0, 1}));
    EXPECT_EQ(panel.displayedCurveCount(), 0);
    EXPECT_EQ(countText(panel), tr("DCT_MOT_NB_CURVES") + QStringLiteral(" 0"));
}

TEST_F(CurveResultPanelLargestMaximum, OpensAndTicksCurvesAsUnderASmallOne)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(panel.maxDisplayedCurves(), std::numeric_limits<int>::max());
    ASSERT_GE(toolLines.size(), 2);
    click(panel, checkBoxOf(toolLines.at(0)));
    click(panel, checkBoxOf(toolLines.at(1)));
    EXPECT_TRUE(ticked(toolLines.at(0)) && ticked(toolLines.at(1)));
    EXPECT_EQ(panel.displayedCurveCount(), 2);
    EXPECT_EQ(panel.curveWindow()->getCurveDataMap().size(), 2);
    EXPECT_FALSE(countIsRed(panel));
    click(panel, checkBoxOf(toolLines.at(0)));
    EXPECT_EQ(panel.displayedCurveCount(), 1);
}

TEST_F(CurveResultPanelOnResults, TickedCurvesTakeIdsUpToTheLimit)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    QSignalSpy selectAll(&panel, &CurveResultPanel::sg_checkSelectAll);
    CurveWindowDB& window = *panel.curveWindow();

    click(panel, checkBoxOf(toolLines.at(0)));
    EXPECT_TRUE(ticked(toolLines.at(0)));
    EXPECT_EQ(panel.displayedCurveCount(), 1);
    EXPECT_EQ(panel.freeCurveIds(), (QList<int>{1}));
    EXPECT_EQ(window.getCurveDataMap().size(), 1);
    EXPECT_EQ(panel.lastSelectedCurveData(), window.getCurveDataMap().first());
    EXPECT_EQ(panel.currentCurveData(), nullptr) << "a ticked curve is no plain one";
    EXPECT_TRUE(panel.form()->dWdgCurve->isVisibleTo(&panel));
    EXPECT_FALSE(countIsRed(panel));
    EXPECT_TRUE(selectAll.isEmpty());

    // The second reaches the maximum: the select-all box is told once, the count turns red.
    click(panel, checkBoxOf(toolLines.at(1)));
    EXPECT_EQ(panel.displayedCurveCount(), 2);
    EXPECT_TRUE(panel.freeCurveIds().isEmpty());
    EXPECT_EQ(window.getCurveDataMap().size(), 2);
    ASSERT_EQ(selectAll.count(), 1);
    EXPECT_TRUE(selectAll.at(0).at(0).toBool());
    EXPECT_EQ(countText(panel), tr("DCT_MOT_NB_CURVES") + QStringLiteral(" 2"));
    EXPECT_TRUE(countIsRed(panel));

    // Beyond it: refused with the box, silently in a multiple selection; nothing changes either way.
    click(panel, checkBoxOf(toolLines.at(2)));
    ASSERT_EQ(m_asker.criticals.size(), 1);
    EXPECT_EQ(m_asker.criticals.at(0), tr("DCT_MOT_MULTI_CURVES_SELECTION") + QStringLiteral(": ")
                                           + tr("DCT_MOT_CURVES_MULTI_SELECTION_WARNING").arg(2));
    click(panel, checkBoxOf(toolLines.at(2)), true);
    EXPECT_EQ(m_asker.criticals.size(), 1);
    EXPECT_FALSE(ticked(toolLines.at(2)));
    EXPECT_EQ(panel.displayedCurveCount(), 2);
    EXPECT_EQ(window.getCurveDataMap().size(), 2);
    EXPECT_EQ(selectAll.count(), 1);

    // Unticking gives the id back at the end and tells the select-all box.
    click(panel, checkBoxOf(toolLines.at(0)));
    EXPECT_FALSE(ticked(toolLines.at(0)));
    EXPECT_EQ(panel.displayedCurveCount(), 1);
    EXPECT_EQ(panel.freeCurveIds(), (QList<int>{0}));
    EXPECT_EQ(window.getCurveDataMap().size(), 1);
    EXPECT_EQ(panel.lastSelectedCurveData(), nullptr);
    ASSERT_EQ(selectAll.count(), 2);
    EXPECT_FALSE(selectAll.at(1).at(0).toBool());
    EXPECT_FALSE(countIsRed(panel));

    // Ticked and unticked again before its read came back: the curve goes when it comes, its id is free.
    QSignalSpy answered(&window, &CurveWindowDB::sg_curveDataCreated);
    panel.resultView()->rowSelected(checkBoxOf(toolLines.at(3)), false);
    ASSERT_EQ(panel.pendingCurveCount(), 1);
    panel.resultView()->rowSelected(checkBoxOf(toolLines.at(3)), false);
    EXPECT_EQ(panel.pendingCurveCount(), 0);
    ASSERT_TRUE(answered.wait(20000));
    EXPECT_EQ(window.getCurveDataMap().size(), 1);
    EXPECT_EQ(panel.displayedCurveCount(), 1);
    EXPECT_EQ(panel.freeCurveIds(), (QList<int>{0})) << "id 1 stays with the second line's curve";
}

// A curve ticked while another program holds the results file past the busy time-out: the read fails, the tick is
// undone, and the curve pane stays in sight with the note that says the curve was not read; ticked again once the
// file is free, the curve is shown and the note goes.
TEST_F(CurveResultPanelOnResults, ACurveThatFailedOnAHeldFileIsToldOnThePaneAndReadWhenTickedAgain)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    CurveWindowDB& window = *panel.curveWindow();
    {
        // The wait is told after a quarter of a second, well before this time-out.
        apptest::BusyTimeoutScope timeout(2000);
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        click(panel, checkBoxOf(toolLines.at(0)));
        EXPECT_FALSE(ticked(toolLines.at(0)));
        EXPECT_EQ(panel.displayedCurveCount(), 0);
        EXPECT_TRUE(window.getCurveDataMap().isEmpty());
        EXPECT_TRUE(window.tellsHeldFailure());
        EXPECT_TRUE(window.heldFileLabel()->isVisibleTo(&panel));
        EXPECT_TRUE(panel.form()->dWdgCurve->isVisibleTo(&panel));
        ASSERT_TRUE(lock.release());
    }
    click(panel, checkBoxOf(toolLines.at(0)));
    EXPECT_TRUE(ticked(toolLines.at(0)));
    EXPECT_EQ(window.getCurveDataMap().size(), 1);
    EXPECT_FALSE(window.tellsHeldFailure());
    EXPECT_FALSE(window.heldFileLabel()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.form()->dWdgCurve->isVisibleTo(&panel));
}

// A ticked curve whose stored record is damaged: the tick is undone, and the pane, left without a curve, hides
// before the warning naming the result comes. The warning stands over the panel's window, docked or floating (the
// pane then a window of its own, hidden by then).
TEST_F(CurveResultPanelOnResults, ACurveNotReadIsWarnedOverTheShownWindowWhereverItsPaneWas)
{
    apptest::runSql(loadedPath(),
                    {QStringLiteral("UPDATE CurvesResults_table SET curve_markup = x'0000100064616d61676564'")});
    CurveResultPanel panel;
    AppContext::setMainWindow(&panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    selectController(panel);
    if (HasFatalFailure())
        return;
    QDockWidget* pane = panel.form()->dWdgCurve;
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        pane->setFloating(floating);
        m_asker.warnings.clear();
        m_asker.boxParents.clear();
        click(panel, checkBoxOf(toolLines.at(0)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_asker.warnings.isEmpty(); }, 20000));
        EXPECT_FALSE(ticked(toolLines.at(0)));
        EXPECT_FALSE(pane->isVisible());
        ASSERT_EQ(m_asker.boxParents.size(), 1);
        ASSERT_NE(m_asker.boxParents.at(0), nullptr);
        EXPECT_EQ(m_asker.boxParents.at(0)->window(), &panel);
    }
    AppContext::setMainWindow(nullptr);
}

TEST_F(CurveResultPanelOnResults, SelectAllTicksUpToTheLimitWithoutABox)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    QCheckBox* box = panel.resultView()->selectAllBox();
    ASSERT_NE(box, nullptr);
    QSignalSpy selectAll(&panel, &CurveResultPanel::sg_checkSelectAll);
    QSignalSpy answered(panel.curveWindow(), &CurveWindowDB::sg_curveDataCreated);
    box->setChecked(true);
    // Every tool line is sent as a multiple selection: two are read, the others refused without a box.
    EXPECT_EQ(panel.displayedCurveCount(), 2);
    EXPECT_TRUE(m_asker.criticals.isEmpty());
    ASSERT_EQ(selectAll.count(), 1);
    EXPECT_TRUE(selectAll.at(0).at(0).toBool());
    EXPECT_TRUE(box->isChecked());
    while (answered.count() < 2)
        ASSERT_TRUE(answered.wait(20000));
    EXPECT_EQ(panel.pendingCurveCount(), 0);
    EXPECT_EQ(panel.curveWindow()->getCurveDataMap().size(), 2);
    int tickedLines = 0;
    for (const QModelIndex& line : qAsConst(toolLines))
        tickedLines += ticked(line) ? 1 : 0;
    EXPECT_EQ(tickedLines, 2);
    EXPECT_EQ(panel.lastSelectedCurveData(), nullptr) << "a multiple selection makes no curve the last one";
}

// The curve dock's title bar shows the dock's colour under the program's style sheet, which paints main windows
// (the panel is one) in their own light background: the white title stays readable.
TEST_F(CurveResultPanelOnResults, TheCurveDockKeepsItsColourUnderTheStyleSheet)
{
    struct StyleSheet {
        StyleSheet() { qApp->setStyleSheet(QStringLiteral("QMainWindow { background: #f4f5f7; }")); }
        ~StyleSheet() { qApp->setStyleSheet(QString()); }
    } styleSheet;
    CurveResultPanel panel;
    panel.resize(1200, 800);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    selectController(panel);
    if (HasFatalFailure())
        return;
    QCheckBox* box = panel.resultView()->selectAllBox();
    ASSERT_NE(box, nullptr);
    QSignalSpy answered(panel.curveWindow(), &CurveWindowDB::sg_curveDataCreated);
    box->setChecked(true);
    while (answered.count() < 2)
        ASSERT_TRUE(answered.wait(20000));
    QDockWidget* dock = panel.form()->dWdgCurve;
    ASSERT_TRUE(dock->isVisible());
    const QColor colour = dock->palette().color(QPalette::Window);
    ASSERT_TRUE(colour == QColor(Qt::green) || colour == QColor(Qt::red)) << colour.name().toStdString();
    // The panel as the screen shows it: the title bar, right of its text.
    const QImage shot = panel.grab().toImage();
    const QPoint title = dock->mapTo(&panel, QPoint(dock->width() - 60, 6));
    EXPECT_EQ(shot.pixelColor(title), colour) << title.x() << "," << title.y();
}

// Tool rows without a stored curve, all ticked at once: nothing is counted, nothing stays ticked, the
// pane stays hidden (they share one empty curve key, whose earlier reads were dropped as stale and left counted).
TEST_F(CurveResultPanelWithoutCurves, ToolsWithoutCurvesCountNoCurve)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    ASSERT_GE(toolLines.size(), 2);
    QCheckBox* box = panel.resultView()->selectAllBox();
    ASSERT_NE(box, nullptr);
    box->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel.pendingCurveCount() == 0 && panel.curveWindow()->pendingCurveCount() == 0; }, 20000));
    QTest::qWait(100); // room for any reply still queued
    EXPECT_EQ(panel.displayedCurveCount(), 0);
    EXPECT_EQ(countText(panel), tr("DCT_MOT_NB_CURVES") + QStringLiteral(" 0"));
    EXPECT_FALSE(panel.form()->dWdgCurve->isVisibleTo(&panel));
    int tickedLines = 0;
    for (const QModelIndex& line : qAsConst(toolLines))
        tickedLines += ticked(line) ? 1 : 0;
    EXPECT_EQ(tickedLines, 0);
    EXPECT_EQ(panel.freeCurveIds().size(), 10);
}

// Ticking the curves column's header on a page from which no curve can be shown (tools stored without curves, or
// curves named but not stored): the user is told once that there is nothing to show, and the header box does not
// stay ticked. Where curves come, nothing is said.
TEST_F(CurveResultPanelWithoutCurves, TickingTheHeaderOverNoCurveSaysSo)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    QCheckBox* box = tickHeader(panel);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(toldAfterTheWalk(), QStringList{nothingToShow()});
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(m_asker.boxCount(), 1);
}

TEST_F(CurveResultPanelOnResults, TickingTheHeaderOverCurvesNotStoredSaysSoOnceTheyAreAnswered)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    // Where curves come, nothing is said.
    QCheckBox* box = tickHeader(panel);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.pendingCurveCount() == 0; }, 20000));
    QTest::qWait(200);
    EXPECT_EQ(m_asker.boxCount(), 0);
    box->setChecked(false);

    // The tools still name their curves, but none is stored any more.
    apptest::runSql(Datas::getInstance()->getDatabaseLocation(), {QStringLiteral("DELETE FROM CurvesResults_table")});
    box->setChecked(true);
    EXPECT_GT(panel.pendingCurveCount(), 0);
    EXPECT_TRUE(m_asker.informations.isEmpty()) << "not before the curves are answered";
    EXPECT_EQ(toldAfterTheWalk(), QStringList{nothingToShow()});
    EXPECT_EQ(panel.displayedCurveCount(), 0);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(CurveResultPanelNoCurves, WithAMaximumOfNoCurveEveryTickIsRefused)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(panel.freeCurveIds().isEmpty());
    click(panel, checkBoxOf(toolLines.at(0)));
    click(panel, checkBoxOf(toolLines.at(1)), true);
    EXPECT_EQ(m_asker.criticals.size(), 1) << "the box for the single selection only";
    EXPECT_EQ(panel.displayedCurveCount(), 0);
    EXPECT_TRUE(panel.curveWindow()->getCurveDataMap().isEmpty());
    EXPECT_FALSE(ticked(toolLines.at(0)));
}

TEST_F(CurveResultPanelOnResults, PlainClicksShowOneCurveAtATime)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    CurveWindowDB& window = *panel.curveWindow();
    QSignalSpy unselectAll(&panel, &CurveResultPanel::sg_unSelectAll);

    click(panel, toolLines.at(0));
    ASSERT_EQ(window.getCurveDataMap().size(), 1);
    CurveData* first = window.getCurveDataMap().first();
    EXPECT_EQ(panel.currentCurveData(), first);
    EXPECT_EQ(panel.lastSelectedCurveData(), first);
    EXPECT_EQ(panel.displayedCurveCount(), 1);
    EXPECT_EQ(panel.freeCurveIds(), (QList<int>{0, 1})) << "plain curves take no id";
    EXPECT_TRUE(unselectAll.isEmpty());

    // The next plain click replaces it.
    click(panel, toolLines.at(1));
    ASSERT_EQ(window.getCurveDataMap().size(), 1);
    EXPECT_NE(panel.currentCurveData(), nullptr);
    EXPECT_EQ(panel.currentCurveData(), window.getCurveDataMap().first());
    EXPECT_EQ(panel.displayedCurveCount(), 1);

    // A ticked curve stays beside it; a plain click on the ticked line only highlights its curve.
    click(panel, checkBoxOf(toolLines.at(2)));
    EXPECT_EQ(window.getCurveDataMap().size(), 1) << "the plain curve went with the tick";
    click(panel, toolLines.at(1));
    ASSERT_EQ(window.getCurveDataMap().size(), 2);
    EXPECT_EQ(panel.displayedCurveCount(), 2);
    CurveData* plain = panel.currentCurveData();
    click(panel, toolLines.at(2));
    EXPECT_EQ(window.getCurveDataMap().size(), 1) << "the plain curve gives way; the ticked one is only selected";
    EXPECT_EQ(panel.displayedCurveCount(), 1);
    EXPECT_EQ(panel.currentCurveData(), nullptr);
    EXPECT_NE(panel.lastSelectedCurveData(), plain);
    EXPECT_EQ(panel.lastSelectedCurveData(), window.getCurveDataMap().first());
    EXPECT_EQ(window.getSelectedCurveData(), panel.lastSelectedCurveData());

    // Step lines of a tool and result lines load nothing.
    const int count = panel.displayedCurveCount();
    if (!stepLines.isEmpty()) {
        click(panel, stepLines.first());
        EXPECT_EQ(panel.displayedCurveCount(), count);
    }
    click(panel, model->index(0, 0));
    EXPECT_EQ(panel.displayedCurveCount(), count);
    EXPECT_EQ(window.getCurveDataMap().size(), 1);
    EXPECT_TRUE(panel.form()->dWdgCurve->isVisibleTo(&panel));
}

TEST_F(CurveResultPanelOnResults, EveryResetForgetsTheCurrentAndTheLastCurve)
{
    const struct {
        const char* name;
        std::function<void(CurveResultPanel&)> reset;
    } resets[] = {
        {"new model",
         [](CurveResultPanel& p) {
             auto* shown = qobject_cast<ProfileResultTreeModel*>(p.resultView()->getModel());
             QMetaObject::invokeMethod(&p, "onSetModel", Q_ARG(ProfileResultTreeModel*, shown), Q_ARG(bool, true));
         }},
        {"view profile", [](CurveResultPanel& p) { p.onProfileView(QStringLiteral("Default"), sCustomViewProfile()); }},
        {"filter profile", [](CurveResultPanel& p) { p.loadFilterProfile(-1); }},
        {"filters reset", [](CurveResultPanel& p) { p.resetFilters(); }},
        {"clear selection", [](CurveResultPanel& p) { p.clearSelection(); }},
        {"clear", [](CurveResultPanel& p) { p.clear(); }},
        {"database change", [](CurveResultPanel& p) { QMetaObject::invokeMethod(&p, "onDataBaseChange"); }},
    };
    for (const auto& r : resets) {
        SCOPED_TRACE(r.name);
        CurveResultPanel panel;
        selectController(panel);
        if (HasFatalFailure())
            return;
        CurveWindowDB& window = *panel.curveWindow();
        click(panel, checkBoxOf(toolLines.at(1)));
        click(panel, toolLines.at(0));
        ASSERT_EQ(window.getCurveDataMap().size(), 2);
        ASSERT_NE(panel.currentCurveData(), nullptr);
        ASSERT_NE(panel.lastSelectedCurveData(), nullptr);

        r.reset(panel);
        EXPECT_EQ(panel.currentCurveData(), nullptr);
        EXPECT_EQ(panel.lastSelectedCurveData(), nullptr);
        EXPECT_EQ(window.getSelectedCurveData(), nullptr);
        EXPECT_TRUE(window.getCurveDataMap().isEmpty());
        EXPECT_EQ(panel.displayedCurveCount(), 0);
        EXPECT_EQ(panel.freeCurveIds(), (QList<int>{0, 1}));
        EXPECT_EQ(countText(panel), tr("DCT_MOT_NB_CURVES") + QStringLiteral(" 0"));
        EXPECT_FALSE(panel.form()->dWdgCurve->isVisibleTo(&panel));

        // The panel goes on from nothing: a plain click on the results selected again gives one curve.
        selectController(panel);
        if (HasFatalFailure())
            return;
        click(panel, toolLines.at(2));
        EXPECT_EQ(window.getCurveDataMap().size(), 1);
        EXPECT_EQ(panel.displayedCurveCount(), 1);
        EXPECT_EQ(panel.currentCurveData(), window.getCurveDataMap().value(window.getCurveDataMap().firstKey()));
    }
}

} // namespace curveresultpaneltest

namespace curveresultpaneltest {

TEST_F(CurveResultPanelOnResults, ByNameEntriesDockStateAndLanguage)
{
    CurveResultPanel panel;
    selectController(panel);
    if (HasFatalFailure())
        return;
    // The default-argument entry, invoked by name, runs the panel's own selection (a single selection).
    const ResultTreeData result = model->getResult(
        static_cast<const Identifier*>(toolLines.at(0).internalPointer())->iResultIndex);
    const ResultToolRow row = result.getRow(*static_cast<const Identifier*>(toolLines.at(0).internalPointer()),
                                            toolLines.at(0).row());
    QSignalSpy answered(panel.curveWindow(), &CurveWindowDB::sg_curveDataCreated);
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "onSelectFromProfile", Q_ARG(ResultToolRow, row),
                                          Q_ARG(QModelIndex, toolLines.at(0))));
    ASSERT_TRUE(answered.wait(20000));
    EXPECT_EQ(panel.displayedCurveCount(), 1);
    EXPECT_NE(panel.currentCurveData(), nullptr);

    // The undock action follows the dock's floating state, with its icon's tool tip.
    QAction* undock = panel.curveWindow()->undockAction();
    QMetaObject::invokeMethod(&panel, "onDockWidgetFloatingChanged", Q_ARG(bool, true));
    EXPECT_TRUE(undock->isChecked());
    EXPECT_EQ(undock->toolTip(), tr("DCT_MOT_DOCK"));
    QMetaObject::invokeMethod(&panel, "onDockWidgetFloatingChanged", Q_ARG(bool, false));
    EXPECT_FALSE(undock->isChecked());
    EXPECT_EQ(undock->toolTip(), tr("DCT_MOT_UNDOCK"));
    // Still connected to the window: the action floats the dock, and the dock's change comes back to it.
    undock->trigger();
    EXPECT_TRUE(panel.form()->dWdgCurve->isFloating());
    EXPECT_TRUE(undock->isChecked());
    undock->trigger();
    EXPECT_FALSE(panel.form()->dWdgCurve->isFloating());
    EXPECT_FALSE(undock->isChecked());

    // A language change sets the titles and the count label again.
    panel.setWindowTitle(QString());
    panel.curveWindow()->nbCurvesLabel()->clear();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(panel.windowTitle(), tr("MainWindow"));
    EXPECT_EQ(countText(panel), tr("DCT_MOT_NB_CURVES") + QStringLiteral(" 1"));
}

} // namespace curveresultpaneltest
