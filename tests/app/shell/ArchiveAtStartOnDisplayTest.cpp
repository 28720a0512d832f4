// The analyzer program started on a data folder whose results database holds results older than the archive's
// months, with the automatic archive switched on. While the controllers tree is read after the main window shows,
// the start offers nothing; once it is filled, the archive question comes. On a real X display with a window manager:
// the archive question stands alone above the main window, centred on it (no progress box, no empty box beside or
// under it); answered with Return (Yes), the progress shows while the results move, with no total it does not know,
// and the box that tells where the archive lies stands above the main window. What a killed archive run left is
// finished under the wait box above the main window, its outcome told in a box above it, and the archive offered
// after that. The screenshots go to the build tree's artifacts.
#include "ShellTestSupport.h"

#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "ExclusiveLock.h"
#include "ForeignJournal.h"
#include "ResultsDatabaseMaker.h"
#include "SanitizedBuild.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/StoredForms.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "settings/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The data folder, with its results due for the archive.
class ArchiveAtStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(work());
        QDir().mkpath(archives());
        QDir().mkpath(data() + QStringLiteral("/DataBases"));
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 1, 20);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(results(), 53, sizes, error)) << error.toStdString();
        // Half of the results two years old: past the archive's twelve months.
        sql(results(), QStringLiteral("UPDATE Result_table SET res_date='2024-06-01T10:00:00' WHERE rowid % 2 = 0"),
            {});
        ASSERT_TRUE(QFile::copy(Settings::templatePath(), settings())) << Settings::templatePath().toStdString();
        QFile(settings()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ParamOptnDbArchive archive;
        archive.m_bActivateEnableTrigger = true;
        archive.m_sArchiveDirectory = archives();
        sql(settings(), QStringLiteral("UPDATE SoftParameters SET soft_paramArchive = :archive"),
            encodeHexText(archive.toXml()));
    }

    QString data() const { return m_dir.path() + QStringLiteral("/share/Kelvo"); }
    QString work() const { return m_dir.path() + QStringLiteral("/work"); }
    QString archives() const { return m_dir.path() + QStringLiteral("/archives"); }
    QString results() const { return data() + QStringLiteral("/DataBases/datas.db"); }
    QString settings() const { return data() + QStringLiteral("/DataBases/settings.db"); }

    static void sql(const QString& path, const QString& statement, const QVariant& value)
    {
        const QString name = QStringLiteral("archive-at-start-") + path;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open()) << path.toStdString();
            QSqlQuery query(db);
            ASSERT_TRUE(query.prepare(statement)) << statement.toStdString();
            if (value.isValid())
                query.bindValue(QStringLiteral(":archive"), value);
            ASSERT_TRUE(query.exec()) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }
    static int selectCount(const QString& file)
    {
        const QVariantList counts = apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM Result_table"));
        return counts.value(0, -1).toInt();
    }

    QTemporaryDir m_dir;
};

