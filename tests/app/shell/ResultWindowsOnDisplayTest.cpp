// The analyzer program on a real X display with a window manager, on a data folder whose results database is a
// made one (two controllers, tool rows, curves and an assembly process) and whose settings hold a filter profile,
// driven with the pointer and the keyboard as a user drives it. Each step's screenshot goes to the build tree's
// artifacts.
#include "ShellTestSupport.h"

#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "ResultsDatabaseMaker.h"

#include "database/Datas.h"
#include "settings/Settings.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForm.h"

#include <QDir>
#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <iostream>
#include <memory>

namespace {

class ResultWindowsOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbTest::DesktopSession::serverInstalled())
            GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
        if (!XvfbTest::DisplayInput::installed())
            GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(work());
        QDir().mkpath(data() + QStringLiteral("/DataBases"));
        makeResults();
        makeSettings();

        QProcessEnvironment environment = XvfbTest::privateEnvironment(m_dir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/share"));
        environment.remove(QStringLiteral("KELVO_DATA_DIR"));
        QString error;
        ASSERT_TRUE(m_desktop.start(environment, error)) << error.toStdString();
        m_environment = m_desktop.environment();
        m_probe = &m_desktop.probe();
        m_input = std::make_unique<XvfbTest::DisplayInput>(m_environment);
        QDir().mkpath(artifacts());
    }
    void TearDown() override
    {
        XvfbTest::endProcess(m_analyzer);
        m_input.reset();
        m_probe = nullptr;
        m_desktop.stop();
    }

    QString data() const { return m_dir.path() + QStringLiteral("/share/Kelvo"); }
    QString work() const { return m_dir.path() + QStringLiteral("/work"); }
    QString results() const { return data() + QStringLiteral("/DataBases/datas.db"); }
    QString settings() const { return data() + QStringLiteral("/DataBases/settings.db"); }
    static QString artifacts() { return QStringLiteral(KELVO_ARTIFACTS_DIR); }

    // Two controllers of two units, two tools a unit, 12 results a unit with their curves; the first four results
    // of the first controller make one assembly process.
    void makeResults()
    {
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 2;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 12);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(results(), 49, sizes, error)) << error.toStdString();
        // The controllers' places in the plant, which the controllers tree shows them under.
        sql(results(), shelltest::placesOfMadeControllers());
        sql(results(),
            {QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, "
                            "ap_num, ap_cUniqueIdentifier, ap_name, ap_date, ap_status) SELECT '4901', '4902', "
                            "7, MIN(ctrl_uniqueIdentifier), 'Door left', '2026-03-02T10:00:00.000Z', 1 FROM "
                            "Controllers_table"),
             QStringLiteral("UPDATE Result_table SET res_apGUIDFirstPart='4901', res_apGUIDSecondPart='4902', "
                            "res_apNum=7 WHERE rowid IN (SELECT rowid FROM Result_table ORDER BY rowid LIMIT 4)")});
    }
    // The settings database as the program makes it, with one filter profile: NOK results only.
    void makeSettings()
    {
        ASSERT_TRUE(QFile::copy(Settings::templatePath(), settings())) << Settings::templatePath().toStdString();
        QFile(settings()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        sql(settings(), {QStringLiteral("INSERT INTO FilterProfile_table (FilterProfile_name) VALUES ('NOK only')"),
                         QStringLiteral("INSERT INTO Filter_table VALUES((SELECT MAX(FilterProfile_id) FROM "
                                        "FilterProfile_table), 5, 0, 0, '-1', '')")});
    }
    static void sql(const QString& path, const QStringList& statements)
    {
        const QString name = QStringLiteral("whole-display-") + path;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open()) << path.toStdString();
            QSqlQuery query(db);
            for (const QString& statement : statements)
                ASSERT_TRUE(query.exec(statement))
                    << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Saves the screen as the artifact of a step.
    QImage shoot(const char* name)
    {
        const QImage shot = m_probe->screenshot();
        EXPECT_TRUE(shot.save(artifacts() + QStringLiteral("/whole-") + QLatin1String(name) + QStringLiteral(".png")))
            << name;
        return shot;
    }

    QTemporaryDir m_dir;
    XvfbTest::DesktopSession m_desktop;
    QProcess m_analyzer;
    QProcessEnvironment m_environment;
    XvfbTest::DisplayProbe* m_probe = nullptr;
    std::unique_ptr<XvfbTest::DisplayInput> m_input;
};

