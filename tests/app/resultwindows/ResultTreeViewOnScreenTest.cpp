// The result tree view filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): a page of results under the filter row, a tool line
// selected, English texts; the screenshot stays in the build tree's artifacts.
#include "ResultTreeViewFixture.h"

#include "DesktopSession.h"

#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/ResultTreeView.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace resulttreeviewtest {

namespace {

const char* const kShotsVariable = "KELVO_RESULTTREEVIEW_SHOTS";
const char* const kViewShot = "result-tree-view.png";

class TreeViewOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by TreeViewOnScreen on an X display of its own";
        MadeResults::SetUp();
    }
};

TEST_F(TreeViewOnScreenChild, APageOfResults)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    ProfileResultTreeModel* model = builtModel(8);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    view.setWindowTitle(QStringLiteral("Result tree view"));
    view.move(30, 30);
    view.resize(1200, 620);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy updated(model, &ProfileResultTreeModel::updated);
    view.setModel(model);
    ASSERT_TRUE(updated.count() > 0 || updated.wait(20000));
    ASSERT_EQ(view.getRowCount(), 8);
    // The second result open, its first tool line selected.
    const QModelIndex second = model->index(1, 0);
    view.getTreeView()->expand(second);
    view.getTreeView()->selectionModel()->select(model->index(0, 0, second),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::qWait(500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kViewShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(TreeViewOnScreen, APageOfResults)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    // The desktop's processes are followed through the event loop of an application object.
    TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("TreeViewOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kViewShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace resulttreeviewtest