class ArchiveAtStartOnDisplay : public ArchiveAtStart {
protected:
    void SetUp() override
    {
        if (!XvfbTest::DesktopSession::serverInstalled())
            GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
        if (!XvfbTest::DisplayInput::installed())
            GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
        ArchiveAtStart::SetUp();
        if (HasFatalFailure())
            return;
        QString error;
        QProcessEnvironment environment = XvfbTest::privateEnvironment(m_dir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/share"));
        environment.remove(QStringLiteral("KELVO_DATA_DIR"));
        ASSERT_TRUE(m_desktop.start(environment, error)) << error.toStdString();
        m_environment = m_desktop.environment();
        m_probe = &m_desktop.probe();
        QDir().mkpath(QStringLiteral(KELVO_ARTIFACTS_DIR));
    }
    void TearDown() override
    {
        XvfbTest::endProcess(m_analyzer);
        m_probe = nullptr;
        m_desktop.stop();
    }

    // The windows of the analyzer that the window manager shows, the lowest first.
    QVector<quint64> shownWindows()
    {
        QVector<quint64> shown;
        for (uint32_t window : m_probe->stackingOrder())
            if (m_probe->processOf(window) == m_analyzer.processId() && m_probe->viewable(window))
                shown << window;
        return shown;
    }
    QString titles(const QVector<quint64>& windows)
    {
        QStringList names;
        for (quint64 window : windows)
            names << QLatin1Char('"') + m_probe->title(window) + QLatin1Char('"');
        return names.join(QLatin1Char(' '));
    }
    // The analyzer started on the display, in the work folder; whether it started.
    bool startAnalyzer()
    {
        m_analyzer.setProcessEnvironment(m_environment);
        m_analyzer.setWorkingDirectory(work());
        m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
        return m_analyzer.waitForStarted(XvfbTest::kWaitMs);
    }
    std::string said() { return QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString(); }
    // Whether the analyzer's log tells its start-up whole: all that the start asks and tells has been answered, and
    // nothing more of it comes.
    bool startupWhole()
    {
        return shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log")).contains("START-UP WHOLE");
    }
    // Waits for the wait box alone above the main window (at most 90 s, and never past what the test's time limit
    // leaves); whether both were found.
    bool waitBoxOverMain(quint64& main, quint64& box)
    {
        return EventWait::until(
            [&] {
                const QVector<quint64> shown = shownWindows();
                main = 0;
                for (quint64 window : shown)
                    if (m_probe->geometry(window).width() >= XvfbTest::kScreenWidth * 3 / 4)
                        main = window;
                box = main != 0 && shown.size() == 2 && shown.last() != main ? shown.last() : 0;
                return box != 0;
            },
            XvfbTest::withinTestLimitMs(90000));
    }
    // Whether the box is centred on the main window, within a title bar.
    bool centredOn(quint64 box, quint64 main)
    {
        const QPoint offset = m_probe->geometry(box).center() - m_probe->geometry(main).center();
        return std::abs(offset.x()) <= 40 && std::abs(offset.y()) <= 40;
    }
    // Waits for a box of the analyzer with that title to hold the keyboard (at most 90 s, and never past what the
    // test's time limit leaves): the box, or 0.
    quint64 activeBoxTitled(const QString& title)
    {
        quint64 box = 0;
        EventWait::until(
            [&] {
                const quint64 active = m_probe->activeWindow();
                box = shownWindows().contains(active) && m_probe->title(active) == title ? active : 0;
                return box != 0;
            },
            XvfbTest::withinTestLimitMs(90000));
        return box;
    }
    // Waits for the archive question above the main window with the keyboard, the window manager's and the display
    // server's (at most 90 s, and never past what the test's time limit leaves); whether both were found.
    bool questionOverMain(quint64& main, quint64& question)
    {
        return EventWait::until(
            [&] {
                main = 0;
                for (quint64 window : shownWindows())
                    if (m_probe->geometry(window).width() >= XvfbTest::kScreenWidth * 3 / 4)
                        main = window;
                const quint64 active = m_probe->activeWindow();
                question = main != 0 && active != main && shownWindows().contains(active)
                                   && m_probe->title(active) == QStringLiteral("Kelvo Analyzer")
                                   && m_probe->inputFocus() == active
                               ? active
                               : 0;
                return question != 0;
            },
            XvfbTest::withinTestLimitMs(90000));
    }
    // Whether the main window and that box are the only windows shown, the lowest first (a box of the program that
    // went before it showed was unmapped before it was mapped).
    bool aloneOver(quint64 main, quint64 box) { return shownWindows() == QVector<quint64>{main, box}; }
    // What a killed run left: a batch in both files, the archive under its unfinished name, the marker beside it.
    void killedArchive(const QString& archive)
    {
        const QString partial = OptnDbArchiveMove::unfinishedName(archive);
        ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), partial));
        QFile(partial).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Datas::setDbType(partial, TYPE_DATABASE_ARCHIVE));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killed batch"));
            db.setDatabaseName(partial);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString& statement :
                 {QStringLiteral("ATTACH DATABASE '%1' AS src").arg(results()),
                  QStringLiteral(
                      "INSERT INTO Result_table SELECT * FROM src.Result_table WHERE rowid % 2 = 0 AND rowid < 10"),
                  QStringLiteral("INSERT INTO Tools_table SELECT t.* FROM src.Tools_table t JOIN Result_table r ON "
                                 "r.res_GUIDFirstPart = t.tools_resGUIDFirstPart AND r.res_GUIDSecondPart = "
                                 "t.tools_resGUIDSecondPart AND r.res_resNum = t.tools_resNum"),
                  QStringLiteral("DETACH DATABASE src")})
                ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("killed batch"));
        {
            QFile marker(OptnDbArchiveMove::movingName(archive));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write(QFileInfo(results()).absoluteFilePath().toUtf8() + '\n');
        }
    }
    // Saves the screenshot once the window's place is drawn on it, with more than a few colours (waited for at most
    // the display's long wait); whether it was drawn and saved.
    bool saveDrawn(const char* name, quint64 window)
    {
        const QImage shot = m_probe->drawnScreenshot(m_probe->geometry(window), 9, 2);
        return !shot.isNull()
               && shot.save(QStringLiteral(KELVO_ARTIFACTS_DIR) + QLatin1Char('/') + QLatin1String(name));
    }

    XvfbTest::DesktopSession m_desktop;
    QProcess m_analyzer;
    QProcessEnvironment m_environment;
    XvfbTest::DisplayProbe* m_probe = nullptr;
};

