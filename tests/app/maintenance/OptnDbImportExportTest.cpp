#include "DatasFixture.h"
#include "ExclusiveHoldRun.h"
#include "HeldFileLock.h"
#include "HeldTemplateRead.h"
#include "HeldWalRead.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "OtherProgramTransaction.h"
#include "OtherProgramWrite.h"

#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"
#include "maintenance/OptnDbImportExport.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <memory>

#include <sqlite3.h>

namespace {

// The controllers of the fixture files: id, MAC address (the serial is "S" + MAC), place and the dates of its
// results. Each controller has one unit, one controller tool, one PSet, one assembly-process result, one curve
// and one tool row per result; its GUIDs begin with "<tag>".
struct ControllerRows {
    int id;
    QString mac;
    QString tag;
    QStringList place;
    QStringList dates;
};

QStringList controllerRows(const ControllerRows& c)
{
    const QString id = QString::number(c.id);
    QStringList sql{
        QStringLiteral("INSERT OR IGNORE INTO Factory_table VALUES ('%1', 'factory of %2')").arg(c.place[0], c.tag),
        QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table VALUES ('%1', '%2', 'line of %3')")
            .arg(c.place[0], c.place[1], c.tag),
        QStringLiteral("INSERT OR IGNORE INTO WorkingArea_table VALUES ('%1', '%2', '%3', 'area of %4')")
            .arg(c.place[0], c.place[1], c.place[2], c.tag),
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                       "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES "
                       "(%1, '%2', '%3', '%4', '%5', 'S%5', 'name %6', '10.0.0.%1', 7)")
            .arg(id, c.place[0], c.place[1], c.place[2], c.mac, c.tag),
        QStringLiteral("INSERT INTO TighteningUnits_table VALUES (%1, 1, 'unit %2')").arg(id, c.tag),
        QStringLiteral("INSERT INTO ControllerTool_table VALUES (%1, 1, 1, 'spindle %2')").arg(id, c.mac),
        QStringLiteral("INSERT INTO PsetInfo_table (Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
                       "Pset_GUIDSecondPart, Pset_name) VALUES (%1, 1, 1, '%2p', '1', 'pset %2')")
            .arg(id, c.tag),
        QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num, "
                       "ap_cUniqueIdentifier, ap_name) VALUES ('%2a', '1', 1, %1, 'ap %2')")
            .arg(id, c.tag),
        QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                       "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier, curve_markup) "
                       "VALUES ('%2c', '1', '%2', '0', %1, x'00ff')")
            .arg(id, c.tag),
    };
    for (int n = 0; n < c.dates.size(); ++n) {
        sql << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                              "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_markup) VALUES "
                              "('%1', '%2', %2, %3, 1, '%4', 1, x'0102')")
                   .arg(c.tag)
                   .arg(n)
                   .arg(id, c.dates[n]);
        sql << QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                              "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_lastTorqueValue) VALUES "
                              "('%1', '%2', %2, %3, 1, 1, %2.5)")
                   .arg(c.tag)
                   .arg(n)
                   .arg(id);
    }
    return sql;
}

const QStringList kPlaceF{"F", "L", "A"};
const QStringList kPlaceG{"G", "M", "B"};
const QStringList kThreeDates{"2026-01-01T08:00:00", "2026-01-02T08:00:00", "2026-01-03T08:00:00"};

const int kNoAnswer = -1;

// Brings the job's end to the test's thread and answers its questions from a scripted list, as the controllers
// tree does from its message box: the answer is a direct call from the GUI thread.
class ScriptedGui : public QObject {
    Q_OBJECT
public:
    OptnDbImportExport* job = nullptr;
    QList<int> answers;
    QStringList questions;
    // Runs before each answer, while the question stands.
    std::function<void()> whileAsked;
signals:
    void sg_done(int status, bool success);
public slots:
    void onRequest(QString question)
    {
        questions << question;
        if (whileAsked)
            whileAsked();
        const int answer = answers.isEmpty() ? OVERWRITE_CANCEL : answers.takeFirst();
        // kNoAnswer: the question stays open and the job's thread is asked to end, as a quitting application does.
        if (answer == kNoAnswer)
            job->thread()->requestInterruption();
        else
            job->onOverwriteAnswer(answer);
    }
    void onEnd(Enum_data_import_overwrite_status status, bool success) { emit sg_done(status, success); }
};

struct Outcome {
    int status = -1;
    bool success = false;
    QStringList questions;
    int counts[TABLE_COUNT];
    int handled[TABLE_COUNT];
    QList<QPair<int, int>> controllerSignals; // (count or handled flag, value) of type 3: 0 = count, 1 = handled
};

class OptnDbImportExportTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        registerMaintenanceMetaTypes();
        loaded();
    }

    // Runs one job on a thread of its own, started by a queued call of start, and waits for its end.
    // prepare runs on the test's thread before the start (direct connections to the job's signals).
    Outcome run(const std::function<void(OptnDbImportExport*)>& start, QList<int> answers = {},
                const std::function<void(OptnDbImportExport*)>& prepare = {},
                const std::function<void()>& whileAsked = {})
    {
        auto* thread = new QThread;
        auto* job = new OptnDbImportExport;
        job->moveToThread(thread);
        ScriptedGui gui;
        gui.job = job;
        gui.answers = answers;
        gui.whileAsked = whileAsked;
        Outcome outcome;
        QObject::connect(job, &OptnDbImportExport::sg_overwriteRequest, &gui, &ScriptedGui::onRequest);
        QObject::connect(job, &OptnDbImportExport::controllerImportTerminated, &gui, &ScriptedGui::onEnd);
        QObject::connect(job, &OptnDbImportExport::controllerExportTerminated, &gui, &ScriptedGui::onEnd);
        QObject::connect(
            job, &OptnDbImportExport::sg_nbDataCountChange, job,
            [&outcome](TypeImportExportTable t, int n) {
                if (t == TABLE_CONTROLLERS)
                    outcome.controllerSignals << qMakePair(0, n);
            },
            Qt::DirectConnection);
        QObject::connect(
            job, &OptnDbImportExport::sg_nbDataChange, job,
            [&outcome](TypeImportExportTable t, int n) {
                if (t == TABLE_CONTROLLERS)
                    outcome.controllerSignals << qMakePair(1, n);
            },
            Qt::DirectConnection);
        QObject::connect(
            job, &OptnDbImportExport::controllerImportTerminated, job,
            [&outcome, job] {
                for (int t = 0; t < TABLE_COUNT; ++t) {
                    outcome.counts[t] = job->rowsToCopy(static_cast<TypeImportExportTable>(t));
                    outcome.handled[t] = job->rowsHandled(static_cast<TypeImportExportTable>(t));
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            job, &OptnDbImportExport::controllerExportTerminated, job,
            [&outcome, job] {
                for (int t = 0; t < TABLE_COUNT; ++t) {
                    outcome.counts[t] = job->rowsToCopy(static_cast<TypeImportExportTable>(t));
                    outcome.handled[t] = job->rowsHandled(static_cast<TypeImportExportTable>(t));
                }
            },
            Qt::DirectConnection);
        QObject::connect(&gui, &ScriptedGui::sg_done, thread, &QThread::quit);
        QObject::connect(thread, &QThread::finished, job, &QObject::deleteLater);
        QSignalSpy done(&gui, &ScriptedGui::sg_done);
        if (prepare)
            prepare(job);
        // The job slot runs on the job's thread once it starts, as a queued request would.
        QObject::connect(thread, &QThread::started, job, [job, start] { start(job); });
        thread->start();
        EXPECT_TRUE(done.wait(20000));
        EXPECT_TRUE(thread->wait(10000));
        delete thread;
        if (done.count() == 1) {
            outcome.status = done.first().at(0).toInt();
            outcome.success = done.first().at(1).toBool();
        }
        outcome.questions = gui.questions;
        return outcome;
    }

    Outcome import(const QString& file, const QStringList& place, QList<int> answers = {})
    {
        return run([file, place](OptnDbImportExport* job) { job->onImportController(file, place); }, answers);
    }
    // An import of the file into kPlaceF whose waits for the results file are told to onHeld, on the job's thread.
    Outcome importTellingHeld(const QString& file, const std::function<void(bool held)>& onHeld)
    {
        return run([file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }, {},
                   [&onHeld](OptnDbImportExport* job) {
                       QObject::connect(job, &OptnDbImportExport::sg_resultsFileHeld, job, onHeld,
                                        Qt::DirectConnection);
                   });
    }
    // An import of the file into kPlaceF whose waits for the results file are noted in told (on the job's thread), a
    // stop asked as a wait is told (atTheWait) or as its end is told; the reason of its failure kept where given.
    Outcome importStoppedAsTold(const QString& file, bool atTheWait, QList<bool>& told, QString* reason = nullptr)
    {
        return run([file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }, {},
                   [&](OptnDbImportExport* job) {
                       QObject::connect(
                           job, &OptnDbImportExport::sg_resultsFileHeld, job,
                           [&told, job, atTheWait](bool held) {
                               told << held;
                               if (held == atTheWait)
                                   job->onStopRequest();
                           },
                           Qt::DirectConnection);
                       if (reason)
                           QObject::connect(
                               job, &OptnDbImportExport::controllerImportTerminated, job,
                               [reason, job] { *reason = job->failureReason(); }, Qt::DirectConnection);
                   });
    }
    Outcome exportTo(int controller, const QString& file)
    {
        return run([controller, file](OptnDbImportExport* job) { job->onExportController(controller, file); });
    }
    Outcome archive(const QList<int>& controllers, const QString& file, const QDateTime& limit)
    {
        return run([controllers, file, limit](OptnDbImportExport* job) {
            job->m_archiveDate = limit;
            ListInt list;
            list.append(controllers);
            job->onArchiveController(list, file);
        });
    }

    // A controller file of 400 results of 16 kB each: more than the page cache of a connection holds by default.
    QString largeControllerFile()
    {
        const QString file = makeFile("large.actrl", controllerRows({7, "M7", "c7", kPlaceF, {}}));
        apptest::runSql(file, {"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                               "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_markup) WITH RECURSIVE "
                               "n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 400) SELECT 'big', x, x, 7, "
                               "1, '2026-01-01T08:00:00', 1, randomblob(16000) FROM n"});
        return file;
    }
    // A results database file in the data folder, made from the template and filled.
    QString makeFile(const QString& name, const QStringList& statements)
    {
        const QString path = m_folder.file(name);
        apptest::copyTemplate(path);
        apptest::runSql(path, statements);
        return path;
    }
    QStringList texts(const QString& file, const QString& statement) const
    {
        QStringList out;
        for (const QVariant& v : apptest::selectColumn(file, statement))
            out << v.toString();
        return out;
    }
    QString loadedFile() const { return Datas::getInstance()->getDatabaseLocation(); }
};

