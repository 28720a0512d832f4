// The export of a whole result view written while its rows are read (ResultViewExport), against the model's own
// writers once the model has loaded every row: over a made results database of 20,000 results whose stored texts
// are hostile (quotes, separators, line breaks, non-ASCII, formula-like texts, result numbers above 2^31), the CSV
// export and the result scan are byte for byte the model's, for a controller and for the whole factory, while the
// model stays at its first page. A cancelled export and a file that cannot be made leave nothing under the name.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "ExclusiveLock.h"
#include "ExportsFixture.h"
#include "FileSizeCap.h"
#include "HeldEmission.h"
#include "HeldStep.h"
#include "LogLevelScope.h"
#include "PollingWriter.h"
#include "../../libKelvo3core/batterytool/SessionLogRecords.h"
#include "ResultsDatabaseMaker.h"

#include "database/Datas.h"
#include "database/StoredForms.h"
#include "paths/AppFolders.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/ResultViewExport.h"
#include "results/Result.h"
#include "results/TightCode.h"

#include "ScriptedStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlError>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace resultviewexporttest {

// A killed export runs in a child process of this program: this names the folder it exports into, and the
// parent's made file, which the child takes instead of making its own.
const char* const kViewExportChildFolder = "KELVO_VIEW_EXPORT_CHILD";
const char* const kViewExportChildTemplate = "KELVO_VIEW_EXPORT_TEMPLATE";

bool isViewExportChild()
{
    return qEnvironmentVariableIsSet(kViewExportChildFolder);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Texts a CSV reader or a spreadsheet trips over.
const char* const kHostileTexts[] = {"say \"hi\"", "a;b;c",    "line\nbreak", "cr\r\nlf", "Grüße ŝ 漢字 😀",
                                     "=1+2",       "+SUM(A1)", "-3;@x",       "\"",       ";",
                                     "trailing ",  " leading", "tab\there",   "",         "'quoted'"};
const int kHostileCount = static_cast<int>(sizeof(kHostileTexts) / sizeof(kHostileTexts[0]));

QString hostile(int i)
{
    return QString::fromUtf8(kHostileTexts[i % kHostileCount]);
}

// Rewrites every stored result with hostile tight codes and unit name, and the controllers' names and MAC
// addresses, on one connection of the test's own.
void makeHostile(const QString& file)
{
    const QString connection = QStringLiteral("hostile");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.transaction());
        QSqlQuery read(db);
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT rowid, res_markup FROM Result_table ORDER BY rowid")));
        QList<QPair<qint64, QByteArray>> rows;
        int n = 0;
        while (read.next()) {
            const QByteArray bytes = uncompressBounded(read.value(1).toByteArray());
            Result result;
            Enum_SerializationType type = SERIALIZATION_BINARY;
            if (!result.unserialize(
                    RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size())),
                    type))
                continue;
            for (uint32_t code = 1; code <= 4; ++code) {
                TightCode* tight = result.getItsTightCode(code);
                if (!tight)
                    tight = result.newItsTightCode(code);
                tight->setSCode(OMString(hostile(n + static_cast<int>(code)).toUtf8().constData()));
                tight->setSName(OMString(hostile(n + 7).toUtf8().constData()));
            }
            result.getItsTightUnitParams()->setSTightUnitName(OMString(hostile(n + 3).toUtf8().constData()));
            RhpBinary binary;
            ASSERT_TRUE(result.serialize(binary, SERIALIZATION_BINARY));
            rows.append(qMakePair(read.value(0).toLongLong(),
                                  qCompress(QByteArray(reinterpret_cast<const char*>(binary.getData()),
                                                       static_cast<int>(binary.getLength())),
                                            9)));
            ++n;
        }
        read.finish();
        QSqlQuery write(db);
        ASSERT_TRUE(write.prepare(QStringLiteral("UPDATE Result_table SET res_markup = ? WHERE rowid = ?")));
        for (const auto& row : rows) {
            write.addBindValue(row.second);
            write.addBindValue(row.first);
            ASSERT_TRUE(write.exec());
        }
        QSqlQuery controllers(db);
        ASSERT_TRUE(controllers.exec(QStringLiteral("UPDATE Controllers_table SET ctrl_name = 'Press \"7\";\n=A1 ü', "
                                                    "ctrl_MAC = '00;11\"22', ctrl_softVers = '+v1;2'")));
        // Result numbers at the edges of their unsigned type, the tool rows following.
        const QList<qint64> numbers{2147483647LL, 2147483648LL, 4294967294LL, 4294967295LL};
        for (int i = 0; i < numbers.size(); ++i) {
            QSqlQuery edge(db);
            ASSERT_TRUE(edge.exec(QStringLiteral("UPDATE Tools_table SET tools_resNum = %1 WHERE EXISTS (SELECT 1 FROM "
                                                 "Result_table WHERE rowid = %2 AND res_GUIDFirstPart = "
                                                 "tools_resGUIDFirstPart AND res_GUIDSecondPart = "
                                                 "tools_resGUIDSecondPart AND res_resNum = tools_resNum)")
                                      .arg(numbers.at(i))
                                      .arg(10 + i * 97)));
            ASSERT_TRUE(edge.exec(QStringLiteral("UPDATE Result_table SET res_resNum = %1 WHERE rowid = %2")
                                      .arg(numbers.at(i))
                                      .arg(10 + i * 97)));
        }
        ASSERT_TRUE(db.commit());
        ASSERT_GT(n, 19000);
    }
    QSqlDatabase::removeDatabase(connection);
}

// The outcome an export's sg_finished tells, heard on the test's thread: the signal comes from the row thread and
// is queued here (a spy would be called on the row thread while the test reads it).
class HeardOutcome {
public:
    explicit HeardOutcome(ResultViewExport& job)
    {
        QObject::connect(
            &job, &ResultViewExport::sg_finished, &itsContext, [this](int told) { itsOutcome = told; },
            Qt::QueuedConnection);
    }
    bool wait(int ms)
    {
        return QTest::qWaitFor([this] { return itsOutcome >= 0; }, ms);
    }
    int outcome() const { return itsOutcome; }

private:
    QObject itsContext;
    int itsOutcome = -1;
};

QVariant madeFactory();