// The read of the controllers tree held on its worker (the start-up's own program, its boxes told on the console):
// the archive is not offered meanwhile, not even its check begun; once the read goes on, the question comes once,
// with every tree filled, also when another program held the file past the read's wait, after the box that tells
// the tree was not read, and when a result window opened meanwhile reads its own, only once that one is filled too;
// answered No, the archive run ends, what the start-up did with the files is told, the start-up ends and nothing has
// left the results file.
TEST_F(ArchiveAtStart, TheArchiveIsOfferedOnlyOnceTheControllersTreeIsFilled)
{
    const int before = selectCount(results());
    const struct {
        const char* name;
        bool othersHold;
        bool newWindow;
    } rows[] = {
        {"the read let go", false, false},
        {"the file held past the read's wait", true, false},
        {"a result window opened while the tree is read", false, true},
    };
    for (const auto& each : rows) {
        const std::string row = each.name;
        const bool othersHold = each.othersHold;
        QProcess child;
        QProcessEnvironment environment = XvfbTest::privateEnvironment(m_dir.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KELVO_DATA_DIR"), data());
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(work());
        QStringList arguments{QStringLiteral("tree-held"), QStringLiteral("--quit-after-start")};
        if (each.newWindow)
            arguments.insert(1, QStringLiteral("window"));
        if (othersHold)
            arguments << QStringLiteral("wait");
        child.start(QStringLiteral(KELVO_APP_CHILD), arguments);
        ASSERT_TRUE(child.waitForStarted(XvfbTest::kWaitMs)) << row;
        QByteArray output;
        const auto saidSoFar = [&] { return output += child.readAllStandardOutput(); };
        const auto saidLine = [&](const QByteArray& line) { return saidSoFar().split('\n').contains(line); };
        if (othersHold) {
            // The other program takes the file while the read is held, and holds it until the tree's box told it.
            EXPECT_TRUE(EventWait::until([&] { return saidLine("nothing offered while the tree is read"); },
                                         XvfbTest::withinTestLimitMs(60000)))
                << row << ": " << output.toStdString();
            shelltest::ExclusiveLock other(results());
            ASSERT_TRUE(other.held()) << other.said();
            child.write("go\n");
            EXPECT_TRUE(
                EventWait::until([&] { return saidSoFar().contains("told: "); }, XvfbTest::withinTestLimitMs(60000)))
                << row << ": " << output.toStdString();
            ASSERT_TRUE(other.release());
        }
        const bool ended = EventWait::until([&] { return child.state() == QProcess::NotRunning; },
                                            XvfbTest::withinTestLimitMs(120000));
        saidSoFar();
        const QList<QByteArray> said = output.split('\n');
        const std::string told = row + ": " + said.join('|').toStdString() + "; "
                                 + child.readAllStandardError().right(2000).toStdString();
        if (!ended)
            XvfbTest::endProcess(child);
        ASSERT_TRUE(ended) << told;
        EXPECT_EQ(child.exitCode(), 0) << told;
        EXPECT_EQ(said.count("nothing offered while the tree is read"), 1) << told;
        EXPECT_EQ(said.count("asked with every tree filled"), 1) << told;
        EXPECT_EQ(said.count("asked while a tree is read"), 0) << told;
        EXPECT_EQ(said.count("nothing offered while the new window's tree is read"), each.newWindow ? 1 : 0) << told;
        EXPECT_EQ(said.count("offered while the new window's tree is read"), 0) << told;
        // What the start-up did is told last, once the archive run it offered has ended.
        EXPECT_EQ(said.count("start-up told"), 1) << told;
        EXPECT_GT(said.indexOf("start-up told"), said.indexOf("asked with every tree filled")) << told;
        // The tree's box first, then the question.
        const int question = said.indexOf("asked with every tree filled");
        const auto toldAt = std::find_if(said.cbegin(), said.cend(),
                                         [](const QByteArray& line) { return line.startsWith("told: "); });
        if (othersHold) {
            ASSERT_NE(toldAt, said.cend()) << told;
            EXPECT_LT(toldAt - said.cbegin(), question) << told;
        } else {
            EXPECT_EQ(toldAt, said.cend()) << told;
        }
        EXPECT_EQ(selectCount(results()), before) << row;
    }
}

TEST_F(ArchiveAtStartOnDisplay, TheArchiveQuestionStandsAloneAboveTheMainWindow)
{
    XvfbTest::DisplayInput input(m_environment);
    ASSERT_TRUE(startAnalyzer());
    const auto said = [this] { return QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString(); };

    // The main window, then the question over it, with the keyboard (the box bears the program's name).
    quint64 main = 0;
    quint64 question = 0;
    // (the question, without a title of its own, bears the program's name too)
    ASSERT_TRUE(questionOverMain(main, question)) << "no question over the main window; the analyzer said: " << said();
    EXPECT_TRUE(aloneOver(main, question)) << "shown, the lowest first: " << titles(shownWindows()).toStdString();
    EXPECT_TRUE(saveDrawn("archive-at-start-question.png", question));
    const QVector<quint64> withQuestion = shownWindows();
    EXPECT_EQ(withQuestion, (QVector<quint64>{main, question}))
        << "shown, the lowest first: " << titles(withQuestion).toStdString();
    // Centred on the main window, not over the top left of its tree.
    const QPoint offCentre = m_probe->geometry(question).center() - m_probe->geometry(main).center();
    EXPECT_LE(offCentre.manhattanLength(), 40) << offCentre.x() << ", " << offCentre.y();

    // Yes: the results move into the archive, and the box that tells where it lies stands above the main window.
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    quint64 done = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            const quint64 active = m_probe->activeWindow();
            done = shownWindows().contains(active) && m_probe->title(active) == QStringLiteral("Archive") ? active : 0;
            return done != 0 && !QDir(archives()).entryList({QStringLiteral("Archive_*.db")}, QDir::Files).isEmpty();
        },
        XvfbTest::withinTestLimitMs(90000)))
        << "no box after the archive; the analyzer said: " << said();
    EXPECT_TRUE(saveDrawn("archive-at-start-done.png", done));
    const QVector<quint64> withDone = shownWindows();
    EXPECT_EQ(withDone.value(withDone.size() - 1), done)
        << "shown, the lowest first: " << titles(withDone).toStdString();
    EXPECT_TRUE(withDone.contains(main));
    EXPECT_LE(withDone.size(), 2) << "shown, the lowest first: " << titles(withDone).toStdString();
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
}

