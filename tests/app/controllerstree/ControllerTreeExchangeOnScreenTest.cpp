// The end of a controller export from the controllers tree panel on a real X display with a window manager (this
// program runs itself again on an X server of its own with openbox): an export that failed and whose box the user
// closed before the job told its end is told as the failure, in a box over the panel with the keyboard, the job's
// box gone, its reason (a long folder name that looks like markup) shown whole as written, the box on the screen;
// Escape closes it and the keyboard goes back to the panel. The screenshot stays in the build tree's artifacts.
#include "DisplayInput.h"
#include "FakeTreePanelDialogs.h"
#include "OnScreenSupport.h"

#include "controllerstree/ControllerTreePanel.h"
#include "maintenance/OptnDbImportExport.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/UserAsker.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace controllerstreetest {
namespace exchangeonscreen {

namespace {

const char* const kExchangeShotsVariable = "KELVO_TREE_EXCHANGE_SHOTS";
const char* const kFailedShot = "controllers-tree-export-failed.png";

// The desktop's boxes, the file to export into answered without its dialog.
class ChosenFileAsker : public UserAsker {
public:
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return chosen; }
    QString chosen;
};

class ExchangeOnScreenChild : public MadeDatabaseOnScreen {
protected:
    ExchangeOnScreenChild() : MadeDatabaseOnScreen(kExchangeShotsVariable, "ExchangeOnScreen") {}
    void TearDown() override
    {
        OptnDbImportExport::setEndHook(nullptr);
        AppContext::setUserAsker(nullptr);
        AppContext::setMainWindow(nullptr);
        m_panel.reset();
        MadeDatabaseOnScreen::TearDown();
    }

    apptest::FakeTreePanelDialogs m_dialogs;
    std::unique_ptr<ControllerTreePanel> m_panel;
};

TEST_F(ExchangeOnScreenChild, AFailedExportClosedBeforeItsEndIsToldAsTheFailureOverThePanel)
{
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    m_panel = std::make_unique<ControllerTreePanel>();
    ControllerTreePanel& panel = *m_panel;
    panel.setDialogs(&m_dialogs);
    QSignalSpy built(&panel, &ControllerTreePanel::stopLoadingWheel);
    panel.loadModel();
    ASSERT_TRUE(built.wait(20000));
    panel.setWindowTitle(QStringLiteral("Controllers tree"));
    panel.setGeometry(60, 40, 640, 520);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    AppContext::setMainWindow(&panel);
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.activeWindow() == panel.winId(); }, 5000));
    FilteredTreeItem* controller = itemAt(*panel.getControllersTree(), {0, 0, 0, 0});
    ASSERT_NE(controller, nullptr);
    panel.onTreeItemSelect(panel.getControllersTree()->findIndex(ControllersTree::getSelectionItem(controller)));

    ChosenFileAsker asker;
    // A long folder name that looks like markup: the reason names it whole, as written.
    const QString folder = QStringLiteral("missing <b>not bold</b> ") + QString(120, QLatin1Char('x'));
    asker.chosen = m_folder.file(folder + QStringLiteral("/c.actrl"));
    AppContext::setUserAsker(&asker);
    // The job is held once it has failed, before it tells its end.
    QSemaphore ended;
    QSemaphore goOn;
    OptnDbImportExport::setEndHook([&] {
        ended.release();
        goOn.acquire();
    });
    const auto wheels = [&panel] { return panel.findChildren<ControllersDbLoadingWheelImportExport*>(); };
    panel.onExportCurrentController();
    ASSERT_EQ(wheels().size(), 1);
    QPointer<ControllersDbLoadingWheelImportExport> wheel = wheels().first();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.tryAcquire(); }, 30000)) << "the job never ended";
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.activeWindow() == wheel->winId(); }, 5000))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    // Escape on the job's box asks the job to stop: it has failed already.
    EXPECT_TRUE(input.keys({QStringLiteral("Escape")}));
    QSignalSpy closed(wheel.data(), &ControllersDbLoadingWheelImportExport::sg_closeRequest);
    EXPECT_TRUE(closed.wait(5000)) << "Escape asked no stop";
    goOn.release();

    // The box is looked at from within its own loop: it holds the program until it is answered.
    bool looked = false;
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (looked || !box || !box->isVisible() || probe.activeWindow() != box->winId())
            return;
        looked = true;
        look.stop();
        EXPECT_EQ(box->windowTitle(), QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_SYSTEM_EXPORT"));
        // The cause the log holds follows on a line of its own.
        EXPECT_TRUE(box->text().startsWith(
            QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_SYSTEM_EXPORT_ERROR") + QLatin1Char('\n')))
            << box->text().toStdString();
        QString shown = box->text();
        shown.remove(QChar(0x200B));
        EXPECT_TRUE(shown.contains(asker.chosen)) << shown.toStdString();
        EXPECT_TRUE(box->textFormat() == Qt::PlainText || !Qt::mightBeRichText(box->text()))
            << "the reason is taken as markup";
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry())) << "the box leaves the screen";
        EXPECT_EQ(box->parentWidget(), &panel);
        // The job's box has gone before the failure is told.
        EXPECT_TRUE(wheel.isNull()) << "the box stands beside the job's box";
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
                  stacking.indexOf(static_cast<uint32_t>(panel.winId())))
            << "the box is under the panel";
        // Where the window manager has framed both (Qt's own frame geometry of the window may still be the 1 px
        // frame it read while the manager was taking the window in).
        EXPECT_TRUE(
            probe.framedGeometryOnceFramed(panel.winId()).intersects(probe.framedGeometryOnceFramed(box->winId())))
            << "the box stands off its window";
        EXPECT_EQ(probe.activeWindow(), box->winId())
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        EXPECT_TRUE(
            XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
                .drawnScreenshot()
                .save(qEnvironmentVariable(kExchangeShotsVariable) + QLatin1Char('/') + QLatin1String(kFailedShot)));
        EXPECT_TRUE(input.keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 5000)) << "Escape left the box open";
        if (box && box->isVisible())
            box->accept();
    });
    look.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return looked && wheels().isEmpty(); }, 30000)) << "no box told the end";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return probe.activeWindow() == panel.winId() && QApplication::activeWindow() == &panel; }, 5000))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    EXPECT_FALSE(QFileInfo::exists(asker.chosen));
}

TEST(ExchangeOnScreen, AFailedExportClosedBeforeItsEndIsToldAsTheFailureOverThePanel)
{
    if (const char* missing = XvfbTest::missingForTyping(kExchangeShotsVariable))
        GTEST_SKIP() << missing;
    expectOneChildShot(
        QStringLiteral("ExchangeOnScreenChild.AFailedExportClosedBeforeItsEndIsToldAsTheFailureOverThePanel"),
        kExchangeShotsVariable, kFailedShot);
}

} // namespace

} // namespace exchangeonscreen
} // namespace controllerstreetest