// A row of the table as the concatenation of its quoted columns.
QString rowText(const QString& table, const QString& file)
{
    QStringList columns;
    for (const QVariant& name :
         apptest::selectColumn(file, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
        columns << QStringLiteral("quote(\"%1\")").arg(name.toString());
    return columns.join(QStringLiteral(" || '|' || "));
}

// Every row of the controller tables of a file, as text, to compare files before and after a job.
QStringList dumpRows(const QString& file)
{
    QStringList all;
    for (const char* table : {"Factory_table", "AssemblyLine_table", "WorkingArea_table", "Controllers_table",
                              "TighteningUnits_table", "ControllerTool_table", "PsetInfo_table",
                              "AssemblyProcessResults_table", "CurvesResults_table", "Result_table", "Tools_table"}) {
        all << QLatin1String(table);
        const QString columns = rowText(QLatin1String(table), file);
        for (const QVariant& v : apptest::selectColumn(
                 file, QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(columns, QLatin1String(table))))
            all << v.toString();
    }
    return all;
}

} // namespace

TEST_F(OptnDbImportExportTest, ExportWritesAFreshFileWithTheControllerItsRecordsAndItsPlace)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates}) + controllerRows({5, "M5", "c5", kPlaceG, kThreeDates}));
    const QString target = m_folder.file("export.actrl");
    // An older export at the path holds another controller: it is replaced whole.
    makeFile("export.actrl", controllerRows({9, "M9", "old", kPlaceG, {"2020-01-01T00:00:00"}}));

    const Outcome outcome = exportTo(4, target);

    EXPECT_EQ(outcome.status, OVERWRITE_YES_TO_ALL);
    EXPECT_TRUE(outcome.success);
    // The first controller into an empty table gets the id 0; every record follows it.
    EXPECT_EQ(texts(target, "SELECT ctrl_uniqueIdentifier || ctrl_MAC || ctrl_factory FROM Controllers_table"),
              QStringList{"0M4F"});
    EXPECT_EQ(texts(target, "SELECT res_cUniqueIdentifier || '/' || res_GUIDFirstPart || '/' || res_resNum FROM "
                            "Result_table ORDER BY res_resNum"),
              (QStringList{"0/c4/0", "0/c4/1", "0/c4/2"}));
    for (const char* check :
         {"SELECT count(*) FROM Tools_table WHERE tools_cUniqueIdentifier = 0",
          "SELECT count(*) FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier = 0 AND tUnint_name = 'unit c4'",
          "SELECT count(*) FROM ControllerTool_table WHERE ctools_cUniqueIdentifier = 0",
          "SELECT count(*) FROM PsetInfo_table WHERE Pset_cUniqueIdentifier = 0",
          "SELECT count(*) FROM AssemblyProcessResults_table WHERE ap_cUniqueIdentifier = 0",
          "SELECT count(*) FROM CurvesResults_table WHERE curve_cUniqueIdentifier = 0 AND curve_markup = x'00ff'"}) {
        const int expected = QString::fromLatin1(check).contains(QLatin1String("Tools_table")) ? 3 : 1;
        EXPECT_EQ(apptest::selectColumn(target, QLatin1String(check)).value(0).toInt(), expected) << check;
    }
    EXPECT_EQ(texts(target, "SELECT fact_name || fact_description FROM Factory_table"), QStringList{"Ffactory of c4"});
    EXPECT_EQ(texts(target, "SELECT as_factory || as_name FROM AssemblyLine_table"), QStringList{"FL"});
    EXPECT_EQ(texts(target, "SELECT wka_name FROM WorkingArea_table"), QStringList{"A"});
    EXPECT_EQ(texts(target, "SELECT info_value FROM InfoBase_table WHERE info_name = 'BaseType'"),
              QStringList{"Current"});
    EXPECT_EQ(texts(target, "PRAGMA integrity_check"), QStringList{"ok"});
    // Nothing left beside it: the file was built under another name and renamed.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("export")),
              QStringList{"export.actrl"});
    // Counted numbers: one controller, three results and three tool rows, one curve; the others never counted.
    EXPECT_EQ(outcome.counts[TABLE_CONTROLLERS], 1);
    EXPECT_EQ(outcome.handled[TABLE_CONTROLLERS], 1);
    for (int t : {TABLE_RESULTS, TABLE_TOOLS})
        EXPECT_EQ(outcome.counts[t], 3) << t;
    EXPECT_EQ(outcome.counts[TABLE_CURVES_RESULTS], 1);
    for (int t : {TABLE_FACTORY, TABLE_ASSEMBLY_LINE, TABLE_WORKING_AREA, TABLE_CONTROLLER_TOOL,
                  TABLE_ASSEMBLY_PROCESS_RESULTS, TABLE_PSET_INFO, TABLE_TIGHTENING_UNITS}) {
        EXPECT_EQ(outcome.counts[t], -1) << t;
        EXPECT_EQ(outcome.handled[t], 0) << t;
    }
    // The controllers: count 1, then "about to copy 0", then the row written.
    EXPECT_EQ(outcome.controllerSignals.mid(0, 3), (QList<QPair<int, int>>{{0, 1}, {1, 0}, {1, 1}}));
}

// An export to a file chosen by a symbolic link, as a file opened for writing by that name: the file the link leads
// to (an older export, or none yet) takes the new file, made beside it; the link stays a link, and nothing is left in
// the link's own folder.
TEST_F(OptnDbImportExportTest, AnExportThroughALinkReplacesTheFileTheLinkLeadsToAndKeepsTheLink)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates}));
    const QString links = m_folder.file("links");
    const QString store = m_folder.file("store");
    ASSERT_TRUE(QDir().mkpath(links) && QDir().mkpath(store));
    const struct {
        const char* what;
        bool older; // an older export is there
    } cases[] = {{"a link to an older export", true}, {"a link to a file not there yet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString leadsTo = store + QStringLiteral("/export-%1.actrl").arg(&c - cases);
        if (c.older)
            makeFile("store/" + QFileInfo(leadsTo).fileName(),
                     controllerRows({9, "M9", "old", kPlaceG, {"2020-01-01T00:00:00"}}));
        const QString link = links + QStringLiteral("/export.actrl");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QStringLiteral("../store/") + QFileInfo(leadsTo).fileName(), link));
        EXPECT_TRUE(exportTo(4, link).success);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(texts(leadsTo, "SELECT ctrl_MAC FROM Controllers_table"), QStringList{"M4"});
        EXPECT_EQ(QDir(links).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"export.actrl"});
        EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden).filter(QFileInfo(leadsTo).fileName()),
                  QStringList{QFileInfo(leadsTo).fileName()});
    }
}