// Yes to the archive, whose deletions the results file refuses: the error box that tells the failure stands alone
// above the main window with the keyboard (the progress gone before it shows, not left beside it); Escape closes it
// and the keyboard is back in the main window; nothing has left the results file and no archive is left.
TEST_F(ArchiveAtStartOnDisplay, AFailedArchiveIsToldAloneAboveTheMainWindow)
{
    const int before = selectCount(results());
    XvfbTest::DisplayInput input(m_environment);
    ASSERT_TRUE(startAnalyzer());
    quint64 main = 0;
    quint64 question = 0;
    ASSERT_TRUE(questionOverMain(main, question)) << "no question over the main window; the analyzer said: " << said();
    // Another program's trigger, made while the question waits, once the program has loaded the file.
    sql(results(),
        QStringLiteral("CREATE TRIGGER keep_results BEFORE DELETE ON Result_table BEGIN SELECT RAISE(ABORT, 'kept'); "
                       "END"),
        {});
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    const quint64 told = activeBoxTitled(QStringLiteral("Archive"));
    ASSERT_NE(told, 0u) << "no error box; shown: " << titles(shownWindows()).toStdString()
                        << "; the analyzer said: " << said();
    EXPECT_TRUE(saveDrawn("archive-failed.png", told));
    EXPECT_TRUE(aloneOver(main, told)) << titles(shownWindows()).toStdString();
    EXPECT_EQ(m_probe->inputFocus(), told);
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == main; }, 20000))
        << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
    EXPECT_EQ(shownWindows(), QVector<quint64>{main}) << titles(shownWindows()).toStdString();
    EXPECT_EQ(selectCount(results()), before);
    EXPECT_TRUE(QDir(archives()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(archives()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

// A killed run left a batch in both files and the archive under its unfinished name; another program holds the
// results file's write lock as the program starts, so the finishing waits for it: the wait box stands above the
// main window meanwhile, and once the lock is let go the box that tells the outcome takes its place with the
// keyboard; after it the archive question comes, and then the keyboard goes back to the main window.
TEST_F(ArchiveAtStartOnDisplay, AnUnfinishedArchiveIsFinishedUnderTheWaitBoxThenToldThenTheArchiveOffered)
{
    const QString archive = archives() + QStringLiteral("/Archive_killed_01_06_2024_00_00_00.db");
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    killedArchive(archive);
    ASSERT_FALSE(HasFatalFailure());
    const int before = selectCount(results());
    const int batch = selectCount(partial);
    ASSERT_GT(batch, 0);
    shelltest::ExclusiveLock writer(results(), false);
    ASSERT_TRUE(writer.held()) << writer.said();

    XvfbTest::DisplayInput input(m_environment);
    ASSERT_TRUE(startAnalyzer());

    // The wait box above the main window while the finishing waits.
    quint64 main = 0;
    quint64 box = 0;
    ASSERT_TRUE(waitBoxOverMain(main, box))
        << "no wait box over the main window; shown: " << titles(shownWindows()).toStdString()
        << "; the analyzer said: " << said();
    // Shown before the main window is maximised, the box is moved to the centre of the room that window takes after
    // it was first seen.
    EXPECT_TRUE(EventWait::until([&] { return centredOn(box, main); }, 20000))
        << "the wait box is not centred on the main window";
    EXPECT_TRUE(saveDrawn("unfinished-archive-wait.png", box));
    const QVector<quint64> waiting = shownWindows();
    ASSERT_EQ(waiting.size(), 2) << titles(waiting).toStdString();
    EXPECT_EQ(waiting.first(), main);
    EXPECT_LT(m_probe->geometry(waiting.last()).width(), XvfbTest::kScreenWidth / 2);
    EXPECT_TRUE(QFileInfo::exists(partial)) << "nothing finished while the lock is held";

    // Let go: the outcome's box takes the wait box's place, above the main window, with the keyboard.
    ASSERT_TRUE(writer.release());
    const quint64 told = activeBoxTitled(QStringLiteral("Archive"));
    ASSERT_NE(told, 0u) << "no outcome box; shown: " << titles(shownWindows()).toStdString()
                        << "; the analyzer said: " << said();
    EXPECT_TRUE(saveDrawn("unfinished-archive-told.png", told));
    EXPECT_TRUE(aloneOver(main, told)) << titles(shownWindows()).toStdString();
    EXPECT_FALSE(QFileInfo::exists(partial));
    EXPECT_EQ(selectCount(archive), batch);
    EXPECT_EQ(selectCount(results()), before - batch);

    // Then the archive question, alone above the main window; once it is answered the keyboard is back in the
    // main window.
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    quint64 question = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            const quint64 active = m_probe->activeWindow();
            question = active != main && active != told && shownWindows().contains(active)
                               && m_probe->title(active) == QStringLiteral("Kelvo Analyzer")
                           ? active
                           : 0;
            return question != 0;
        },
        XvfbTest::withinTestLimitMs(90000)))
        << "no archive question after the outcome; shown: " << titles(shownWindows()).toStdString();
    EXPECT_TRUE(aloneOver(main, question)) << titles(shownWindows()).toStdString();
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == main; }, 20000))
        << "the keyboard is not back in the main window; shown: " << titles(shownWindows()).toStdString();
}

