// The curve result panel filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): the controller's results in the tree, two curves ticked
// and one line clicked, overlaid in the curve dock, English texts; the screenshot stays in the build tree's
// artifacts.
#include "ResultTreeViewFixture.h"

#include "DesktopSession.h"

#include "charts/CurveMarkerIds.h"
#include "charts/CurveWindowDB.h"
#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/CurveResultPanel.h"
#include "resultwindows/CurveResultPanelForm.h"
#include "resultwindows/CurveResultPanelRules.h"
#include "resultwindows/ResultTreeView.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace curveresultpaneltest {

using resulttreeviewtest::MadeResults;
using resulttreeviewtest::TreeViewApplication;

namespace {

const char* const kCurvePanelShotsVariable = "KELVO_CURVEPANEL_SHOTS";
const char* const kPanelShot = "curve-result-panel.png";
const char* const kLargePanelShot = "curve-result-panel-1600x1000-markers.png";

class CurvePanelOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kCurvePanelShotsVariable))
            GTEST_SKIP() << "run by CurvePanelOnScreen on an X display of its own";
        MadeResults::SetUp();
    }

    // The panel shown at geometry with the controller's results, and the first tool line of the first three results
    // (expanded) with the curve-selection column; false (with a failure) when they are not there.
    bool showResults(CurveResultPanel& panel, const QRect& geometry, QList<QModelIndex>& lines, int& curveColumn)
    {
        panel.setWindowTitle(QStringLiteral("Curve result panel"));
        panel.move(geometry.topLeft());
        panel.resize(geometry.size());
        panel.show();
        if (!XvfbTest::exposed(&panel)) {
            ADD_FAILURE() << "the panel is not shown";
            return false;
        }
        sSelectionItem item;
        item.iType = 4;
        item.vPath = {QVariant(), QVariant(), QVariant(),
                      column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0)};
        panel.onResultsFrom(item);
        if (!QTest::qWaitFor([&] { return panel.resultView()->getModel() && panel.resultView()->getRowCount() > 0; },
                             20000)) {
            ADD_FAILURE() << "no result in the tree";
            return false;
        }
        auto* model = qobject_cast<ProfileResultTreeModel*>(panel.resultView()->getModel());
        curveColumn = model ? model->columnEnums().indexOf(PROFILE_COL_CURVES_SELECTION) : -1;
        lines.clear();
        for (int r = 0; model && r < model->rowCount() && lines.size() < 3; ++r) {
            const QModelIndex top = model->index(r, 0);
            panel.resultView()->getTreeView()->expand(top);
            if (model->rowCount(top) > 0)
                lines << model->index(0, 0, top);
        }
        EXPECT_GE(curveColumn, 0);
        EXPECT_EQ(lines.size(), 3);
        return curveColumn >= 0 && lines.size() == 3;
    }
};

TEST_F(CurvePanelOnScreenChild, CurvesOfTheSelectedResults)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    CurveResultPanel panel;
    QList<QModelIndex> lines;
    int curveColumn = -1;
    // The first tool line of the first three results: two ticked, the third clicked.
    if (!showResults(panel, QRect(20, 20, 1240, 940), lines, curveColumn))
        return;
    const QModelIndex clicks[] = {lines.at(0).sibling(lines.at(0).row(), curveColumn),
                                  lines.at(1).sibling(lines.at(1).row(), curveColumn), lines.at(2)};
    for (const QModelIndex& index : clicks) {
        QSignalSpy answered(panel.curveWindow(), &CurveWindowDB::sg_curveDataCreated);
        panel.resultView()->rowSelected(index, false);
        ASSERT_TRUE(answered.count() > 0 || answered.wait(20000));
    }
    EXPECT_EQ(panel.curveWindow()->getCurveDataMap().size(), 3);
    EXPECT_EQ(panel.displayedCurveCount(), 3);
#ifdef KELVO_APP_QM
    EXPECT_EQ(panel.curveWindow()->nbCurvesLabel()->text(), QStringLiteral("Number of curves: 3"));
#endif
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(
        shot.save(qEnvironmentVariable(kCurvePanelShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
    QCoreApplication::removeTranslator(&english);
}

// At 1600 x 1000 with every marker shown on the curves of three results: the pane under the table keeps its least
// height, and the screenshot shows the markers' labels apart from each other.
TEST_F(CurvePanelOnScreenChild, LargePanelWithMarkers)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    CurveResultPanel panel;
    QList<QModelIndex> lines;
    int curveColumn = -1;
    if (!showResults(panel, QRect(0, 0, 1600, 1000), lines, curveColumn))
        return;
    for (const QModelIndex& line : lines) {
        QSignalSpy answered(panel.curveWindow(), &CurveWindowDB::sg_curveDataCreated);
        panel.resultView()->rowSelected(line.sibling(line.row(), curveColumn), false);
        ASSERT_TRUE(answered.count() > 0 || answered.wait(20000));
    }
    for (int category = 0; category < CurveMarkerIds::kCtrlCategoryCount; ++category)
        panel.curveWindow()->onCtrlMarkerStateChanged(category, Qt::Checked);
    for (int category = 0; category < CurveMarkerIds::kMntrCategoryCount; ++category)
        panel.curveWindow()->onMntrMarkerStateChanged(category, Qt::Checked);
    // The panes judged once the panel is laid out and drawn with every marker.
    const QImage shot = XvfbTest::drawnScreen(&panel);
    ASSERT_FALSE(shot.isNull());
    QDockWidget* dock = panel.form()->dWdgCurve;
    ASSERT_TRUE(dock->isVisible());
    EXPECT_GE(dock->height(), CurveResultPanelRules::kCurvePaneLeastHeight);
    EXPECT_GE(dock->height(), CurveResultPanelRules::curvePaneHeight(panel.height()) - 10) << panel.height();
    EXPECT_TRUE(
        shot.save(qEnvironmentVariable(kCurvePanelShotsVariable) + QLatin1Char('/') + QLatin1String(kLargePanelShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(CurvePanelOnScreen, CurvesOfTheSelectedResults)
{
    if (!qEnvironmentVariableIsEmpty(kCurvePanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("CurvePanelOnScreenChild.CurvesOfTheSelectedResults"), kCurvePanelShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kPanelShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

TEST(CurvePanelOnScreen, LargePanelWithMarkers)
{
    if (!qEnvironmentVariableIsEmpty(kCurvePanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurvePanelOnScreenChild.LargePanelWithMarkers"),
                                                       kCurvePanelShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kLargePanelShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace curveresultpaneltest
