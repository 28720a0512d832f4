// The progress window in the middle of a transfer (and while another program holds the results file) and the
// summary of a transfer with a failed controller, and the wait and progress windows of a docking-station transfer,
// on a real X display with a window manager and no compositor (this program runs itself again on an X server of its
// own with openbox); the screenshots stay in the build tree's artifacts.
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "RecordingAsker.h"

#include "discovery/InfoModel.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/LoaderWindowForm.h"
#include "discovery/LoadInfoDialogForm.h"
#include "discovery/MetaTransferManager.h"
#include "transfer/AnalyzerTransferManager.h"
#include "widgets/AppContext.h"
#include "widgets/LoadingWheel.h"
#include "QuestionBoxesOnDisplay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace loaderondisplaytest {

const char* const kShotsVariable = "KELVO_LOADER_SHOTS";
const char* const kLoaderShot = "transfer-loader-window.png";
const char* const kHeldShot = "transfer-loader-window-held.png";
const char* const kSummaryShot = "transfer-summary-rows.png";
const char* const kStationWaitShot = "docking-transfer-wait.png";
const char* const kStationProgressShot = "docking-transfer-progress.png";
const char* const kWideSummaryShot = "transfer-summary-wide.png";
const char* const kUnansweredSummaryShot = "transfer-summary-unanswered.png";

