// Database jobs killed hard (kill -9) at several points of their run, in a child program, on real results
// databases: every file they leave opens sound (SQLite rolls a hot journal back on the first read), and no
// result is lost: each one of the original set is still in the source or in the copy the job made of it.
#include "AppTestSupport.h"
#include "CrashStates.h"
#include "HeldFileLock.h"
#include "KillPointVfs.h"
#include "ResultsDatabaseMaker.h"
#include "ScriptedStart.h"
#include "crash/LoggedRenumbering.h"
#include "../transfer/ExportTestSupport.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/OptnDbArchiveRemoval.h"
#include "transfer/ExportArchive.h"
#include "utils/LockedTemporaryFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <random>

#include <unistd.h>

namespace {

// What a results database holds, read over a connection of its own opened as the analyzer opens it.
struct Content {
    bool opened = false;
    QString integrity;
    QSet<QString> results; // "GUID first part/GUID second part/result number"
    int tools = -1;
    int curves = -1;
    int units = -1;
    // Controllers ("MAC/serial") and placement rows ("F/factory", "L/factory/line", "A/factory/line/area"),
    // whatever the controller asked.
    QSet<QString> controllers;
    QSet<QString> placements;
    QSet<QString> psets; // "GUID first part/GUID second part"
    QStringList indexes; // "name: statement" (none for a primary key's), sorted
    // Rows that lost their other half: tool rows or curves without their result, results without tool rows; and
    // of them the curves.
    int orphans = -1;
    int orphanCurves = -1;
    QString error;
};

// controller: only the rows of the controller of that identifier (-1: all); orphans are counted over all rows.
Content contentOf(const QString& file, int controller = -1)
{
    Content content;
    const QString name = QStringLiteral("crash-read-") + QString::number(reinterpret_cast<quintptr>(&content));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!QFileInfo::exists(file) || !db.open()) {
            content.error = QStringLiteral("cannot open ") + file;
        } else {
            content.opened = true;
            QSqlQuery query(db);
            auto scalar = [&](const QString& statement) {
                if (!query.exec(statement) || !query.next()) {
                    content.error += statement + QStringLiteral(": ") + query.lastError().text() + QLatin1Char('\n');
                    return QVariant();
                }
                const QVariant value = query.value(0);
                query.finish();
                return value;
            };
            content.integrity = scalar(QStringLiteral("PRAGMA integrity_check")).toString();
            const auto of = [controller](const char* column) {
                return controller < 0 ? QString()
                                      : QStringLiteral(" WHERE %1 = %2").arg(QLatin1String(column)).arg(controller);
            };
            if (query.exec(QStringLiteral("SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM Result_table")
                           + of("res_cUniqueIdentifier")))
                while (query.next())
                    content.results.insert(query.value(0).toString() + QLatin1Char('/') + query.value(1).toString()
                                           + QLatin1Char('/') + query.value(2).toString());
            else
                content.error += query.lastError().text();
            content.tools
                = scalar(QStringLiteral("SELECT COUNT(*) FROM Tools_table") + of("tools_cUniqueIdentifier")).toInt();
            content.curves = scalar(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")
                                    + of("curve_cUniqueIdentifier"))
                                 .toInt();
            content.units = scalar(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")
                                   + of("tUnint_cUniqueIdentifier"))
                                .toInt();
            const auto texts = [&](const QString& statement, QSet<QString>& into) {
                if (!query.exec(statement))
                    content.error += statement + QStringLiteral(": ") + query.lastError().text() + QLatin1Char('\n');
                while (query.next())
                    into.insert(query.value(0).toString());
            };
            texts(QStringLiteral("SELECT ctrl_MAC || '/' || ctrl_serial FROM Controllers_table"), content.controllers);
            texts(QStringLiteral("SELECT 'F/' || fact_name FROM Factory_table UNION ALL SELECT 'L/' || as_factory || "
                                 "'/' || as_name FROM AssemblyLine_table UNION ALL SELECT 'A/' || wka_factory || '/' "
                                 "|| wka_assemblyLine || '/' || wka_name FROM WorkingArea_table"),
                  content.placements);
            texts(QStringLiteral("SELECT Pset_GUIDFirstPart || '/' || Pset_GUIDSecondPart FROM PsetInfo_table"),
                  content.psets);
            if (query.exec(QStringLiteral("SELECT name || ': ' || IFNULL(sql, '') FROM sqlite_master WHERE type = "
                                          "'index' ORDER BY 1")))
                while (query.next())
                    content.indexes << query.value(0).toString();
            content.orphans
                = scalar(
                      QStringLiteral(
                          "SELECT (SELECT COUNT(*) FROM Tools_table t WHERE NOT EXISTS (SELECT 1 FROM Result_table r "
                          "WHERE r.res_GUIDFirstPart = t.tools_resGUIDFirstPart AND r.res_GUIDSecondPart = "
                          "t.tools_resGUIDSecondPart AND r.res_resNum = t.tools_resNum)) + (SELECT COUNT(*) FROM "
                          "CurvesResults_table c WHERE NOT EXISTS (SELECT 1 FROM Result_table r WHERE "
                          "r.res_GUIDFirstPart = c.curve_resGUIDFirstPart AND r.res_GUIDSecondPart = "
                          "c.curve_resGUIDecondPart)) + (SELECT COUNT(*) FROM Result_table r WHERE res_type = 1 AND "
                          "NOT EXISTS (SELECT 1 FROM Tools_table t WHERE r.res_GUIDFirstPart = "
                          "t.tools_resGUIDFirstPart AND r.res_GUIDSecondPart = t.tools_resGUIDSecondPart AND "
                          "r.res_resNum = t.tools_resNum))"))
                      .toInt();
            content.orphanCurves
                = scalar(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table c WHERE NOT EXISTS (SELECT 1 FROM "
                                        "Result_table r WHERE r.res_GUIDFirstPart = c.curve_resGUIDFirstPart AND "
                                        "r.res_GUIDSecondPart = c.curve_resGUIDecondPart)"))
                      .toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return content;
}

bool sameRows(const Content& a, const Content& b)
{
    return a.results == b.results && a.tools == b.tools && a.curves == b.curves && a.units == b.units;
}

// Where the parent kills the child: after its announced step `step` (0: never; past the last step: after the
// end), waiting `delayMs` first, while the child pauses pauseMs after each step.
struct KillPoint {
    int step = 0;
    int delayMs = 0;
    int pauseMs = 0;
};

// How a run of the child went: the lines it wrote, whether the test killed it, and its exit code when it
// exited.
struct ChildRun {
    QStringList lines;
    bool started = false;
    bool killed = false;
    int exitCode = -1;
    // Whether the job had told its end before it died.
    bool ended() const { return !lines.filter(QRegularExpression(QStringLiteral("^end "))).isEmpty(); }
    int steps() const { return lines.filter(QRegularExpression(QStringLiteral("^step "))).size(); }
    // The milliseconds from the job's begin to its end (-1 when it did not end).
    int durationMs() const
    {
        const QStringList ends = lines.filter(QRegularExpression(QStringLiteral("^end ")));
        return ends.isEmpty() ? -1 : ends.first().section(QLatin1Char('@'), -1).toInt();
    }
    std::string last() const { return lines.isEmpty() ? std::string() : lines.last().toStdString(); }
    std::string all() const { return lines.join(QLatin1Char('|')).toStdString(); }
};

// The milliseconds after the job's begin at which the run wrote its n-th step (n from 1), or its end (n = 0).
int millisecondsAt(const ChildRun& run, int n)
{
    const QStringList matching = run.lines.filter(
        QRegularExpression(n == 0 ? QStringLiteral("^end ") : QStringLiteral("^step %1 ").arg(n)));
    return matching.isEmpty() ? -1 : matching.first().section(QLatin1Char('@'), -1).toInt();
}

// The seeded kill points of a job after its whole run. Per seed: one kill after a step of a paced run (in the
// pause after it, in the work that follows it, or after the end); one after a delay from the first step of an
// unpaced run, anywhere in the job's duration; and one in the work after the last step of a paced run (the
// commit and what the job does after its last report).
QList<KillPoint> killPoints(std::initializer_list<unsigned> seeds, const ChildRun& whole, int pauseMs)
{
    const int steps = qMax(1, whole.steps());
    const unsigned duration = static_cast<unsigned>(qMax(1, whole.durationMs()));
    const unsigned tail = static_cast<unsigned>(qMax(1, whole.durationMs() - millisecondsAt(whole, steps)));
    QList<KillPoint> points;
    for (unsigned seed : seeds) {
        std::mt19937 numbers(seed);
        points << KillPoint{1 + static_cast<int>(numbers() % static_cast<unsigned>(steps + 1)),
                            static_cast<int>(numbers() % static_cast<unsigned>(2 * pauseMs + 1)), pauseMs};
        points << KillPoint{1, static_cast<int>(numbers() % (duration + 1)), 0};
        points << KillPoint{steps, pauseMs + static_cast<int>(numbers() % (tail + 1)), pauseMs};
    }
    return points;
}

// The archive's slices, batches and deletions in the children started while it lives sized by count instead of by
// time: a child then takes the same steps in every run, however loaded the machine, and a kill at a step counted in
// a traced run falls where the trace saw it.
struct CountedArchivePace {
    explicit CountedArchivePace(int results)
    {
        qputenv("KELVO_CHILD_ARCHIVE_SLICE_RESULTS", QByteArray::number(results));
    }
    ~CountedArchivePace() { qunsetenv("KELVO_CHILD_ARCHIVE_SLICE_RESULTS"); }
    CountedArchivePace(const CountedArchivePace&) = delete;
    CountedArchivePace& operator=(const CountedArchivePace&) = delete;
};

class CrashTest : public ::testing::Test {
protected:
    // The source database (controllers with their units, PSets, results, tool rows and curves) and an older,
    // smaller one standing for a file the user already has at a job's destination; made once for the processes of
    // this program (each test runs in a process of its own), and only read or copied.
    static void SetUpTestSuite()
    {
        apptest::application();
        s_files = new QTemporaryDir;
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 550);
        sizes.controller.pointsPerCurve = 96;
        // The places of the controllers, as the controllers tree makes them; the older file's in a factory of its
        // own.
        const auto placed = [](const QStringList& first) {
            return [first](const QString& path, QString& error) {
                apptest::runSql(
                    path, first
                              + QStringList{QStringLiteral("INSERT OR IGNORE INTO Factory_table (fact_name) SELECT "
                                                           "DISTINCT ctrl_factory FROM Controllers_table"),
                                            QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table (as_factory, "
                                                           "as_name) SELECT DISTINCT ctrl_factory, ctrl_assemblyLine "
                                                           "FROM Controllers_table"),
                                            QStringLiteral("INSERT OR IGNORE INTO WorkingArea_table (wka_factory, "
                                                           "wka_assemblyLine, wka_name) SELECT DISTINCT ctrl_factory, "
                                                           "ctrl_assemblyLine, ctrl_workingArea FROM "
                                                           "Controllers_table")});
                error = QStringLiteral("the places were not written into ") + path;
                return !HasFailure();
            };
        };
        QString error;
        s_source = ResultsDatabaseMaker::keptTestFile(QStringLiteral("crash-source.db"), 47, sizes, error, placed({}));
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 2, 20);
        if (!s_source.isEmpty())
            s_older = ResultsDatabaseMaker::keptTestFile(
                QStringLiteral("crash-older.db"), 9, sizes, error,
                placed({QStringLiteral("UPDATE Controllers_table SET ctrl_factory = 'Older ' || ctrl_factory")}));
        s_made = !s_source.isEmpty() && !s_older.isEmpty();
        if (!s_made)
            std::cerr << "cannot make the test databases: " << error.toStdString() << '\n';
    }
    static void TearDownTestSuite()
    {
        delete s_files;
        s_files = nullptr;
    }
    static QString sourceTemplate() { return s_source; }
    static QString olderTemplate() { return s_older; }

    void SetUp() override
    {
        ASSERT_TRUE(s_made);
        m_source = contentOf(sourceTemplate());
        m_older = contentOf(olderTemplate());
        ASSERT_EQ(m_source.integrity, QStringLiteral("ok")) << m_source.error.toStdString();
        ASSERT_GT(m_source.results.size(), 1000);
        ASSERT_GT(m_source.curves, 1000);
        ASSERT_EQ(m_source.orphans, 0);
        ASSERT_GT(m_source.placements.size(), 2);
        ASSERT_TRUE((m_source.results & m_older.results).isEmpty());
    }

    // A fresh data folder for one run: the source as its default results database.
    std::unique_ptr<apptest::DataFolder> freshFolder()
    {
        auto folder = std::make_unique<apptest::DataFolder>();
        QDir().mkpath(AppFolders::dataBasesFolder());
        const QString path = Datas::defaultDataBasePath();
        EXPECT_TRUE(QFile::copy(m_sourceFile, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return folder;
    }

    // Runs the job in the child on the data folder and kills it at the point (or lets it end).
    static ChildRun runChild(const QString& job, const QString& folder, const QString& destination,
                             const KillPoint& point)
    {
        ChildRun run;
        QProcess child;
        child.setStandardErrorFile(folder + QStringLiteral("/child-stderr.txt"));
        child.start(QStringLiteral(KELVO_MAINTENANCE_CHILD),
                    {job, folder, destination, QString::number(point.pauseMs)});
        run.started = child.waitForStarted(20000);
        if (!run.started)
            return run;
        QElapsedTimer limit;
        limit.start();
        bool kill = false;
        while (!kill && child.state() != QProcess::NotRunning && !limit.hasExpired(60000)) {
            if (!child.canReadLine() && !child.waitForReadyRead(1000))
                continue;
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).trimmed();
                run.lines << line;
                const QStringList words = line.split(QLatin1Char(' '));
                if (point.step > 0
                    && ((words.value(0) == QLatin1String("step") && words.value(1).toInt() >= point.step)
                        || words.value(0) == QLatin1String("end")))
                    kill = true;
                else if (point.step == 0 && words.value(0) == QLatin1String("end"))
                    child.closeWriteChannel();
                if (kill)
                    break;
            }
        }
        if (kill) {
            if (point.delayMs > 0)
                QThread::msleep(static_cast<unsigned long>(point.delayMs));
            child.kill();
        }
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished(10000);
        }
        // What the child had written before it died.
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                run.lines << QString::fromUtf8(line).trimmed();
        // A child that died of itself before the kill is not taken for a killed one.
        run.killed = kill && child.exitStatus() == QProcess::CrashExit;
        if (child.exitStatus() == QProcess::NormalExit)
            run.exitCode = child.exitCode();
        return run;
    }

    // Writes a line into each of the user's files; their states, as far as they could be written.
    static QList<apptest::FileState> writtenUsersFiles(const QStringList& files)
    {
        QList<apptest::FileState> states;
        for (const QString& file : files) {
            QFile made(file);
            if (!made.open(QIODevice::WriteOnly) || made.write("the user's\n") <= 0)
                break;
            made.close();
            states << apptest::fileState(file);
        }
        return states;
    }

    // The rollback journals and write-ahead logs under the folder.
    static int journalsIn(const QString& folder)
    {
        return apptest::filesUnder(folder).filter(QRegularExpression(QStringLiteral("-(journal|wal)$"))).size();
    }

    // Runs the job once whole, then killed at the seeded points, each run in a fresh data folder that prepare
    // readies; check looks at what the run left, then the program starts on it (unless the check starts it at a
    // moment of its own). Tells how many kills came before the job's end and how many left a journal or log in the
    // folder.
    using Prepare = std::function<QString(const apptest::DataFolder&)>; // the destination
    using Check = std::function<void(const QString& destination, const ChildRun& run)>;
    void killRuns(const char* job, int pauseMs, const Prepare& prepare, const Check& whole, const Check& check,
                  bool checkStartsTheProgram = false)
    {
        ChildRun wholeRun;
        {
            const auto folder = freshFolder();
            const QString destination = prepare(*folder);
            wholeRun = runChild(QString::fromLatin1(job), folder->path(), destination, KillPoint{});
            ASSERT_TRUE(wholeRun.started);
            ASSERT_FALSE(wholeRun.killed);
            ASSERT_EQ(wholeRun.exitCode, 0) << wholeRun.all();
            ASSERT_GT(wholeRun.steps(), 1) << wholeRun.all();
            whole(destination, wholeRun);
        }
        int midJob = 0;
        int journals = 0;
        const QList<KillPoint> points = killPoints({3u, 11u}, wholeRun, pauseMs);
        for (const KillPoint& point : points) {
            SCOPED_TRACE(testing::Message() << job << " killed after step " << point.step << " + " << point.delayMs
                                            << " ms, pause " << point.pauseMs << " ms");
            const auto folder = freshFolder();
            const QString destination = prepare(*folder);
            const ChildRun run = runChild(QString::fromLatin1(job), folder->path(), destination, point);
            ASSERT_TRUE(run.started);
            EXPECT_TRUE(run.killed) << run.all();
            midJob += run.ended() ? 0 : 1;
            journals += journalsIn(folder->path()) > 0 ? 1 : 0;
            check(destination, run);
            if (!checkStartsTheProgram)
                expectStartKeepsTheResults(folder->path(), run);
        }
        std::cout << "[ killed   ] " << job << ": whole run " << wholeRun.durationMs() << " ms in " << wholeRun.steps()
                  << " steps; " << points.size() << " runs killed, " << midJob << " before the job's end, " << journals
                  << " leaving a journal or log" << std::endl;
        EXPECT_GT(midJob, 0);
    }

    // The backup, then the purge of the source: each result of the source stays in the source or in a whole
    // backup; the older backup at the destination is replaced only by a whole copy.
    void backupKills()
    {
        apptest::FileState olderState;
        const auto olderBackup = [&](const apptest::DataFolder& folder) {
            const QString destination = folder.file(QStringLiteral("Backup/backup.db"));
            QDir().mkpath(QFileInfo(destination).absolutePath());
            EXPECT_TRUE(QFile::copy(olderTemplate(), destination));
            olderState = apptest::fileState(destination);
            return destination;
        };
        int replaced = 0;
        killRuns(
            "backup", 20, olderBackup,
            [&](const QString& destination, const ChildRun& run) {
                EXPECT_TRUE(sameRows(contentOf(destination), m_source));
                EXPECT_TRUE(contentOf(Datas::defaultDataBasePath()).results.isEmpty());
                // The child wrote into the log first exactly when the source is in WAL mode.
                EXPECT_EQ(!run.lines.filter(QRegularExpression(QStringLiteral("^logged "))).isEmpty(), m_inWalMode);
            },
            [&](const QString& destination, const ChildRun& run) {
                const bool olderKept = apptest::fileState(destination) == olderState;
                const Content backup = contentOf(destination);
                EXPECT_EQ(backup.integrity, QStringLiteral("ok")) << backup.error.toStdString() << run.last();
                if (!olderKept) {
                    ++replaced;
                    EXPECT_TRUE(sameRows(backup, m_source)) << backup.results.size() << " results in the backup";
                }
                const Content source = contentOf(Datas::defaultDataBasePath());
                EXPECT_EQ(source.integrity, QStringLiteral("ok")) << source.error.toStdString() << run.last();
                EXPECT_EQ(source.orphans, 0);
                const bool whole = sameRows(source, m_source);
                EXPECT_TRUE(whole || (source.results.isEmpty() && source.tools == 0 && source.curves == 0))
                    << source.results.size() << " results left in the source; last line " << run.last();
                // No result lost: a source that lost any has a whole backup beside it.
                EXPECT_TRUE(whole || !olderKept) << "purged without a backup; last line " << run.last();
                EXPECT_TRUE(m_source.results == ((source.results | backup.results) - m_older.results));
            });
        std::cout << "[ killed   ] backup: " << replaced << " kills came after the older backup was replaced"
                  << std::endl;
    }

    // The source of the archive runs: half of the results a day old (recent), the others months old.
    void useArchiveSource(QSet<QString>& recent, QSet<QString>& old)
    {
        m_sourceFile = s_files->filePath(QStringLiteral("archive-source.db"));
        if (!QFileInfo::exists(m_sourceFile)) {
            ASSERT_TRUE(QFile::copy(sourceTemplate(), m_sourceFile));
            QFile::setPermissions(m_sourceFile, QFile::ReadOwner | QFile::WriteOwner);
            apptest::runSql(m_sourceFile, {QStringLiteral("UPDATE Result_table SET res_date = strftime('%Y-%m-%dT%H:"
                                                          "%M:%S', 'now', '-1 day') || substr(res_date, 20) WHERE "
                                                          "res_resNum % 2 = 0")});
        }
        for (const QVariant& key : apptest::selectColumn(
                 m_sourceFile, QStringLiteral("SELECT res_GUIDFirstPart || '/' || res_GUIDSecondPart || '/' || "
                                              "res_resNum FROM Result_table WHERE res_resNum % 2 = 0")))
            recent.insert(key.toString());
        old = m_source.results - recent;
        ASSERT_GT(recent.size(), 500);
        ASSERT_GT(old.size(), 500);
    }

    // The archive (a month archived, a month kept) moves the old results into a new archive file, or into an older
    // archive file of the user's, slice by slice. Once the next start has finished what a kill left, each result is
    // in the source or in the archive, never in both, only old results have moved, and an older archive keeps what
    // it held.
    void archiveKills(bool intoExisting)
    {
        QSet<QString> recent;
        QSet<QString> old;
        useArchiveSource(recent, old);
        if (HasFatalFailure())
            return;
        const QString olderArchive = s_files->filePath(QStringLiteral("older-archive.db"));
        if (intoExisting && !QFileInfo::exists(olderArchive)) {
            ASSERT_TRUE(QFile::copy(olderTemplate(), olderArchive));
            QFile::setPermissions(olderArchive, QFile::ReadOwner | QFile::WriteOwner);
            ASSERT_TRUE(Datas::setDbType(olderArchive, TYPE_DATABASE_ARCHIVE));
        }
        const Content held = intoExisting ? contentOf(olderArchive) : Content();
        ASSERT_TRUE(!intoExisting || (held.placements.size() > 2 && !held.controllers.isEmpty()));

        // The destination: the archive folder, or the older archive file in it.
        const auto destination = [&](const apptest::DataFolder& folder) {
            const QString archives = folder.file(QStringLiteral("DataBases/Archives"));
            QDir().mkpath(archives);
            if (!intoExisting)
                return archives;
            const QString file = archives + QStringLiteral("/Archive_older.db");
            EXPECT_TRUE(QFile::copy(olderArchive, file));
            return file;
        };
        // The archive files beside the destination (not the temporary ones).
        const auto archivesAt = [intoExisting](const QString& destination) {
            const QString folder = intoExisting ? QFileInfo(destination).absolutePath() : destination;
            QStringList files;
            for (const QString& name : QDir(folder).entryList({QStringLiteral("Archive_*.db")}, QDir::Files))
                files << folder + QLatin1Char('/') + name;
            return files;
        };
        // The results the run moved into the archive file; checks the file.
        const auto archivedIn = [&](const QString& file, const ChildRun& run) {
            const Content archive = contentOf(file);
            EXPECT_EQ(archive.integrity, QStringLiteral("ok")) << archive.error.toStdString() << run.last();
            // Named, whatever road it took: every index of a new results file.
            EXPECT_EQ(archive.indexes, contentOf(Datas::templateDataBasePath()).indexes) << run.last();
            EXPECT_EQ(archive.orphans - archive.orphanCurves, 0) << run.last();
            EXPECT_EQ(Datas::getDbTypeFromFile(file), TYPE_DATABASE_ARCHIVE) << run.last();
            EXPECT_TRUE(archive.results.contains(held.results)) << run.last();
            EXPECT_GE(archive.tools, qMax(0, held.tools)) << run.last();
            EXPECT_TRUE(archive.controllers.contains(held.controllers)) << run.last();
            EXPECT_TRUE(archive.placements.contains(held.placements)) << run.last();
            return archive.results - held.results;
        };
        int moved = 0;
        int emptyArchives = 0;
        killRuns(
            "archive", 10, destination,
            [&](const QString& destination, const ChildRun& run) {
                const QStringList archives = archivesAt(destination);
                ASSERT_EQ(archives.size(), 1) << run.all();
                EXPECT_TRUE(archivedIn(archives.first(), run) == old);
                EXPECT_TRUE(contentOf(Datas::defaultDataBasePath()).results == recent);
            },
            [&](const QString& destination, const ChildRun& run) {
                // No file is named as an archive before it holds what it was made for.
                const QString folder = intoExisting ? QFileInfo(destination).absolutePath() : destination;
                for (const QString& file : archivesAt(destination)) {
                    EXPECT_TRUE(intoExisting || !contentOf(file).results.isEmpty())
                        << file.toStdString() << " holds no result; " << run.last();
                }
                // The next start finishes what the killed move left, and tells what became of an archive that was
                // there before its move: its move finished, or rolled back before it moved any.
                const bool marked = intoExisting && QFileInfo::exists(OptnDbArchiveMove::movingName(destination));
                const bool journal = intoExisting && QFileInfo::exists(destination + QStringLiteral("-journal"));
                const QString dataFolder = QFileInfo(QFileInfo(folder).absolutePath()).absolutePath();
                const ProgramRun program = startProgram(dataFolder);
                EXPECT_TRUE(program.finished);
                EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
                EXPECT_EQ(leftOver(dataFolder), QStringList()) << run.last();
                EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(folder), QStringList()) << run.last();
                if (intoExisting) {
                    EXPECT_EQ(program.told.contains(QStringLiteral("holds the results moved into it; they have left "
                                                                   "the database")),
                              marked)
                        << program.told.toStdString();
                    EXPECT_EQ(program.told.contains(QStringLiteral("received no result and is as it was")),
                              journal && !marked)
                        << program.told.toStdString();
                }
                const Content source = contentOf(Datas::defaultDataBasePath());
                EXPECT_EQ(source.integrity, QStringLiteral("ok")) << source.error.toStdString() << run.last();
                // The curves of moved results stay in the source, as the old-result deletion leaves them.
                EXPECT_EQ(source.orphans - source.orphanCurves, 0) << run.last();
                const QStringList archives = archivesAt(destination);
                ASSERT_LE(archives.size(), 1);
                EXPECT_TRUE(!intoExisting || archives.size() == 1);
                QSet<QString> archived;
                for (const QString& file : archives) {
                    archived = archivedIn(file, run);
                    emptyArchives += archived.isEmpty() ? 1 : 0;
                }
                EXPECT_TRUE((source.results | archived) == m_source.results) << run.last();
                EXPECT_TRUE((source.results & archived).isEmpty()) << run.last();
                // The move goes slice by slice: what it moved before the kill is archived, the rest still old in
                // the source; the recent results never move.
                const bool done = source.results == recent && archived == old;
                moved += done ? 1 : 0;
                EXPECT_TRUE((archived - old).isEmpty() && source.results.contains(recent))
                    << source.results.size() << " results in the source, " << archived.size()
                    << " moved into the archive; " << run.last();
            },
            true);
        std::cout << "[ killed   ] archive: " << moved << " kills came after the last slice, " << emptyArchives
                  << " left an archive file without moved results" << std::endl;
        EXPECT_TRUE(intoExisting || emptyArchives == 0);
    }

    // Another analyzer's data folder, whose results file is a link to the folder's.
    static bool shareResultsFile(const apptest::DataFolder& folder, const QTemporaryDir& other, bool hardLink = false)
    {
        const QString resultsName = QDir(folder.path()).relativeFilePath(Datas::defaultDataBasePath());
        QDir().mkpath(QFileInfo(other.filePath(resultsName)).absolutePath());
        if (hardLink)
            return ::link(QFile::encodeName(Datas::defaultDataBasePath()).constData(),
                          QFile::encodeName(other.filePath(resultsName)).constData())
                   == 0;
        return QFile::link(Datas::defaultDataBasePath(), other.filePath(resultsName));
    }
    // The results of the archive files in the folders, each file checked; inBoth counts those in two of them.
    static QSet<QString> archivedIn(const QStringList& folders, int& inBoth)
    {
        QSet<QString> archived;
        for (const QString& folder : folders)
            for (const QString& name : QDir(folder).entryList({QStringLiteral("Archive_*.db")}, QDir::Files)) {
                const Content archive = contentOf(folder + QLatin1Char('/') + name);
                EXPECT_EQ(archive.integrity, QStringLiteral("ok")) << archive.error.toStdString();
                inBoth += (archived & archive.results).size();
                archived |= archive.results;
            }
        return archived;
    }

    // How the analyzer program ended on a data folder, started as a scripted start (--quit-after-start).
    using ProgramRun = apptest::ScriptedStart;
    static ProgramRun startProgram(const QString& folder)
    {
        return apptest::startAnalyzer(QStringLiteral(KELVO_ANALYZER_PROGRAM), folder);
    }

    // What a killed run or the program left that no one reads: journals, logs, super-journals, unfinished files.
    static QStringList leftOver(const QString& folder)
    {
        return apptest::filesUnder(folder).filter(QRegularExpression(
            QStringLiteral("(-journal|-wal|-mj[0-9A-Fa-f]+|\\.partial|/\\.Archive_[^/]*\\.db\\.lock)$")));
    }

    // The program started on what the killed run left: it starts without calling a file invalid, leaves nothing
    // beside the results file (what a killed copy left beside its destination is the job's next run's), and the
    // results file stays whole with the results it held, each once.
    static void expectStartKeepsTheResults(const QString& folder, const ChildRun& run)
    {
        const Content before = contentOf(Datas::defaultDataBasePath());
        const ProgramRun program = startProgram(folder);
        EXPECT_TRUE(program.finished);
        EXPECT_FALSE(program.crashed);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString() << run.last();
        EXPECT_FALSE(program.told.contains(QStringLiteral("invalid"))) << program.told.toStdString();
        EXPECT_EQ(leftOver(QFileInfo(Datas::defaultDataBasePath()).absolutePath()), QStringList()) << run.last();
        const Content after = contentOf(Datas::defaultDataBasePath());
        EXPECT_EQ(after.integrity, QStringLiteral("ok")) << after.error.toStdString() << run.last();
        EXPECT_EQ(after.orphans, 0) << run.last();
        EXPECT_TRUE(sameRows(after, before)) << before.results.size() << " results before the start, "
                                             << after.results.size() << " after it; " << run.last();
    }

    // The program started on what a kill inside a move into an archive left: it starts, finishes the move and leaves
    // nothing beside the files; the source after it.
    static Content sourceAfterTheStartOn(const apptest::DataFolder& folder, const QString& archive)
    {
        const ProgramRun program = startProgram(folder.path());
        EXPECT_TRUE(program.finished);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_EQ(leftOver(folder.path()), QStringList());
        EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
        const Content source = contentOf(Datas::defaultDataBasePath());
        EXPECT_EQ(source.integrity, QStringLiteral("ok")) << source.error.toStdString();
        return source;
    }

    // A traced file as the kill hook names it: by what follows the last digit of its name (an archive's name holds
    // its time), the six random characters of a hidden temporary file's name by any six.
    static QString fileEnd(const QString& file)
    {
        static const QRegularExpression temporaryName(QStringLiteral("^(\\..*\\.)[A-Za-z0-9]{6}(-journal)?$"));
        static const QRegularExpression anyDigit(QStringLiteral("[0-9]"));
        QString name = QFileInfo(file).fileName();
        QString random;
        const QRegularExpressionMatch temporary = temporaryName.match(name);
        if (temporary.hasMatch()) {
            name = temporary.captured(1);
            random = QStringLiteral("??????") + temporary.captured(2);
        }
        const int digit = name.lastIndexOf(anyDigit);
        return (digit < 0 ? QLatin1Char('/') + name : name.mid(digit + 1)) + random;
    }
    // The kill hook's name of a traced step ("<n> <operation> <kind> <file>", split), the same in a run whose commits
    // write more or fewer pages (its step numbers then differ): a sync, truncation or deletion is the k-th of its
    // sort on its file; a write is the m-th write into its file after the k-th sync of the file's journal (its
    // commit's), or from the start in a file written without a journal (a copy made beside its file). ends: the
    // fileEnd of each step's file, in the trace's order.
    static QByteArray killPointOf(const QList<QStringList>& trace, const QStringList& ends, int at)
    {
        const auto nth = [&](int to, const QString& operation, const QString& kind, const QString& file) {
            const QString end = fileEnd(file);
            int count = 0;
            for (int i = 0; i <= to; ++i)
                count += trace.at(i).at(1) == operation && trace.at(i).at(2) == kind && ends.at(i) == end ? 1 : 0;
            return QByteArray::number(count);
        };
        const QStringList& step = trace.at(at);
        const QString point = step.at(1) + QLatin1Char(' ') + step.at(2) + QLatin1Char(' ') + fileEnd(step.at(3));
        if (step.at(1) != QLatin1String("write"))
            return point.toUtf8() + ' ' + nth(at, step.at(1), step.at(2), step.at(3));
        const QString journal = step.at(3) + QStringLiteral("-journal");
        const auto syncOfJournal = [&](int i) {
            return trace.at(i).at(1) == QLatin1String("sync") && trace.at(i).at(3) == journal;
        };
        int sync = at;
        while (sync > 0 && !syncOfJournal(sync))
            --sync;
        if (!syncOfJournal(sync))
            return point.toUtf8() + ' ' + nth(at, step.at(1), step.at(2), step.at(3));
        const QString syncs = QStringLiteral("sync journal ") + fileEnd(journal);
        return syncs.toUtf8() + ' ' + nth(sync, QStringLiteral("sync"), QStringLiteral("journal"), journal) + ' '
               + point.toUtf8() + ' '
               + QByteArray::number(nth(at, step.at(1), step.at(2), step.at(3)).toInt()
                                    - nth(sync, step.at(1), step.at(2), step.at(3)).toInt());
    }

    // The job killed by the hook at each step of its commits, each run in a fresh data folder, and the analyzer
    // program started on what each kill left: it starts every time (exit code 0), and check looks at the files. A
    // long series is cut into shards run side by side: shard s of n takes the kills s, s + n, s + 2n... of the whole
    // series, and the n shards together take every kill.
    using ProgramCheck = std::function<void(const QString& destination, const ProgramRun& program, bool leftPartial)>;
    void programAfterCommitKills(const char* job, const Prepare& prepare, const ProgramCheck& check, int shard = 0,
                                 int shards = 1)
    {
        // The pace's first sizes: five batches of the old results, each copy and deletion one commit.
        const CountedArchivePace pace(OptnDbArchiveRemoval::kFirstBatchResults);
        QStringList trace;
        {
            const auto folder = freshFolder();
            const QString destination = prepare(*folder);
            const QString tracePath = folder->file(QStringLiteral("trace.txt"));
            qputenv("KELVO_KILL_TRACE", tracePath.toUtf8());
            const ChildRun whole = runChild(QString::fromLatin1(job), folder->path(), destination, KillPoint{});
            qunsetenv("KELVO_KILL_TRACE");
            ASSERT_EQ(whole.exitCode, 0) << whole.all();
            QFile file(tracePath);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            trace = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        // "<n> <operation> <kind> <file>": the kills at each step but the writes, and at the first and the middle
        // write of each run of writes into one file (the lines of the trace).
        QList<QStringList> words;
        QStringList ends;
        for (const QString& line : trace) {
            words << line.split(QLatin1Char(' '));
            ASSERT_GE(words.last().size(), 4) << line.toStdString();
            ends << fileEnd(words.last().at(3));
        }
        QList<int> steps;
        for (int i = 0; i < words.size(); ++i) {
            if (words.at(i).at(1) != QLatin1String("write")) {
                steps << i;
                continue;
            }
            const auto sameRun = [&](int at) {
                return at >= 0 && at < words.size() && words.at(at).at(1) == QLatin1String("write")
                       && words.at(at).at(3) == words.at(i).at(3);
            };
            if (sameRun(i - 1))
                continue;
            int end = i;
            while (sameRun(end + 1))
                ++end;
            steps << i;
            if (end > i)
                steps << (i + end + 1) / 2;
        }
        ASSERT_GT(steps.size(), 5) << trace.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(shards >= 1 && shard >= 0 && shard < shards);
        int partials = 0;
        int kills = 0;
        for (int at = shard; at < steps.size(); at += shards) {
            const int step = steps.at(at);
            ++kills;
            const QByteArray point = killPointOf(words, ends, step);
            SCOPED_TRACE(testing::Message() << job << " killed before its step " << trace.at(step).toStdString() << " ("
                                            << point.toStdString() << ")");
            const auto folder = freshFolder();
            const QString destination = prepare(*folder);
            qputenv("KELVO_KILL_AT_NTH", point);
            const ChildRun run = runChild(QString::fromLatin1(job), folder->path(), destination, KillPoint{});
            qunsetenv("KELVO_KILL_AT_NTH");
            ASSERT_TRUE(run.started);
            EXPECT_FALSE(run.ended()) << run.all();
            const bool leftPartial = !leftOver(folder->path()).filter(QStringLiteral(".partial")).isEmpty();
            partials += leftPartial ? 1 : 0;
            const ProgramRun program = startProgram(folder->path());
            EXPECT_TRUE(program.finished);
            EXPECT_FALSE(program.crashed);
            EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
            EXPECT_FALSE(program.told.contains(QStringLiteral("invalid"))) << program.told.toStdString();
            EXPECT_EQ(leftOver(folder->path()), QStringList());
            check(destination, program, leftPartial);
        }
        std::cout << "[ killed   ] " << job << ": " << trace.size() << " steps traced, " << kills << " of "
                  << steps.size() << " kills (shard " << shard + 1 << " of " << shards << "), " << partials
                  << " leaving an unfinished archive; the program started after each" << std::endl;
    }

    // An archive of the older results, made once for the run under name (an archive there before a move into it).
    static QString olderArchive(const QString& name)
    {
        const QString held = s_files->filePath(name);
        if (!QFileInfo::exists(held)) {
            EXPECT_TRUE(QFile::copy(olderTemplate(), held));
            QFile::setPermissions(held, QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_TRUE(Datas::setDbType(held, TYPE_DATABASE_ARCHIVE));
        }
        return held;
    }
    // The first sync of the source's journal at a move's first deletion (each commit syncs it twice): its first
    // commit into the results file notes the move's token (before its marker), the deletions' commits follow.
    static constexpr int kFirstDeletionSync = 3;
    // The job in the child, killed just before the sync of the source's journal at its sync-th commit.
    static ChildRun runKilledAt(const char* job, const QString& folder, const QString& archives, int sync)
    {
        qputenv("KELVO_KILL_AT_NTH", "sync journal datas.db-journal " + QByteArray::number(sync));
        const ChildRun run = runChild(QString::fromLatin1(job), folder, archives, KillPoint{});
        qunsetenv("KELVO_KILL_AT_NTH");
        return run;
    }
    // A move killed at its first deletion's commit in the folder: the folder of its archive, the archive, and the
    // results copied into it (old ones).
    static QString killedMoveIn(const apptest::DataFolder& folder, const QSet<QString>& old, QString& archive,
                                QSet<QString>& copied)
    {
        const QString archives = folder.file(QStringLiteral("DataBases/Archives"));
        QDir().mkpath(archives);
        const ChildRun move = runKilledAt("archive", folder.path(), archives, kFirstDeletionSync);
        EXPECT_FALSE(move.ended()) << move.all();
        archive = OptnDbArchiveMove::unfinishedArchives(archives).value(0);
        EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::unfinishedName(archive)));
        EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
        copied = contentOf(OptnDbArchiveMove::unfinishedName(archive)).results;
        EXPECT_TRUE(!copied.isEmpty() && old.contains(copied));
        return archives;
    }

    QString m_sourceFile = sourceTemplate();
    bool m_inWalMode = false;
    Content m_source;
    Content m_older;

    static QTemporaryDir* s_files;
    static QString s_source;
    static QString s_older;
    static bool s_made;
};