class ViewExport : public exportstest::ExportsFixture {
protected:
    static void SetUpTestSuite()
    {
        factorytest::ensureApplication();
        if (isViewExportChild())
            return;
        // Made once for the processes of this program (each test runs in a process of its own), and copied.
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 5000);
        sizes.controller.curves = false;
        QString error;
        s_template = ResultsDatabaseMaker::keptTestFile(QStringLiteral("view-export-hostile.db"), 23, sizes, error,
                                                        [](const QString& path, QString& why) {
                                                            makeHostile(path);
                                                            why = QStringLiteral("the hostile texts were not written");
                                                            return !HasFatalFailure();
                                                        });
        ASSERT_FALSE(s_template.isEmpty()) << error.toStdString();
    }
    static QString templateFile()
    {
        return isViewExportChild() ? qEnvironmentVariable(kViewExportChildTemplate) : s_template;
    }

    void SetUp() override
    {
        ExportsFixture::SetUp();
        QFile::remove(Datas::defaultDataBasePath());
        ASSERT_TRUE(QFile::copy(templateFile(), Datas::defaultDataBasePath()));
        QFile::setPermissions(Datas::defaultDataBasePath(), QFile::ReadOwner | QFile::WriteOwner);
        Datas* datas = Datas::getInstance();
        ASSERT_TRUE(datas->loadDataBase());
        ASSERT_TRUE(datas->connectDataBase());
        ASSERT_TRUE(datas->initialize());
    }
    // The model of a tree selection with its first page of 50 loaded and counted, as a view shows it.
    ProfileResultTreeModel* firstPage(int kind, const QList<QVariant>& selection)
    {
        m_thread.reset(new ModelsMakerThread());
        QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
        m_thread->setSelection(kind, selection);
        m_thread->start(VIEW_MODE_PROFILE_TREE, false);
        EXPECT_TRUE(models.wait(20000));
        ProfileResultTreeModel* model = m_thread->model();
        model->setPageSize(50);
        QSignalSpy updated(model, &ProfileResultTreeModel::updated);
        // The count comes from the row thread: heard on this thread, queued (a spy would be called on the row
        // thread while this one reads it).
        int counted = 0;
        const QMetaObject::Connection counting = QObject::connect(
            model->rowMaker(), &ResultRowMakerThread::sg_recordCount, model, [&counted] { ++counted; },
            Qt::QueuedConnection);
        model->rowMaker()->loadNext();
        EXPECT_TRUE(updated.wait(20000));
        EXPECT_TRUE(QTest::qWaitFor([&counted] { return counted > 0; }, 20000));
        QObject::disconnect(counting);
        return model;
    }

    // Runs an export of the model into path to its end; its outcome.
    static int exported(ResultViewExport::Kind kind, const ProfileResultTreeModel& model, const QString& path)
    {
        ResultViewExport job(kind, model, path);
        HeardOutcome finished(job);
        if (!job.start())
            return ResultViewExport::OutcomeFailed;
        EXPECT_TRUE(finished.wait(120000));
        return finished.outcome();
    }

    // Runs statements one after the other on a connection of its own to the results file, which waits at most busyMs
    // for it, until one fails (the transaction rolled back then); that one and what it was told, empty if none.
    static QString runBeside(const QString& connection, int busyMs, const QStringList& statements)
    {
        QString refused;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(Datas::defaultDataBasePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
            if (!db.open())
                refused = db.lastError().text();
            QSqlQuery query(db);
            for (const QString& statement : statements) {
                if (refused.isEmpty() && !query.exec(statement))
                    refused = statement + QStringLiteral(": ") + query.lastError().text();
            }
            if (!refused.isEmpty() && db.isOpen())
                query.exec(QStringLiteral("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase(connection);
        return refused;
    }
    static void runOnFile(const QStringList& statements)
    {
        ASSERT_EQ(runBeside(QStringLiteral("sorted"), 5000, statements), QString());
    }

    // The tree selection of the spindle with the most tool rows (empty if none); ofSpindle: its terms on Tools_table.
    static QList<QVariant> busiestSpindle(QString& ofSpindle)
    {
        const QVariantList spindle = apptest::selectColumn(
            Datas::defaultDataBasePath(),
            QStringLiteral("SELECT ctrl_factory || '|' || ctrl_assemblyLine || '|' || ctrl_workingArea || '|' || "
                           "tools_cUniqueIdentifier || '|' || tools_tuID || '|' || tools_spindleID FROM Tools_table "
                           "JOIN Controllers_table ON ctrl_uniqueIdentifier=tools_cUniqueIdentifier GROUP BY "
                           "tools_cUniqueIdentifier, tools_tuID, tools_spindleID ORDER BY COUNT(*) DESC LIMIT 1"));
        const QStringList parts = spindle.value(0).toString().split(QLatin1Char('|'));
        if (spindle.size() != 1 || parts.size() != 6)
            return {};
        ofSpindle = QStringLiteral("tools_cUniqueIdentifier=%1 AND tools_tuID=%2 AND tools_spindleID=%3")
                        .arg(parts.at(3), parts.at(4), parts.at(5));
        return {parts.at(0),
                parts.at(1),
                parts.at(2),
                parts.at(3).toLongLong(),
                parts.at(4).toLongLong(),
                parts.at(5).toLongLong()};
    }

    // A spindle's view at its first page, its results' assembly process numbers shown and sorted in order, with its
    // own count of the sorted rows in.
    ProfileResultTreeModel* sortedByAssemblyProcess(const QList<QVariant>& selection, Qt::SortOrder order)
    {
        ProfileResultTreeModel* model = firstPage(ResultToolRowHybridFilterFactory::SELECTION_SPINDLE, selection);
        if (model == nullptr)
            return nullptr;
        sCustomViewProfile shown = model->profile();
        shown.bShowAPID = true;
        model->setProfileFromModelMaker(shown);
        return sortedBy(*model, "res_apNum", order) ? model : nullptr;
    }

    // Sorts a view by the column of a key, and waits for its first page and its count of the sorted rows; false
    // (and a failure) where the view has no such column or the sort is not shown.
    static bool sortedBy(ProfileResultTreeModel& model, const char* key, Qt::SortOrder order)
    {
        for (int section = 0; section < model.columnCount(); ++section) {
            if (model.headerData(section, Qt::Horizontal, ProfileResultTreeModel::HeaderKeyRole).toString()
                != QLatin1String(key))
                continue;
            QSignalSpy updated(&model, &ProfileResultTreeModel::updated);
            int counted = 0;
            const QMetaObject::Connection counting = QObject::connect(
                model.rowMaker(), &ResultRowMakerThread::sg_recordCount, &model, [&counted] { ++counted; },
                Qt::QueuedConnection);
            const bool sorted = model.sortData(section, order);
            EXPECT_TRUE(sorted);
            const bool shown = sorted && updated.wait(20000);
            EXPECT_TRUE(shown);
            const bool counts = shown && QTest::qWaitFor([&counted] { return counted > 0; }, 20000);
            EXPECT_TRUE(counts);
            QObject::disconnect(counting);
            return counts;
        }
        ADD_FAILURE() << "no column of " << key;
        return false;
    }

    // The model's own CSV once it has loaded every row.
    QByteArray loadedCsv(ProfileResultTreeModel& model)
    {
        QSignalSpy all(&model, &ProfileResultTreeModel::sg_AllIsLoaded);
        model.loadAll();
        EXPECT_TRUE(all.wait(120000));
        const QString reference = m_folder->file(QStringLiteral("reference.csv"));
        EXPECT_TRUE(model.writeCSVFile(reference));
        return fileBytes(reference);
    }

    // Starts this program as the child of a test (its filter), exporting into folder, the library preloaded. The
    // child's temporary folders (its data folder among them) are made in one of this process's: a killed child
    // leaves them there, and they go with it.
    void startChild(QProcess& child, const QString& test, const QString& folder, const QString& preload = QString())
    {
        if (!m_childTemporary)
            m_childTemporary = std::make_unique<QTemporaryDir>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), m_childTemporary->path());
        environment.insert(QLatin1String(kViewExportChildFolder), folder);
        environment.insert(QLatin1String(kViewExportChildTemplate), templateFile());
        if (!preload.isEmpty()) {
            environment.insert(QStringLiteral("LD_PRELOAD"), preload);
            // Under the address checker its run-time library is no longer the first one loaded; the preloaded
            // library only wraps opens, which the checker does not need to see first.
            const QString checker = environment.value(QStringLiteral("ASAN_OPTIONS"));
            if (!checker.isEmpty())
                environment.insert(QStringLiteral("ASAN_OPTIONS"),
                                   checker + QStringLiteral(" verify_asan_link_order=0"));
        }
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ViewExport.") + test});
    }

    // The size of the whole export of kind of the model, written into the folder and removed; 0 when it failed.
    qint64 wholeExportSize(ResultViewExport::Kind kind, const ProfileResultTreeModel& model)
    {
        const QString whole = m_folder->file(QStringLiteral("whole.csv"));
        const bool written = exported(kind, model, whole) == ResultViewExport::OutcomeWritten;
        const qint64 size = written ? QFileInfo(whole).size() : 0;
        QFile::remove(whole);
        return size;
    }

    // Runs the named test of this program in a child process (for a limit that is the whole process's): it passes
    // there.
    void passesInAChild(const QString& test)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        startChild(child, test, m_folder->path());
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }

    // The analyzer program started on the data folder that a killed child left (none: not started), which then goes;
    // then the next export of kind into the folder of path: it writes the file there, and nothing that the killed one
    // left stays beside it.
    void startThenExportAgain(const QString& dataFolder, ResultViewExport::Kind kind, const QString& path)
    {
        if (!dataFolder.isEmpty()) {
            const apptest::ScriptedStart program = apptest::startAnalyzer(QStringLiteral(KELVO_ANALYZER_PROGRAM),
                                                                          dataFolder);
            EXPECT_TRUE(program.finished && !program.crashed && program.exitCode == 0) << program.told.toStdString();
            QDir(dataFolder).removeRecursively();
        }
        ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(exported(kind, *model, path), ResultViewExport::OutcomeWritten);
        const QFileInfo file(path);
        EXPECT_EQ(QDir(file.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{file.fileName()});
    }

    static QString s_template;
    std::unique_ptr<QTemporaryDir> m_childTemporary;
};

