// The database curve window in the dock widget of a main window on a real X display with a window manager (this
// program runs itself again on an X server of its own with openbox): a stored curve shown docked, the undock
// action floating the dock so that its frame fills the screen's available area, and the same action docking
// it again; one screenshot each in the build tree's artifacts. And the note shown while a read waits
// for a file another program holds, above the curves, and the note that tells such a read failed.
#include "StoredCurvesFixture.h"

#include "charts/CurveWindowDB.h"
#include "serialization/factory/SerializerFactory.h"
#include "widgets/LoadingWheel.h"

#include "DesktopSession.h"
#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace curvewindowdbondisplaytest {

const char* const kShotsVariable = "KELVO_CURVE_WINDOW_DB_SHOTS";
const char* const kDocked = "curve-window-db-docked.png";
const char* const kUndocked = "curve-window-db-undocked.png";
const char* const kRedocked = "curve-window-db-redocked.png";
const char* const kHeld = "curve-window-db-held-file.png";
const char* const kHeldFailed = "curve-window-db-held-file-failed.png";

void saveShot(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name)));
}

// The label whole on the screen, inside the window, its text uncut.
void expectWholeInside(QLabel* note, QWidget* window)
{
    const QRect placed(note->mapTo(window, QPoint(0, 0)), note->size());
    EXPECT_TRUE(window->rect().contains(placed)) << placed.x() << " " << placed.width();
    EXPECT_EQ(note->visibleRegion().boundingRect(), note->rect());
    EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text()));
}

class CurveWindowDBOnDisplayChild : public StoredCurvesFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by CurveWindowDBOnDisplay on an X display of its own";
        StoredCurvesFixture::SetUp();
        SerializerFactory::ensureInstance();
    }
    void TearDown() override
    {
        m_host.reset();
        QCoreApplication::removeTranslator(&m_english);
        StoredCurvesFixture::TearDown();
    }

    // The window in the dock widget of a main window, shown.
    CurveWindowDB* dockedWindow(QMainWindow& host)
    {
        host.setWindowTitle(QStringLiteral("Results"));
        auto* dock = new QDockWidget(&host);
        auto* window = new CurveWindowDB(dock);
        // A main window inside a dock widget is a plain child of it.
        window->setWindowFlags(Qt::Widget);
        dock->setWidget(window);
        host.setCentralWidget(new QWidget(&host));
        host.addDockWidget(Qt::RightDockWidgetArea, dock);
        host.setGeometry(40, 60, 1100, 700);
        host.show();
        EXPECT_TRUE(XvfbTest::exposed(&host));
        return window;
    }
    // The docked window of a main window of the fixture's, with the user's texts in English and the first curve
    // shown; null when the curve did not come.
    CurveWindowDB* windowWithFirstCurve()
    {
#ifdef KELVO_APP_QM
        EXPECT_TRUE(m_english.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&m_english);
#endif
        m_host = std::make_unique<QMainWindow>();
        CurveWindowDB* window = dockedWindow(*m_host);
        QSignalSpy created(window, &CurveWindowDB::sg_curveDataCreated);
        const chartstest::StoredCurve& first = m_curves.first();
        if (!window->createCurveData(first.first, first.second, first.result, 1, -1) || !created.wait(10000))
            return nullptr;
        return window;
    }

    QTranslator m_english;
    std::unique_ptr<QMainWindow> m_host;
};

TEST_F(CurveWindowDBOnDisplayChild, UndocksToFillTheScreenAndDocksAgain)
{
    QMainWindow host;
    CurveWindowDB* window = dockedWindow(host);
    auto* dock = qobject_cast<QDockWidget*>(window->parentWidget());
    ASSERT_NE(dock, nullptr);
    QSignalSpy created(window, &CurveWindowDB::sg_curveDataCreated);
    const chartstest::StoredCurve& curve = m_curves.first();
    ASSERT_TRUE(window->createCurveData(curve.first, curve.second, curve.result, 1, -1));
    ASSERT_TRUE(created.wait(10000));
    saveShot(kDocked);

    QAction* undock = window->findChild<QAction*>(QCoreApplication::translate("CurveWindow", "DCT_MOT_UNDOCK"));
    ASSERT_NE(undock, nullptr);
    const QIcon dockedIcon = undock->icon();
    undock->trigger();
    ASSERT_TRUE(undock->isChecked());
    EXPECT_TRUE(dock->isFloating());
    // Its frame fills the available area (the window manager places it there, frame included).
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    QRect frame;
    const bool placed = QTest::qWaitFor(
        [&] {
            frame = probe.framedGeometry(dock->winId());
            return qAbs(frame.width() - available.width()) <= 2 && qAbs(frame.height() - available.height()) <= 2;
        },
        XvfbTest::kWaitMs);
    EXPECT_TRUE(placed) << frame.width() << " " << available.width() << " " << frame.height() << " "
                        << available.height();
    EXPECT_LE(qAbs(frame.left() - available.left()), 2);
    EXPECT_LE(qAbs(frame.top() - available.top()), 2);
    // The exit icon, drawn.
    EXPECT_NE(undock->icon().cacheKey(), dockedIcon.cacheKey());
    EXPECT_FALSE(undock->icon().pixmap(24, 24).isNull());
    saveShot(kUndocked);

    undock->trigger();
    EXPECT_FALSE(undock->isChecked());
    EXPECT_FALSE(dock->isFloating());
    EXPECT_FALSE(undock->icon().pixmap(24, 24).isNull());
    // Back in its window at once; the screenshot waits for the drawn screen.
    EXPECT_EQ(dock->window(), &host);
    saveShot(kRedocked);
}