QTemporaryDir* CrashTest::s_files = nullptr;
QString CrashTest::s_source;
QString CrashTest::s_older;
bool CrashTest::s_made = false;

TEST_F(CrashTest, AKilledPurgeLeavesTheDatabaseWholeOrPurged)
{
    const auto noDestination = [](const apptest::DataFolder&) { return QString(); };
    const auto purged = [](const Content& content) {
        return content.results.isEmpty() && content.tools == 0 && content.curves == 0 && content.units == 0;
    };
    killRuns(
        "purge", 25, noDestination,
        [&](const QString&, const ChildRun&) {
            const Content after = contentOf(Datas::defaultDataBasePath());
            EXPECT_EQ(after.integrity, QStringLiteral("ok"));
            EXPECT_TRUE(purged(after));
        },
        [&](const QString&, const ChildRun& run) {
            const Content after = contentOf(Datas::defaultDataBasePath());
            EXPECT_EQ(after.integrity, QStringLiteral("ok")) << after.error.toStdString() << run.last();
            EXPECT_EQ(after.orphans, 0) << run.last();
            // One transaction: all of the results with what hangs on them, or none.
            EXPECT_TRUE(sameRows(after, m_source) || purged(after))
                << after.results.size() << " results, " << after.tools << " tool rows, " << after.curves
                << " curves; last line " << run.last();
        });
}