QString ViewExport::s_template;

// The factory of the made file's controllers.
QVariant madeFactory()
{
    return apptest::selectColumn(Datas::defaultDataBasePath(),
                                 QStringLiteral("SELECT ctrl_factory FROM Controllers_table LIMIT 1"))
        .value(0);
}

// The files of a folder other than those named.
QStringList othersIn(const QString& folder, const QStringList& named)
{
    QStringList others;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!named.contains(name))
            others << name;
    return others;
}

TEST_F(ViewExport, BothFilesAreTheLoadedModelsWritersOnHostileTexts)
{
    const struct {
        const char* name;
        int kind;
        QList<QVariant> selection;
    } views[] = {
        {"controller", 3, {QVariant(), QVariant(), QVariant(), 1}},
        {"factory", 0, {madeFactory()}},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        ProfileResultTreeModel* model = firstPage(view.kind, view.selection);
        ASSERT_NE(model, nullptr);
        ASSERT_FALSE(model->isAllLoaded());
        const int shown = model->rowCount();
        const QString csvPath = m_folder->file(QStringLiteral("%1.csv").arg(QLatin1String(view.name)));
        const QString scanPath = m_folder->file(QStringLiteral("%1-scan.csv").arg(QLatin1String(view.name)));
        ASSERT_EQ(exported(ResultViewExport::KindCsv, *model, csvPath), ResultViewExport::OutcomeWritten);
        ASSERT_EQ(exported(ResultViewExport::KindResultScan, *model, scanPath), ResultViewExport::OutcomeWritten);
        // The view stays where it was: its first page, nothing more loaded.
        EXPECT_FALSE(model->isAllLoaded());
        EXPECT_EQ(model->currentPage(), 0);
        EXPECT_EQ(model->rowCount(), shown);
        EXPECT_EQ(model->resultCount(), shown);

        // The reference: the model's own writers once it has loaded every row.
        QSignalSpy all(model, &ProfileResultTreeModel::sg_AllIsLoaded);
        model->loadAll();
        ASSERT_TRUE(all.wait(120000));
        ASSERT_GT(model->displayedResultCount(), 9000);
        const QString reference = m_folder->file(QStringLiteral("reference.csv"));
        ASSERT_TRUE(model->writeCSVFile(reference));
        const QByteArray csv = fileBytes(csvPath);
        EXPECT_TRUE(csv == fileBytes(reference)) << csv.size() << " bytes against " << fileBytes(reference).size();
        for (const char* text : {"say \"\"hi\"\"", "line\nbreak", "Grüße ŝ 漢字 😀", "4294967295;", "2147483648;"})
            EXPECT_TRUE(csv.contains(text)) << text;
        QSignalSpy scanLoaded(model, &ProfileResultTreeModel::sg_AllIsLoaded);
        model->loadAllResultScan();
        ASSERT_TRUE(scanLoaded.wait(120000));
        ASSERT_TRUE(model->writeResultScanFile(reference));
        const QByteArray scan = fileBytes(scanPath);
        EXPECT_TRUE(scan == fileBytes(reference)) << scan.size() << " bytes against " << fileBytes(reference).size();
        EXPECT_TRUE(scan.startsWith("\"File revision:4\"\n\"00;11\"\"22\";\"Press \"\"7\"\";\n=A1 ü\"\n"))
            << scan.left(80).toStdString();
        // Nothing else stays beside them: the lines file of the result scan is gone.
        EXPECT_EQ(othersIn(m_folder->path(), {QStringLiteral("controller.csv"), QStringLiteral("controller-scan.csv"),
                                              QStringLiteral("factory.csv"), QStringLiteral("factory-scan.csv"),
                                              QStringLiteral("reference.csv")}),
                  QStringList());
    }
}

