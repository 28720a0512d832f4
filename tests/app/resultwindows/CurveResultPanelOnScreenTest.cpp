// The curve result panel filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): the controller's results in the tree, two curves ticked
// and one line clicked, overlaid in the curve dock, English texts; the screenshot stays in the build tree's
// artifacts.
#include "ResultTreeViewFixture.h"

#include "DesktopSession.h"

#include "charts/CurveWindowDB.h"
#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/CurveResultPanel.h"
#include "resultwindows/ResultTreeView.h"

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

class CurvePanelOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kCurvePanelShotsVariable))
            GTEST_SKIP() << "run by CurvePanelOnScreen on an X display of its own";
        MadeResults::SetUp();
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
    panel.setWindowTitle(QStringLiteral("Curve result panel"));
    panel.move(20, 20);
    panel.resize(1240, 940);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    sSelectionItem item;
    item.iType = 4;
    item.vPath = {QVariant(), QVariant(), QVariant(),
                  column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0)};
    panel.onResultsFrom(item);
    QTRY_VERIFY_WITH_TIMEOUT(panel.resultView()->getModel() && panel.resultView()->getRowCount() > 0, 20000);
    auto* model = qobject_cast<ProfileResultTreeModel*>(panel.resultView()->getModel());
    ASSERT_NE(model, nullptr);
    const int curveColumn = model->columnEnums().indexOf(PROFILE_COL_CURVES_SELECTION);
    ASSERT_GE(curveColumn, 0);
    // The first tool line of the first three results: two ticked, the third clicked.
    QList<QModelIndex> lines;
    for (int r = 0; r < model->rowCount() && lines.size() < 3; ++r) {
        const QModelIndex top = model->index(r, 0);
        panel.resultView()->getTreeView()->expand(top);
        if (model->rowCount(top) > 0)
            lines << model->index(0, 0, top);
    }
    ASSERT_EQ(lines.size(), 3);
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
    QTest::qWait(600);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kCurvePanelShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(CurvePanelOnScreen, CurvesOfTheSelectedResults)
{
    if (!qEnvironmentVariableIsEmpty(kCurvePanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurvePanelOnScreenChild.*"), kCurvePanelShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kPanelShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace curveresultpaneltest
