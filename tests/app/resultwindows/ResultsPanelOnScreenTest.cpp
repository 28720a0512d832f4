// The results panel filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): a page of a controller's results, a tool line selected,
// the details dock with the spindle and PSet panels and the curve thumbnail, English texts; the screenshot stays
// in the build tree's artifacts.
#include "ResultTreeViewFixture.h"

#include "DesktopSession.h"

#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultsPanel.h"
#include "resultwindows/ResultsPanelDetailsForm.h"
#include "resultwindows/ResultsPanelForm.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

namespace resultspaneltest {

namespace {

using resulttreeviewtest::MadeResults;

const char* const kShotsVariable = "KELVO_RESULTSPANEL_SHOTS";
const char* const kPanelShot = "results-panel.png";

class ResultsPanelOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ResultsPanelOnScreen on an X display of its own";
        MadeResults::SetUp();
    }
};

TEST_F(ResultsPanelOnScreenChild, APageOfResultsWithTheDetailsDock)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    ResultsPanel panel;
    panel.setWindowTitle(QStringLiteral("Results panel"));
    panel.move(20, 20);
    panel.resize(1240, 900);
    panel.show();
    ASSERT_TRUE(XvfbTest::exposed(&panel));

    sSelectionItem item;
    item.iType = 4;
    item.vPath = {QVariant(), QVariant(), QVariant(),
                  column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0)};
    panel.onResultsFrom(item);
    ResultTreeView* view = panel.profileView();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->getModel() != nullptr && view->getRowCount() > 0; }, 20000));
    auto* model = qobject_cast<ProfileResultTreeModel*>(view->getModel());
    ASSERT_NE(model, nullptr);

    // The second result open, its first tool line selected.
    const QModelIndex second = model->index(1, 0);
    panel.profileView()->getTreeView()->expand(second);
    QModelIndex tool;
    for (int c = 0; c < model->rowCount(second) && !tool.isValid(); ++c) {
        const QModelIndex child = model->index(c, 0, second);
        const auto* id = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(child.internalPointer());
        if (id && id->iLevel == 1)
            tool = child;
    }
    ASSERT_TRUE(tool.isValid());
    panel.profileView()->getTreeView()->selectionModel()->select(tool, QItemSelectionModel::ClearAndSelect
                                                                           | QItemSelectionModel::Rows);
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.pendingCurveReads() == 0; }, 20000));
    EXPECT_FALSE(panel.thumbnailCurves().isEmpty());
    EXPECT_FALSE(panel.detailsForm()->dckWdgSpindlesResults->isHidden());
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(ResultsPanelOnScreen, APageOfResultsWithTheDetailsDock)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    resulttreeviewtest::TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ResultsPanelOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kPanelShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace resultspaneltest