// How many rows of the area show an icon of that colour: runs of lines holding the colour, each run one icon.
int iconRows(const QImage& shot, QRgb colour, const QRect& area)
{
    int rows = 0;
    bool inRun = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool found = false;
        for (int x = area.left(); x <= area.right() && !found; ++x)
            found = (shot.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        if (found && !inRun)
            ++rows;
        inRun = found;
    }
    return rows;
}

// How many lines of dark text the area shows: runs of pixel lines holding a nearly black pixel.
int textLines(const QImage& shot, const QRect& area)
{
    int lines = 0;
    bool inRun = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool found = false;
        for (int x = area.left(); x <= area.right() && !found; ++x) {
            const QRgb pixel = shot.pixel(x, y);
            found = qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
        }
        if (found && !inRun)
            ++lines;
        inRun = found;
    }
    return lines;
}

// How many pixels of the area show that colour.
int pixels(const QImage& shot, QRgb colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (shot.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
    return count;
}

// The colours the result windows draw with: the OK and NOK status icons, the thumbnail's torque/angle curve, the
// background of an OK result's number in the details dock.
const QRgb kOkIcon = qRgb(46, 139, 87);
const QRgb kNokIcon = qRgb(198, 40, 40);
const QRgb kCurve = qRgb(0, 0, 255);
const QRgb kOkNumber = qRgb(0, 255, 0);
// Where the screen shows them with the main window maximised: the results list's status column, the
// details dock, the thumbnail.
const QRect kStatusColumn(400, 225, 80, 400);
const QRect kDetailsDock(370, 640, 1040, 400);
const QRect kThumbnail(1420, 680, 490, 350);
const QRect kTree(0, 200, 360, 260);
const QRect kCurvePlot(420, 890, 1480, 120);
// The curve pane under the list takes half the window the first time it shows.
const QRect kCurvePaneTitle(370, 596, 1540, 10);
const QRect kCurveCount(1700, 612, 215, 25);
const QRect kLastLegend(1750, 1025, 150, 16);
const QRgb kCountRed = qRgb(255, 0, 0);

TEST_F(ResultWindowsOnDisplay, AUserWalksThroughTheResultWindowsOfAMadeDatabase)
{
    QElapsedTimer clock;
    clock.start();
    m_analyzer.setProcessEnvironment(m_environment);
    m_analyzer.setWorkingDirectory(work());
    m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));
    const auto said = [this] { return QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString(); };
    QImage shot;
    // Waits until the screen shows what the check sees, the last screenshot in shot.
    const auto until = [&](const std::function<bool(const QImage&)>& check, int ms) {
        return EventWait::until(
            [&] {
                shot = m_probe->screenshot();
                return !shot.isNull() && check(shot);
            },
            ms);
    };

    // The main window, maximised, with the tightening window and its controllers tree of the made database.
    quint64 window = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            window = m_probe->shownWindowOf(m_analyzer.processId());
            return window && m_probe->title(window) == QStringLiteral("Kelvo Analyzer")
                   && m_probe->geometry(window).width() == XvfbTest::kScreenWidth;
        },
        60000))
        << said();
    ASSERT_TRUE(until([](const QImage& s) { return XvfbTest::hasColours(s, 6, 3, kTree); }, 30000)) << "no tree";
    shoot("1-tree");

    // The first controller clicked in the tree: the first page of its results, ten of its 24, some NOK.
    ASSERT_TRUE(m_input->click(QPoint(161, 270)));
    ASSERT_TRUE(until(
        [](const QImage& s) {
            return iconRows(s, kOkIcon, kStatusColumn) + iconRows(s, kNokIcon, kStatusColumn) == 10;
        },
        20000))
        << "ok " << iconRows(shot, kOkIcon, kStatusColumn) << " nok " << iconRows(shot, kNokIcon, kStatusColumn);
    EXPECT_GE(iconRows(shot, kNokIcon, kStatusColumn), 1);
    shoot("2-page");

    // Its first result clicked: the details dock with the result's number on the OK colour.
    ASSERT_TRUE(m_input->click(QPoint(700, 233)));
    ASSERT_TRUE(until([](const QImage& s) { return pixels(s, kOkNumber, kDetailsDock) > 500; }, 20000))
        << "no details dock";
    shoot("3-details");

    // Its first tool clicked: the thumbnail draws the tool's torque/angle curve.
    ASSERT_TRUE(m_input->click(QPoint(700, 252)));
    ASSERT_TRUE(until([](const QImage& s) { return pixels(s, kCurve, kThumbnail) > 150; }, 20000)) << "no curve drawn";
    // The dock's title bar in the OK result's green under its white title.
    EXPECT_GT(pixels(shot, kOkNumber, QRect(370, 632, 1540, 10)), 5000)
        << "the dock's title is not on the result's colour";
    shoot("4-thumbnail");

    // The curve window from the toolbar: a tab of its own whose tree is the tightening window's; the controller
    // clicked there lists its results with the curve choice column.
    ASSERT_TRUE(m_input->click(QPoint(84, 61)));
    ASSERT_TRUE(until(
        [](const QImage& s) {
            return iconRows(s, kOkIcon, kStatusColumn) == 0 && XvfbTest::hasColours(s, 6, 3, kTree);
        },
        20000));
    ASSERT_TRUE(m_input->click(QPoint(161, 274)));
    ASSERT_TRUE(until(
        [](const QImage& s) {
            return iconRows(s, kOkIcon, kStatusColumn) + iconRows(s, kNokIcon, kStatusColumn) == 10;
        },
        20000))
        << "no page in the curve window";
    shoot("5-curve-window");
    // Every curve of the page chosen through the choice column's box: the curve pane below the list draws them,
    // up to the window's limit of ten, its count in red once the limit is reached.
    ASSERT_FALSE(XvfbTest::hasColours(shot, 8, 2, kCurvePlot));
    ASSERT_TRUE(m_input->click(QPoint(468, 215)));
    // Ten legend entries reach the pane's right end, each curve's read from the database.
    ASSERT_TRUE(until(
        [](const QImage& s) {
            return XvfbTest::hasColours(s, 12, 2, kCurvePlot) && XvfbTest::hasColours(s, 4, 1, kLastLegend);
        },
        20000))
        << "no ten curves drawn";
    EXPECT_GT(pixels(shot, kCountRed, kCurveCount), 30) << "the count of curves is not in red";
    // The pane's title bar in the result colour under its white title.
    EXPECT_GT(pixels(shot, kOkNumber, kCurvePaneTitle), 5000) << "the pane's title is not on a result colour";
    shoot("6-curves-chosen");

    // Back in the tightening window: the stored filter profile chosen in the filter list leaves the NOK
    // results, 3 of the controller's 24.
    ASSERT_TRUE(m_input->click(QPoint(105, 95)));
    ASSERT_TRUE(until([](const QImage& s) { return pixels(s, kCurve, kThumbnail) > 150; }, 20000));
    ASSERT_TRUE(m_input->click(QPoint(695, 141)));
    ASSERT_TRUE(EventWait::until([&] { return !m_probe->openComboLists().isEmpty(); }, 10000))
        << "the filter list does not open";
    shoot("7-filter-profiles");
    ASSERT_TRUE(m_input->keys({QStringLiteral("Down"), QStringLiteral("Return")}));
    ASSERT_TRUE(until(
        [](const QImage& s) {
            return iconRows(s, kOkIcon, kStatusColumn) == 0 && iconRows(s, kNokIcon, kStatusColumn) == 3;
        },
        20000))
        << "ok " << iconRows(shot, kOkIcon, kStatusColumn) << " nok " << iconRows(shot, kNokIcon, kStatusColumn);
    shoot("8-profile-applied");

    // The result number's column filter menu, opened on its button in the filter row: the number typed and
    // applied leaves the one NOK result of that number.
    ASSERT_TRUE(m_input->click(QPoint(570, 216)));
    ASSERT_TRUE(EventWait::until([&] { return !m_probe->openMenus().isEmpty(); }, 10000)) << "no filter menu";
    const QRect menu = m_probe->openMenus().first();
    const QRect field(menu.x() + 50, menu.y() + 6, menu.width() - 60, 20);
    const QImage empty = m_probe->screenshot().copy(field);
    ASSERT_TRUE(m_input->click(field.center()));
    ASSERT_TRUE(m_input->type(QStringLiteral("8")));
    ASSERT_TRUE(until([&](const QImage& s) { return s.copy(field) != empty; }, 10000)) << "nothing typed";
    shoot("9-filter-menu");
    // Its Apply button, below the field.
    ASSERT_TRUE(m_input->click(QPoint(menu.x() + 41, menu.y() + 45)));
    ASSERT_TRUE(until(
        [](const QImage& s) {
            return iconRows(s, kOkIcon, kStatusColumn) == 0 && iconRows(s, kNokIcon, kStatusColumn) == 1;
        },
        20000))
        << "ok " << iconRows(shot, kOkIcon, kStatusColumn) << " nok " << iconRows(shot, kNokIcon, kStatusColumn);
    shoot("10-column-filter-applied");

    // Closed through the window manager with its two result windows open, the program ends with 0.
    m_probe->requestClose(window);
    ASSERT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 60000))
        << "it did not end";
    EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_analyzer.exitCode(), 0) << said();
    std::cout << "walked in " << clock.elapsed() << " ms" << std::endl;
}