bool saveScreen(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    return shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

sLoadInfo unit(int controller, int tu, const QString& name, const QString& address, int results, int curves)
{
    sLoadInfo info;
    info.sControllerName = name;
    info.sAddress = address;
    info.iControllerId = controller;
    info.iTuId = tu;
    info.iControllerType = 0;
    info.iResultsStored = results;
    info.iCurvesHandled = curves;
    return info;
}

// Whether the label's room holds its whole text, laid out as the label lays it out.
bool shownWhole(const QLabel& label)
{
    const QRect room = label.contentsRect();
    const int flags = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The English texts and a recording asker while a child test runs.
class ChildScope {
public:
    ChildScope()
    {
#ifdef KELVO_APP_QM
        EXPECT_TRUE(itsEnglish.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&itsEnglish);
#endif
        AppContext::setUserAsker(&itsAsker);
    }
    ~ChildScope()
    {
        AppContext::setUserAsker(nullptr);
        QCoreApplication::removeTranslator(&itsEnglish);
    }
    ChildScope(const ChildScope&) = delete;
    ChildScope& operator=(const ChildScope&) = delete;

private:
    QTranslator itsEnglish;
    RecordingAsker itsAsker;
};

TEST(LoaderOnDisplayChild, ProgressWindowAndSummary)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by LoaderOnDisplay on an X display of its own";
    ChildScope scope;

    LoaderWindow* loader = LoaderWindow::getInstance();
    loader->setLoadType(0);
    loader->setDownloadFromNetWork();
    loader->setControllerNumber(3);
    loader->onShow();
    loader->setControllerProgress();
    loader->setConnectionInfo(QStringLiteral("10.0.0.5"));
    loader->displayController(QStringLiteral("Assembly 5"));
    loader->setCurrentController(0);
    loader->setTightUnitsNumber(4);
    loader->setTUProgress(false);
    loader->setTUProgress(false);
    loader->displayLoadInfo(QObject::tr("DCT_MOT_TIGHT_RESULTS"));
    loader->setResultsToLoad(2000);
    loader->setResultsLoaded(1250);
    loader->move(40, 40);
    ASSERT_TRUE(XvfbTest::exposed(loader));
    EXPECT_EQ(loader->form().lblControllerCount->text(), QStringLiteral("1/3"));
    EXPECT_TRUE(saveScreen(kLoaderShot));
    // Another program holds the results file: the wait says so whole, on as many lines as it needs.
    loader->setResultsFileHeld(true);
    QLabel* action = loader->form().lblAction;
    EXPECT_TRUE(QTest::qWaitFor([action] { return shownWhole(*action); }, 5000))
        << action->text().toStdString() << " in " << action->width() << " x " << action->height();
    EXPECT_TRUE(action->text().endsWith(QStringLiteral("until it is free..."))) << action->text().toStdString();
    EXPECT_TRUE(saveScreen(kHeldShot));
    loader->hide();

    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    summary->clearInfo();
    summary->addInfo(unit(5, 0, QStringLiteral("Assembly 5"), QStringLiteral("10.0.0.5"), 1200, 1200));
    summary->addInfo(unit(5, 1, QStringLiteral("Assembly 5"), QStringLiteral("10.0.0.5"), 800, 790));
    summary->addErrors({ContextError(2, -1, QStringLiteral("Press 7"), QStringLiteral("10.0.0.7"))},
                       {ContextError(16, 1, QStringLiteral("Assembly 5"), QStringLiteral("10.0.0.5"))});
    summary->showInfo();
    summary->move(40, 40);
    ASSERT_TRUE(XvfbTest::exposed(summary));
    EXPECT_EQ(summary->infoModel()->rowCount(), 3);
    EXPECT_TRUE(saveScreen(kSummaryShot));
    summary->hide();

    LoadInfoDialog::deleteInstance();
    LoaderWindow::deleteInstance();
}

// The share of pure black pixels of the screen inside the area, in percent.
int blackPercent(const QImage& shot, const QRect& area)
{
    const QRect inside = area.intersected(shot.rect());
    int black = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            black += (shot.pixel(x, y) & 0xffffff) == 0 ? 1 : 0;
    return inside.isEmpty() ? 100 : black * 100 / (inside.width() * inside.height());
}

// A docking-station transfer on a desktop without a compositor: the wait while the station connects, then the
// progress window with the battery warning. Both show their texts on their own background, not a black box.
TEST(LoaderOnDisplayChild, DockingStationWaitAndProgress)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by LoaderOnDisplay on an X display of its own";
    ChildScope scope;

    QWidget main;
    main.resize(1000, 640);
    main.move(0, 0);
    main.show();
    ASSERT_TRUE(XvfbTest::exposed(&main));
    // As the transfer opens it while the station connects.
    auto* wheel = new LoadingWheel(&main, false);
    wheel->setText(QCoreApplication::translate("MetaTransferManager", "DCT_MOT_CONNECTION"));
    wheel->show();
    ASSERT_TRUE(XvfbTest::exposed(wheel));
    EXPECT_TRUE(saveScreen(kStationWaitShot));
    const QImage waiting = QImage(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/')
                                  + QLatin1String(kStationWaitShot));
    const QRect message(wheel->messageLabel()->mapToGlobal(QPoint(0, 0)), wheel->messageLabel()->size());
    EXPECT_LT(blackPercent(waiting, message), 30) << "the wait is a black box";
    EXPECT_TRUE(XvfbTest::hasColours(waiting, 3, 1, message)) << "no message drawn";
    wheel->ondestroy();

    LoaderWindow* loader = LoaderWindow::getInstance();
    loader->setLoadType(0);
    loader->setControllerNumber(1);
    loader->onShow();
    loader->setDownloadFromBerth();
    loader->setConnectionInfo(QStringLiteral("/dev/pts/7"));
    loader->displayController(QStringLiteral("Battery tool - Standalone - 41A0021"));
    loader->setCurrentController(51);
    loader->displayLoadInfo(QObject::tr("DCT_MOT_TIGHT_RESULTS"));
    loader->setResultsToLoad(300);
    loader->setResultsLoaded(120);
    loader->move(40, 40);
    ASSERT_TRUE(XvfbTest::exposed(loader));
    const QLabel* battery = loader->form().lblBattery;
    EXPECT_TRUE(battery->isVisible());
    EXPECT_EQ(battery->text(), QStringLiteral("Do not remove the battery of the tool."));
    EXPECT_EQ(loader->form().lblTitleConnection->text(), QStringLiteral("Downloading..."));
    EXPECT_TRUE(saveScreen(kStationProgressShot));
    const QImage progress = QImage(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/')
                                   + QLatin1String(kStationProgressShot));
    for (const QLabel* label : std::initializer_list<const QLabel*>{battery, loader->form().lblTitleConnection}) {
        const QRect area(label->mapToGlobal(QPoint(0, 0)), label->size());
        EXPECT_LT(blackPercent(progress, area), 30) << label->objectName().toStdString();
        EXPECT_TRUE(XvfbTest::hasColours(progress, 3, 1, area)) << label->objectName().toStdString();
    }
    loader->hide();
    LoaderWindow::deleteInstance();
}

// A summary whose rows make it wider than it was made (long controller names and reasons) over the main window,
// which fills the screen: the summary stands over its middle, whole on the screen, as large as its rows made it.
TEST(LoaderOnDisplayChild, AWideSummaryStandsWholeOverTheMainWindow)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by LoaderOnDisplay on an X display of its own";
    ChildScope scope;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(room);
    main.show();
    ASSERT_TRUE(XvfbTest::exposed(&main));
    AppContext::setMainWindow(&main);

    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    summary->clearInfo();
    const QString name = QStringLiteral("Assembly line 4 - station 12 - fastening of the rear axle");
    for (int controller = 1; controller <= 6; ++controller)
        summary->addInfo(unit(controller, 0, name + QString::number(controller),
                              QStringLiteral("10.0.0.%1").arg(controller), 1200, 1190));
    summary->addErrors({ContextError(2, -1, name + QStringLiteral("7"), QStringLiteral("10.0.0.7"))}, {});
    const QSize made = summary->size();
    summary->showInfo();
    ASSERT_TRUE(XvfbTest::exposed(summary));
    // Judged where the window manager has put it, once it has done what the program asked.
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(XvfbTest::windowManagerCaughtUp(probe, summary));
    const QRect frame = probe.framedGeometryOnceFramed(summary->winId());
    EXPECT_GT(frame.width(), made.width()) << "the rows widened it";
    EXPECT_TRUE(room.contains(frame)) << "the summary at " << frame.x() << ", " << frame.y() << ", " << frame.width()
                                      << " x " << frame.height() << " on a screen of " << room.width() << " x "
                                      << room.height();
    const QPoint off = frame.center() - probe.framedGeometryOnceFramed(main.winId()).center();
    EXPECT_LE(off.manhattanLength(), 40) << "the summary's middle " << off.x() << ", " << off.y()
                                         << " away from the main window's";
    EXPECT_TRUE(saveScreen(kWideSummaryShot));
    summary->hide();
    AppContext::setMainWindow(nullptr);
    LoadInfoDialog::deleteInstance();
}