// A killed run left the archive under its unfinished name beside a journal that cannot be its own: the finishing
// leaves both as they are, and the error box that says so, naming both, stands above the main window with the
// keyboard; Escape closes it, the archive question comes after it, and its Escape gives the keyboard back to the
// main window.
TEST_F(ArchiveAtStartOnDisplay, AnUnfinishedArchiveBesideAJournalNotItsOwnIsToldAboveTheMainWindow)
{
    const QString archive = archives() + QStringLiteral("/Archive_killed_01_06_2024_00_00_00.db");
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    killedArchive(archive);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray journal = apptest::foreignJournalBeside(partial, work() + QStringLiteral("/other"));
    const QByteArray left = apptest::fileState(partial).bytes;
    const int before = selectCount(results());

    XvfbTest::DisplayInput input(m_environment);
    ASSERT_TRUE(startAnalyzer());
    const quint64 told = activeBoxTitled(QStringLiteral("Archive"));
    ASSERT_NE(told, 0u) << "no error box; shown: " << titles(shownWindows()).toStdString()
                        << "; the analyzer said: " << said();
    EXPECT_TRUE(saveDrawn("unfinished-archive-foreign-journal.png", told));
    const QVector<quint64> shown = shownWindows();
    ASSERT_EQ(shown.size(), 2) << titles(shown).toStdString();
    const quint64 main = shown.first();
    EXPECT_GE(m_probe->geometry(main).width(), XvfbTest::kScreenWidth * 3 / 4);
    EXPECT_EQ(shown.last(), told);
    EXPECT_EQ(m_probe->inputFocus(), told);

    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    quint64 overMain = 0;
    quint64 question = 0;
    ASSERT_TRUE(questionOverMain(overMain, question))
        << "no archive question after the error box; shown: " << titles(shownWindows()).toStdString();
    EXPECT_EQ(overMain, main);
    EXPECT_NE(question, told);
    EXPECT_TRUE(aloneOver(main, question)) << titles(shownWindows()).toStdString();
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == main; }, 20000))
        << "the keyboard is not back in the main window; shown: " << titles(shownWindows()).toStdString();
    EXPECT_EQ(apptest::fileState(partial).bytes, left);
    EXPECT_EQ(apptest::fileState(partial + QStringLiteral("-journal")).bytes, journal);
    EXPECT_EQ(selectCount(results()), before);
}