TEST_F(CrashTest, AKilledBackupKeepsTheOldBackupOrAWholeOneAndEveryResult)
{
    ASSERT_GE(QFileInfo(sourceTemplate()).size(), 3 << 20) << "the copy should take a few reads";
    backupKills();
}

TEST_F(CrashTest, AKilledBackupOfADatabaseInWalModeKeepsWhatItsLogHeld)
{
    // The source in WAL mode; the child first commits a renumbering of results that stays in the log, then
    // backs the database up and purges it: the backup must hold what the log holds, and no result may be lost.
    m_sourceFile = s_files->filePath(QStringLiteral("wal-source.db"));
    ASSERT_TRUE(QFile::copy(sourceTemplate(), m_sourceFile));
    QFile::setPermissions(m_sourceFile, QFile::ReadOwner | QFile::WriteOwner);
    apptest::runSql(m_sourceFile, {QStringLiteral("PRAGMA journal_mode=WAL")});
    ASSERT_EQ(apptest::selectColumn(m_sourceFile, QStringLiteral("PRAGMA journal_mode")).value(0).toString(),
              QStringLiteral("wal"));
    const QString expected = s_files->filePath(QStringLiteral("wal-expected.db"));
    ASSERT_TRUE(QFile::copy(m_sourceFile, expected));
    QStringList renumbering;
    for (const char* statement : crashtest::kLoggedRenumbering)
        renumbering << QString::fromLatin1(statement);
    apptest::runSql(expected, renumbering);
    const Content logged = contentOf(expected);
    ASSERT_EQ(logged.results.size(), m_source.results.size());
    ASSERT_EQ((logged.results - m_source.results).size(), crashtest::kLoggedRenumberedResults);
    ASSERT_EQ(logged.orphans, 0);
    m_source = logged;
    m_inWalMode = true;
    backupKills();
}

