// A tightening window on a real X display with a window manager (this program runs itself again on an X server
// of its own with openbox): the controllers tree of a made database with its controller selected, the tool box,
// the results dock showing the first page of the controller's results, and the status bar with the version, in
// the analyzer's English texts; the screenshot stays in the build tree's artifacts.
#include "DesktopSession.h"
#include "ResultsWindowFixture.h"

#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/ResultTighteningWindow.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace resultswindowonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_RESULTS_WINDOW_SHOTS";
const char* const kShot = "tightening-window.png";

class TighteningWindowOnScreenChild : public resultswindowtest::WindowFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by TighteningWindowOnScreen on an X display of its own";
        WindowFixture::SetUp();
    }
};

TEST_F(TighteningWindowOnScreenChild, MadeDatabaseInTheWindow)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.7.3"));
    std::unique_ptr<ResultTighteningWindow> w = built(std::make_unique<ResultTighteningWindow>(0, nullptr, nullptr),
                                                      false);
    ControllersTree* tree = w->getControllersTree();
    ASSERT_NE(tree, nullptr);
    tree->onRetranslate();
    w->move(30, 20);
    w->resize(1100, 700);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QModelIndex controller = tree->index(0, 0);
    for (int level = 0; level < 3; ++level)
        controller = tree->index(0, 0, controller);
    ASSERT_TRUE(controller.isValid());
    RightClickTreeView* view = w->getControllerTreePanel()->view();
    view->expandAll();
    view->selectionModel()->setCurrentIndex(controller, QItemSelectionModel::ClearAndSelect);
    // The page arrives from the panel's worker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->isCSVExportPossible(); }, 20000));
    QTest::qWait(300);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable(kShotsVariable)
                                                                     + QLatin1Char('/') + QLatin1String(kShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(TighteningWindowOnScreen, MadeDatabaseInTheWindow)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("TighteningWindowOnScreenChild.*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace resultswindowonscreentest