// The same, the finishing stopped while it waits: once its first try has waited out the busy time-out, its wait box
// says that another program holds the results file and shows Abort, with the keyboard; Escape ends it, the box that
// tells the stop (the rest left to the next start) takes its place, and nothing has left the results file.
TEST_F(ArchiveAtStartOnDisplay, AFinishingThatWaitsForAnotherProgramIsStoppedWithEscape)
{
    const QString archive = archives() + QStringLiteral("/Archive_killed_01_06_2024_00_00_00.db");
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    killedArchive(archive);
    ASSERT_FALSE(HasFatalFailure());
    const int before = selectCount(results());
    shelltest::ExclusiveLock writer(results(), false);
    ASSERT_TRUE(writer.held()) << writer.said();

    XvfbTest::DisplayInput input(m_environment);
    ASSERT_TRUE(startAnalyzer());
    quint64 main = 0;
    quint64 box = 0;
    ASSERT_TRUE(waitBoxOverMain(main, box))
        << "no wait box over the main window; shown: " << titles(shownWindows()).toStdString()
        << "; the analyzer said: " << said();
    // Its text and the Abort button make the box grow once the wait is told: both change in one step of the
    // program's loop, so a grown box has its Abort, which Escape presses (before it, Escape does nothing). Its place
    // alone may change sooner: shown before the main window is maximised, the box is moved to the centre of the
    // room that window takes after it was first seen.
    const QSize first = m_probe->geometry(box).size();
    ASSERT_TRUE(
        EventWait::until([&] { return m_probe->geometry(box).size() != first; }, XvfbTest::withinTestLimitMs(60000)))
        << "the wait box never told the wait; the analyzer said: " << said();
    // Centred again once its new size has come back to the program.
    EXPECT_TRUE(EventWait::until([&] { return centredOn(box, main); }, 20000))
        << "the wait box, grown, is not centred on the main window";
    EXPECT_TRUE(saveDrawn("unfinished-archive-held.png", box));
    EXPECT_EQ(shownWindows(), (QVector<quint64>{main, box})) << titles(shownWindows()).toStdString();
    // The key goes where the display server has the keyboard.
    ASSERT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == box && m_probe->inputFocus() == box; }, 20000))
        << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";

    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    const quint64 told = activeBoxTitled(QStringLiteral("Archive"));
    ASSERT_NE(told, 0u) << "no box after the stop; shown: " << titles(shownWindows()).toStdString()
                        << "; the analyzer said: " << said();
    EXPECT_TRUE(saveDrawn("unfinished-archive-stopped.png", told));
    EXPECT_TRUE(aloneOver(main, told)) << titles(shownWindows()).toStdString();
    EXPECT_TRUE(QFileInfo::exists(partial));
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));

    // Return on it: the archive is not offered now (the next start finishes, then asks): the start-up is whole (an
    // archive run would keep it from being so until its question is answered) with no box after the stop; the
    // keyboard is back in the main window, and Ctrl+Q ends the program at once, the other program still holding the
    // file.
    const auto anotherShown = [&] {
        const QVector<quint64> shown = shownWindows();
        return std::any_of(shown.begin(), shown.end(),
                           [&](quint64 window) { return window != main && window != told; });
    };
    EXPECT_FALSE(startupWhole());
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    EventWait::until([&] { return startupWhole() || anotherShown(); }, XvfbTest::withinTestLimitMs(90000));
    EXPECT_FALSE(anotherShown()) << "a box after the stop: " << titles(shownWindows()).toStdString();
    EXPECT_TRUE(startupWhole()) << "the start-up did not end; shown: " << titles(shownWindows()).toStdString();
    EXPECT_TRUE(EventWait::until([&] { return m_probe->activeWindow() == main; }, 10000))
        << "the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString() << "\"";
    EXPECT_TRUE(saveDrawn("unfinished-archive-stopped-then.png", main));
    ASSERT_TRUE(input.keys({QStringLiteral("ctrl+q")}));
    QElapsedTimer ending;
    ending.start();
    EXPECT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 30000))
        << "the program did not end; shown: " << titles(shownWindows()).toStdString();
    // Before a busy time-out that a read of the held file would have waited (the program's own figure); a
    // sanitizer's build is too slow and uneven for it.
    if (!kSanitizedBuild) {
        EXPECT_LT(ending.elapsed(), GenericDataBase::kBusyTimeoutMs);
    }
    ASSERT_TRUE(writer.release());
    EXPECT_EQ(selectCount(results()), before);
}