TEST_F(CrashTest, AKilledExportKeepsTheOlderFileOrAWholeExportAndTheSourceAsItWas)
{
    // The export of the first controller over an older file of the user's: the older file stays until a whole
    // export replaces it; the source is never written.
    const QVariantList ids = apptest::selectColumn(sourceTemplate(), QStringLiteral("SELECT MIN(ctrl_uniqueIdentifier) "
                                                                                    "FROM Controllers_table"));
    ASSERT_EQ(ids.size(), 1);
    const Content exported = contentOf(sourceTemplate(), ids.first().toInt());
    ASSERT_GT(exported.results.size(), 500);
    ASSERT_LT(exported.results.size(), m_source.results.size());
    const QByteArray sourceBytes = apptest::fileState(sourceTemplate()).bytes;
    apptest::FileState olderState;
    const auto olderExport = [&](const apptest::DataFolder& folder) {
        const QString destination = folder.file(QStringLiteral("Exports/controller.db"));
        QDir().mkpath(QFileInfo(destination).absolutePath());
        EXPECT_TRUE(QFile::copy(olderTemplate(), destination));
        olderState = apptest::fileState(destination);
        return destination;
    };
    int replaced = 0;
    const auto wholeExport = [&](const Content& file) {
        return file.integrity == QLatin1String("ok") && file.results == exported.results && file.tools == exported.tools
               && file.curves == exported.curves && file.units == exported.units;
    };
    killRuns(
        "export", 20, olderExport,
        [&](const QString& destination, const ChildRun&) {
            EXPECT_TRUE(wholeExport(contentOf(destination)));
            EXPECT_TRUE(apptest::fileState(Datas::defaultDataBasePath()).bytes == sourceBytes);
        },
        [&](const QString& destination, const ChildRun& run) {
            const bool olderKept = apptest::fileState(destination) == olderState;
            const Content file = contentOf(destination);
            EXPECT_EQ(file.integrity, QStringLiteral("ok")) << file.error.toStdString() << run.last();
            if (!olderKept) {
                ++replaced;
                EXPECT_TRUE(wholeExport(file)) << file.results.size() << " results in the export; " << run.last();
            }
            const Content source = contentOf(Datas::defaultDataBasePath());
            EXPECT_EQ(source.integrity, QStringLiteral("ok")) << source.error.toStdString() << run.last();
            EXPECT_TRUE(sameRows(source, m_source));
            EXPECT_TRUE(apptest::fileState(Datas::defaultDataBasePath()).bytes == sourceBytes) << run.last();
        });
    std::cout << "[ killed   ] export: " << replaced << " kills came after the older file was replaced" << std::endl;
}

// A copy killed while it writes its hidden file beside its destination (an import's copy of the imported file, in
// the folder of the results file, or of the file that a link to it leads to; a backup's copy; an export's new file)
// leaves it there; the program's next start (for the results file's folder) or the job's next run into the same
// folder removes it and its lock, while the hidden file that another running program holds there stays, as do the
// user's files, a hidden one of the same form without a lock among them.
TEST_F(CrashTest, WhatAKilledCopyLeftBesideItsFileGoesButNotTheCopyOfARunningProgram)
{
    const struct {
        const char* what;
        const char* job;
        const char* destination; // in the data folder: the user's file imported, or the older file replaced
        bool inResultsFolder; // the hidden copy lies beside the results file, which the program's start sweeps
        bool throughLink; // the results file lies in another folder, its default name a link to it
    } cases[] = {
        {"import", "import", "Imports/older.db", true, false},
        {"import, results file loaded through a link", "import", "Imports/older.db", true, true},
        {"backup", "backup", "Backup/backup.db", false, false},
        {"export", "export", "Exports/controller.db", false, false},
    };
    for (const auto& copy : cases) {
        SCOPED_TRACE(copy.what);
        const auto folder = freshFolder();
        const QString destination = folder->file(QString::fromLatin1(copy.destination));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(destination).absolutePath()));
        ASSERT_TRUE(QFile::copy(olderTemplate(), destination));
        // The results file: at its default name, or where a link of that name leads.
        QString linked = Datas::defaultDataBasePath();
        if (copy.throughLink) {
            linked = folder->file(QStringLiteral("Linked/datas.db"));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(linked).absolutePath()));
            ASSERT_TRUE(QFile::rename(Datas::defaultDataBasePath(), linked));
            ASSERT_TRUE(QFile::link(linked, Datas::defaultDataBasePath()));
        }
        const QString name = QFileInfo(destination).fileName();
        const QString copies = copy.inResultsFolder ? QFileInfo(linked).absolutePath()
                                                    : QFileInfo(destination).absolutePath();
        const QRegularExpression hidden(QStringLiteral("^") + QRegularExpression::escape(QLatin1Char('.') + name)
                                        + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        const auto hiddenCopies = [&] { return QDir(copies).entryList(QDir::Files | QDir::Hidden).filter(hidden); };
        // The user's files beside the copies: one of the copies' form that no lock tells anything of, and another.
        const QStringList users{copies + QStringLiteral("/.") + name + QStringLiteral(".Ab12Cd"),
                                copies + QStringLiteral("/notes.txt")};
        const QList<apptest::FileState> usersStates = writtenUsersFiles(users);
        ASSERT_EQ(usersStates.size(), users.size());
        const apptest::FileState imported = apptest::fileState(destination);
        // Another running program's copy into the same folder, held until its standard input closes.
        QProcess holder;
        holder.start(QStringLiteral(KELVO_MAINTENANCE_CHILD),
                     {QStringLiteral("hold"), folder->path(), copies + QLatin1Char('/') + name, QStringLiteral("0")});
        ASSERT_TRUE(holder.waitForStarted(20000));
        QString held;
        while (held.isEmpty() && holder.waitForReadyRead(30000))
            while (holder.canReadLine()) {
                const QString line = QString::fromUtf8(holder.readLine()).trimmed();
                if (line.startsWith(QLatin1String("step 1 held ")))
                    held = line.mid(12).section(QStringLiteral(" @"), 0, 0);
            }
        ASSERT_FALSE(held.isEmpty());
        const QStringList others = hiddenCopies();
        // The job killed in its copy: the import at a write of its copy of the file, the backup and the export in
        // the pause after their first step.
        ChildRun killed;
        if (copy.inResultsFolder) {
            qputenv("KELVO_KILL_AT_NTH", "write db ." + name.toUtf8() + ".?????? 3");
            killed = runChild(QString::fromLatin1(copy.job), folder->path(), destination, KillPoint{});
            qunsetenv("KELVO_KILL_AT_NTH");
        } else {
            killed = runChild(QString::fromLatin1(copy.job), folder->path(), destination, KillPoint{1, 0, 60000});
            EXPECT_TRUE(killed.killed) << killed.all();
        }
        ASSERT_FALSE(killed.ended()) << killed.all();
        QStringList left = hiddenCopies();
        for (const QString& other : others)
            left.removeAll(other);
        ASSERT_EQ(left.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
        const QString leftover = copies + QLatin1Char('/') + left.first();
        // The program starts on what the kill left, or the job runs again into the same folder.
        if (copy.inResultsFolder) {
            const ProgramRun program = startProgram(folder->path());
            EXPECT_TRUE(program.finished && !program.crashed && program.exitCode == 0) << program.told.toStdString();
        } else {
            const ChildRun again = runChild(QString::fromLatin1(copy.job), folder->path(), destination, KillPoint{});
            EXPECT_EQ(again.exitCode, 0) << again.all();
        }
        EXPECT_FALSE(QFileInfo::exists(leftover));
        EXPECT_EQ(apptest::filesUnder(copies).filter(left.first()), QStringList());
        EXPECT_TRUE(QFileInfo::exists(held));
        EXPECT_TRUE(QFileInfo::exists(LockedTemporaryFile::lockFileOf(held)));
        for (int i = 0; i < users.size(); ++i)
            EXPECT_TRUE(apptest::fileState(users.at(i)) == usersStates.at(i)) << users.at(i).toStdString();
        const Content results = contentOf(Datas::defaultDataBasePath());
        EXPECT_EQ(results.integrity, QStringLiteral("ok")) << results.error.toStdString();
        if (copy.inResultsFolder) {
            EXPECT_TRUE(apptest::fileState(destination) == imported);
            EXPECT_TRUE(sameRows(results, m_source));
        } else {
            const Content written = contentOf(destination);
            EXPECT_EQ(written.integrity, QStringLiteral("ok")) << written.error.toStdString();
            EXPECT_FALSE(written.results.isEmpty());
            EXPECT_TRUE(m_source.results.contains(written.results));
        }
        // The other program done, its copy goes with it.
        holder.closeWriteChannel();
        EXPECT_TRUE(holder.waitForFinished(30000));
        EXPECT_EQ(holder.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(held));
        EXPECT_FALSE(QFileInfo::exists(LockedTemporaryFile::lockFileOf(held)));
    }
}

