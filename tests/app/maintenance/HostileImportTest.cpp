/*
 * Runs whole controller imports of accepted and hostile files and compares the databases before
 * and after. A test makes a file from a case, import() puts a fresh job on its own thread and
 * starts it by a queued signal, and the watcher brings questions and the end back to the test's
 * thread. Those arrive only while the test's event loop turns, which the wait on the signal spy
 * sees to. The watcher and the requester serve all imports of one test, so recorded questions are
 * cleared before a new run. A refusal is proved by equal text dumps of the destination.
 */
#include "DatasFixture.h"
#include "HostileImportFiles.h"

#include "maintenance/ImportExportTypes.h"
#include "maintenance/OptnDbImportExport.h"

#include <QSignalSpy>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

namespace {

// Brings the import's end to the test's thread; a question is answered Yes to All and recorded (a refused
// file must raise none).
class ImportWatcher : public QObject {
    Q_OBJECT
public:
    // Set by import() before the thread starts, as onRequest uses it without a null check.
    OptnDbImportExport* job = nullptr;
    QStringList questions;
signals:
    void sg_done(int status, bool success);
public slots:
    void onRequest(QString question)
    {
        questions << question;
        // A plain call, not a queued one: it runs at once on the test's thread although the job
        // lives on another.
        job->onOverwriteAnswer(OVERWRITE_YES_TO_ALL);
    }
    // Passes the enum on as an int, so that the spy's recorded argument can be read with toInt().
    void onEnd(Enum_data_import_overwrite_status status, bool success) { emit sg_done(status, success); }
};

// Asks for the import by a queued signal, as the controllers tree does.
class ImportRequester : public QObject {
    Q_OBJECT
signals:
    void sg_import(QString file, QStringList place);
};

// The defaults stay when the end was not signalled exactly once; a status of -1 then fails the
// comparison with OVERWRITE_ASK.
struct ImportOutcome {
    int status = -1;
    bool success = false;
    QStringList questions;
};

// Everything a results database holds: its schema objects, then every row of every table in key order.
QStringList dump(const QString& file)
{
    QStringList out;
    // A fresh connection name keeps this dump apart from the fixture's connection and from other
    // dumps.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Opened read-only, so taking the dump can't itself change what is compared.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return {QStringLiteral("cannot open")};
        QSqlQuery objects(db);
        QStringList tables;
        // Sorted by type and name, so two dumps of the same schema list it in the same order.
        objects.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        while (objects.next()) {
            out << objects.value(0).toString() + QLatin1Char(' ') + objects.value(1).toString() + QLatin1Char(' ')
                       + objects.value(2).toString();
            if (objects.value(0).toString() == QLatin1String("table"))
                tables << objects.value(1).toString();
        }
        for (const QString& table : tables) {
            QSqlQuery rows(db);
            // Without an ORDER BY, SQLite promises no row order, and equal tables could give
            // unequal dumps.
            rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2").arg(table));
            while (rows.next()) {
                QStringList values;
                const QSqlRecord record = rows.record();
                for (int i = 0; i < record.count(); ++i)
                    values << record.value(i).toString();
                // The table name leads the values: the factory row ('Home', '') becomes
                // "Factory_table:Home|", its empty second column leaving only the separator.
                out << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
    }
    // Qt wants no handle or query of a connection alive when it is removed; those above ended with
    // their block.
    QSqlDatabase::removeDatabase(name);
    return out;
}

class HostileImportTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        // Arguments of queued signals must be known to Qt's meta-type system, so this comes before
        // the connections that import() makes between threads.
        registerMaintenanceMetaTypes();
        loaded();
        // The destination's own controller (id 0) in the place an import goes to.
        sql({QStringLiteral("INSERT INTO Factory_table VALUES ('Home', '')"),
             QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Home', 'Line', '')"),
             QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Home', 'Line', 'Area', '')"),
             QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                            "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name) "
                            "VALUES (0, 'Home', 'Line', 'Area', 'aa:bb', 'SN-0', 'HomeCtrl')"),
             QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                            "res_cUniqueIdentifier, res_date) VALUES ('1', '2', 3, 0, '2026-01-01T00:00:00')")});
    }

    // Imports the file as the controllers tree does: the job on a thread of its own, reached by a queued call.
    ImportOutcome import(const QString& file)
    {
        auto* thread = new QThread;
        // Made without a parent, since Qt refuses to move an object that has one to another
        // thread.
        auto* job = new OptnDbImportExport;
        job->moveToThread(thread);
        ImportWatcher& watcher = m_watcher;
        watcher.job = job;
        watcher.questions.clear();
        // The watcher lives on the test's thread and the job on its own, so signals emitted there
        // are queued and handled inside done.wait() below.
        QObject::connect(job, &OptnDbImportExport::sg_overwriteRequest, &watcher, &ImportWatcher::onRequest);
        QObject::connect(job, &OptnDbImportExport::controllerImportTerminated, &watcher, &ImportWatcher::onEnd);
        // The end of the import ends the thread's event loop; the thread's finish then deletes the
        // job, and with it the job's connections. The next import's signal thus reaches its own
        // job only.
        QObject::connect(&watcher, &ImportWatcher::sg_done, thread, &QThread::quit);
        QObject::connect(thread, &QThread::finished, job, &QObject::deleteLater);
        QObject::connect(&m_requester, &ImportRequester::sg_import, job, &OptnDbImportExport::onImportController);
        // The spy has to exist before the import is asked for, or it could miss the end.
        QSignalSpy done(&watcher, &ImportWatcher::sg_done);
        thread->start();
        emit m_requester.sg_import(file, {"Home", "Line", "Area"});
        EXPECT_TRUE(done.wait(20000));
        // A thread object may be deleted only once its thread has finished, so this wait comes
        // before the delete.
        EXPECT_TRUE(thread->wait(10000));
        delete thread;
        ImportOutcome outcome;
        // A second end signal counts as a failure as much as a missing one: both leave the default
        // outcome.
        if (done.count() == 1) {
            outcome.status = done.first().at(0).toInt();
            outcome.success = done.first().at(1).toBool();
        }
        outcome.questions = watcher.questions;
        return outcome;
    }

    // A refused file: status 0, success false, no question; neither database changed, both whole.
    void expectRefused(const hostile::FileCase& fileCase)
    {
        SCOPED_TRACE(fileCase.name);
        const QString path = m_folder.file(QStringLiteral("hostile.actrl"));
        QFile::remove(path);
        hostile::makeFile(path, fileCase);
        // Both states are taken after the file is made and before the job starts, so a difference
        // can only come from the import.
        const QStringList before = dump(defaultPath());
        const apptest::FileState fileBefore = apptest::fileState(path);
        const ImportOutcome outcome = import(path);
        // An accepted import ends with this same status, so the success flag is what tells the two
        // apart.
        EXPECT_EQ(outcome.status, OVERWRITE_ASK);
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(outcome.questions.isEmpty());
        EXPECT_EQ(dump(defaultPath()), before);
        // SQLite answers with the single row "ok" when it finds nothing wrong, and with rows of
        // problems otherwise.
        EXPECT_EQ(column(QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
        EXPECT_TRUE(apptest::fileState(path) == fileBefore) << "the import file was written";
    }

    // The job's objects on the test's side live as long as the test: the job, deleted on its own thread when
    // that ends, leaves their connections last.
    ImportWatcher m_watcher;
    ImportRequester m_requester;
};

TEST_F(HostileImportTest, EveryFileTheCheckAcceptsIsImported)
{
    for (const hostile::FileCase& fileCase : hostile::acceptedCases()) {
        SCOPED_TRACE(fileCase.name);
        // Removes what the former case imported and keeps controller 0 with its result. Otherwise
        // the counts below could be met by rows of an earlier case.
        sql({QStringLiteral("DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier <> 0"),
             QStringLiteral("DELETE FROM Result_table WHERE res_cUniqueIdentifier <> 0"),
             QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM CurvesResults_table"),
             QStringLiteral("DELETE FROM TighteningUnits_table"), QStringLiteral("DELETE FROM ControllerTool_table"),
             QStringLiteral("DELETE FROM PsetInfo_table"), QStringLiteral("DELETE FROM AssemblyProcessResults_table")});
        const QString path = m_folder.file(QStringLiteral("good.actrl"));
        QFile::remove(path);
        hostile::makeFile(path, fileCase);
        const ImportOutcome outcome = import(path);
        EXPECT_EQ(outcome.status, OVERWRITE_ASK);
        EXPECT_TRUE(outcome.success);
        EXPECT_TRUE(outcome.questions.isEmpty());
        // The imported controller gets id 1 beside the destination's 0, and its working area is
        // the one asked for in import().
        EXPECT_EQ(column(QStringLiteral("SELECT ctrl_name || '@' || ctrl_workingArea FROM Controllers_table "
                                        "WHERE ctrl_uniqueIdentifier = 1")),
                  QVariantList{QStringLiteral("ImportedCtrl@Area")});
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier = 1")),
                  QVariantList{2});
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE tools_cUniqueIdentifier = 1")),
                  QVariantList{2});
        EXPECT_EQ(column(QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
    }
}

TEST_F(HostileImportTest, HostileFilesAreRefusedWithNothingWritten)
{
    QList<hostile::FileCase> cases = hostile::notDatabaseCases();
    for (const hostile::FileCase& fileCase : hostile::hostileDatabaseCases()) {
        // The job's limit is the default one: its own case below.
        if (fileCase.verdict != ImportFileCheck::FILE_VALUE_TOO_LARGE)
            cases << fileCase;
    }
    // 64 MiB is 64 * 1024 * 1024 = 67108864 bytes, so this blob is one byte over.
    cases << hostile::FileCase{"a blob over 64 MiB",
                               {QStringLiteral("UPDATE CurvesResults_table SET curve_markup = zeroblob(67108865)")},
                               ImportFileCheck::FILE_VALUE_TOO_LARGE,
                               nullptr};
    for (const hostile::FileCase& fileCase : cases)
        expectRefused(fileCase);
}

TEST_F(HostileImportTest, ATriggerOfTheFileNeverFires)
{
    // Every write the import could make, to the file or through a copied definition, would leave a marker row.
    QStringList sql{QStringLiteral("CREATE TABLE marker (what TEXT)")};
    // Four tables by three events give twelve triggers, with names such as
    // fire_Result_table_INSERT, whose marker row would read "Result_table INSERT".
    for (const char* table : {"Result_table", "Controllers_table", "Tools_table", "CurvesResults_table"})
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            sql << QStringLiteral(
                       "CREATE TRIGGER \"fire_%1_%2\" AFTER %2 ON %1 BEGIN INSERT INTO marker VALUES ('%1 %2'); END")
                       .arg(QLatin1String(table), QLatin1String(event));
    expectRefused({"triggers on every copied table", sql, ImportFileCheck::FILE_FOREIGN_OBJECT, nullptr});
    // Looks in the file itself: a write to one of the four tables there would have filled marker.
    EXPECT_TRUE(
        apptest::selectColumn(m_folder.file(QStringLiteral("hostile.actrl")), QStringLiteral("SELECT what FROM marker"))
            .isEmpty());
    // Looks in the destination: neither a trigger nor the marker table may have been copied over.
    EXPECT_TRUE(
        column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' OR name = 'marker'")).isEmpty());
}

} // namespace

#include "HostileImportTest.moc"