// A second curve asked for while another program holds the results file: the note shows whole on the tool line
// above the first curve; let go, the second curve comes and the note goes.
TEST_F(CurveWindowDBOnDisplayChild, TellsAReadWaitingForAHeldFileAboveTheCurves)
{
    CurveWindowDB* window = windowWithFirstCurve();
    ASSERT_NE(window, nullptr);
    QSignalSpy created(window, &CurveWindowDB::sg_curveDataCreated);
    QLabel* note = window->heldFileLabel();
    EXPECT_FALSE(note->isVisible());

    apptest::BusyTimeoutScope timeout(600000);
    shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
    ASSERT_TRUE(lock.held()) << lock.said();
    const chartstest::StoredCurve& second = m_curves.at(1);
    ASSERT_TRUE(window->createCurveData(second.first, second.second, second.result, 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([note] { return note->isVisible(); }, 20000));
    EXPECT_EQ(note->text(), LoadingWheel::heldFileText());
    expectWholeInside(note, window);
    saveShot(kHeld);
    ASSERT_TRUE(lock.release());
    ASSERT_TRUE(created.wait(20000));
    EXPECT_TRUE(created.last().at(1).toBool());
    EXPECT_FALSE(note->isVisible());
}

// A second curve asked for while another program holds the results file past the busy time-out: the read fails and
// the note that says so shows whole on the tool line above the first curve, which stays.
TEST_F(CurveWindowDBOnDisplayChild, TellsAReadThatFailedOnAHeldFileAboveTheCurves)
{
    CurveWindowDB* window = windowWithFirstCurve();
    ASSERT_NE(window, nullptr);
    QSignalSpy created(window, &CurveWindowDB::sg_curveDataCreated);
    QLabel* note = window->heldFileLabel();

    // The wait is told after a quarter of a second, well before this time-out.
    apptest::BusyTimeoutScope timeout(2000);
    shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
    ASSERT_TRUE(lock.held()) << lock.said();
    const chartstest::StoredCurve& second = m_curves.at(1);
    ASSERT_TRUE(window->createCurveData(second.first, second.second, second.result, 1, 1));
    ASSERT_TRUE(created.wait(60000));
    EXPECT_FALSE(created.last().at(1).toBool());
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QCoreApplication::translate("CurveWindowDB", "DCT_MOT_CURVE_NOT_READ_DATABASE_LOCKED"));
    expectWholeInside(note, window);
    EXPECT_EQ(window->getCurveDataMap().size(), 1);
    saveShot(kHeldFailed);
    ASSERT_TRUE(lock.release());
}

TEST(CurveWindowDBOnDisplay, UndocksToFillTheScreenAndDocksAgain)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names = {QLatin1String(kDocked), QLatin1String(kUndocked), QLatin1String(kRedocked)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurveWindowDBOnDisplayChild.Undocks*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR), names,
                                                       120000);
    ASSERT_EQ(shots.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
}

TEST(CurveWindowDBOnDisplay, TellsAReadWaitingForAHeldFileAboveTheCurves)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names = {QLatin1String(kHeld)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurveWindowDBOnDisplayChild.TellsAReadWaiting*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR), names,
                                                       120000);
    ASSERT_EQ(shots.size(), names.size());
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(CurveWindowDBOnDisplay, TellsAReadThatFailedOnAHeldFileAboveTheCurves)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names = {QLatin1String(kHeldFailed)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurveWindowDBOnDisplayChild.TellsAReadThat*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR), names,
                                                       120000);
    ASSERT_EQ(shots.size(), names.size());
    EXPECT_FALSE(shots.at(0).isNull());
}

} // namespace curvewindowdbondisplaytest