TEST_F(OptnDbImportExportTest, AFailedExportLeavesTheFileAlreadyThereAsItWas)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates}));
    const QString target = makeFile("export.actrl", controllerRows({9, "M9", "old", kPlaceG, {"2020-01-01T00:00:00"}}));
    const apptest::FileState before = apptest::fileState(target);

    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> mend;
        int controller;
    };
    const QString resources = AppFolders::resourceFolder();
    apptest::DataFolder* folder = &m_folder;
    std::unique_ptr<apptest::OtherProgramTransaction> writer;
    const Case cases[] = {
        // The template is missing: checked before anything is touched.
        {"template missing", [folder] { AppFolders::setResourceFolder(folder->file("no-resources")); },
         [resources] { AppFolders::setResourceFolder(resources); }, 4},
        // The controller does not exist.
        {"no such controller", [] {}, [] {}, 77},
        // Another program inside a write transaction on the file: replaced, the file would leave that transaction's
        // journal beside the export.
        {"another program writes it",
         [&writer, target] {
             writer.reset(new apptest::OtherProgramTransaction(
                 target, {QStringLiteral("INSERT INTO Factory_table VALUES ('other', '')")}));
             EXPECT_TRUE(writer->inside()) << writer->said();
         },
         [&writer] {
             EXPECT_TRUE(writer->end(QStringLiteral("ROLLBACK"))) << writer->said();
             writer.reset();
         },
         4},
        // A write fails: the loaded database has a column the export's template lacks.
        {"write fails", [this] { sql({"ALTER TABLE Result_table ADD COLUMN res_extra TEXT"}); }, [] {}, 4},
    };
    for (const Case& c : cases) {
        c.breakIt();
        const Outcome outcome = exportTo(c.controller, target);
        c.mend();
        EXPECT_FALSE(outcome.success) << c.name;
        EXPECT_TRUE(apptest::fileState(target) == before) << c.name;
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("export")),
                  QStringList{"export.actrl"})
            << c.name;
    }
}

// An export and a new archive are built in a copy of the template made by SQLite: a read of the template by another
// connection of the program keeps its lock meanwhile, and another program still cannot write the template.
TEST_F(OptnDbImportExportTest, ANewFileOfAJobLeavesTheLockOfAReadOfTheTemplateHeld)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, {"2026-02-01T00:00:00", "2026-03-02T00:00:00"}}));
    const QString archives = m_folder.file("DataBases/Archives");
    QDir().mkpath(archives);
    const struct {
        const char* name;
        QString target;
        std::function<Outcome(const QString&)> run;
        QStringList dates; // of the results the file takes
    } cases[] = {
        {"export",
         m_folder.file("export.actrl"),
         [this](const QString& target) { return exportTo(4, target); },
         {"2026-02-01T00:00:00", "2026-03-02T00:00:00"}},
        {"archive",
         archives + QStringLiteral("/Archive_datas_01_03_2026_00_00_00.db"),
         [this](const QString& target) {
             return archive({4}, target, QDateTime::fromString(QStringLiteral("2026-03-01T00:00:00"), Qt::ISODate));
         },
         {"2026-02-01T00:00:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const apptest::HeldTemplateRead read(m_folder.file(QString::fromLatin1(c.name)), QStringLiteral("datas.db"));
        EXPECT_TRUE(c.run(c.target).success);
        EXPECT_FALSE(read.othersWrite()) << "the copy released the read's lock of the template";
        EXPECT_EQ(texts(c.target, "SELECT res_date FROM Result_table ORDER BY res_date"), c.dates);
    }
}

// The loaded database, under its own path or a link to it, is refused as the file of every kind of job.
TEST_F(OptnDbImportExportTest, TheLoadedDatabaseIsNeverTheFileOfAJob)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates}));
    const QString link = m_folder.file("link.actrl");
    ASSERT_TRUE(QFile::link(loadedFile(), link));
    const QStringList before = dumpRows(loadedFile());
    const QDateTime limit = QDateTime::fromString(QStringLiteral("2027-01-01T00:00:00"), Qt::ISODate);

    for (const QString& file : {loadedFile(), link}) {
        const apptest::FileState state = apptest::fileState(loadedFile());
        const Outcome exported = exportTo(4, file);
        const Outcome archived = archive({4}, file, limit);
        const Outcome imported = import(file, kPlaceF);
        EXPECT_FALSE(exported.success) << file.toStdString();
        EXPECT_FALSE(archived.success) << file.toStdString();
        EXPECT_FALSE(imported.success) << file.toStdString();
        EXPECT_TRUE(imported.questions.isEmpty());
        EXPECT_TRUE(apptest::fileState(loadedFile()) == state) << file.toStdString();
        EXPECT_EQ(dumpRows(loadedFile()), before);
    }
}

// In WAL mode the locks of the program's connections are in the loaded database's shared-memory file: an import of
// that file (chosen as a database to import) is refused unopened, and an open read of the program's still keeps
// another program's checkpoint from going past it.
TEST_F(OptnDbImportExportTest, AnImportOfTheSharedMemoryOfTheLoadedDatabaseKeepsTheProgramsLocks)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates}));
    apptest::HeldWalRead read(*Datas::getInstance()->getDataBase(), loadedFile());
    ASSERT_TRUE(read.held());
    Outcome imported;
    {
        LogCapture quiet;
        imported = import(loadedFile() + QStringLiteral("-shm"), kPlaceF);
    }
    EXPECT_FALSE(imported.success);
    EXPECT_TRUE(imported.questions.isEmpty());
    EXPECT_TRUE(read.checkpointKeptOut());
    EXPECT_TRUE(read.end());
}