// An import of a controller's export zip file killed once its extraction folder in the data folder holds the
// export's files leaves the folder there, with its lock; the program's next start, or the next import, removes both,
// while the folder of another running import stays, as does a folder of that form without a lock (an older
// version's) and the user's files.
TEST_F(CrashTest, WhatAKilledZipImportTookOutGoesButNotTheFolderOfARunningImport)
{
    const auto extractedBy = [](const ChildRun& run) {
        for (const QString& line : run.lines)
            if (line.startsWith(QLatin1String("step 1 extracted ")))
                return line.mid(17).section(QStringLiteral(" @"), 0, 0);
        return QString();
    };
    for (const bool byStart : {true, false}) {
        SCOPED_TRACE(byStart ? "the program's start" : "the next import");
        const auto folder = freshFolder();
        const QString data = folder->path();
        const QString zipFile = folder->file(QStringLiteral("Imports/export.zip"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(zipFile).absolutePath()));
        QFile older(olderTemplate());
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        const QByteArray database = older.readAll();
        older.close();
        ASSERT_TRUE(exporttest::writeZip(
            zipFile, {{ExportArchive::PARAMS_ENTRY, database}, {ExportArchive::RESULTS_ENTRY, database}}));
        // A folder of the extraction's form that no lock tells anything of, and the user's file beside it.
        const QString decoy = data + QStringLiteral("/temp-Ab12Cd");
        ASSERT_TRUE(QDir().mkpath(decoy));
        const QStringList users{decoy + QLatin1Char('/') + ExportArchive::RESULTS_ENTRY,
                                data + QStringLiteral("/temp-notes.txt")};
        const QList<apptest::FileState> usersStates = writtenUsersFiles(users);
        ASSERT_EQ(usersStates.size(), users.size());
        // Another running program's import, its files held until its standard input closes.
        QProcess holder;
        holder.start(QStringLiteral(KELVO_MAINTENANCE_CHILD),
                     {QStringLiteral("unzip"), data, zipFile, QStringLiteral("0")});
        ASSERT_TRUE(holder.waitForStarted(20000));
        ChildRun holding;
        while (extractedBy(holding).isEmpty() && holder.waitForReadyRead(30000))
            while (holder.canReadLine())
                holding.lines << QString::fromUtf8(holder.readLine()).trimmed();
        const QString held = extractedBy(holding);
        ASSERT_FALSE(held.isEmpty());
        // The import killed once its folder holds the export's files, in the pause after it says so.
        const ChildRun killed = runChild(QStringLiteral("unzip"), data, zipFile, KillPoint{1, 0, 60000});
        EXPECT_TRUE(killed.killed) << killed.all();
        ASSERT_FALSE(killed.ended()) << killed.all();
        const QString left = extractedBy(killed);
        ASSERT_FALSE(left.isEmpty()) << killed.all();
        ASSERT_NE(left, held);
        ASSERT_TRUE(QFileInfo::exists(left + ExportArchive::RESULTS_ENTRY));
        if (byStart) {
            const ProgramRun program = startProgram(data);
            EXPECT_TRUE(program.finished && !program.crashed && program.exitCode == 0) << program.told.toStdString();
        } else {
            const ChildRun again = runChild(QStringLiteral("unzip"), data, zipFile, KillPoint{});
            EXPECT_EQ(again.exitCode, 0) << again.all();
            const QString its = extractedBy(again);
            EXPECT_FALSE(its.isEmpty() || QFileInfo::exists(its) || QFileInfo::exists(its.chopped(1) + ".kelvo.lock"));
        }
        EXPECT_FALSE(QFileInfo::exists(left));
        EXPECT_FALSE(QFileInfo::exists(LockedTemporaryFile::lockFileOf(left.chopped(1))));
        EXPECT_TRUE(QFileInfo::exists(held + ExportArchive::PARAMS_ENTRY));
        EXPECT_TRUE(QFileInfo::exists(held + ExportArchive::RESULTS_ENTRY));
        EXPECT_TRUE(QFileInfo::exists(LockedTemporaryFile::lockFileOf(held.chopped(1))));
        for (int i = 0; i < users.size(); ++i)
            EXPECT_TRUE(apptest::fileState(users.at(i)) == usersStates.at(i)) << users.at(i).toStdString();
        const Content results = contentOf(Datas::defaultDataBasePath());
        EXPECT_EQ(results.integrity, QStringLiteral("ok")) << results.error.toStdString();
        EXPECT_TRUE(sameRows(results, m_source));
        // The other import done, its folder goes with it.
        holder.closeWriteChannel();
        EXPECT_TRUE(holder.waitForFinished(30000));
        EXPECT_EQ(holder.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(held));
        EXPECT_FALSE(QFileInfo::exists(LockedTemporaryFile::lockFileOf(held.chopped(1))));
    }
}

// The analyzer program started after the archive was killed at each step of its commit over both files (the
// archive file's making, and the making of its indexes at the end, included): it starts every time, each result is
// in the source or in the archive, never in both, the archive has every index of a new results file, nothing is left
// beside the files, and what became of an unfinished archive is told. Some two hundred kills, each followed by a
// start of the program: cut into shards that ctest runs side by side.
class CrashTestShard : public CrashTest, public testing::WithParamInterface<int> {
public:
    static constexpr int kShards = 5;
};

TEST_P(CrashTestShard, TheProgramStartsAfterAKillAtEachStepOfAnArchivesCommit)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const auto archives = [](const apptest::DataFolder& folder) {
        const QString destination = folder.file(QStringLiteral("DataBases/Archives"));
        QDir().mkpath(destination);
        return destination;
    };
    programAfterCommitKills(
        "archive", archives,
        [&](const QString& destination, const ProgramRun& program, bool leftPartial) {
            const Content source = contentOf(Datas::defaultDataBasePath());
            EXPECT_EQ(source.integrity, QStringLiteral("ok")) << source.error.toStdString();
            QSet<QString> archived;
            const QStringList files = QDir(destination).entryList({QStringLiteral("Archive_*.db")}, QDir::Files);
            ASSERT_LE(files.size(), 1);
            for (const QString& file : files) {
                const Content archive = contentOf(destination + QLatin1Char('/') + file);
                EXPECT_EQ(archive.integrity, QStringLiteral("ok")) << archive.error.toStdString();
                EXPECT_EQ(archive.indexes, contentOf(Datas::templateDataBasePath()).indexes);
                archived = archive.results;
            }
            EXPECT_TRUE((source.results & archived).isEmpty());
            EXPECT_TRUE((source.results | archived) == m_source.results);
            // The move goes slice by slice: a kill may leave some of the old results moved, never a recent one.
            EXPECT_TRUE(archived.contains(archived & old) && (archived - old).isEmpty())
                << (archived - old).size() << " recent results in the archive";
            EXPECT_TRUE(source.results.contains(recent))
                << source.results.size() << " results in the source, " << archived.size() << " in the archive";
            EXPECT_EQ(files.isEmpty(), archived.isEmpty()) << "an archive without results";
            const QString told = archived.isEmpty() ? QStringLiteral("held no result and has been removed")
                                                    : QStringLiteral("holds the results moved into it and has been "
                                                                     "given its name");
            EXPECT_EQ(program.told.contains(told), leftPartial) << program.told.toStdString();
        },
        GetParam(), kShards);
}

INSTANTIATE_TEST_SUITE_P(EveryFifthKill, CrashTestShard, testing::Range(0, CrashTestShard::kShards));

