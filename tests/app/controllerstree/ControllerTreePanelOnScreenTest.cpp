// The controllers tree panel on a made results database on a real X display with a window manager (this program
// runs itself again on an X server of its own with openbox): English texts, the tool bar's icons, the filter
// band, a selected controller opened down to its folders, and its context menu; the screenshot stays in the build
// tree's artifacts.
#include "ControllerTreePanelFixture.h"
#include "OnScreenSupport.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace controllerstreetest {

namespace {

const char* const kPanelShotsVariable = "KELVO_CONTROLLERSTREE_PANEL_SHOTS";
const char* const kPanelShot = "controllers-tree-panel.png";

class PanelOnScreenChild : public PanelFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kPanelShotsVariable))
            GTEST_SKIP() << "run by PanelOnScreen on an X display of its own";
        PanelFixture::SetUp();
    }
};

TEST_F(PanelOnScreenChild, MadeDatabaseInThePanel)
{
    QTranslator english;
    installEnglishTexts(english);
    ControllerTreePanel* panel = loadedPanel();
    panel->getControllersTree()->onRetranslate();
    panel->setWindowTitle(QStringLiteral("Controllers"));
    panel->move(40, 30);
    panel->resize(420, 640);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    const QModelIndex controller = firstOfKind(panel, ItemController);
    ASSERT_TRUE(controller.isValid());
    select(panel, controller);
    EXPECT_TRUE(panel->view()->isExpanded(controller));
    const QRect row = panel->view()->visualRect(controller);
    panel->onControllerMenu(controller, panel->view()->viewport()->mapToGlobal(row.center() + QPoint(60, 0)));
    EXPECT_TRUE(panel->controllerMenu()->isVisible());
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kPanelShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
    panel->controllerMenu()->hide();
    QCoreApplication::removeTranslator(&english);
}

TEST(PanelOnScreen, MadeDatabaseInThePanel)
{
    if (!qEnvironmentVariableIsEmpty(kPanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    expectOneChildShot(QStringLiteral("PanelOnScreenChild.*"), kPanelShotsVariable, kPanelShot);
}

} // namespace

} // namespace controllerstreetest