// An export whose reading starts while another program holds the file tells the wait while it lasts, and writes the
// view's rows once the file is let go, as without the hold.
TEST_F(ViewExport, AnExportThatWaitsForAHeldFileTellsItThenWritesTheViewsRows)
{
    ProfileResultTreeModel* model = firstPage(3, {QVariant(), QVariant(), QVariant(), 1});
    ASSERT_NE(model, nullptr);
    const QString reference = m_folder->file(QStringLiteral("reference.csv"));
    ASSERT_EQ(exported(ResultViewExport::KindCsv, *model, reference), ResultViewExport::OutcomeWritten);
    const QString path = m_folder->file(QStringLiteral("held.csv"));
    ResultViewExport job(ResultViewExport::KindCsv, *model, path);
    HeardOutcome finished(job);
    QList<bool> told;
    QObject context;
    QObject::connect(
        &job, &ResultViewExport::sg_fileHeld, &context, [&told](bool held) { told.append(held); },
        Qt::QueuedConnection);
    {
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(QTest::qWaitFor([&told] { return !told.isEmpty(); }, 10000));
        EXPECT_EQ(told, QList<bool>{true});
        EXPECT_EQ(finished.outcome(), -1);
        ASSERT_TRUE(lock.release());
    }
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeWritten);
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_TRUE(fileBytes(path) == fileBytes(reference));
}

// The result scan asks each tool row for its limits; a row whose step the PSet does not know warns of it. Over a
// whole view the same warning reaches the log once, then once more with its count, not once for every row.
TEST_F(ViewExport, AWarningOfEveryRowOfAResultScanReachesTheLogOnceWithItsCount)
{
    ProfileResultTreeModel* model = firstPage(3, {QVariant(), QVariant(), QVariant(), 1});
    ASSERT_NE(model, nullptr);
    const LogLevelScope level(Loggable::WARNING);
    SessionLogRecords log;
    const QString path = m_folder->file(QStringLiteral("scan.csv"));
    ASSERT_EQ(exported(ResultViewExport::KindResultScan, *model, path), ResultViewExport::OutcomeWritten);
    const std::string warning = "mpMonitorings doesn't contain key = ";
    std::map<std::string, int> perKey;
    int counted = 0;
    for (const std::string& message : log.messages()) {
        if (message.rfind(warning, 0) != 0)
            continue;
        const std::string rest = message.substr(warning.size());
        const std::size_t space = rest.find(' ');
        ++perKey[rest.substr(0, space)];
        if (space != std::string::npos && rest.find(" times)", space) != std::string::npos)
            ++counted;
    }
    ASSERT_FALSE(perKey.empty()) << "the made file's rows all have a known step";
    for (const auto& key : perKey)
        EXPECT_LE(key.second, 2) << key.first;
    EXPECT_GE(counted, 1);
    // Outside an export every record passes again.
    log.clear();
    APP_WARNING("ViewExportTest", QStringLiteral("once"));
    APP_WARNING("ViewExportTest", QStringLiteral("once"));
    EXPECT_EQ(log.count("once"), 2);
}

TEST_F(ViewExport, ACancelledOrUnwritableExportLeavesNothingUnderItsName)
{
    ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
    ASSERT_NE(model, nullptr);
    const QString folder = m_folder->file(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/view.csv");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    for (const ResultViewExport::Kind kind : {ResultViewExport::KindCsv, ResultViewExport::KindResultScan}) {
        SCOPED_TRACE(kind);
        ResultViewExport job(kind, *model, path);
        HeardOutcome finished(job);
        // Cancelled once it has read some results, its row thread held among the rest.
        int readDone = 0;
        int readTotal = 0;
        HeldEmission reading(job, &ResultViewExport::sg_progress, [&](int done, int total) {
            readDone = done;
            readTotal = total;
            return true;
        });
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(reading.entered());
        EXPECT_GT(readTotal, readDone);
        job.cancel();
        EXPECT_TRUE(reading.open());
        ASSERT_TRUE(finished.wait(120000));
        EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeCancelled);
        EXPECT_EQ(job.outcome(), ResultViewExport::OutcomeCancelled);
        EXPECT_EQ(fileBytes(path), QByteArray("earlier"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("view.csv")});
    }
    // A folder that does not exist: nothing starts.
    ResultViewExport job(ResultViewExport::KindCsv, *model, folder + QStringLiteral("/missing/view.csv"));
    EXPECT_FALSE(job.start());
    EXPECT_EQ(job.outcome(), ResultViewExport::OutcomeFailed);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("view.csv")});
}

// The results file cut short under the reading (a disk that fails, a damaged file): the rows that cannot be read
// are not the end of the view, so the export fails and leaves no file.
TEST_F(ViewExport, ARowReadThatBreaksOffFailsAndLeavesNothing)
{
    ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
    ASSERT_NE(model, nullptr);
    const QString path = m_folder->file(QStringLiteral("cut.csv"));
    ResultViewExport job(ResultViewExport::KindCsv, *model, path);
    HeardOutcome finished(job);
    // Cut while the row thread is held among the rows, with most of them still to read.
    HeldEmission reading(job, &ResultViewExport::sg_progress, [](int done, int total) { return done < total; });
    ASSERT_TRUE(job.start());
    ASSERT_TRUE(reading.entered());
    const QString file = Datas::defaultDataBasePath();
    EXPECT_TRUE(QFile::resize(file, QFileInfo(file).size() / 4));
    EXPECT_TRUE(reading.open());
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeFailed);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(othersIn(m_folder->path(), {}), QStringList());
}