// An update of an older default results database killed at each step of its copy (VACUUM INTO the file beside it,
// which SQLite writes through a journal of its own, the copy's first page last): the program's recovery of what the
// kill left beside the file leaves it as SQLite's own playback does (cut to nothing), and the program started on
// what the kill left updates the file, every result kept, and leaves nothing beside it.
TEST_F(CrashTest, TheProgramStartsAfterAKillAtEachStepOfAnUpdatesCopy)
{
    const int results = 150000;
    // The older file with its many results, made once and copied into each run's data folder.
    const QTemporaryDir made;
    const QString older = made.filePath(QStringLiteral("older.db"));
    apptest::olderResultsFile(older, 1008);
    apptest::runSql(older, {apptest::manyResultsStatement(results)});
    const auto prepare = [&older](const apptest::DataFolder&) {
        const QString path = Datas::defaultDataBasePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::copy(older, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    };
    QList<QStringList> words;
    QStringList ends;
    {
        const apptest::DataFolder folder;
        prepare(folder);
        const QString tracePath = folder.file(QStringLiteral("trace.txt"));
        qputenv("KELVO_KILL_TRACE", tracePath.toUtf8());
        const ChildRun whole = runChild(QStringLiteral("update"), folder.path(), QString(), KillPoint{});
        qunsetenv("KELVO_KILL_TRACE");
        ASSERT_EQ(whole.exitCode, 0) << whole.all();
        QFile file(tracePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            words << line.split(QLatin1Char(' '));
            ASSERT_GE(words.last().size(), 4) << line.toStdString();
            ends << fileEnd(words.last().at(3));
        }
    }
    // The copy's steps, up to its journal's deletion at its commit's end: each but the writes into the copy, and
    // the first, the middle and the last of each run of those.
    const QString copyEnd = QStringLiteral("/datas.db.updating");
    QList<int> steps;
    for (int i = 0; i < words.size(); ++i) {
        if (!ends.at(i).startsWith(copyEnd))
            continue;
        if (words.at(i).at(1) == QLatin1String("delete"))
            break;
        const auto copyWrite = [&](int at) {
            return at >= 0 && at < words.size() && words.at(at).at(1) == QLatin1String("write")
                   && ends.at(at) == copyEnd;
        };
        if (!copyWrite(i)) {
            steps << i;
            continue;
        }
        if (copyWrite(i - 1))
            continue;
        int end = i;
        while (copyWrite(end + 1))
            ++end;
        steps << i;
        if (end > i + 1)
            steps << (i + end) / 2;
        if (end > i)
            steps << end;
    }
    ASSERT_GT(steps.size(), 3);
    int unwritten = 0;
    for (int step : steps) {
        const QByteArray point = killPointOf(words, ends, step);
        SCOPED_TRACE(testing::Message() << "killed before " << words.at(step).join(QLatin1Char(' ')).toStdString()
                                        << " (" << point.toStdString() << ")");
        const apptest::DataFolder folder;
        prepare(folder);
        const QString resultsFile = Datas::defaultDataBasePath();
        const QString copy = resultsFile + QStringLiteral(".updating");
        qputenv("KELVO_KILL_AT_NTH", point);
        const ChildRun run = runChild(QStringLiteral("update"), folder.path(), QString(), KillPoint{});
        qunsetenv("KELVO_KILL_AT_NTH");
        ASSERT_TRUE(run.started);
        EXPECT_FALSE(run.ended()) << run.all();
        ASSERT_TRUE(QFileInfo::exists(copy));
        const QByteArray left = apptest::fileState(copy).bytes;
        unwritten += QFileInfo::exists(copy + QStringLiteral("-journal")) && !left.isEmpty()
                     && !left.startsWith("SQLite format 3");
        // SQLite's playback and the program's recovery, each of the copy and its journal as the kill left them.
        QTemporaryDir played;
        QTemporaryDir recovered;
        for (const QTemporaryDir* side : {&played, &recovered})
            for (const QString& name : {QStringLiteral("c.db"), QStringLiteral("c.db-journal")}) {
                const QString from = copy + name.mid(4);
                if (QFileInfo::exists(from)) {
                    ASSERT_TRUE(QFile::copy(from, side->filePath(name)));
                }
            }
        ASSERT_TRUE(apptest::sqliteRuns(played.filePath(QStringLiteral("c.db")),
                                        {QStringLiteral("SELECT count(*) FROM sqlite_master")}));
        EXPECT_TRUE(GenericDataBase::recoverJournal(recovered.filePath(QStringLiteral("c.db"))));
        EXPECT_TRUE(apptest::fileState(recovered.filePath(QStringLiteral("c.db"))).bytes
                    == apptest::fileState(played.filePath(QStringLiteral("c.db"))).bytes);
        EXPECT_FALSE(QFileInfo::exists(recovered.filePath(QStringLiteral("c.db-journal"))));

        const ProgramRun program = startProgram(folder.path());
        EXPECT_TRUE(program.finished);
        EXPECT_FALSE(program.crashed);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_EQ(apptest::selectColumn(resultsFile, QStringLiteral("SELECT vers_fourthDigit FROM BDDVersion_table")),
                  QVariantList{9});
        EXPECT_EQ(apptest::selectColumn(resultsFile, QStringLiteral("SELECT COUNT(*) FROM Result_table")),
                  QVariantList{results});
        EXPECT_EQ(leftOver(folder.path()), QStringList());
        EXPECT_FALSE(QFileInfo::exists(copy));
    }
    EXPECT_GT(unwritten, 0) << "no kill left the copy without its first page";
    std::cout << "[ killed   ] update: " << steps.size() << " kills in its copy; the program started after each"
              << std::endl;
}

// The analyzer program started after the purge was killed at each step of its commits (the deletion's, the cut of
// the file to its pages, and the compaction's): it starts every time on the whole database or on the purged one,
// with nothing left beside it and no tail past its pages.
TEST_F(CrashTest, TheProgramStartsAfterAKillAtEachStepOfAPurgesCommits)
{
    const auto noDestination = [](const apptest::DataFolder&) { return QString(); };
    programAfterCommitKills("purge", noDestination, [&](const QString&, const ProgramRun&, bool) {
        const QString path = Datas::defaultDataBasePath();
        EXPECT_EQ(QFileInfo(path).size(), GenericDataBase::databaseBytes(path)) << "a tail past the pages is left";
        const Content after = contentOf(Datas::defaultDataBasePath());
        EXPECT_EQ(after.integrity, QStringLiteral("ok")) << after.error.toStdString();
        EXPECT_EQ(after.orphans, 0);
        EXPECT_TRUE(sameRows(after, m_source) || (after.results.isEmpty() && after.tools == 0 && after.curves == 0))
            << after.results.size() << " results, " << after.tools << " tool rows, " << after.curves << " curves";
    });
}

// A purge killed at its cut leaves the results file longer than its pages; a write killed on that file then (rows
// inserted, their pages spilled into the file before the commit, or the commit's first page written) leaves a hot
// journal that counts the tail among the file's pages. The program started on what both kills left plays the
// journal (it is the file's own), cuts the tail and starts on the purged file, nothing of the killed write in it
// and nothing left beside it.
TEST_F(CrashTest, TheProgramStartsAfterAPurgeKilledAtItsCutAndAWriteKilledOnTheFileItLeft)
{
    const auto writeFile = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    };
    QByteArray cut;
    Content purged;
    {
        const auto folder = freshFolder();
        const QString path = Datas::defaultDataBasePath();
        qputenv("KELVO_KILL_AT_NTH", "truncate db datas.db 1");
        const ChildRun purge = runChild(QStringLiteral("purge"), folder->path(), QString(), KillPoint{});
        qunsetenv("KELVO_KILL_AT_NTH");
        ASSERT_FALSE(purge.ended()) << purge.all();
        ASSERT_EQ(leftOver(folder->path()), QStringList());
        ASSERT_GT(QFileInfo(path).size(), GenericDataBase::databaseBytes(path) + (1 << 20)) << "no tail left";
        purged = contentOf(path);
        ASSERT_TRUE(purged.results.isEmpty()) << purged.results.size();
        cut = apptest::fileState(path).bytes;
    }
    // The results file and its journal before each write of the killed transaction into the file.
    QList<QPair<QByteArray, QByteArray>> kills;
    {
        const auto folder = freshFolder();
        const QString path = Datas::defaultDataBasePath();
        writeFile(path, cut);
        const QString journal = path + QStringLiteral("-journal");
        ASSERT_TRUE(killpoint::watch([&](const char* operation, const char* file) {
            if (qstrcmp(operation, "write") == 0 && QFile::decodeName(file) == path && QFileInfo::exists(journal))
                kills.append({apptest::fileState(path).bytes, apptest::fileState(journal).bytes});
        }));
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &writer), SQLITE_OK);
        for (const char* statement :
             {"PRAGMA cache_size = 5", "BEGIN",
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) INSERT INTO "
              "Factory_table (fact_name, fact_description) SELECT 'Killed ' || i, hex(randomblob(200)) FROM n",
              "COMMIT"})
            EXPECT_EQ(sqlite3_exec(writer, statement, nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(writer);
        killpoint::watch({});
    }
    ASSERT_GT(kills.size(), 2);
    // The first spill, one in the middle, and the commit's writes.
    for (const int at : {0, static_cast<int>(kills.size() / 2), static_cast<int>(kills.size() - 1)}) {
        SCOPED_TRACE("killed before write " + std::to_string(at) + " of " + std::to_string(kills.size()));
        const auto folder = freshFolder();
        const QString path = Datas::defaultDataBasePath();
        writeFile(path, kills.at(at).first);
        writeFile(path + QStringLiteral("-journal"), kills.at(at).second);
        const ProgramRun program = startProgram(folder->path());
        EXPECT_TRUE(program.finished);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_EQ(leftOver(folder->path()), QStringList());
        EXPECT_EQ(QFileInfo(path).size(), GenericDataBase::databaseBytes(path)) << "a tail past the pages is left";
        const Content after = contentOf(path);
        EXPECT_EQ(after.integrity, QStringLiteral("ok")) << after.error.toStdString();
        EXPECT_TRUE(sameRows(after, purged));
        EXPECT_EQ(after.placements, purged.placements) << "the killed write is not rolled back";
    }
}

// A results file reached through a symbolic link (the data folder's file a link to one on another disk) keeps its
// journal beside the file the link leads to: after a kill inside the purge's write, before its first write into
// the file and before its journal's deletion, the program starts on it, rolls the journal back there and leaves
// nothing beside either name.
TEST_F(CrashTest, TheProgramStartsAfterAKillInsideAWriteOnALinkedResultsFile)
{
    for (const char* point : {"write db datas.db 1", "delete journal datas.db-journal 1"}) {
        SCOPED_TRACE(point);
        const auto folder = freshFolder();
        const QString linked = Datas::defaultDataBasePath();
        const QString target = folder->file(QStringLiteral("elsewhere/datas.db"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::rename(linked, target));
        ASSERT_TRUE(QFile::link(target, linked));
        qputenv("KELVO_KILL_AT_NTH", point);
        const ChildRun run = runChild(QStringLiteral("purge"), folder->path(), QString(), KillPoint{});
        qunsetenv("KELVO_KILL_AT_NTH");
        ASSERT_TRUE(run.started);
        ASSERT_FALSE(run.ended()) << run.all();
        ASSERT_TRUE(QFileInfo::exists(target + QStringLiteral("-journal"))) << "killed inside the write";
        const ProgramRun program = startProgram(folder->path());
        EXPECT_TRUE(program.finished);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_FALSE(program.told.contains(QStringLiteral("invalid"))) << program.told.toStdString();
        EXPECT_EQ(leftOver(folder->path()), QStringList());
        EXPECT_TRUE(QFileInfo(linked).isSymLink());
        const Content after = contentOf(target);
        EXPECT_EQ(after.integrity, QStringLiteral("ok")) << after.error.toStdString();
        EXPECT_TRUE(sameRows(after, m_source) || (after.results.isEmpty() && after.tools == 0 && after.curves == 0));
    }
}

// Results stored again in the source are no part of a move into an archive, which a kill inside the move's first
// batch (copied into the archive, partly deleted from the source) must not take out of the source when the next
// start finishes the move: results that an earlier move archived and that were stored again since (here the user's
// archive holds every result of the source), and results that the move deleted and that were stored again while
// it ran (here a trigger of the source stores each fifth deleted result again at once, as a transfer would; the
// kill comes at the second deletion's commit). Each stays in the source with its tool rows.
TEST_F(CrashTest, AKilledMoveIntoAnArchiveLeavesWhatWasStoredAgainBeforeOrDuringIt)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const QString earlier = s_files->filePath(QStringLiteral("stored-again-archive.db"));
    const QString older = s_files->filePath(QStringLiteral("older-archive-file.db"));
    for (const auto& made : {qMakePair(earlier, m_sourceFile), qMakePair(older, olderTemplate())}) {
        if (QFileInfo::exists(made.first))
            continue;
        ASSERT_TRUE(QFile::copy(made.second, made.first));
        QFile::setPermissions(made.first, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Datas::setDbType(made.first, TYPE_DATABASE_ARCHIVE));
    }
    // The triggers that store each fifth deleted result and its tool rows again, as they were.
    QStringList storeAgain;
    for (const auto& table : {qMakePair(QStringLiteral("Result_table"), QStringLiteral("res_resNum")),
                              qMakePair(QStringLiteral("Tools_table"), QStringLiteral("tools_resNum"))}) {
        QStringList columns;
        QStringList values;
        for (const QVariant& name : apptest::selectColumn(
                 m_sourceFile, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table.first))) {
            columns << name.toString();
            values << QStringLiteral("old.") + name.toString();
        }
        storeAgain << QStringLiteral("CREATE TRIGGER stored_again_%1 AFTER DELETE ON %1 WHEN old.%2 % 5 = 1 BEGIN "
                                     "INSERT INTO %1 (%3) VALUES (%4); END")
                          .arg(table.first, table.second, columns.join(QLatin1Char(',')),
                               values.join(QLatin1Char(',')));
    }
    const qint64 lastSourceRow = apptest::selectColumn(m_sourceFile,
                                                       QStringLiteral("SELECT MAX(rowid) FROM Result_table"))
                                     .value(0)
                                     .toLongLong();

    const struct {
        const char* what;
        const QString& archive;
        bool storedDuring;
        int killAtSync; // of the source's journal
    } cases[] = {
        {"archived earlier and stored again since", earlier, false, kFirstDeletionSync},
        {"stored again during the move", older, true, kFirstDeletionSync + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = freshFolder();
        const QString archives = folder->file(QStringLiteral("DataBases/Archives"));
        QDir().mkpath(archives);
        const QString archive = archives + QStringLiteral("/Archive_older.db");
        ASSERT_TRUE(QFile::copy(c.archive, archive));
        if (c.storedDuring)
            apptest::runSql(Datas::defaultDataBasePath(), storeAgain);
        const ChildRun run = runKilledAt("archive", folder->path(), archive, c.killAtSync);
        ASSERT_TRUE(run.started);
        ASSERT_FALSE(run.ended()) << run.all();
        ASSERT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive))) << "killed inside the move";
        // What was stored again: the results that the archive held before and that are no old results of the
        // source, and those the source holds in rows after its last one before the move. The triggers go with the
        // program that ran them (the analyzer refuses a file with triggers of its own).
        QSet<QString> storedAgain = (contentOf(c.archive).results & m_source.results) - old;
        if (c.storedDuring) {
            apptest::runSql(Datas::defaultDataBasePath(), {QStringLiteral("DROP TRIGGER stored_again_Result_table"),
                                                           QStringLiteral("DROP TRIGGER stored_again_Tools_table")});
            for (const QVariant& key : apptest::selectColumn(
                     Datas::defaultDataBasePath(),
                     QStringLiteral("SELECT res_GUIDFirstPart || '/' || res_GUIDSecondPart || '/' || res_resNum FROM "
                                    "Result_table WHERE rowid > %1")
                         .arg(lastSourceRow)))
                storedAgain.insert(key.toString());
        }
        ASSERT_FALSE(storedAgain.isEmpty());

        const Content source = sourceAfterTheStartOn(*folder, archive);
        EXPECT_TRUE(source.results.contains(storedAgain))
            << (storedAgain - source.results).size() << " of " << storedAgain.size()
            << " results stored again left the source";
        EXPECT_TRUE(source.results.contains(recent));
        EXPECT_EQ(source.orphans - source.orphanCurves, 0) << "each result kept its tool rows";
        const Content archived = contentOf(archive);
        EXPECT_EQ(archived.integrity, QStringLiteral("ok")) << archived.error.toStdString();
        // Every result is in one of the files.
        EXPECT_TRUE((source.results | archived.results) == (m_source.results | contentOf(c.archive).results));
    }
}