// The assembly-process window: the program keeps its button hidden (no user opens one), so this test program's
// child shows the main window of the same data folder on the display with the button shown, and the pointer
// drives it from there as in the program: the button, the controller in the tree, the process's results.
const char* const kApChildVariable = "KELVO_WHOLE_AP_CHILD";

TEST(ResultWindowsOnDisplayChild, MainWindowWithTheAssemblyProcessButton)
{
    if (qEnvironmentVariableIsEmpty(kApChildVariable))
        GTEST_SKIP() << "run by ResultWindowsOnDisplay on an X display of its own";
    shelltest::EnglishTranslation english;
    Settings::getInstance()->load();
    Datas* datas = Datas::getInstance();
    ASSERT_TRUE(datas->loadDataBase() && datas->connectDataBase() && datas->initialize());
    {
        MainWindow window(nullptr);
        window.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
        window.form()->actionAssemblyProcess->setVisible(true);
        window.showMaximized();
        // Shown until the driving test is done with it.
        const QString done = qEnvironmentVariable(kApChildVariable);
        EXPECT_TRUE(EventWait::until([&] { return QFileInfo::exists(done); }, 60000));
    }
    Datas::deleteInstance();
    Settings::deleteInstance();
}

TEST_F(ResultWindowsOnDisplay, TheAssemblyProcessWindowListsTheProcessWithItsResults)
{
    const QString done = m_dir.path() + QStringLiteral("/done");
    QProcess child;
    QProcessEnvironment environment = m_environment;
    environment.insert(QStringLiteral("KELVO_DATA_DIR"), data());
    environment.insert(QLatin1String(kApChildVariable), done);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ResultWindowsOnDisplayChild.MainWindowWithTheAssemblyProcessButton")});
    ASSERT_TRUE(child.waitForStarted(XvfbTest::kWaitMs));
    const auto said = [&child] { return QString::fromLocal8Bit(child.readAll()).toStdString(); };
    QImage shot;
    const auto until = [&](const std::function<bool(const QImage&)>& check, int ms) {
        return EventWait::until(
            [&] {
                shot = m_probe->screenshot();
                return !shot.isNull() && check(shot);
            },
            ms);
    };
    quint64 window = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            window = m_probe->shownWindowOf(child.processId());
            return window && m_probe->geometry(window).width() == XvfbTest::kScreenWidth;
        },
        60000))
        << said();
    ASSERT_TRUE(until([](const QImage& s) { return XvfbTest::hasColours(s, 6, 3, kTree); }, 30000)) << "no tree";

    // The assembly-process button, second in the toolbar: a tab of its own.
    const QRect tabs(0, 85, 480, 22);
    const QImage oneTab = shot.copy(tabs);
    ASSERT_TRUE(m_input->click(QPoint(84, 61)));
    ASSERT_TRUE(
        until([&](const QImage& s) { return s.copy(tabs) != oneTab && XvfbTest::hasColours(s, 6, 3, kTree); }, 20000))
        << "no assembly-process window";
    shoot("ap-1-window");

    // The controller clicked in its tree: the one stored process, its four results listed in its row.
    const QRect listed(850, 222, 240, 66);
    ASSERT_TRUE(m_input->click(QPoint(162, 285)));
    ASSERT_TRUE(until([&](const QImage& s) { return textLines(s, listed) == 4; }, 20000))
        << "listed lines: " << textLines(shot, listed);
    shoot("ap-2-process");

    // Its first result clicked: read by its GUID into the row's result tree, its details in the dock below.
    ASSERT_TRUE(m_input->click(QPoint(950, 228)));
    ASSERT_TRUE(until([](const QImage& s) { return pixels(s, kOkNumber, QRect(370, 300, 1540, 740)) > 500; }, 20000))
        << "no details of the result";
    // Its date, time and process number there, beside their names, as in the tightening window.
    const QRect date(1075, 700, 95, 26);
    const QRect time(1075, 725, 95, 26);
    const QRect process(1075, 826, 95, 26);
    EXPECT_TRUE(until(
        [&](const QImage& s) {
            return textLines(s, date) >= 1 && textLines(s, time) >= 1 && textLines(s, process) >= 1;
        },
        5000))
        << "no date, time or process number of the result";
    shoot("ap-3-result");

    QFile mark(done);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();
    ASSERT_TRUE(child.waitForFinished(30000)) << said();
    const std::string output = said();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// An import asked for (Ctrl+G in the tree) while the results database has grown to 1 GiB: the question whether to