// The results file loaded through a symbolic link in another folder: an import's copy of its file is made beside the
// file the link leads to (which the import makes larger, on that file's disk), not in the link's folder, and goes with
// the job.
TEST_F(OptnDbImportExportTest, AnImportCopiesItsFileBesideTheFileALinkToTheResultsLeadsTo)
{
    const QString store = m_folder.file(QStringLiteral("store"));
    const QString links = m_folder.file(QStringLiteral("links"));
    ASSERT_TRUE(QDir().mkpath(store) && QDir().mkpath(links));
    apptest::copyTemplate(store + QStringLiteral("/results.db"));
    const QString link = links + QStringLiteral("/results.db");
    ASSERT_TRUE(QFile::link(QStringLiteral("../store/results.db"), link));
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(link));
    // A controller the results know: the import asks, its copy made, and is cancelled.
    sql(controllerRows({5, "M7", "c7", kPlaceF, {"2026-01-01T08:00:00"}}));
    const QString file = makeFile("known.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    // The copy, and the lock beside it.
    const QStringList copies{QStringLiteral(".known.actrl*")};
    QStringList inStore;
    QStringList inLinks;
    const Outcome outcome = run(
        [file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }, {OVERWRITE_CANCEL}, {},
        [&] {
            inStore = QDir(store).entryList({QStringLiteral(".known.actrl.??????")}, QDir::Files | QDir::Hidden);
            inLinks = QDir(links).entryList(QDir::Files | QDir::Hidden | QDir::System);
        });
    EXPECT_EQ(outcome.questions.size(), 1);
    EXPECT_EQ(inStore.size(), 1) << inStore.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(inLinks, QStringList{"results.db"});
    EXPECT_EQ(QDir(store).entryList(copies, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(OptnDbImportExportTest, ImportPlacesTheFirstControllerOfTheFileAndGivesNewIdsFromZero)
{
    sql({"INSERT INTO Factory_table VALUES ('P', ''), ('Q', '')",
         "INSERT INTO AssemblyLine_table VALUES ('P', 'PL', ''), ('Q', 'QL', '')",
         "INSERT INTO WorkingArea_table VALUES ('P', 'PL', 'PA', ''), ('Q', 'QL', 'QA', '')"});
    const QString first = makeFile("first.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates})
                                                      + controllerRows({8, "M8", "c8", kPlaceG, kThreeDates}));
    const QString second = makeFile("second.actrl", controllerRows({3, "M3", "c3", kPlaceG, {"2026-02-01T00:00:00"}}));

    const Outcome one = import(first, {"P", "PL", "PA"});
    const Outcome two = import(second, {"Q", "QL", "QA"});

    EXPECT_EQ(one.status, OVERWRITE_ASK);
    EXPECT_TRUE(one.success);
    EXPECT_TRUE(two.success);
    EXPECT_TRUE(one.questions.isEmpty());
    // Only the first controller of a file; new ids 0, then 1; placed where chosen.
    EXPECT_EQ(texts(loadedFile(), "SELECT ctrl_uniqueIdentifier || ctrl_MAC || ctrl_factory || ctrl_assemblyLine || "
                                  "ctrl_workingArea FROM Controllers_table ORDER BY 1"),
              (QStringList{"0M7PPLPA", "1M3QQLQA"}));
    EXPECT_EQ(texts(loadedFile(), "SELECT res_cUniqueIdentifier || res_GUIDFirstPart FROM Result_table ORDER BY 1"),
              (QStringList{"0c7", "0c7", "0c7", "1c3"}));
    EXPECT_EQ(texts(loadedFile(), "SELECT DISTINCT tools_cUniqueIdentifier FROM Tools_table ORDER BY 1"),
              (QStringList{"0", "1"}));
    // No factory, line or area of the file comes with an import.
    EXPECT_EQ(texts(loadedFile(), "SELECT fact_name FROM Factory_table ORDER BY 1"), (QStringList{"P", "Q"}));
    // The imported file was only read.
    EXPECT_EQ(texts(first, "SELECT count(*) FROM Controllers_table"), QStringList{"2"});
}

TEST_F(OptnDbImportExportTest, ImportEndsAtOnceOnABadPlaceAndWritesNothingFromAFileWithoutController)
{
    const QString empty = makeFile("empty.actrl", {});
    const QString full = makeFile("full.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QStringList before = dumpRows(loadedFile());

    const Outcome twoNames = import(full, {"P", "PL"});
    const Outcome noController = import(empty, {"P", "PL", "PA"});
    const Outcome notThere = import(m_folder.file("missing.actrl"), {"P", "PL", "PA"});

    EXPECT_EQ(twoNames.status, OVERWRITE_CANCEL);
    EXPECT_FALSE(twoNames.success);
    EXPECT_EQ(noController.status, OVERWRITE_ASK);
    EXPECT_FALSE(noController.success);
    EXPECT_EQ(notThere.status, OVERWRITE_ASK);
    EXPECT_FALSE(notThere.success);
    EXPECT_EQ(dumpRows(loadedFile()), before);
    EXPECT_FALSE(QFileInfo::exists(m_folder.file("missing.actrl")));
}

// The controller already in the destination (same MAC address and serial, another id) raises the controller
// question; its answer decides about the controller row, and each of its existing records asks again.
TEST_F(OptnDbImportExportTest, ImportOfAKnownControllerFollowsTheScriptedAnswers)
{
    sql(controllerRows({5, "M7", "c7", kPlaceG, {"2026-01-01T08:00:00"}}));
    sql({"UPDATE Result_table SET res_status = 99", "INSERT INTO Factory_table VALUES ('P', '')",
         "INSERT INTO AssemblyLine_table VALUES ('P', 'PL', '')",
         "INSERT INTO WorkingArea_table VALUES ('P', 'PL', 'PA', '')"});
    const QString file = makeFile("known.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QStringList before = dumpRows(loadedFile());

    struct Case {
        const char* name;
        QList<int> answers;
        int status;
        bool success;
        const char* place; // of controller 5 after the job
        const char* firstStatus; // res_status of the result that was there
        int questions;
    };
    // The existing records of the controller: unit, controller tool, PSet, assembly process, curve, result 0 and its
    // tool row; results 1 and 2 are new.
    const Case cases[] = {
        {"yes to all", {OVERWRITE_YES_TO_ALL}, OVERWRITE_YES_TO_ALL, true, "PPLPA", "1", 1},
        {"no to all", {OVERWRITE_NO_TO_ALL}, OVERWRITE_NO_TO_ALL, true, "GMB", "99", 1},
        {"no, then yes each", {OVERWRITE_NO, 1, 1, 1, 1, 1, 1, 1}, OVERWRITE_ASK, true, "GMB", "1", 8},
        {"yes, then no each", {OVERWRITE_YES, 3, 3, 3, 3, 3, 3, 3}, OVERWRITE_ASK, true, "PPLPA", "99", 8},
        {"cancel at the result",
         {OVERWRITE_YES, 3, 3, 3, 3, 3, OVERWRITE_CANCEL},
         OVERWRITE_CANCEL,
         false,
         "GMB",
         "99",
         7},
    };
    for (const Case& c : cases) {
        Datas::deleteInstance();
        apptest::copyTemplate(defaultPath());
        loaded();
        sql(controllerRows({5, "M7", "c7", kPlaceG, {"2026-01-01T08:00:00"}}));
        sql({"UPDATE Result_table SET res_status = 99", "INSERT INTO Factory_table VALUES ('P', '')",
             "INSERT INTO AssemblyLine_table VALUES ('P', 'PL', '')",
             "INSERT INTO WorkingArea_table VALUES ('P', 'PL', 'PA', '')"});
        const Outcome outcome = import(file, {"P", "PL", "PA"}, c.answers);
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.success, c.success) << c.name;
        EXPECT_EQ(outcome.questions.size(), c.questions) << c.name << " " << outcome.questions.join(", ").toStdString();
        EXPECT_EQ(texts(loadedFile(), "SELECT ctrl_uniqueIdentifier || ctrl_factory || ctrl_assemblyLine || "
                                      "ctrl_workingArea FROM Controllers_table"),
                  QStringList{QStringLiteral("5") + QLatin1String(c.place)})
            << c.name;
        EXPECT_EQ(texts(loadedFile(), "SELECT res_status FROM Result_table WHERE res_resNum = 0"),
                  QStringList{QLatin1String(c.firstStatus)})
            << c.name;
        if (c.success) {
            EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table WHERE res_cUniqueIdentifier = 5"),
                      QStringList{"3"})
                << c.name;
            // Tool rows have no key the schema enforces: a replaced one is not doubled.
            EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Tools_table"), QStringList{"3"}) << c.name;
            EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM ControllerTool_table"), QStringList{"1"}) << c.name;
        } else {
            EXPECT_EQ(dumpRows(loadedFile()), before) << c.name;
        }
    }
}

// Each table finds an existing row by its own key columns and asks its own question: a row that differs only
// outside the key is the same row, one that differs in a key column is another.
TEST_F(OptnDbImportExportTest, ExistingRowsAreFoundByTheKeyColumnsOfTheirTable)
{
    struct Case {
        const char* table;
        const char* sameKeyChange; // an update of the destination's copy outside the key
        const char* otherKeyChange; // an update of the destination's copy inside the key
        const char* question;
    };
    const Case cases[] = {
        {"TighteningUnits_table", "tUnint_name = 'x'", "tUnint_ID = 9", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_TU"},
        {"ControllerTool_table", "ctools_tuID = ctools_tuID", "ctools_spindleSerial = 'x'",
         "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM"},
        {"PsetInfo_table", "Pset_name = 'x'", "Pset_GUIDSecondPart = 'x'",
         " DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_PSET"},
        {"AssemblyProcessResults_table", "ap_name = 'x'", "ap_num = 9",
         "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_ASSEMBLY_PROCESS"},
        {"CurvesResults_table", "curve_tuID = 9", "curve_GUIDSecondPart = 'x'",
         "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_CURVES"},
        {"Result_table", "res_status = 9", "res_resNum = res_resNum + 10",
         "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_RESULTS"},
        {"Tools_table", "tools_tuID = 9", "tools_spindleID = 9", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_TOOLTABLE"},
    };
    const QString file = makeFile("one.actrl", controllerRows({7, "M7", "c7", kPlaceF, {"2026-01-01T08:00:00"}}));
    for (const Case& c : cases) {
        for (bool sameKey : {true, false}) {
            Datas::deleteInstance();
            apptest::copyTemplate(defaultPath());
            loaded();
            // The destination holds only the controller and the case's row.
            QStringList rows = controllerRows({0, "M7", "c7", kPlaceF, {"2026-01-01T08:00:00"}});
            sql(rows);
            for (const char* table :
                 {"TighteningUnits_table", "ControllerTool_table", "PsetInfo_table", "AssemblyProcessResults_table",
                  "CurvesResults_table", "Result_table", "Tools_table"})
                if (QLatin1String(table) != QLatin1String(c.table))
                    sql({QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))});
            sql({QStringLiteral("UPDATE %1 SET %2")
                     .arg(QLatin1String(c.table), QLatin1String(sameKey ? c.sameKeyChange : c.otherKeyChange))});
            // Yes to the controller, then No to the row.
            const Outcome outcome = import(file, kPlaceF, {OVERWRITE_YES, OVERWRITE_NO});
            EXPECT_TRUE(outcome.success) << c.table;
            const QStringList expected = sameKey ? QStringList{"DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM",
                                                               QLatin1String(c.question)}
                                                 : QStringList{"DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM"};
            EXPECT_EQ(outcome.questions, expected) << c.table << (sameKey ? " same key" : " other key");
            EXPECT_EQ(texts(loadedFile(), QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(c.table))),
                      QStringList{sameKey ? "1" : "2"})
                << c.table;
        }
    }
}

TEST_F(OptnDbImportExportTest, AFailingWriteRollsTheWholeImportBack)
{
    sql({"INSERT INTO Factory_table VALUES ('P', '')", "INSERT INTO AssemblyLine_table VALUES ('P', 'PL', '')",
         "INSERT INTO WorkingArea_table VALUES ('P', 'PL', 'PA', '')"});
    // The file's result rows carry a column the destination lacks, named like a statement: the file is refused
    // before it is opened.
    const QString extra = makeFile("extra.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    apptest::runSql(extra, {"ALTER TABLE Result_table ADD COLUMN \"x\"\"); DROP TABLE Factory_table; --\" TEXT"});
    // A good file whose last tool row the destination refuses: the controller, its results and the first tool
    // rows were written when the write fails.
    const QString good = makeFile("good.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    sql({"CREATE TRIGGER refuse_tool BEFORE INSERT ON Tools_table WHEN new.tools_resNum = 2 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    const QStringList before = dumpRows(loadedFile());

    for (const QString& file : {extra, good}) {
        const Outcome outcome = import(file, {"P", "PL", "PA"});
        EXPECT_FALSE(outcome.success) << file.toStdString();
        EXPECT_EQ(outcome.status, OVERWRITE_ASK) << file.toStdString();
        EXPECT_EQ(dumpRows(loadedFile()), before) << file.toStdString();
    }
    EXPECT_EQ(texts(extra, "SELECT count(*) FROM Factory_table"), QStringList{"1"});
}

// The user may take minutes to answer: meanwhile neither file is held, and another program writing either of them
// on a short busy time-out gets in; the answers still decide the rows as they would have.
TEST_F(OptnDbImportExportTest, WhileAQuestionWaitsAnotherProgramWritesBothFiles)
{
    sql(controllerRows({5, "M7", "c7", kPlaceG, {"2026-01-01T08:00:00"}}));
    sql({"UPDATE Result_table SET res_status = 99", "UPDATE AssemblyProcessResults_table SET ap_name = 'kept'"});
    const QString file = makeFile("known.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QString results = loadedFile();
    QStringList refused;
    int asked = 0;
    const auto writeBoth = [&] {
        ++asked;
        for (const QString& written : {results, file})
            if (!apptest::otherProgramWrites(written, QStringLiteral("INSERT INTO InfoBase_table (info_name, "
                                                                     "info_value) VALUES ('other program %1', '')")
                                                          .arg(asked)))
                refused << QStringLiteral("%1 at question %2").arg(QFileInfo(written).fileName()).arg(asked);
    };
    // Yes to the controller and its controller tool, No to its assembly process, yes to all from its curve on.
    const Outcome outcome = run([file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); },
                                {OVERWRITE_YES, OVERWRITE_YES, OVERWRITE_NO, OVERWRITE_YES_TO_ALL}, {}, writeBoth);

    EXPECT_TRUE(refused.isEmpty()) << refused.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(outcome.questions.size(), 4);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.status, OVERWRITE_YES_TO_ALL);
    EXPECT_EQ(texts(results, "SELECT ap_name FROM AssemblyProcessResults_table"), QStringList{"kept"});
    EXPECT_EQ(texts(results, "SELECT res_status FROM Result_table ORDER BY res_resNum"), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(texts(results, "SELECT ctrl_factory FROM Controllers_table"), QStringList{"F"});
    for (const QString& written : {results, file})
        EXPECT_EQ(texts(written, "SELECT count(*) FROM InfoBase_table WHERE info_name LIKE 'other program %'"),
                  QStringList{QString::number(asked)})
            << written.toStdString();
}

// The import's commit waits for the results file (another program's read of it keeps the commit out) with nothing
// of the imported file held: another program writing that file meanwhile, on a short busy time-out, gets in. The
// import then goes on and stores everything.
TEST_F(OptnDbImportExportTest, AWriteWaitingForTheResultsFileLeavesTheImportedFileFree)
{
    const QString file = largeControllerFile();
    apptest::HeldReadThread reader(loadedFile());
    reader.take();
    // Once the job tells that it waits for the results file, the other program writes the imported file, then the
    // reader lets go.
    bool written = false;
    const Outcome outcome = run([file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }, {},
                                [&](OptnDbImportExport* job) {
                                    QObject::connect(
                                        job, &OptnDbImportExport::sg_resultsFileHeld, job,
                                        [&](bool held) {
                                            if (!held)
                                                return;
                                            written = apptest::otherProgramWrites(
                                                file, QStringLiteral("CREATE TABLE other_program (x)"));
                                            reader.release();
                                        },
                                        Qt::DirectConnection);
                                });

    EXPECT_TRUE(written);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table"), QStringList{"400"});
    EXPECT_EQ(texts(file, "SELECT count(*) FROM sqlite_master WHERE name = 'other_program'"), QStringList{"1"});
}

// Another program reads the results file across an import whose rows are more than a connection's default cache
// holds: none of the job's writes waits for that read before the commit, the commit's wait is told (and its end),
// and once the reader ends every row is imported.
TEST_F(OptnDbImportExportTest, AReaderOfTheResultsFileKeepsOnlyTheImportsCommitWaitingAndTold)
{
    const QString file = largeControllerFile();
    apptest::OtherProgramTransaction reader(loadedFile(), {QStringLiteral("SELECT count(*) FROM Result_table")});
    ASSERT_TRUE(reader.inside()) << reader.said();
    // The reader ends (on this thread, which owns it) at the job's first wait, told or not.
    QObject owner;
    bool ended = false;
    const auto endReader = [&] {
        QMetaObject::invokeMethod(
            &owner,
            [&] {
                if (!ended)
                    ended = reader.end(QStringLiteral("COMMIT"));
            },
            Qt::QueuedConnection);
    };
    // The waits of the job's connection that no one told: its busy handler until the job's commit replaces it.
    struct Untold {
        std::function<void()> endReader;
        std::atomic<int> looks{0};
        static int onBusy(void* self, int)
        {
            auto* untold = static_cast<Untold*>(self);
            if (untold->looks++ == 0)
                untold->endReader();
            sqlite3_sleep(5);
            return untold->looks < 4000 ? 1 : 0;
        }
    } untold;
    untold.endReader = endReader;
    QList<bool> told;
    const Outcome outcome = run([file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }, {},
                                [&](OptnDbImportExport* job) {
                                    QObject::connect(
                                        job, &OptnDbImportExport::sg_nbDataCountChange, job,
                                        [&](TypeImportExportTable table) {
                                            if (table == TABLE_CONTROLLERS)
                                                sqlite3_busy_handler(
                                                    GenericDataBase::sqliteHandle(*Datas::getInstance()->getDataBase()),
                                                    &Untold::onBusy, &untold);
                                        },
                                        Qt::DirectConnection);
                                    QObject::connect(
                                        job, &OptnDbImportExport::sg_resultsFileHeld, job,
                                        [&](bool held) {
                                            told << held;
                                            if (held)
                                                endReader();
                                        },
                                        Qt::DirectConnection);
                                });

    EXPECT_EQ(untold.looks, 0) << "a write waited for the reader, untold";
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_TRUE(ended) << reader.said();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table"), QStringList{"400"});
}

// A stop while the import's commit waits for another program's read ends the wait: told, nothing imported.
TEST_F(OptnDbImportExportTest, AStopEndsTheImportsWaitForAReaderOfTheResultsFile)
{
    const QString file = largeControllerFile();
    const QStringList before = dumpRows(loadedFile());
    apptest::OtherProgramTransaction reader(loadedFile(), {QStringLiteral("SELECT count(*) FROM Result_table")});
    ASSERT_TRUE(reader.inside()) << reader.said();
    QList<bool> told;
    const Outcome outcome = importStoppedAsTold(file, true, told);

    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(reader.end(QStringLiteral("COMMIT"))) << reader.said();
    EXPECT_EQ(dumpRows(loadedFile()), before);
}

// Another program (the sqlite3 shell) reads the results file past a few busy time-outs (shortened here) while the
// import's commit waits for it: the import gives the wait up, told on its box and busy time-out by busy time-out in
// the log, fails and has imported nothing.
TEST_F(OptnDbImportExportTest, AReaderOfTheResultsFileHeldPastTheBoundFailsTheImportTold)
{
    const QString file = largeControllerFile();
    const QStringList before = dumpRows(loadedFile());
    apptest::BusyTimeoutScope timeout(300);
    apptest::OtherProgramTransaction reader(loadedFile(), {QStringLiteral("SELECT count(*) FROM Result_table")});
    ASSERT_TRUE(reader.inside()) << reader.said();
    // Bounded: the reader ends fifteen seconds after the wait was told, when the import did not give it up.
    QObject owner;
    QList<bool> told;
    LogCapture log;
    const Outcome outcome = importTellingHeld(file, [&](bool held) {
        told << held;
        if (held)
            QMetaObject::invokeMethod(
                &owner, [&] { QTimer::singleShot(15000, &owner, [&] { reader.end(QStringLiteral("COMMIT")); }); },
                Qt::QueuedConnection);
    });

    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(log.contains("busy time-out 3 of at most 3")) << log.text();
    reader.end(QStringLiteral("COMMIT"));
    EXPECT_EQ(dumpRows(loadedFile()), before);
}

// Another program (the sqlite3 shell) has written into the results file in a write transaction it keeps open when
// an import starts, whose transaction reads the file before it writes: the import waits for the file's write lock,
// told. Committed once told, the import copies every row and the other program's row stays; held past a few busy
// time-outs (shortened here), the import fails, told, with nothing imported.
TEST_F(OptnDbImportExportTest, AnImportBesideAnotherProgramsWriteTransactionWaitsForItToEnd)
{
    const QString file = largeControllerFile();
    struct Case {
        const char* what;
        int busyTimeoutMs;
        bool commit;
    };
    // The bound is far from the commit's (ten minutes a busy time-out).
    const Case cases[] = {{"held past the bound", 300, false}, {"committed once told", 600000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = dumpRows(loadedFile());
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        apptest::OtherProgramTransaction other(
            loadedFile(), {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other')")},
            QStringLiteral("BEGIN IMMEDIATE"));
        ASSERT_TRUE(other.inside()) << other.said();
        // The other program ends (on this thread, which owns it) once the wait is told.
        QObject owner;
        bool committed = false;
        QList<bool> told;
        const Outcome outcome = importTellingHeld(file, [&](bool held) {
            told << held;
            if (held && c.commit)
                QMetaObject::invokeMethod(
                    &owner, [&] { committed = other.end(QStringLiteral("COMMIT")); }, Qt::QueuedConnection);
        });
        other.end(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(told, (QList<bool>{true, false}));
        EXPECT_EQ(outcome.success, c.commit);
        EXPECT_EQ(committed, c.commit) << other.said();
        if (c.commit) {
            EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table"), QStringList{"400"});
            EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Factory_table WHERE fact_name = 'Other'"),
                      QStringList{"1"});
        } else {
            EXPECT_EQ(dumpRows(loadedFile()), before);
        }
    }
}

// Another program's write transaction on the results file held past the bound fails the import; a stop asked right
// as the wait's give-up is told (the user closing the box before the job has ended) leaves the failure told, with its
// reason: the give-up came first.
TEST_F(OptnDbImportExportTest, AStopAfterTheWaitWasGivenUpLeavesTheImportsFailureTold)
{
    const QString file = largeControllerFile();
    const QStringList before = dumpRows(loadedFile());
    apptest::BusyTimeoutScope timeout(300);
    apptest::OtherProgramTransaction other(loadedFile(),
                                           {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other')")},
                                           QStringLiteral("BEGIN IMMEDIATE"));
    ASSERT_TRUE(other.inside()) << other.said();
    QList<bool> told;
    QString reason;
    const Outcome outcome = importStoppedAsTold(file, false, told, &reason);
    other.end(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_FALSE(outcome.success);
    EXPECT_NE(outcome.status, OVERWRITE_CANCEL) << "the failure was told as a stop";
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Another program holds the results file: "))) << reason.toStdString();
    EXPECT_EQ(dumpRows(loadedFile()), before);
}

// A stop asked once a statement of the job has failed by itself (the destination refuses the controller's row; the
// stop comes as the job tells its counters after that write) leaves the failure told, nothing written, for an import
// and for an archive into an existing file.
TEST_F(OptnDbImportExportTest, AStopAfterAStatementFailedLeavesTheJobsFailureTold)
{
    const char* refuse = "CREATE TRIGGER refuse_controller BEFORE INSERT ON Controllers_table "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const QString file = makeFile("refused.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QString archiveFile = makeFile("refusing-archive.db", {refuse});
    sql(controllerRows({4, "M4", "c4", kPlaceG, kThreeDates}));
    sql({refuse});
    const struct Case {
        const char* what;
        QString destination;
        std::function<void(OptnDbImportExport*)> start;
    } cases[] = {
        {"an import", loadedFile(), [&](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }},
        {"an archive", archiveFile,
         [&](OptnDbImportExport* job) {
             job->m_archiveDate = QDateTime::fromString(QStringLiteral("2027-01-01T00:00:00"), Qt::ISODate);
             ListInt list;
             list.append(4);
             job->onArchiveController(list, archiveFile);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = dumpRows(c.destination);
        const Outcome outcome = run(c.start, {}, [](OptnDbImportExport* job) {
            QObject::connect(
                job, &OptnDbImportExport::sg_nbDataCountChange, job,
                [job](TypeImportExportTable table, int) {
                    if (table != TABLE_CONTROLLERS)
                        job->onStopRequest();
                },
                Qt::DirectConnection);
        });
        EXPECT_FALSE(outcome.success);
        EXPECT_NE(outcome.status, OVERWRITE_CANCEL) << "the failure was told as a stop";
        EXPECT_EQ(dumpRows(c.destination), before);
    }
}

// Another program (the sqlite3 shell) holds the imported file exclusively when the import starts: the import waits
// for it before it holds anything of the results file, told (sg_importFileHeld), and another program that writes the
// results file meanwhile, on a short busy time-out, gets in. Let go once told, the import stores every row; stopped
// once told, or held past one busy time-out, it ends with nothing imported. No copy of the file stays behind.
TEST_F(OptnDbImportExportTest, AnImportWaitsForItsFileAnotherProgramHoldsWithTheResultsFileFree)
{
    const QString file = largeControllerFile();
    const QString results = loadedFile();
    const QDir resultsFolder = QFileInfo(results).absoluteDir();
    for (const apptest::ExclusiveHoldCase& c : apptest::kExclusiveHoldCases) {
        SCOPED_TRACE(c.what);
        const QStringList before = dumpRows(results);
        std::function<void(bool)> told;
        OptnDbImportExport* job = nullptr;
        std::atomic<int> written{0};
        std::atomic<int> status{-1};
        std::atomic<bool> success{false};
        const apptest::ExclusiveHoldRun run = apptest::runBesideAnExclusiveHold(
            file, c, [&told](std::function<void(bool)> tell) { told = tell; }, [&job] { job->onStopRequest(); },
            [&] {
                OptnDbImportExport worker;
                job = &worker;
                // No case before the last imports anything: a question (none is expected) is answered Cancel at once.
                QObject::connect(
                    &worker, &OptnDbImportExport::sg_overwriteRequest, &worker,
                    [&worker] { worker.onOverwriteAnswer(OVERWRITE_CANCEL); }, Qt::DirectConnection);
                QObject::connect(
                    &worker, &OptnDbImportExport::sg_importFileHeld, &worker,
                    [&](bool held) {
                        if (held
                            && apptest::otherProgramWrites(
                                results, QStringLiteral("INSERT INTO InfoBase_table (info_name, info_value) VALUES "
                                                        "('other program %1 %2', '')")
                                             .arg(QLatin1String(c.what))
                                             .arg(written + 1)))
                            ++written;
                        told(held);
                    },
                    Qt::DirectConnection);
                QObject::connect(
                    &worker, &OptnDbImportExport::controllerImportTerminated, &worker,
                    [&](Enum_data_import_overwrite_status s, bool ok) {
                        status = s;
                        success = ok;
                    },
                    Qt::DirectConnection);
                worker.onImportController(file, kPlaceF);
            });
        ASSERT_TRUE(run.held);
        EXPECT_EQ(success, c.letGo);
        if (c.stop || c.letGo) {
            EXPECT_GE(run.told, 1);
            EXPECT_EQ(run.ended, run.told);
            EXPECT_EQ(written, run.told) << "the other program was kept out of the results file";
        }
        if (c.stop) {
            EXPECT_EQ(status, OVERWRITE_CANCEL);
        }
        if (c.letGo) {
            EXPECT_EQ(texts(results, "SELECT count(*) FROM Result_table"), QStringList{"400"});
        } else {
            EXPECT_EQ(dumpRows(results), before);
        }
        EXPECT_EQ(resultsFolder.entryList({QStringLiteral(".large.actrl*")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

// A results file loaded on the loading thread after the import's checks, while its copy of the imported file waits
// for another program (the sqlite3 shell) that holds that file, leaves the import on the file it checked: every row
// goes there, none into the file loaded.
TEST_F(OptnDbImportExportTest, AFileLoadedDuringAnImportLeavesItOnTheFileItChecked)
{
    const QString file = makeFile("one.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QString results = loadedFile();
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    const apptest::ExclusiveHoldCase letGo{"let go once told", 600000, false, true};
    std::atomic<bool> success{false};
    std::function<void(bool)> told;
    const apptest::ExclusiveHoldRun run = apptest::runBesideAnExclusiveHold(
        file, letGo, [&told](std::function<void(bool)> tell) { told = tell; }, [] {},
        [&] {
            OptnDbImportExport worker;
            // Loaded before the shell lets go of the file.
            QObject::connect(
                &worker, &OptnDbImportExport::sg_importFileHeld, &worker,
                [&](bool held) {
                    if (held)
                        loadMeanwhile(other);
                    told(held);
                },
                Qt::DirectConnection);
            QObject::connect(
                &worker, &OptnDbImportExport::controllerImportTerminated, &worker,
                [&](Enum_data_import_overwrite_status, bool ok) { success = ok; }, Qt::DirectConnection);
            worker.onImportController(file, kPlaceF);
        });
    ASSERT_TRUE(run.held);
    EXPECT_GE(run.told, 1);
    EXPECT_TRUE(success);
    EXPECT_EQ(loadedFile(), other);
    EXPECT_EQ(texts(results, "SELECT ctrl_MAC FROM Controllers_table"), QStringList{"M7"});
    EXPECT_EQ(texts(results, "SELECT count(*) FROM Result_table"), QStringList{"3"});
    EXPECT_EQ(texts(other, "SELECT count(*) FROM Controllers_table"), QStringList{"0"});
    EXPECT_EQ(texts(other, "SELECT count(*) FROM Result_table"), QStringList{"0"});
}

// Another program (the sqlite3 shell) takes the imported file exclusively once the import's transaction on the
// results file has begun, and keeps it to the import's end: that transaction reads the import's own copy of the file
// only, so it never waits for the other program with the results file's write lock held, and stores every row.
TEST_F(OptnDbImportExportTest, TheImportsTransactionNeverWaitsForTheImportedFile)
{
    const QString file = largeControllerFile();
    // A read of the held file would fail soon.
    apptest::BusyTimeoutScope timeout(300);
    std::unique_ptr<apptest::OtherProgramTransaction> holder;
    bool held = false;
    const Outcome outcome = run([file](OptnDbImportExport* job) { job->onImportController(file, kPlaceF); }, {},
                                [&](OptnDbImportExport* job) {
                                    QObject::connect(
                                        job, &OptnDbImportExport::sg_nbDataChange, job,
                                        [&](TypeImportExportTable table, int handled) {
                                            if (table != TABLE_CONTROLLERS || handled != 0 || holder)
                                                return;
                                            holder.reset(new apptest::OtherProgramTransaction(
                                                file, {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE")));
                                            held = holder->inside();
                                        },
                                        Qt::DirectConnection);
                                    // Let go on the job's thread, which made it.
                                    QObject::connect(
                                        job, &OptnDbImportExport::controllerImportTerminated, job,
                                        [&] {
                                            if (holder)
                                                holder->end(QStringLiteral("ROLLBACK"));
                                            holder.reset();
                                        },
                                        Qt::DirectConnection);
                                });

    EXPECT_TRUE(held);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table"), QStringList{"400"});
}

// The job waits for an answer without running events of its own; a thread asked to end takes it as Cancel.
TEST_F(OptnDbImportExportTest, AnUnansweredQuestionEndsAsCancelWhenTheThreadIsAskedToEnd)
{
    sql(controllerRows({2, "M7", "c7", kPlaceF, kThreeDates}));
    const QString file = makeFile("known.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QStringList before = dumpRows(loadedFile());

    const Outcome outcome = import(file, kPlaceF, {kNoAnswer});

    EXPECT_EQ(outcome.questions.size(), 1);
    EXPECT_EQ(outcome.status, OVERWRITE_CANCEL);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(dumpRows(loadedFile()), before);
}

TEST_F(OptnDbImportExportTest, AStopKeepsWhatWasCopiedAndEndsSuccessfully)
{
    sql(controllerRows({4,
                        "M4",
                        "c4",
                        kPlaceF,
                        {"2026-01-01T08:00:00", "2026-01-02T08:00:00", "2026-01-03T08:00:00", "2026-01-04T08:00:00",
                         "2026-01-05T08:00:00"}})
        + controllerRows({5, "M5", "c5", kPlaceF, kThreeDates}));
    const QString target = m_folder.file("archive.db");
    // Stopped from the job's thread after the second result row was handled.
    const Outcome outcome = run(
        [target](OptnDbImportExport* job) {
            job->m_archiveDate = QDateTime::fromString(QStringLiteral("2027-01-01T00:00:00"), Qt::ISODate);
            ListInt list;
            list << 4 << 5;
            job->onArchiveController(list, target);
        },
        {},
        [](OptnDbImportExport* job) {
            QObject::connect(
                job, &OptnDbImportExport::sg_nbDataChange, job,
                [job](TypeImportExportTable t, int n) {
                    if (t == TABLE_RESULTS && n == 2)
                        job->onStopRequest();
                },
                Qt::DirectConnection);
        });

    EXPECT_EQ(outcome.status, OVERWRITE_CANCEL);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(texts(target, "SELECT ctrl_MAC FROM Controllers_table"), QStringList{"M4"});
    EXPECT_EQ(texts(target, "SELECT count(*) FROM Result_table"), QStringList{"2"});
    // The tables after the results stop at their first row; those before were whole.
    EXPECT_EQ(texts(target, "SELECT count(*) FROM Tools_table"), QStringList{"0"});
    EXPECT_EQ(texts(target, "SELECT count(*) FROM CurvesResults_table"), QStringList{"1"});
}

// A stop ends the job whatever is set after it: asked before the job's slot ran, the job commits an empty
// transaction; asked while a question stands, the answer given after it does not start the import again.
TEST_F(OptnDbImportExportTest, AStopAskedBeforeTheJobOrBeforeAnAnswerStaysAStop)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates}));
    const QString target = m_folder.file("stopped.actrl");
    const QString known = makeFile("known.actrl", controllerRows({4, "M4", "c4", kPlaceF, {"2026-02-01T08:00:00"}}));
    const QStringList before = dumpRows(loadedFile());
    OptnDbImportExport* running = nullptr;
    const struct Case {
        const char* what;
        std::function<void(OptnDbImportExport*)> start;
        std::function<void(OptnDbImportExport*)> prepare;
        QList<int> answers;
        bool success;
    } cases[] = {
        {"an export stopped before it began",
         [&](OptnDbImportExport* job) { job->onExportController(4, target); },
         [](OptnDbImportExport* job) { job->onStopRequest(); },
         {},
         true},
        {"an import stopped while its question stands, then answered yes to all",
         [&](OptnDbImportExport* job) { job->onImportController(known, kPlaceF); },
         [&](OptnDbImportExport* job) { running = job; },
         {OVERWRITE_YES_TO_ALL},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(c.start, c.answers, c.prepare, [&] {
            if (running)
                running->onStopRequest();
        });
        running = nullptr;
        EXPECT_EQ(outcome.status, OVERWRITE_CANCEL);
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_EQ(dumpRows(loadedFile()), before);
    }
    // The export's empty transaction made a file without the controller.
    EXPECT_EQ(texts(target, "SELECT count(*) FROM Controllers_table"), QStringList{"0"});
}

TEST_F(OptnDbImportExportTest, ArchiveTakesOnlyResultsBeforeTheLimitIntoANewArchiveFile)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, {"2026-03-01T09:59:59", "2026-03-01T10:00:00", "2026-03-01T10:00:01"}})
        + controllerRows({5, "M5", "c5", kPlaceG, {"2026-02-01T00:00:00"}}));
    const QString target = m_folder.file("DataBases/Archives/Archive_datas_01_03_2026_10_00_00.db");
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The limit carries milliseconds: they do not move the boundary.
    const QDateTime limit = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00"), Qt::ISODate).addMSecs(700);

    const Outcome outcome = archive({4}, target, limit);

    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.status, OVERWRITE_YES_TO_ALL);
    EXPECT_EQ(texts(target, "SELECT info_value FROM InfoBase_table WHERE info_name = 'BaseType'"),
              QStringList{"Archive"});
    EXPECT_EQ(texts(target, "SELECT res_date FROM Result_table"), QStringList{"2026-03-01T09:59:59"});
    EXPECT_EQ(texts(target, "SELECT tools_resNum FROM Tools_table"), QStringList{"0"});
    // Curves, PSets and the rest of the controller come whole; nothing of controller 5.
    EXPECT_EQ(texts(target, "SELECT count(*) FROM CurvesResults_table"), QStringList{"1"});
    EXPECT_EQ(texts(target, "SELECT count(*) FROM PsetInfo_table"), QStringList{"1"});
    EXPECT_EQ(texts(target, "SELECT ctrl_MAC FROM Controllers_table"), QStringList{"M4"});
    EXPECT_EQ(texts(target, "SELECT fact_name FROM Factory_table"), QStringList{"F"});
    // The archive copies; the loaded database keeps everything.
    EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table"), QStringList{"4"});
    EXPECT_EQ(outcome.counts[TABLE_RESULTS], 1);
    EXPECT_EQ(outcome.counts[TABLE_TOOLS], 1);
}

// Archiving into a file that holds an earlier archive: the other controllers' places stay, the archived
// controller's place rows are replaced, its controller row is merged by MAC address and serial.
// Type 3 counts the job's controllers and, as handled, the index of the one about to be copied, then the rows
// written; the per-controller types start again at -1 and 0 for each controller and end with its counts.
TEST_F(OptnDbImportExportTest, CountersReportCountedNumbersPerJobAndPerController)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, kThreeDates})
        + controllerRows({5, "M5", "c5", kPlaceG, {"2026-01-01T00:00:00"}}));
    QList<QPair<int, int>> results;
    const Outcome outcome = run(
        [this](OptnDbImportExport* job) {
            job->m_archiveDate = QDateTime::fromString(QStringLiteral("2027-01-01T00:00:00"), Qt::ISODate);
            ListInt list;
            list << 4 << 5;
            job->onArchiveController(list, m_folder.file("counted.db"));
        },
        {},
        [&results](OptnDbImportExport* job) {
            QObject::connect(
                job, &OptnDbImportExport::sg_nbDataCountChange, job,
                [&results](TypeImportExportTable t, int n) {
                    if (t == TABLE_RESULTS)
                        results << qMakePair(0, n);
                },
                Qt::DirectConnection);
        });

    EXPECT_TRUE(outcome.success);
    const QList<QPair<int, int>> controllers{{0, 2}, {1, 0}, {1, 1}, {0, 2}, {1, 1}, {1, 1}, {1, 2}, {0, 2}, {1, 2}};
    EXPECT_EQ(outcome.controllerSignals, controllers);
    // Each controller's results: not counted yet (-1) when its tables are announced, then counted.
    EXPECT_EQ(results, (QList<QPair<int, int>>{{0, -1}, {0, 3}, {0, -1}, {0, 1}}));
    EXPECT_EQ(outcome.counts[TABLE_RESULTS], 1);
    EXPECT_EQ(outcome.handled[TABLE_RESULTS], 1);
    EXPECT_EQ(outcome.counts[TABLE_CONTROLLERS], 2);
    EXPECT_EQ(outcome.handled[TABLE_CONTROLLERS], 2);
}

TEST_F(OptnDbImportExportTest, ArchiveIntoAnExistingFileMergesPlacesAndControllers)
{
    const QString target = makeFile("old-archive.db",
                                    controllerRows({0, "M9", "c9", kPlaceG, {"2025-01-01T00:00:00"}})
                                        + controllerRows({1, "M4", "old", kPlaceF, {"2025-01-01T00:00:00"}}));
    apptest::runSql(target, {"UPDATE InfoBase_table SET info_value = 'Archive'",
                             "UPDATE Factory_table SET fact_description = 'stale' WHERE fact_name = 'F'"});
    sql(controllerRows({4, "M4", "c4", kPlaceF, {"2026-01-01T00:00:00", "2026-06-01T00:00:00"}}));

    const Outcome outcome = archive({4}, target,
                                    QDateTime::fromString(QStringLiteral("2026-03-01T00:00:00"), Qt::ISODate));

    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(texts(target, "SELECT fact_name || ':' || fact_description FROM Factory_table ORDER BY 1"),
              (QStringList{"F:factory of c4", "G:factory of c9"}));
    EXPECT_EQ(texts(target, "SELECT wka_name FROM WorkingArea_table ORDER BY 1"), (QStringList{"A", "B"}));
    EXPECT_EQ(texts(target, "SELECT ctrl_uniqueIdentifier || ctrl_MAC || ctrl_name FROM Controllers_table ORDER BY 1"),
              (QStringList{"0M9name c9", "1M4name c4"}));
    EXPECT_EQ(texts(target, "SELECT res_cUniqueIdentifier || res_GUIDFirstPart FROM Result_table ORDER BY 1"),
              (QStringList{"0c9", "1c4", "1old"}));
    // Rows with the same key are replaced, not doubled.
    EXPECT_EQ(texts(target, "SELECT count(*) FROM ControllerTool_table WHERE ctools_cUniqueIdentifier = 1"),
              QStringList{"1"});
    EXPECT_EQ(texts(target, "SELECT count(*) FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier = 1"),
              QStringList{"1"});
    EXPECT_EQ(texts(target, "SELECT info_value FROM InfoBase_table WHERE info_name = 'BaseType'"),
              QStringList{"Archive"});
}

// The archive's own move: the same copy on one connection with the archive attached, inside the caller's
// transaction; the caller's rollback leaves the archive as it was.
TEST_F(OptnDbImportExportTest, AttachedCopyRunsInTheCallersTransaction)
{
    sql(controllerRows({4, "M4", "c4", kPlaceF, {"2026-01-01T00:00:00", "2026-06-01T00:00:00"}})
        + controllerRows({5, "M5", "c5", kPlaceG, {"2026-01-01T00:00:00"}}));
    const QString target = makeFile("attached.db", controllerRows({0, "M5", "old", kPlaceG, {"2025-01-01T00:00:00"}}));
    const QStringList before = dumpRows(target);
    const QDateTime limit = QDateTime::fromString(QStringLiteral("2026-03-01T00:00:00"), Qt::ISODate);

    for (bool commit : {false, true}) {
        bool copied = false;
        std::atomic<int> status{OVERWRITE_YES_TO_ALL};
        QThread* worker = QThread::create([&] {
            QSqlDatabase db = *Datas::getInstance()->getDataBase();
            QSqlQuery attach(db);
            attach.prepare(QStringLiteral("ATTACH DATABASE :file AS archive"));
            attach.bindValue(QStringLiteral(":file"), target);
            ASSERT_TRUE(attach.exec()) << attach.lastError().text().toStdString();
            ASSERT_TRUE(db.transaction());
            copied = OptnDbImportExport::copyOldResultsAttached(db, QStringLiteral("archive"), {4, 5}, limit, &status);
            if (commit)
                db.commit();
            else
                db.rollback();
            attach.exec(QStringLiteral("DETACH DATABASE archive"));
        });
        worker->start();
        ASSERT_TRUE(worker->wait(20000));
        delete worker;
        EXPECT_TRUE(copied);
        if (!commit) {
            EXPECT_EQ(dumpRows(target), before);
        }
    }
    EXPECT_EQ(texts(target, "SELECT ctrl_uniqueIdentifier || ctrl_MAC FROM Controllers_table ORDER BY 1"),
              (QStringList{"0M5", "1M4"}));
    EXPECT_EQ(texts(target, "SELECT res_cUniqueIdentifier || res_GUIDFirstPart FROM Result_table ORDER BY 1"),
              (QStringList{"0c5", "0old", "1c4"}));
    EXPECT_EQ(texts(target, "SELECT count(*) FROM Tools_table"), QStringList{"3"});
    EXPECT_EQ(texts(loadedFile(), "SELECT count(*) FROM Result_table"), QStringList{"3"});

    // Into an empty archive every table goes over in one statement each: the same rows, the limit on results
    // and tool rows, the new controller id 0.
    const QString fresh = m_folder.file("fresh.db");
    apptest::copyTemplate(fresh);
    QThread* copier = QThread::create([&] {
        QSqlDatabase db = *Datas::getInstance()->getDataBase();
        QSqlQuery attach(db);
        attach.prepare(QStringLiteral("ATTACH DATABASE :file AS archive"));
        attach.bindValue(QStringLiteral(":file"), fresh);
        ASSERT_TRUE(attach.exec());
        ASSERT_TRUE(db.transaction());
        EXPECT_TRUE(OptnDbImportExport::copyOldResultsAttached(db, QStringLiteral("archive"), {4}, limit));
        db.commit();
        attach.exec(QStringLiteral("DETACH DATABASE archive"));
    });
    copier->start();
    ASSERT_TRUE(copier->wait(20000));
    delete copier;
    EXPECT_EQ(texts(fresh, "SELECT res_cUniqueIdentifier || res_date FROM Result_table"),
              QStringList{"02026-01-01T00:00:00"});
    EXPECT_EQ(texts(fresh, "SELECT tools_cUniqueIdentifier || '/' || tools_resNum FROM Tools_table"),
              QStringList{"0/0"});
    for (const char* table :
         {"Factory_table", "AssemblyLine_table", "WorkingArea_table", "TighteningUnits_table", "ControllerTool_table",
          "PsetInfo_table", "AssemblyProcessResults_table", "CurvesResults_table"})
        EXPECT_EQ(texts(fresh, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))), QStringList{"1"})
            << table;

    // A cancel in the outside status stops the copy at its next row; what was copied stays in the transaction.
    std::atomic<int> cancelled{OVERWRITE_CANCEL};
    bool copied = false;
    QThread* worker = QThread::create([&] {
        QSqlDatabase db = *Datas::getInstance()->getDataBase();
        QSqlQuery attach(db);
        attach.prepare(QStringLiteral("ATTACH DATABASE :file AS archive"));
        attach.bindValue(QStringLiteral(":file"), m_folder.file("other.db"));
        apptest::copyTemplate(m_folder.file("other.db"));
        ASSERT_TRUE(attach.exec());
        ASSERT_TRUE(db.transaction());
        copied = OptnDbImportExport::copyOldResultsAttached(db, QStringLiteral("archive"), {4}, limit, &cancelled);
        db.commit();
        attach.exec(QStringLiteral("DETACH DATABASE archive"));
    });
    worker->start();
    ASSERT_TRUE(worker->wait(20000));
    delete worker;
    EXPECT_TRUE(copied);
    EXPECT_EQ(cancelled.load(), OVERWRITE_CANCEL);
    EXPECT_EQ(texts(m_folder.file("other.db"), "SELECT count(*) FROM Result_table"), QStringList{"0"});
}

// The questions are the translations of their keys; the controller's names its name and IP address. Without a
// translation a key shows as itself.
TEST_F(OptnDbImportExportTest, QuestionsAreTranslatedAndNameTheController)
{
    const QString file = makeFile("known.actrl", controllerRows({7, "M7", "c7", kPlaceF, kThreeDates}));
    const QList<int> answers{OVERWRITE_YES, OVERWRITE_CANCEL};
    QStringList shown;
    for (bool english : {false, true}) {
        Datas::deleteInstance();
        apptest::copyTemplate(defaultPath());
        loaded();
        sql(controllerRows({2, "M7", "c7", kPlaceF, kThreeDates}));
        QTranslator translator;
        if (english) {
            ASSERT_TRUE(translator.load(AppFolders::resourceFolder() + QStringLiteral("/translations/en-US.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        const Outcome outcome = import(file, kPlaceF, answers);
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(outcome.questions.size(), 2);
        shown << outcome.questions;
    }
    EXPECT_EQ(shown, (QStringList{"DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM",
                                  "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM",
                                  "This system is already in the database. Replace it?\nname c7 10.0.0.7",
                                  "This system is already in the database. Replace it?"}));
}

#include "OptnDbImportExportTest.moc"