// The start's finishing of a move killed before its first deletion's commit (its first two batches in both files,
// the new archive under its unfinished name), itself killed at each journal sync of its commits into the source: the marker
// stays until the last commit, and the program started on what each kill left finishes the archive, every result, tool row,
// curve and PSet then once in one of the two files.
TEST_F(CrashTest, AFinishingKilledAtEachStepOfItsSlicesIsFinishedByTheNextStart)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const auto killedMove = [&](const apptest::DataFolder& folder, QString& archive, QSet<QString>& copied) {
        return killedMoveIn(folder, old, archive, copied);
    };
    // The killed move and the finishing by the pace's first sizes: the same batches left, and slices finished, in
    // every run.
    const CountedArchivePace pace(OptnDbArchiveRemoval::kFirstBatchResults);
    // A whole finishing, traced: the journal syncs of its commits into the source.
    int syncs = 0;
    {
        const auto folder = freshFolder();
        QString archive;
        QSet<QString> copied;
        const QString archives = killedMove(*folder, archive, copied);
        ASSERT_FALSE(HasFailure());
        const QString tracePath = folder->file(QStringLiteral("trace.txt"));
        qputenv("KELVO_KILL_TRACE", tracePath.toUtf8());
        const ChildRun whole = runChild(QStringLiteral("finish"), folder->path(), archives, KillPoint{});
        qunsetenv("KELVO_KILL_TRACE");
        ASSERT_EQ(whole.exitCode, 0) << whole.all();
        QFile trace(tracePath);
        ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
        syncs = QString::fromUtf8(trace.readAll())
                    .split(QLatin1Char('\n'))
                    .filter(QRegularExpression(QStringLiteral("^[0-9]+ sync journal .*/datas\\.db-journal$")))
                    .size();
        EXPECT_TRUE(contentOf(Datas::defaultDataBasePath()).results == m_source.results - copied);
    }
    ASSERT_GE(syncs, 3) << "the finishing's deletion in slices";
    // The old results a kill left in the source: one figure for each slice the kills came in.
    QSet<int> leftCounts;
    for (int sync = 1; sync <= syncs; ++sync) {
        SCOPED_TRACE(testing::Message() << "finishing killed at its journal sync " << sync << " of " << syncs);
        const auto folder = freshFolder();
        QString archive;
        QSet<QString> copied;
        const QString archives = killedMove(*folder, archive, copied);
        ASSERT_FALSE(HasFailure());
        const ChildRun run = runKilledAt("finish", folder->path(), archives, sync);
        ASSERT_TRUE(run.started);
        EXPECT_FALSE(run.ended()) << run.all();
        EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive))) << "the marker stays to the last";
        leftCounts.insert((contentOf(Datas::defaultDataBasePath()).results & copied).size());

        const ProgramRun program = startProgram(folder->path());
        EXPECT_TRUE(program.finished);
        EXPECT_FALSE(program.crashed);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_TRUE(
            program.told.contains(QStringLiteral("holds the results moved into it and has been given its name")))
            << program.told.toStdString();
        EXPECT_EQ(leftOver(folder->path()), QStringList());
        EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(archives), QStringList());
        const Content source = contentOf(Datas::defaultDataBasePath());
        const Content archived = contentOf(archive);
        for (const Content* file : {&source, &archived}) {
            EXPECT_EQ(file->integrity, QStringLiteral("ok")) << file->error.toStdString();
            EXPECT_EQ(file->orphans, 0);
        }
        EXPECT_TRUE(source.results == m_source.results - copied)
            << source.results.size() << " results left in the source";
        EXPECT_TRUE(archived.results == copied) << archived.results.size() << " results in the archive";
        EXPECT_EQ(source.tools + archived.tools, m_source.tools);
        EXPECT_EQ(source.curves + archived.curves, m_source.curves);
        EXPECT_TRUE(source.psets == m_source.psets && archived.psets == m_source.psets);
    }
    std::cout << "[ killed   ] finishing: killed at each of its " << syncs << " journal syncs, in " << leftCounts.size()
              << " slices; the program started after each" << std::endl;
    // The first two batches of the move: two slices of the finishing at least.
    EXPECT_GE(leftCounts.size(), 2) << "kills in two slices at least";
}

// The start's finishing of a killed move beside another program's read of the source held across several busy
// time-outs (shortened in the child), killed while it waits: nothing left the source meanwhile, the marker stays,
// and the program started once the read has ended finishes the archive, each result then in one of the two files.
TEST_F(CrashTest, AFinishingKilledWhileItWaitsForAHeldReadIsFinishedByTheNextStart)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const auto folder = freshFolder();
    QString archive;
    QSet<QString> copied;
    const QString archives = killedMoveIn(*folder, old, archive, copied);
    ASSERT_FALSE(HasFailure());
    const QSet<QString> before = contentOf(Datas::defaultDataBasePath()).results;
    ChildRun run;
    {
        apptest::HeldReadThread read(Datas::defaultDataBasePath());
        read.take();
        qputenv("KELVO_CHILD_BUSY_TIMEOUT_MS", "100");
        // Killed after it said that it waits, several busy time-outs later.
        run = runChild(QStringLiteral("finish"), folder->path(), archives, KillPoint{1, 5 * 100, 0});
        qunsetenv("KELVO_CHILD_BUSY_TIMEOUT_MS");
    }
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.killed) << run.all();
    EXPECT_EQ(run.lines.filter(QRegularExpression(QStringLiteral("^step 1 held "))).size(), 1) << run.all();
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
    EXPECT_TRUE(contentOf(Datas::defaultDataBasePath()).results == before) << "nothing left while it waited";

    const Content source = sourceAfterTheStartOn(*folder, archive);
    const Content archived = contentOf(archive);
    EXPECT_EQ(archived.integrity, QStringLiteral("ok")) << archived.error.toStdString();
    EXPECT_TRUE(source.results == m_source.results - copied) << source.results.size() << " results in the source";
    EXPECT_TRUE(archived.results == copied) << archived.results.size() << " results in the archive";
    EXPECT_EQ(source.tools + archived.tools, m_source.tools);
    EXPECT_EQ(source.orphans, 0);
    EXPECT_EQ(archived.orphans, 0);
}

// A batch's deletion from the source runs beside the copy of the next batch, and a move sized by count deletes it
// only once the next batch is committed in the archive: a kill at the first deletion's commit then leaves the first
// two batches in both files, and the next start takes both out of the source.
TEST_F(CrashTest, AKillAtTheFirstDeletionsCommitLeavesTwoBatchesInBothFilesForTheStartToFinish)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(old.size(), 2 * OptnDbArchiveRemoval::kFirstBatchResults) << "more than two batches to move";
    const CountedArchivePace pace(OptnDbArchiveRemoval::kFirstBatchResults);
    const auto folder = freshFolder();
    const QString archives = folder->file(QStringLiteral("DataBases/Archives"));
    QDir().mkpath(archives);
    qputenv("KELVO_KILL_AT_NTH", "sync journal datas.db-journal " + QByteArray::number(kFirstDeletionSync));
    const ChildRun run = runChild(QStringLiteral("archive"), folder->path(), archives, KillPoint{});
    qunsetenv("KELVO_KILL_AT_NTH");
    ASSERT_TRUE(run.started);
    ASSERT_FALSE(run.ended()) << run.all();
    const QStringList unfinished = OptnDbArchiveMove::unfinishedArchives(archives);
    ASSERT_EQ(unfinished.size(), 1);
    const QString archive = unfinished.first();
    ASSERT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive))) << "killed inside the move";
    const QSet<QString> inBoth = contentOf(OptnDbArchiveMove::unfinishedName(archive)).results
                                 & contentOf(Datas::defaultDataBasePath()).results;
    EXPECT_GT(inBoth.size(), OptnDbArchiveRemoval::kFirstBatchResults) << "the second batch is in the archive too";
    EXPECT_TRUE(old.contains(inBoth));

    const Content source = sourceAfterTheStartOn(*folder, archive);
    const Content archived = contentOf(archive);
    EXPECT_EQ(archived.integrity, QStringLiteral("ok")) << archived.error.toStdString();
    EXPECT_TRUE((source.results & archived.results).isEmpty())
        << (source.results & archived.results).size() << " results in both files";
    EXPECT_TRUE((source.results | archived.results) == m_source.results);
    EXPECT_TRUE(archived.results.contains(inBoth));
    EXPECT_TRUE(source.results.contains(recent));
    EXPECT_EQ(source.orphans, 0);
    EXPECT_EQ(archived.orphans, 0);
}

// A move into an archive already there killed in its first commit into it (the controllers' rows, before its
// marker) leaves a hot journal and its lock file beside the archive: the program started after it rolls the journal
// back and takes the lock file away, so that the archive file alone (what a user copies) is whole and as it was,
// and tells it.
TEST_F(CrashTest, AMoveIntoAnExistingArchiveKilledInItsFirstCommitLeavesTheArchiveFileWholeAfterTheStart)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const QString held = olderArchive(QStringLiteral("first-commit-archive.db"));
    ASSERT_FALSE(HasFailure());
    const Content before = contentOf(held);
    for (const char* killAt : {"write db Archive_older.db 2", "sync db Archive_older.db 1"}) {
        SCOPED_TRACE(killAt);
        const auto folder = freshFolder();
        const QString archives = folder->file(QStringLiteral("DataBases/Archives"));
        QDir().mkpath(archives);
        const QString archive = archives + QStringLiteral("/Archive_older.db");
        ASSERT_TRUE(QFile::copy(held, archive));
        qputenv("KELVO_KILL_AT_NTH", killAt);
        const ChildRun run = runChild(QStringLiteral("archive"), folder->path(), archive, KillPoint{});
        qunsetenv("KELVO_KILL_AT_NTH");
        ASSERT_TRUE(run.started);
        ASSERT_FALSE(run.ended()) << run.all();
        ASSERT_TRUE(QFileInfo::exists(archive + QStringLiteral("-journal")));
        ASSERT_TRUE(QFileInfo::exists(OptnDbArchiveMove::lockName(archive)));
        ASSERT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));

        const ProgramRun program = startProgram(folder->path());
        EXPECT_TRUE(program.finished);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_EQ(leftOver(folder->path()), QStringList());
        EXPECT_TRUE(program.told.contains(QStringLiteral("received no result and is as it was")))
            << program.told.toStdString();
        // The archive file alone, copied away from what lies beside it.
        const QString copy = folder->file(QStringLiteral("copy.db"));
        ASSERT_TRUE(QFile::copy(archive, copy));
        const Content copied = contentOf(copy);
        EXPECT_EQ(copied.integrity, QStringLiteral("ok")) << copied.error.toStdString();
        EXPECT_TRUE(sameRows(copied, before) && copied.controllers == before.controllers);
        EXPECT_TRUE(contentOf(Datas::defaultDataBasePath()).results == m_source.results);
    }
}