// The reading breaks off (the results file cut short under it) and the user cancels just before the row thread
// handles the end: the failure came first and is told as the failure, with its reason, and nothing is left.
TEST_F(ViewExport, AReadThatFailedBeforeACancelIsToldAsTheFailure)
{
    for (const ResultViewExport::Kind kind : {ResultViewExport::KindCsv, ResultViewExport::KindResultScan}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
        ASSERT_NE(model, nullptr);
        const QString path = m_folder->file(QStringLiteral("cut.csv"));
        ResultViewExport job(kind, *model, path);
        HeardOutcome finished(job);
        HeldEmission reading(job, &ResultViewExport::sg_progress, [](int done, int total) { return done < total; });
        // The row thread held once the reading has ended, before it handles the end.
        QSemaphore atTheEnd;
        QSemaphore goOn;
        std::atomic<bool> goneOn{false};
        job.setReadingEndHook([&] {
            atTheEnd.release();
            goneOn = goOn.tryAcquire(1, HeldEmission::kLimitMs);
        });
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(reading.entered());
        const QString file = Datas::defaultDataBasePath();
        EXPECT_TRUE(QFile::resize(file, QFileInfo(file).size() / 4));
        EXPECT_TRUE(reading.open());
        ASSERT_TRUE(atTheEnd.tryAcquire(1, HeldEmission::kLimitMs));
        job.cancel();
        goOn.release();
        ASSERT_TRUE(finished.wait(120000));
        EXPECT_TRUE(goneOn);
        EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeFailed);
        EXPECT_EQ(job.failure(), QStringLiteral("the rows could not be read"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(othersIn(m_folder->path(), {}), QStringList());
    }
}

// The file system refuses the file's last bytes (a disk that fills up as the export ends, here the process's file
// size limit a hundred bytes below the file's size): the export fails, names what the file system said and leaves
// nothing under the name. In a child process: the limit is the whole process's.
TEST_F(ViewExport, AFileRefusedAtItsEndFailsWithTheFileSystemsReason)
{
    if (!isViewExportChild()) {
        passesInAChild(QStringLiteral("AFileRefusedAtItsEndFailsWithTheFileSystemsReason"));
        return;
    }
    ProfileResultTreeModel* model = firstPage(3, {QVariant(), QVariant(), QVariant(), 1});
    ASSERT_NE(model, nullptr);
    for (const ResultViewExport::Kind kind : {ResultViewExport::KindCsv, ResultViewExport::KindResultScan}) {
        SCOPED_TRACE(kind);
        const qint64 size = wholeExportSize(kind, *model);
        ASSERT_GT(size, 100000);
        const QString path = m_folder->file(QStringLiteral("refused.csv"));
        ResultViewExport job(kind, *model, path);
        HeardOutcome finished(job);
        bool ended = false;
        {
            apptest::FileSizeCap cap(static_cast<rlim_t>(size - 100));
            ASSERT_TRUE(cap.set());
            ended = job.start() && finished.wait(120000);
        }
        ASSERT_TRUE(ended);
        EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeFailed);
        EXPECT_EQ(job.failure(), QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_FALSE(QFile::exists(path)) << size << " " << QFileInfo(path).size();
        QFile::remove(path);
    }
}

// A write into the file fails among the rows (the process's file size limit at half the file's size, as a disk that
// fills up) and the user cancels just before the row thread handles the end of the reading: the failure came first
// and is told as the failure, with the file system's reason, and nothing is left. In a child process, as above.
TEST_F(ViewExport, AWriteThatFailedBeforeACancelIsToldAsTheFailure)
{
    if (!isViewExportChild()) {
        passesInAChild(QStringLiteral("AWriteThatFailedBeforeACancelIsToldAsTheFailure"));
        return;
    }
    ProfileResultTreeModel* model = firstPage(3, {QVariant(), QVariant(), QVariant(), 1});
    ASSERT_NE(model, nullptr);
    for (const ResultViewExport::Kind kind : {ResultViewExport::KindCsv, ResultViewExport::KindResultScan}) {
        SCOPED_TRACE(kind);
        const qint64 size = wholeExportSize(kind, *model);
        ASSERT_GT(size, 100000);
        // The row thread held once the reading has ended, before it handles the end (it outlives the export).
        HeldStep atTheEnd;
        const QString path = m_folder->file(QStringLiteral("refused.csv"));
        ResultViewExport job(kind, *model, path);
        HeardOutcome finished(job);
        job.setReadingEndHook([&atTheEnd] { atTheEnd.hold(); });
        bool held = false;
        bool ended = false;
        {
            apptest::FileSizeCap cap(static_cast<rlim_t>(size / 2));
            ASSERT_TRUE(cap.set());
            ASSERT_TRUE(job.start());
            held = atTheEnd.entered();
            job.cancel();
            EXPECT_TRUE(atTheEnd.open());
            ended = finished.wait(120000);
        }
        ASSERT_TRUE(held);
        ASSERT_TRUE(ended);
        EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeFailed);
        EXPECT_EQ(job.failure(), QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(othersIn(m_folder->path(), {}), QStringList());
    }
}

// Holds the row thread in a slot of the export's progress (called on that thread) until the test lets it go, or
// for at most ten seconds.
class HeldRowThread {
public:
    explicit HeldRowThread(ResultViewExport& job)
    {
        QObject::connect(
            &job, &ResultViewExport::sg_progress, &job,
            [this](int, int) {
                std::unique_lock<std::mutex> lock(itsMutex);
                if (itsHeld)
                    return;
                itsHeld = true;
                itsTimedOut = !itsWake.wait_for(lock, std::chrono::seconds(10), [this] { return itsLetGo; });
            },
            Qt::DirectConnection);
    }
    bool held()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsHeld;
    }
    // Lets the row thread go; whether it was still held (it had not given up waiting).
    bool letGo()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsLetGo = true;
        itsWake.notify_all();
        return itsHeld && !itsTimedOut;
    }

private:
    std::mutex itsMutex;
    std::condition_variable itsWake;
    bool itsHeld = false;
    bool itsLetGo = false;
    bool itsTimedOut = false;
};