// The quit shortcut typed on the archive question ends the program as it does from the main window, the question
// answered No: nothing is archived, and the next start asks again. There, Escape answers No and the keyboard is
// back in the main window, where the quit shortcut ends the program too.
TEST_F(ArchiveAtStartOnDisplay, TheQuitShortcutOnTheArchiveQuestionEndsTheProgramAndTheNextStartAsksAgain)
{
    XvfbTest::DisplayInput input(m_environment);
    const int before = selectCount(results());
    for (const char* answer : {"ctrl+q", "Escape"}) {
        ASSERT_TRUE(startAnalyzer()) << answer;
        quint64 main = 0;
        quint64 question = 0;
        ASSERT_TRUE(questionOverMain(main, question))
            << answer
            << ": no question with the keyboard over the main window; shown: " << titles(shownWindows()).toStdString()
            << "; the analyzer said: " << said();
        EXPECT_TRUE(aloneOver(main, question)) << answer << ": " << titles(shownWindows()).toStdString();
        if (QByteArray(answer) == "Escape") {
            ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
            EXPECT_TRUE(EventWait::until(
                [&] {
                    return shownWindows() == QVector<quint64>{main} && m_probe->activeWindow() == main
                           && m_probe->inputFocus() == main;
                },
                20000))
                << "after Escape the keyboard is at \"" << m_probe->title(m_probe->activeWindow()).toStdString()
                << "\"; shown: " << titles(shownWindows()).toStdString();
        }
        ASSERT_TRUE(input.keys({QStringLiteral("ctrl+q")})) << answer;
        EXPECT_TRUE(EventWait::until([&] { return m_analyzer.state() == QProcess::NotRunning; }, 30000))
            << answer << ": the program did not end; shown: " << titles(shownWindows()).toStdString();
        XvfbTest::endProcess(m_analyzer);
        EXPECT_EQ(m_analyzer.exitStatus(), QProcess::NormalExit) << answer;
        EXPECT_EQ(m_analyzer.exitCode(), 0) << answer << ": " << said();
        EXPECT_TRUE(QDir(archives()).entryList({QStringLiteral("Archive_*")}, QDir::Files).isEmpty()) << answer;
        EXPECT_EQ(selectCount(results()), before) << answer;
    }
}

} // namespace