// back the database up and purge it stands above the main window with Yes and No; Escape is No, and the box that
// says the import was not done follows, above the main window too, in place of the backup's file dialog.
TEST_F(ResultWindowsOnDisplay, AnImportOfADatabaseTooLargeIsAYesOrNoQuestionAndEscapeIsNo)
{
    apptest::growDatabasePages(results(), 1073741824);
    m_analyzer.setProcessEnvironment(m_environment);
    m_analyzer.setWorkingDirectory(work());
    m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));
    const auto said = [this] { return QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString(); };
    quint64 main = 0;
    // The box that has the keyboard over the main window, once there is one other than the box given.
    const auto boxOver = [&](quint64 other) {
        quint64 box = 0;
        EventWait::until(
            [&] {
                for (quint64 window : m_probe->clientWindows())
                    if (m_probe->processOf(window) == m_analyzer.processId() && m_probe->viewable(window)
                        && m_probe->geometry(window).width() == XvfbTest::kScreenWidth)
                        main = window;
                const quint64 active = m_probe->activeWindow();
                box = main != 0 && active != main && active != other && m_probe->viewable(active)
                              && m_probe->processOf(active) == m_analyzer.processId()
                          ? active
                          : 0;
                return box != 0;
            },
            60000);
        return box;
    };
    const auto above = [&](quint64 box) {
        const QVector<uint32_t> stacking = m_probe->stackingOrder();
        return stacking.indexOf(static_cast<uint32_t>(box)) > stacking.indexOf(static_cast<uint32_t>(main));
    };

    // The start says the database is large; closed, the working area of the tree is picked.
    const quint64 startBox = boxOver(0);
    ASSERT_NE(startBox, 0U) << said();
    ASSERT_TRUE(m_input->keys({QStringLiteral("Return")}));
    ASSERT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == main; }, 20000));
    QImage shot;
    ASSERT_TRUE(EventWait::until(
        [&] {
            shot = m_probe->screenshot();
            return XvfbTest::hasColours(shot, 6, 3, kTree);
        },
        30000))
        << "no tree";
    // The click is not waited for: the window manager passes it on to the program, and the keys typed next may
    // overtake it while it does; the import asks its question whichever the program has first.
    ASSERT_TRUE(m_input->click(QPoint(91, 252)));

    ASSERT_TRUE(m_input->keys({QStringLiteral("ctrl+g")}));
    const quint64 question = boxOver(startBox);
    ASSERT_NE(question, 0U) << "no question; " << said();
    // Each box is judged once it is drawn: its showing, and what the program does to the main window meanwhile,
    // is over.
    ASSERT_FALSE(m_probe->drawnScreenshot(m_probe->framedGeometryOnceFramed(question)).isNull())
        << "the question is not drawn";
    EXPECT_EQ(m_probe->title(question), QStringLiteral("Database too large"));
    EXPECT_TRUE(above(question)) << "the question stands below the main window";
    shoot("too-large-question");

    ASSERT_TRUE(m_input->keys({QStringLiteral("Escape")}));
    const quint64 told = boxOver(question);
    ASSERT_NE(told, 0U) << "nothing after the question; " << said();
    ASSERT_FALSE(m_probe->drawnScreenshot(m_probe->framedGeometryOnceFramed(told)).isNull()) << "the box is not drawn";
    EXPECT_EQ(m_probe->title(told), QStringLiteral("Database too large"))
        << "Escape led to \"" << m_probe->title(told).toStdString() << "\"";
    EXPECT_TRUE(above(told)) << "the box stands below the main window";
    shoot("too-large-import-not-done");
    ASSERT_TRUE(m_input->keys({QStringLiteral("Return")}));
    EXPECT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == main; }, 20000))
        << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
}

} // namespace