// The row thread is busy with a result (or the result scan's last copy) when the user cancels: the cancel returns
// at once, and the export then ends cancelled with nothing under its name.
TEST_F(ViewExport, ACancelReturnsAtOnceWhileTheRowThreadIsBusy)
{
    ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
    ASSERT_NE(model, nullptr);
    const QString folder = m_folder->file(QStringLiteral("busy"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const ResultViewExport::Kind kind : {ResultViewExport::KindCsv, ResultViewExport::KindResultScan}) {
        SCOPED_TRACE(kind);
        ResultViewExport job(kind, *model, folder + QStringLiteral("/view.csv"));
        HeardOutcome finished(job);
        HeldRowThread rowThread(job);
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(QTest::qWaitFor([&rowThread] { return rowThread.held(); }, 60000));
        job.cancel();
        EXPECT_TRUE(rowThread.letGo()) << "the cancel waited for the row thread";
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_EQ(finished.outcome(), ResultViewExport::OutcomeCancelled);
        EXPECT_EQ(job.outcome(), ResultViewExport::OutcomeCancelled);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// A transfer stores results while a view is exported: its commit gets in between the export's pages (it does not
// wait for the export's end), and the file holds the view's rows as they were when the export was asked for, each
// once: the results stored meanwhile, sorted before and after the rows already read, are not in it.
TEST_F(ViewExport, AWriterCommitsDuringAnExportWhoseFileIsTheViewsRowsOnce)
{
    ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
    ASSERT_NE(model, nullptr);
    // The reference: the model's own writer once it has loaded every row, before anything is stored.
    QSignalSpy all(model, &ProfileResultTreeModel::sg_AllIsLoaded);
    model->loadAll();
    ASSERT_TRUE(all.wait(120000));
    const QString reference = m_folder->file(QStringLiteral("reference.csv"));
    ASSERT_TRUE(model->writeCSVFile(reference));

    const QString file = Datas::defaultDataBasePath();
    bool committed = false;
    bool committedWhileRunning = false;
    QString writerError;
    const QString path = m_folder->file(QStringLiteral("view.csv"));
    {
        ResultViewExport job(ResultViewExport::KindCsv, *model, path);
        HeardOutcome finished(job);
        // The first page outlasts a page's length, so that the export turns to a second page however fast it reads.
        std::atomic<bool> slowed{false};
        QObject::connect(
            &job, &ResultViewExport::sg_progress, &job,
            [&](int, int) {
                if (!slowed.exchange(true))
                    std::this_thread::sleep_for(std::chrono::seconds(1));
            },
            Qt::DirectConnection);
        // At the export's first page turn, the row thread held there until the transfer is done: copies of every
        // 200th result, half numbered above all others (before the rows read, in the view's order), half numbered 0
        // (after them), in one transaction.
        bool turned = false;
        job.setPageTurnHook([&] {
            if (std::exchange(turned, true))
                return;
            std::thread writer([&] {
                const QString connection = QStringLiteral("transfer");
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                    db.setDatabaseName(file);
                    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=120000"));
                    QSqlQuery query(db);
                    bool done = db.open();
                    for (const char* statement :
                         {"BEGIN IMMEDIATE",
                          "CREATE TEMP TABLE stored AS SELECT * FROM Result_table WHERE rowid % 200 = 0",
                          "UPDATE stored SET res_GUIDFirstPart = 'stored' || res_GUIDFirstPart, res_resNum = CASE "
                          "WHEN res_resNum % 2 = 0 THEN 0 ELSE res_resNum + 4294967296 END",
                          "INSERT INTO Result_table SELECT * FROM stored", "COMMIT"}) {
                        if (done && !query.exec(QLatin1String(statement))) {
                            writerError = query.lastError().text();
                            done = false;
                        }
                    }
                    committed = done;
                }
                QSqlDatabase::removeDatabase(connection);
            });
            writer.join();
            committedWhileRunning = committed && job.outcome() == ResultViewExport::OutcomeRunning;
        });
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(finished.wait(120000));
        ASSERT_EQ(finished.outcome(), ResultViewExport::OutcomeWritten);
    }
    ASSERT_TRUE(committed) << writerError.toStdString();
    EXPECT_TRUE(committedWhileRunning) << "the transfer's commit waited for the export's end";
    EXPECT_GT(apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_GUIDFirstPart "
                                                         "LIKE 'stored%'"))
                  .value(0)
                  .toInt(),
              50);
    const QByteArray csv = fileBytes(path);
    EXPECT_TRUE(csv == fileBytes(reference)) << csv.size() << " bytes against " << fileBytes(reference).size();
}

// A spindle's view sorted by its results' assembly process numbers (many alike, some empty), which no index gives:
// its export is the view's rows in the view's order both ways. And beside a writer, on a spindle whose tool rows grow
// until the view's sort takes over a second (their copies show no more rows), the writer never waits for the file a
// quarter as long as the sort takes, timed before and after the export: neither the sort nor a read of the rows to
// sort holds the file (a read takes few rows where each costs many left out beside it).
TEST_F(ViewExport, ASortedSpindleExportIsTheViewsRowsAndLetsAWriterInThroughItsSort)
{
    const QString file = Datas::defaultDataBasePath();
    runOnFile(
        {QStringLiteral("UPDATE Result_table SET res_apNum = CASE WHEN rowid % 5 = 0 THEN NULL ELSE rowid % 3 END")});
    QString ofSpindle;
    const QList<QVariant> selection = busiestSpindle(ofSpindle);
    ASSERT_FALSE(selection.isEmpty());
    const auto sorted = [&](Qt::SortOrder order) { return sortedByAssemblyProcess(selection, order); };
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        SCOPED_TRACE(order == Qt::AscendingOrder ? "ascending" : "descending");
        ProfileResultTreeModel* model = sorted(order);
        ASSERT_NE(model, nullptr);
        const QString path = m_folder->file(QStringLiteral("sorted.csv"));
        ASSERT_EQ(exported(ResultViewExport::KindCsv, *model, path), ResultViewExport::OutcomeWritten);
        const QByteArray reference = loadedCsv(*model);
        const QByteArray csv = fileBytes(path);
        EXPECT_GT(csv.count('\n'), 1000);
        EXPECT_TRUE(csv == reference) << csv.size() << " bytes against " << reference.size();
    }

    // The spindle's tool rows copied until the view's sort, timed here to its first row, takes over a second.
    const int leastSortMs = 1000;
    const QString sort
        = QStringLiteral(
              "SELECT res_resNum FROM Tools_table CROSS JOIN Result_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
              "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum WHERE %1 AND NOT EXISTS (SELECT 1 FROM "
              "Tools_table AS toolsBefore WHERE toolsBefore.tools_resGUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
              "toolsBefore.tools_resGUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND "
              "toolsBefore.tools_resNum=Tools_table.tools_resNum AND toolsBefore.rowid<Tools_table.rowid) ORDER BY res_apNum, "
              "tools_spindleSerial, Tools_table.rowid LIMIT 1")
              .arg(ofSpindle);
    qint64 sortMs = 0;
    for (int copies = 0; copies < 12 && sortMs <= leastSortMs; ++copies) {
        runOnFile({QStringLiteral("INSERT INTO Tools_table SELECT * FROM Tools_table WHERE ") + ofSpindle});
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(apptest::selectColumn(file, sort).size(), 1);
        sortMs = timer.elapsed();
    }
    ASSERT_GT(sortMs, leastSortMs) << "the sort could not be made to take over a second";
    ProfileResultTreeModel* model = sorted(Qt::AscendingOrder);
    ASSERT_NE(model, nullptr);
    apptest::PollingWriter writer(file, 20);
    writer.start();
    const int outcome = exported(ResultViewExport::KindCsv, *model, m_folder->file(QStringLiteral("grown.csv")));
    writer.stop();
    // The sort timed again, as busy as the machine is after the export.
    QElapsedTimer again;
    again.start();
    ASSERT_EQ(apptest::selectColumn(file, sort).size(), 1);
    const qint64 sortAgainMs = again.elapsed();
    EXPECT_EQ(outcome, ResultViewExport::OutcomeWritten);
    EXPECT_GT(writer.commits, 0);
    EXPECT_EQ(writer.refused, 0);
    EXPECT_LT(4 * writer.longestLockWaitMs, std::max(sortMs, sortAgainMs))
        << "the writer waited " << writer.longestLockWaitMs << " ms for the file, a quarter of the sort or more ("
        << sortMs << " ms, then " << sortAgainMs << " ms)";
}