// The Ethernet manager of a run whose controllers never answer: it ends as soon as it starts.
class UnansweredRun : public AnalyzerTransferManager {
public:
    bool isReady() override { return true; }
    void start(bool) override
    {
        QTimer::singleShot(0, this, [this] { emit sg_retrieveFinished(); });
    }

protected:
    void createRetrievers() override {}
    void connectRetrievers() override {}
};

// A run that no controller answered ends with its wait dialog over the main window: the summary comes in its
// place with the keyboard, and Escape closes it as its OK button does.
TEST(LoaderOnDisplayChild, TheSummaryOfARunNoDeviceAnsweredHasTheKeyboard)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by LoaderOnDisplay on an X display of its own";
    ChildScope scope;
    QMainWindow main;
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    AppContext::setMainWindow(&main);
    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "OK");
        MetaTransferManager meta;
        meta.setEthernetManager(new UnansweredRun);
        meta.initConnections();
        QSignalSpy ended(&meta, &MetaTransferManager::sg_retrieveFinished);
        meta.start();
        ASSERT_NE(meta.loadingWheel(), nullptr);
        ASSERT_TRUE(ended.wait(20000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(summary, 10000));
        EXPECT_EQ(meta.loadingWheel(), nullptr);
        EXPECT_EQ(summary->currentPage(), 1) << "no record: the connection error page";
        // The keyboard's window as the window manager tells it (Qt hears it a little later than the summary's
        // activation).
        EXPECT_TRUE(QTest::qWaitFor([summary] { return QApplication::activeWindow() == summary; }, 5000));
        if (escape) {
            EXPECT_TRUE(saveScreen(kUnansweredSummaryShot));
        }
        QSignalSpy accepted(summary, &QDialog::accepted);
        QSignalSpy rejected(summary, &QDialog::rejected);
        // As the user's keyboard and pointer do it, through the display.
        XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
        QPushButton* ok = summary->form().pBtnOK;
        if (escape)
            EXPECT_TRUE(input.keys({QStringLiteral("Escape")}));
        else
            EXPECT_TRUE(input.click(ok->mapToGlobal(ok->rect().center())));
        EXPECT_TRUE(QTest::qWaitFor([summary] { return !summary->isVisible(); }, 5000)) << "the summary stays";
        EXPECT_EQ(accepted.count() + rejected.count(), 1);
        EXPECT_EQ(rejected.count(), escape ? 1 : 0);
        EXPECT_TRUE(QTest::qWaitFor([&main] { return main.isEnabled() && main.isActiveWindow(); }, 5000))
            << "the main window is not given back";
    }
    AppContext::setMainWindow(nullptr);
    LoadInfoDialog::deleteInstance();
    LoaderWindow::deleteInstance();
}

TEST(LoaderOnDisplay, TheSummaryOfARunNoDeviceAnsweredHasTheKeyboard)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("LoaderOnDisplayChild.TheSummaryOfARunNoDeviceAnsweredHasTheKeyboard"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kUnansweredSummaryShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.first().isNull());
}

TEST(LoaderOnDisplay, ProgressWindowAndSummary)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("LoaderOnDisplayChild.ProgressWindowAndSummary"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kLoaderShot), QLatin1String(kHeldShot), QLatin1String(kSummaryShot)}, 120000);
    ASSERT_EQ(shots.size(), 3);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

TEST(LoaderOnDisplay, AWideSummaryStandsWholeOverTheMainWindow)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("LoaderOnDisplayChild.AWideSummaryStandsWholeOverTheMainWindow"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kWideSummaryShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.first().isNull());
}

// The docking-station transfer's windows on openbox without a compositor.
TEST(LoaderOnDisplay, DockingStationWaitAndProgressShowTheirTexts)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("LoaderOnDisplayChild.DockingStationWaitAndProgress"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kStationWaitShot), QLatin1String(kStationProgressShot)},
        120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

} // namespace loaderondisplaytest