// A move into an archive already there killed at its first deletion's commit (two batches in both files), then the
// results file replaced by a copy of itself (another inode, what a restore or a sync tool makes), the data folder
// moved elsewhere, or the data folder copied: the program started on each finishes the move in that folder, each
// result in exactly one of its files, and a copy's start leaves the original's files as they were (the original's
// own start finishes them after).
TEST_F(CrashTest, AKilledMoveIntoAnArchiveIsFinishedInTheFolderItLiesInAfterAReplacedFileAMovedOrACopiedFolder)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const QString held = olderArchive(QStringLiteral("kept-archive.db"));
    ASSERT_FALSE(HasFailure());
    const Content before = contentOf(held);
    const QString archiveName = QStringLiteral("DataBases/Archives/Archive_older.db");
    // The results file's place in a data folder.
    QString resultsName;
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Each result once in the folder's two files, all of them there.
    const auto expectWhole = [&](const QString& folder) {
        const ProgramRun program = startProgram(folder);
        EXPECT_TRUE(program.finished);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_EQ(leftOver(folder), QStringList());
        const QString archive = folder + QLatin1Char('/') + archiveName;
        EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
        const Content source = contentOf(folder + QLatin1Char('/') + resultsName);
        const Content archived = contentOf(archive);
        EXPECT_EQ(source.integrity, QStringLiteral("ok")) << source.error.toStdString();
        EXPECT_EQ(archived.integrity, QStringLiteral("ok")) << archived.error.toStdString();
        EXPECT_TRUE((source.results & archived.results).isEmpty())
            << (source.results & archived.results).size() << " results in both files";
        EXPECT_TRUE((source.results | archived.results) == (m_source.results | before.results));
        EXPECT_TRUE(source.results.contains(recent));
    };
    for (const char* after : {"replaced", "moved", "copied"}) {
        SCOPED_TRACE(after);
        auto folder = freshFolder();
        resultsName = QDir(folder->path()).relativeFilePath(Datas::defaultDataBasePath());
        QDir().mkpath(folder->file(QStringLiteral("DataBases/Archives")));
        ASSERT_TRUE(QFile::copy(held, folder->file(archiveName)));
        qputenv("KELVO_KILL_AT_NTH", "sync journal datas.db-journal " + QByteArray::number(kFirstDeletionSync));
        const ChildRun run = runChild(QStringLiteral("archive"), folder->path(), folder->file(archiveName),
                                      KillPoint{});
        qunsetenv("KELVO_KILL_AT_NTH");
        ASSERT_TRUE(run.started);
        ASSERT_FALSE(run.ended()) << run.all();
        ASSERT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(folder->file(archiveName))));
        const QString results = Datas::defaultDataBasePath();
        if (QLatin1String(after) == QLatin1String("replaced")) {
            ASSERT_TRUE(QFile::copy(results, results + QStringLiteral(".restored")));
            ASSERT_EQ(::rename(QFile::encodeName(results + QStringLiteral(".restored")).constData(),
                               QFile::encodeName(results).constData()),
                      0);
            expectWhole(folder->path());
            continue;
        }
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("data"));
        if (QLatin1String(after) == QLatin1String("moved")) {
            ASSERT_TRUE(QDir().rename(folder->path(), target));
            expectWhole(target);
            // The folder back where its object removes it.
            ASSERT_TRUE(QDir().rename(target, folder->path()));
            continue;
        }
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), folder->path(), target}), 0);
        const QByteArray original = bytes(results);
        const QByteArray originalArchive = bytes(folder->file(archiveName));
        expectWhole(target);
        EXPECT_TRUE(bytes(results) == original) << "the original's results file changed";
        EXPECT_TRUE(bytes(folder->file(archiveName)) == originalArchive) << "the original's archive changed";
        EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(folder->file(archiveName))));
        expectWhole(folder->path());
    }
}

// Two analyzers sharing one results file, each with a data folder of its own (the second's results file a symbolic
// or a hard link to the first's), archive it at once or 1 or 2 s apart, into one archive folder or into one each:
// one archive of the file at a time, the other refused and told so; each result ends in exactly one file, and the
// old ones all leave.
TEST_F(CrashTest, TwoArchivesOfOneResultsFileStartedApartMoveEachResultIntoOneArchive)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    int refused = 0;
    struct Case {
        bool oneFolder;
        int apartMs;
        bool hardLink; // the second data folder's results file a hard link, else a symbolic one
    };
    const Case cases[] = {{true, 0, false},     {true, 1000, false},  {true, 2000, false}, {false, 0, false},
                          {false, 1000, false}, {false, 2000, false}, {false, 0, true},    {false, 1000, true}};
    for (const Case& c : cases) {
        const bool oneFolder = c.oneFolder;
        const int apartMs = c.apartMs;
        {
            SCOPED_TRACE(testing::Message() << (oneFolder ? "one archive folder, " : "two archive folders, ") << apartMs
                                            << " ms apart" << (c.hardLink ? ", a hard link" : ""));
            const auto folder = freshFolder();
            QTemporaryDir other;
            ASSERT_TRUE(shareResultsFile(*folder, other, c.hardLink));
            const QStringList archiveFolders{folder->file(QStringLiteral("DataBases/Archives")),
                                             other.filePath(QStringLiteral("DataBases/Archives"))};
            for (const QString& archives : archiveFolders)
                QDir().mkpath(archives);
            QProcess jobs[2];
            for (int j = 0; j < 2; ++j) {
                const QString data = j == 0 ? folder->path() : other.path();
                if (j == 1)
                    QThread::msleep(static_cast<unsigned long>(apartMs));
                jobs[j].setStandardErrorFile(data + QStringLiteral("/child-stderr.txt"));
                jobs[j].start(
                    QStringLiteral(KELVO_MAINTENANCE_CHILD),
                    {QStringLiteral("archive"), data, archiveFolders.at(oneFolder ? 0 : j), QStringLiteral("100")});
                ASSERT_TRUE(jobs[j].waitForStarted(20000));
                jobs[j].closeWriteChannel();
            }
            bool told = true;
            int failed = 0;
            for (int j = 0; j < 2; ++j) {
                ASSERT_TRUE(jobs[j].waitForFinished(120000));
                ASSERT_EQ(jobs[j].exitStatus(), QProcess::NormalExit);
                if (jobs[j].exitCode() == 0)
                    continue;
                ++failed;
                QFile log((j == 0 ? folder->path() : other.path()) + QStringLiteral("/child-stderr.txt"));
                told = told && log.open(QIODevice::ReadOnly)
                       && log.readAll().contains("Another program is archiving this results database (");
            }
            EXPECT_LE(failed, 1);
            EXPECT_TRUE(told) << "the refused archive says why";
            refused += failed;
            for (const QString& archives : archiveFolders)
                EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(archives), QStringList());
            int inBoth = 0;
            const QSet<QString> archived = archivedIn(archiveFolders, inBoth);
            const Content source = contentOf(Datas::defaultDataBasePath());
            EXPECT_EQ(inBoth, 0) << "results in two archives";
            EXPECT_TRUE(archived == old) << archived.size() << " of " << old.size() << " old results archived";
            EXPECT_TRUE(source.results == recent) << source.results.size() << " results left in the source";
        }
    }
    EXPECT_GT(refused, 0) << "no archive came beside another";
}

// An archive killed inside its move leaves the results file's archive lock unheld, so the next archive of the file,
// from another data folder and into an archive folder of its own, runs: it first finishes the killed move's archive
// (named in the lock file) and then moves the rest, each result in one file; the program then starts on what is left.
TEST_F(CrashTest, AKilledArchiveBlocksNoLaterArchiveOfItsResultsFileAndIsFinishedByIt)
{
    QSet<QString> recent;
    QSet<QString> old;
    useArchiveSource(recent, old);
    ASSERT_FALSE(HasFatalFailure());
    const auto folder = freshFolder();
    const QString archives = folder->file(QStringLiteral("DataBases/Archives"));
    QDir().mkpath(archives);
    qputenv("KELVO_KILL_AT_NTH", "sync journal datas.db-journal " + QByteArray::number(kFirstDeletionSync + 1));
    const ChildRun killed = runChild(QStringLiteral("archive"), folder->path(), archives, KillPoint{});
    qunsetenv("KELVO_KILL_AT_NTH");
    ASSERT_TRUE(killed.started);
    ASSERT_FALSE(killed.ended()) << killed.all();
    const QStringList unfinished = OptnDbArchiveMove::unfinishedArchives(archives);
    ASSERT_EQ(unfinished.size(), 1);
    ASSERT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(unfinished.first())));

    QTemporaryDir other;
    ASSERT_TRUE(shareResultsFile(*folder, other));
    const QString otherArchives = other.filePath(QStringLiteral("DataBases/Archives"));
    QDir().mkpath(otherArchives);
    const ChildRun next = runChild(QStringLiteral("archive"), other.path(), otherArchives, KillPoint{});
    ASSERT_TRUE(next.started);
    EXPECT_EQ(next.exitCode, 0) << next.all();
    EXPECT_EQ(OptnDbArchiveMove::unfinishedArchives(archives), QStringList());

    const Content source = sourceAfterTheStartOn(*folder, unfinished.first());
    int inBoth = 0;
    const QSet<QString> archived = archivedIn({archives, otherArchives}, inBoth);
    EXPECT_EQ(inBoth, 0) << "results in two archives";
    EXPECT_TRUE(archived == old) << archived.size() << " of " << old.size() << " old results archived";
    EXPECT_TRUE(source.results == recent) << source.results.size() << " results left in the source";
}

TEST_F(CrashTest, AKilledArchiveLeavesEachResultInTheSourceOrInANewArchive)
{
    archiveKills(false);
}

TEST_F(CrashTest, AKilledArchiveIntoAnExistingArchiveKeepsWhatItHeld)
{
    archiveKills(true);
}

} // namespace

// An erase killed at each of its steps, on a file in each journal mode: the start that follows finds the user's
// results under their name (or, once the empty file had the name, that empty file), leaves nothing aside, and a
// later erase runs to its end.
TEST_F(CrashTest, TheProgramStartsOnTheResultsOrTheEmptyFileAfterAKillAtEachStepOfAnErase)
{
    struct Case {
        Datas::EraseStep step;
        bool erased; // whether the kill came after the erase's point of no return
    };
    const Case cases[] = {
        {Datas::ERASE_EMPTY_LOADED, false}, {Datas::ERASE_SET_ASIDE, false}, {Datas::ERASE_SWAPPED, true}};
    for (const bool wal : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 mode, killed at step %2")
                             .arg(wal ? QStringLiteral("WAL") : QStringLiteral("rollback"))
                             .arg(c.step)
                             .toStdString());
            const auto folder = freshFolder();
            const QString path = Datas::defaultDataBasePath();
            const QString aside = path + QStringLiteral("old");
            if (wal)
                apptest::runSql(path, {QStringLiteral("PRAGMA journal_mode=WAL")});
            const ChildRun killed = runChild(QStringLiteral("erase"), folder->path(), QString::number(c.step), {});
            ASSERT_TRUE(std::any_of(killed.lines.begin(), killed.lines.end(), [&](const QString& line) {
                return line.startsWith(QStringLiteral("killed at %1 ").arg(c.step));
            })) << killed.all();

            const ProgramRun program = startProgram(folder->path());
            EXPECT_TRUE(program.finished);
            EXPECT_FALSE(program.crashed);
            EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
            EXPECT_FALSE(QFileInfo::exists(aside)) << program.told.toStdString();
            EXPECT_EQ(leftOver(QFileInfo(path).absolutePath()), QStringList());
            const Content after = contentOf(path);
            EXPECT_EQ(after.integrity, QStringLiteral("ok")) << after.error.toStdString();
            if (c.erased)
                EXPECT_TRUE(after.results.isEmpty()) << after.results.size();
            else
                EXPECT_TRUE(sameRows(after, m_source))
                    << after.results.size() << " results of " << m_source.results.size();

            const ChildRun later = runChild(QStringLiteral("erase"), folder->path(), QString(), {});
            EXPECT_EQ(later.exitCode, 0) << later.last();
            EXPECT_FALSE(QFileInfo::exists(aside));
            EXPECT_TRUE(contentOf(path).results.isEmpty());
        }
    }
}