// A sorted export reads each part's stored results from the file at once and converts and writes them with the file
// let go: whenever the export tells its progress (from its row thread, among its writing), a writer whose busy
// time-out is short commits, and the export is the view's rows in the view's order.
TEST_F(ViewExport, ASortedExportWritesItsResultsWithTheFileLetGo)
{
    const QString file = Datas::defaultDataBasePath();
    runOnFile(
        {QStringLiteral("UPDATE Result_table SET res_apNum = CASE WHEN rowid % 7 = 0 THEN NULL ELSE rowid % 4 END"),
         QStringLiteral("CREATE TABLE writes(x)")});
    QString ofSpindle;
    ProfileResultTreeModel* model = sortedByAssemblyProcess(busiestSpindle(ofSpindle), Qt::AscendingOrder);
    ASSERT_NE(model, nullptr);
    int tries = 0;
    QStringList refusals;
    const QString path = m_folder->file(QStringLiteral("sorted.csv"));
    {
        ResultViewExport job(ResultViewExport::KindCsv, *model, path);
        HeardOutcome finished(job);
        QObject::connect(
            &job, &ResultViewExport::sg_progress, &job,
            [&](int, int) {
                ++tries;
                // On a thread of its own, waited for here.
                std::thread writer([&] {
                    const QString refused = runBeside(QStringLiteral("writer"), 300,
                                                      {QStringLiteral("BEGIN IMMEDIATE"),
                                                       QStringLiteral("INSERT INTO writes VALUES (%1)").arg(tries),
                                                       QStringLiteral("COMMIT")});
                    if (!refused.isEmpty())
                        refusals << refused;
                });
                writer.join();
            },
            Qt::DirectConnection);
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(finished.wait(120000));
        ASSERT_EQ(finished.outcome(), ResultViewExport::OutcomeWritten);
    }
    EXPECT_GE(tries, 2);
    EXPECT_TRUE(refusals.isEmpty()) << refusals.size() << " of " << tries
                                    << " refused: " << refusals.value(0).toStdString();
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM writes")).value(0).toInt(),
              tries - refusals.size());
    const QByteArray csv = fileBytes(path);
    const QByteArray reference = loadedCsv(*model);
    EXPECT_GT(csv.count('\n'), 1000);
    EXPECT_TRUE(csv == reference) << csv.size() << " bytes against " << reference.size();
}

// The factory's view by date, newest first (its days' index gives the order: no sort), exported while another
// connection holds the file for a few seconds, so that a page of the export waits that long at its start: that page
// then holds the file no longer than any other, and a writer that waits at most a few seconds commits during it
// (the rows read slowly enough that the export outlasts the wait several times). The file is the view's rows.
TEST_F(ViewExport, APageThatWaitedForTheFileHoldsItNoLongerThanAnother)
{
    const QString file = Datas::defaultDataBasePath();
    runOnFile({QStringLiteral("CREATE TABLE writes(x)")});
    ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(sortedBy(*model, "res_date", Qt::DescendingOrder));
    const int heldMs = 3000;
    const int writerWaitMs = 4000;
    // 0: not started; -1: the other connection started, 1: it holds the file; 2: it let go; 3: the writer is asked to
    // commit (inside the page that waited for the file).
    std::atomic<int> stage{0};
    bool committed = false;
    QString told;
    std::thread other;
    const QString path = m_folder->file(QStringLiteral("waited.csv"));
    {
        ResultViewExport job(ResultViewExport::KindCsv, *model, path);
        HeardOutcome finished(job);
        // Heard on the row thread, inside a page, every 1000 rows: each progress takes half a second.
        QObject::connect(
            &job, &ResultViewExport::sg_progress, &job,
            [&](int, int) {
                if (stage == 0) {
                    stage = -1;
                    other = std::thread([&] {
                        const QString connection = QStringLiteral("other");
                        {
                            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                            db.setDatabaseName(file);
                            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
                            QSqlQuery query(db);
                            // It gets the file once the export's page ends.
                            if (!db.open() || !query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                                told = query.lastError().text();
                                stage = 2;
                            } else {
                                stage = 1;
                                std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
                                query.exec(QStringLiteral("COMMIT"));
                                stage = 2;
                                // The writer, once the page after the wait has read some rows.
                                QElapsedTimer asked;
                                asked.start();
                                while (stage != 3 && asked.elapsed() < 60000)
                                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                query.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(writerWaitMs));
                                committed = stage == 3;
                                for (const char* statement :
                                     {"BEGIN IMMEDIATE", "INSERT INTO writes VALUES (1)", "COMMIT"}) {
                                    if (committed && !query.exec(QLatin1String(statement))) {
                                        told = query.lastError().text();
                                        committed = false;
                                        query.exec(QStringLiteral("ROLLBACK"));
                                    }
                                }
                            }
                        }
                        QSqlDatabase::removeDatabase(connection);
                    });
                } else if (stage == 2) {
                    stage = 3;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            },
            Qt::DirectConnection);
        ASSERT_TRUE(job.start());
        ASSERT_TRUE(finished.wait(120000));
        ASSERT_EQ(finished.outcome(), ResultViewExport::OutcomeWritten);
    }
    ASSERT_TRUE(other.joinable());
    other.join();
    EXPECT_TRUE(committed) << "the writer beside the page that waited: " << told.toStdString();
    const QByteArray reference = loadedCsv(*model);
    const QByteArray csv = fileBytes(path);
    EXPECT_GT(csv.count('\n'), 10000);
    EXPECT_TRUE(csv == reference) << csv.size() << " bytes against " << reference.size();
}

// A result scan killed while it writes: its lines file does not stay beside the chosen name (it had no name), also
// where the file system makes no unnamed files; the program then starts on the data folder the killed process used.
// Where files must be named, the file written beside the chosen name stays with its lock, and the next export into
// the folder removes both.
TEST_F(ViewExport, AKilledResultScanLeavesNoLinesFileBesideTheChosenName)
{
    if (isViewExportChild()) {
        ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
        ASSERT_NE(model, nullptr);
        ResultViewExport job(ResultViewExport::KindResultScan, *model,
                             qEnvironmentVariable(kViewExportChildFolder) + QStringLiteral("/scan.csv"));
        // Held in its first progress, with some results' lines written, until the parent kills it.
        QObject::connect(
            &job, &ResultViewExport::sg_progress, &job,
            [this](int, int) {
                std::printf("exporting from %s\n", qPrintable(AppFolders::dataFolder()));
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::seconds(120));
            },
            Qt::DirectConnection);
        ASSERT_TRUE(job.start());
        QTest::qWait(120000);
        return;
    }
    // Where unnamed files can be made (this folder's file system) and where they cannot (the C library's opens of
    // them refused, as on a network share or a FAT stick).
    const struct {
        const char* name;
        QString preload;
    } systems[] = {{"unnamed files", QString()}, {"named files only", QStringLiteral(KELVO_NAMED_FILES_ONLY)}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.name);
        const QString folder = m_folder->file(QString::fromLatin1(system.name).remove(QLatin1Char(' ')));
        ASSERT_TRUE(QDir().mkpath(folder));
        QProcess child;
        startChild(child, QStringLiteral("AKilledResultScanLeavesNoLinesFileBesideTheChosenName"), folder,
                   system.preload);
        ASSERT_TRUE(child.waitForStarted(30000));
        const QString marker = QStringLiteral("exporting from ");
        QString told;
        const auto markerLine = [&] {
            const int from = told.indexOf(marker);
            return from >= 0 && told.indexOf(QLatin1Char('\n'), from) > 0;
        };
        while (!markerLine() && child.waitForReadyRead(60000))
            told += QString::fromLocal8Bit(child.readAllStandardOutput());
        ASSERT_TRUE(markerLine()) << told.toStdString();
        const QString dataFolder = told.mid(told.indexOf(marker) + marker.size()).section(QLatin1Char('\n'), 0, 0);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        // No lines file; where files must be named, the file written beside the chosen name (which only a rename
        // puts in place) stays with its lock, and nothing else.
        const auto inFolder = [&folder] {
            return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
        };
        QStringList left = inFolder();
        EXPECT_EQ(left.filter(QStringLiteral(".lines.")), QStringList());
        if (!system.preload.isEmpty()) {
            EXPECT_EQ(left.size(), 2);
            const QStringList written = left.filter(
                QRegularExpression(QStringLiteral("^scan\\.csv\\.[A-Za-z0-9]{6}$")));
            ASSERT_EQ(written.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(
                left.filter(QRegularExpression(QStringLiteral("^scan\\.csv\\.[A-Za-z0-9]{6}\\.kelvo\\.lock$"))).size(),
                1)
                << left.join(QLatin1Char(' ')).toStdString();
            left.clear();
        }
        EXPECT_EQ(left, QStringList());
        // The next export into the folder: the file it writes, and nothing that the killed one left.
        startThenExportAgain(dataFolder, ResultViewExport::KindResultScan, folder + QStringLiteral("/scan.csv"));
    }
}

// An export killed just as a file of its gets a name beside the chosen one: the file written ("<name>.XXXXXX": where
// the file system makes no unnamed files as it is made, where it makes them as it takes that name at the commit over
// an older file) and a result scan's lines file ("<name>.lines.XXXXXX", which takes such a name only where the file
// system makes no unnamed files, and loses it at once). The lock that tells the file's run is dead is there before
// the file: the program starts on what the kill left, and the next export into the folder removes the files and
// their locks, the older file replaced.
TEST_F(ViewExport, AnExportKilledAsAFileOfItsGetsANameBesideTheChosenOneLeavesItToTheNextExport)
{
    const char* const kindVariable = "KELVO_VIEW_EXPORT_CHILD_KIND";
    const auto chosenOf = [](ResultViewExport::Kind kind) {
        return kind == ResultViewExport::KindCsv ? QStringLiteral("export.csv") : QStringLiteral("scan.csv");
    };
    if (isViewExportChild()) {
        const auto kind = static_cast<ResultViewExport::Kind>(qEnvironmentVariableIntValue(kindVariable));
        ProfileResultTreeModel* model = firstPage(0, {madeFactory()});
        ASSERT_NE(model, nullptr);
        std::printf("exporting from %s\n", qPrintable(AppFolders::dataFolder()));
        std::fflush(stdout);
        EXPECT_EQ(exported(kind, *model, qEnvironmentVariable(kViewExportChildFolder) + '/' + chosenOf(kind)),
                  ResultViewExport::OutcomeWritten);
        return;
    }
    const QString kill = QStringLiteral(KELVO_KILL_AFTER_BESIDE_FILE);
    const QString namedOnly = QStringLiteral(KELVO_NAMED_FILES_ONLY) + QLatin1Char(':') + kill;
    const struct {
        const char* name;
        ResultViewExport::Kind kind;
        const char* killedAt; // the name that the file killed at is beside
        QString preload;
        bool killed; // a file gets that name
    } cases[] = {
        {"the CSV file, unnamed files", ResultViewExport::KindCsv, "export.csv", kill, true},
        {"the CSV file, named files only", ResultViewExport::KindCsv, "export.csv", namedOnly, true},
        {"the lines file, unnamed files", ResultViewExport::KindResultScan, "scan.csv.lines", kill, false},
        {"the lines file, named files only", ResultViewExport::KindResultScan, "scan.csv.lines", namedOnly, true},
    };
    // Set for the children alone: the hook is only in the preloaded ones.
    struct ChildVariables {
        ~ChildVariables()
        {
            qunsetenv("KELVO_KILL_AFTER_BESIDE");
            qunsetenv("KELVO_VIEW_EXPORT_CHILD_KIND");
        }
    } unsetAtEnd;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString chosen = chosenOf(c.kind);
        const QString folder = m_folder->file(QStringLiteral("killed-%1").arg(++row));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString older = folder + '/' + chosen;
        {
            QFile file(older);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write("older\n"), 6);
        }
        qputenv("KELVO_KILL_AFTER_BESIDE", c.killedAt);
        qputenv(kindVariable, QByteArray::number(static_cast<int>(c.kind)));
        QProcess child;
        startChild(child,
                   QStringLiteral("AnExportKilledAsAFileOfItsGetsANameBesideTheChosenOneLeavesItToTheNextExport"),
                   folder, c.preload);
        ASSERT_TRUE(child.waitForStarted(30000));
        ASSERT_TRUE(child.waitForFinished(180000));
        const QString told = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString marker = QStringLiteral("exporting from ");
        ASSERT_TRUE(told.contains(marker)) << told.toStdString();
        const QString dataFolder = told.mid(told.indexOf(marker) + marker.size()).section(QLatin1Char('\n'), 0, 0);
        const auto inFolder = [&folder] {
            return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
        };
        const QStringList left = inFolder();
        const QRegularExpression killedAt(QLatin1Char('^') + QRegularExpression::escape(QLatin1String(c.killedAt))
                                          + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        if (c.killed) {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << told.toStdString();
            EXPECT_EQ(left.filter(killedAt).size(), 1) << left.join(' ').toStdString();
            EXPECT_EQ(fileBytes(older), QByteArray("older\n"));
        } else {
            EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << told.toStdString();
            EXPECT_EQ(left, QStringList{chosen});
        }
        // Every file beside the chosen one has its lock.
        for (const QString& name : left) {
            if (name != chosen && !name.endsWith(QLatin1String(".kelvo.lock"))) {
                EXPECT_TRUE(left.contains(name + QStringLiteral(".kelvo.lock"))) << name.toStdString();
            }
        }
        // The program on the data folder the killed child left (a child that ended removed it).
        startThenExportAgain(c.killed ? dataFolder : QString(), c.kind, older);
        EXPECT_GT(fileBytes(older).count('\n'), 100);
    }
}

} // namespace resultviewexporttest
