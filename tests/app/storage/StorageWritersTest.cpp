// The writers of the storage thread driven directly on the test thread, on a results database made from the
// template in a temporary data folder: without a transaction every written row is visible at once.
#include "StorageTestSupport.h"

#include "database/StorageStatements.h"
#include "database/StoredForms.h"
#include "storage/ResultCRC.h"
#include "storage/StorageThread.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <functional>

#include <unistd.h>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace storagewriterstest {

using namespace storagetest;

namespace {

class StorageWriters : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        m_thread.setTransferContext(&m_context);
        ASSERT_TRUE(m_thread.initModels());
    }
    void TearDown() override
    {
        m_thread.releaseModels();
        DatasFixture::TearDown();
    }
    int rows(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    void store(const QByteArray& result, int source = 0, int tu = 1)
    {
        m_thread.storeResult(object(13, result, 1, tu, source));
    }
    // Loads the results file by that name and has a storage of its own write a result into it while SQLite refuses
    // every write: the folder its stop told, made canonical (empty when it told another cause).
    QString folderToldForAFileNamed(const QString& name)
    {
        m_thread.releaseModels();
        Datas::deleteInstance();
        Datas* datas = Datas::getInstance(name);
        const bool loaded = datas->loadDataBase() && datas->connectDataBase() && datas->initialize();
        EXPECT_TRUE(loaded) << name.toStdString();
        if (!loaded)
            return QString();
        TransferContext context;
        StorageThread storage;
        storage.setTransferContext(&context);
        EXPECT_TRUE(storage.initModels());
        QSqlQuery pragma(*datas->getDataBase());
        EXPECT_TRUE(pragma.exec(QStringLiteral("PRAGMA query_only = ON")));
        storage.storeResult(object(13, tighteningResult(1, guidHex(1, 0, 0, 3), {1}), 1, 1));
        storage.submitTighteningResults(true);
        EXPECT_TRUE(pragma.exec(QStringLiteral("PRAGMA query_only = OFF")));
        storage.releaseModels();
        const QString cause = storage.stopCause();
        const QString start = QStringLiteral("the results file in ");
        EXPECT_TRUE(cause.startsWith(start)) << cause.toStdString();
        if (!cause.startsWith(start))
            return QString();
        return QFileInfo(cause.mid(start.size()).section(QStringLiteral(" could not be written"), 0, 0))
            .canonicalFilePath();
    }

    TransferContext m_context;
    StorageThread m_thread;
};

TEST_F(StorageWriters, TighteningResultRowToolRowsAndControllerTools)
{
    const QString guid = guidHex(0x11111111, 0x22222222, 0x33333333, 0x44444444);
    const QByteArray payload = tighteningResult(7, guid, {1, 2, 3});
    store(payload);
    m_thread.submitTighteningResults(true);

    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_type, res_status, res_psetNum, "
        "res_psetGUIDFirstPart, res_spindleCount, res_lastStepNo, res_GUIDCreatedByAnalyzer, res_date, res_markup, "
        "res_apGUIDFirstPart, res_stopReason, res_cUniqueIdentifier, res_tuID FROM Result_table")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toULongLong(), 0x1111111122222222ull);
    EXPECT_EQ(query.value(1).toULongLong(), 0x3333333344444444ull);
    EXPECT_EQ(query.value(2).toInt(), 7);
    EXPECT_EQ(query.value(3).toInt(), 1);
    EXPECT_EQ(query.value(4).toInt(), 1);
    EXPECT_EQ(query.value(5).toInt(), 5);
    EXPECT_EQ(query.value(6).toULongLong(), 0x0000000A0000000Bull);
    EXPECT_EQ(query.value(7).toInt(), 3);
    EXPECT_EQ(query.value(8).toInt(), 30); // the greatest step id of the three spindles
    EXPECT_EQ(query.value(9).toInt(), 0);
    EXPECT_EQ(query.value(10).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000007))
        << query.value(10).toString().toStdString();
    // The stored text: the end time in UTC, whatever the machine's time zone.
    EXPECT_EQ(query.value(10).toString(), QStringLiteral("2023-11-14T22:13:27.000Z"));
    // The stored form is the payload as received, compressed: zlib and the binary reader give the result back.
    EXPECT_EQ(qUncompress(query.value(11).toByteArray()), payload);
    Result back;
    ASSERT_TRUE(readBinary(qUncompress(query.value(11).toByteArray()), back));
    EXPECT_EQ(back.getUiIdRes(), 7u);
    EXPECT_EQ(query.value(12).toULongLong(), 0u); // outside any assembly process
    EXPECT_EQ(query.value(13).toInt(), -1);
    EXPECT_EQ(query.value(14).toInt(), 1);
    EXPECT_EQ(query.value(15).toInt(), 1);

    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT tools_spindleID, tools_spindleSerial, tools_lastStepNo, tools_lastTorqueValue, tools_resNum, "
        "tools_psetNum, tools_lastTorqueTrend, tools_stopReason, tools_resGUIDSecondPart FROM Tools_table "
        "ORDER BY tools_spindleID")));
    for (int spindle = 1; spindle <= 3; ++spindle) {
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), spindle);
        EXPECT_EQ(query.value(1).toString(), QStringLiteral("S%1").arg(spindle));
        EXPECT_EQ(query.value(2).toInt(), spindle * 10);
        EXPECT_DOUBLE_EQ(query.value(3).toDouble(), 10.5 + spindle);
        EXPECT_EQ(query.value(4).toInt(), 7);
        EXPECT_EQ(query.value(5).toInt(), 5);
        EXPECT_EQ(query.value(6).toInt(), 2);
        EXPECT_EQ(query.value(7).toInt(), 3);
        EXPECT_EQ(query.value(8).toULongLong(), 0x3333333344444444ull);
    }
    EXPECT_FALSE(query.next());

    // The same kind of result from a docking station: dated when stored, its tool row written and its tool noted
    // as every other source's.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    store(tighteningResult(8, guidHex(9, 9, 9, 9), {4}), 1);
    // A battery tool's result is of another version: its spindles are walked as for every other source.
    Result battery;
    fillTighteningResult(battery, 9, guidHex(9, 9, 9, 8), {5});
    battery.setUiVersion(2);
    store(binaryOf(battery), 1);
    m_thread.submitTighteningResults(true);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(tools_resNum || ':' || tools_spindleID || ':' || "
                                    "tools_stopReason) FROM Tools_table WHERE tools_resNum IN (8, 9)"))
                  .toString(),
              QStringLiteral("8:4:3,9:5:3"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT res_spindleCount FROM Result_table WHERE res_resNum=9")).toInt(), 1);
    EXPECT_GE(scalar(QStringLiteral("SELECT res_date FROM Result_table WHERE res_resNum=8")).toDateTime(), before);
    m_thread.storeControllerTools();
    EXPECT_EQ(rows(QStringLiteral("ControllerTool_table")), 5);
    EXPECT_EQ(m_thread.loadInfo().iResultsStored, 3);
}

TEST_F(StorageWriters, ResultWithoutGuidGetsTheChecksumGuid)
{
    Result result;
    result.setTimeEnd(TimeValue(1700000000));
    result.setUiIdTightStation(1);
    result.setUiIdRes(42);
    result.newItsTightCode(2)->setSCode("two");
    result.newItsTightCode(7)->setSCode("seven");
    const QByteArray payload = binaryOf(result);
    store(payload);
    store(tighteningResult(43, guidHex(1, 2, 3, 4)));
    m_thread.submitTighteningResults(true);

    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_GUIDCreatedByAnalyzer, res_markup, res_status, "
        "res_spindleCount, res_psetNum, res_lastStepNo, res_tightCode1, res_tightCode2, res_tightCode7 "
        "FROM Result_table ORDER BY res_resNum")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toULongLong(), 0xD072B5490000CC14ull);
    EXPECT_EQ(query.value(1).toULongLong(), 0u);
    EXPECT_EQ(query.value(2).toInt(), 1);
    EXPECT_EQ(qUncompress(query.value(3).toByteArray()), payload); // still the result with its empty GUID
    EXPECT_EQ(query.value(4).toInt(), -2); // no action part
    EXPECT_EQ(query.value(5).toInt(), 0);
    EXPECT_TRUE(query.value(6).isNull());
    EXPECT_EQ(query.value(7).toInt(), 0);
    EXPECT_TRUE(query.value(8).isNull());
    EXPECT_EQ(query.value(9).toString(), QStringLiteral("two"));
    EXPECT_EQ(query.value(10).toString(), QStringLiteral("seven"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(2).toInt(), 0); // the next result brought its own GUID
}

// The first and the last tightening code column take the codes numbered 1 and 10; the columns between stay null.
TEST_F(StorageWriters, TighteningCodesAtTheEdgesOfTheirColumns)
{
    Result result;
    result.setTimeEnd(TimeValue(1700000000));
    result.setUiIdRes(44);
    result.getItsUid()->setFromHexString(guidHex(5, 6, 7, 8).toStdString().c_str());
    result.newItsTightCode(1)->setSCode("first");
    result.newItsTightCode(10)->setSCode("tenth");
    store(binaryOf(result));
    m_thread.submitTighteningResults(true);

    QStringList columns;
    for (int i = 1; i <= 10; ++i)
        columns << QStringLiteral("quote(res_tightCode%1)").arg(i);
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT %1 FROM Result_table").arg(columns.join(QStringLiteral(" || ',' || ")))));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("'first',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'tenth'"));
}

TEST_F(StorageWriters, BatchAndLooseningRows)
{
    Result increment;
    increment.setUiIdRes(1);
    increment.getItsUid()->setFromHexString(guidHex(1, 1, 1, 1).toLatin1().constData());
    increment.getItsUid_APRes()->setFromHexString(guidHex(5, 5, 5, 5).toLatin1().constData());
    increment.newItsBatchIncrementResult()->setUiCycleId(9);
    increment.getBatchIncrementResult()->getItsUid_PsetPar()->setFromHexString(
        guidHex(0, 6, 0, 7).toLatin1().constData());
    store(binaryOf(increment));

    Result loosening;
    loosening.setUiIdRes(2);
    loosening.setTenumGeneralStatus(0);
    loosening.getItsUid()->setFromHexString(guidHex(2, 2, 2, 2).toLatin1().constData());
    LooseningResultBySpindle* spindle = loosening.newItsLooseningResult()->newItsLooseningResultBySpindle();
    spindle->setISpindleID(3);
    spindle->getItsRunReverseReport().setRTorque(4.25);
    spindle->getItsRunReverseReport().setTEnumStopSource(8);
    store(binaryOf(loosening), 1); // loosening tool rows are written whatever the source
    m_thread.submitTighteningResults(true);

    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT res_status, res_psetNum, res_psetGUIDSecondPart, res_apGUIDFirstPart, res_apGUIDSecondPart, "
        "res_lastStepNo, res_spindleCount FROM Result_table ORDER BY res_resNum")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), -2);
    EXPECT_EQ(query.value(1).toInt(), 9);
    EXPECT_EQ(query.value(2).toULongLong(), 7u);
    EXPECT_TRUE(query.value(3).isNull());
    EXPECT_TRUE(query.value(4).isNull());
    EXPECT_EQ(query.value(5).toInt(), 0);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
    EXPECT_EQ(query.value(1).toInt(), -1);
    EXPECT_EQ(query.value(5).toInt(), -1);
    EXPECT_EQ(query.value(6).toInt(), 1);
    ASSERT_TRUE(query.exec(
        QStringLiteral("SELECT tools_spindleID, tools_spindleSerial, tools_lastTorqueValue, tools_lastTorqueTrend, "
                       "tools_stopReason, tools_psetNum FROM Tools_table")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 3);
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("N/A"));
    EXPECT_DOUBLE_EQ(query.value(2).toDouble(), 4.25);
    EXPECT_EQ(query.value(3).toInt(), -1);
    EXPECT_EQ(query.value(4).toInt(), 8);
    EXPECT_TRUE(query.value(5).isNull());
}

// Pending rows reach the database at their thresholds: 100 tool rows (with their results, which go first),
// 200 assembly-process rows, result payloads past 512000 compressed bytes.
TEST_F(StorageWriters, BatchThresholds)
{
    for (quint32 n = 1; n <= 99; ++n)
        store(tighteningResult(n, guidHex(n, 0, 0, 1)));
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 0);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    store(tighteningResult(100, guidHex(100, 0, 0, 1)));
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 100);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 100);

    for (quint32 n = 1; n <= 199; ++n) {
        AssemblyProcess process;
        process.setUiId(n);
        m_thread.storeAPResult(object(19, binaryOf(process)));
    }
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), 0);
    AssemblyProcess last;
    last.setUiId(200);
    m_thread.storeAPResult(object(19, binaryOf(last)));
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), 200);

    // Results whose payloads do not compress: a few of them pass the byte threshold (no tool rows: version 2).
    int stored = 0;
    for (quint32 n = 1000; rows(QStringLiteral("Result_table")) == 100; ++n) {
        Result big;
        big.setUiIdRes(n);
        big.getItsUid()->setFromHexString(guidHex(n, 7, 7, 7).toLatin1().constData());
        QByteArray noise(200000, '\0');
        for (char& c : noise)
            c = static_cast<char>('a' + QRandomGenerator::global()->bounded(26));
        big.setSOperationName(OMString(noise.constData(), static_cast<std::size_t>(noise.size())));
        store(binaryOf(big));
        ASSERT_LT(++stored, 10);
    }
    EXPECT_GE(stored, 4); // about 120000 compressed bytes each
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 100 + stored);
}

// A row the database refuses is counted alone; the rest of its batch is stored, and the tool rows and the curves
// of the refused result are dropped with it.
TEST_F(StorageWriters, RefusedResultRowKeepsTheRestOfItsBatch)
{
    // The database refuses result 3 (a trigger of this connection only): its row, its tool rows and its curve
    // (read while the results wait in the batch) go, the rest of the batch is written.
    QSqlQuery trigger(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_three BEFORE INSERT ON Result_table WHEN "
                                            "NEW.res_resNum = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    for (quint32 n = 1; n <= 5; ++n)
        store(tighteningResult(n, guidHex(n, 0, 0, 1), {1, 2}));
    for (quint32 n = 1; n <= 5; ++n)
        m_thread.storeCurve(object(21, curve(guidHex(n, 0, 0xC, 1), guidHex(n, 0, 0, 1)), 1, 1));
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 0); // they wait with their results
    m_thread.submitTighteningResults(true);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 4);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 4 * 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE tools_resNum = 3")).toInt(), 0);
    // A later curve of the refused result, its result known refused, goes the same way; one whose result is stored
    // (by an earlier run) is written at once.
    m_thread.storeCurve(object(21, curve(guidHex(3, 0, 0xC, 2), guidHex(3, 0, 0, 1)), 1, 1));
    m_thread.storeCurve(object(21, curve(guidHex(2, 0, 0xC, 2), guidHex(2, 0, 0, 1)), 1, 1));
    const QString orphans = QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table WHERE NOT EXISTS (SELECT 1 FROM "
                                           "Result_table WHERE res_GUIDFirstPart = curve_resGUIDFirstPart AND "
                                           "res_GUIDSecondPart = curve_resGUIDecondPart)");
    EXPECT_EQ(scalar(orphans).toInt(), 0);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 5);
    const sLoadInfo& info = m_thread.loadInfo();
    EXPECT_EQ(info.iCurvesHandled - info.iCurvesMissing - info.iCurveErrors, 5);
    // The summary shows the results stored less the errors: the four rows in the file.
    EXPECT_EQ(m_thread.loadInfo().iResultErrors, 1);
    EXPECT_EQ(m_thread.loadInfo().iResultsStored - m_thread.loadInfo().iResultErrors, 4);
    const QList<ContextError> errors = m_context.getStorageErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().getCode(), 17);
    EXPECT_EQ(errors.first().getValue().toList(), (QVariantList{3u, 3u}));
    ASSERT_TRUE(trigger.exec(QStringLiteral("DROP TRIGGER refuse_three")));
}

// A trigger of the file's own that skips rows (RAISE(IGNORE)) of the curves, the PSets or the assembly-process
// results: what it skips is not in the file and not counted as stored, what it lets pass is, and nothing is told
// as an error.
TEST_F(StorageWriters, RowsATriggerOfTheFileSkipsAreNotCountedAsStored)
{
    struct Case {
        const char* table;
        const char* skipped; // the trigger's condition: the second of two rows
        std::function<void(int)> store;
        std::function<int(const sLoadInfo&)> stored;
    };
    const Case cases[] = {
        {"CurvesResults_table", "NEW.curve_spindleID = 2",
         [this](int n) {
             m_thread.storeCurve(object(21, curve(guidHex(0xC0 + n, 0, 0, 1), guidHex(0xA0 + n, 0, 0, 1), n)));
         },
         [](const sLoadInfo& info) { return info.iCurvesHandled - info.iCurvesMissing - info.iCurveErrors; }},
        {"PsetInfo_table", "NEW.Pset_Num = 2",
         [this](int n) { m_thread.storePset(object(16, psetMarkup(n, guidHex(0xB0 + n, 0, 0, 1), 1700000000))); },
         [](const sLoadInfo& info) { return info.iPsetsHandled - info.iPsetsMissing - info.iPsetErrors; }},
        {"AssemblyProcessResults_table", "NEW.ap_num = 2",
         [this](int n) {
             AssemblyProcess process;
             process.setUiId(static_cast<quint32>(n));
             m_thread.storeAPResult(object(19, binaryOf(process)));
             m_thread.submitAssemblyProcessResults(true);
         },
         [](const sLoadInfo& info) { return info.iApStored; }},
    };
    QSqlQuery trigger(*Datas::getInstance()->getDataBase());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(trigger.exec(QStringLiteral("CREATE TRIGGER plant_rule BEFORE INSERT ON %1 WHEN %2 BEGIN "
                                                "SELECT RAISE(IGNORE); END")
                                     .arg(QLatin1String(c.table), QLatin1String(c.skipped))));
        c.store(1);
        c.store(2);
        EXPECT_EQ(rows(QLatin1String(c.table)), 1);
        EXPECT_EQ(c.stored(m_thread.loadInfo()), 1);
        ASSERT_TRUE(trigger.exec(QStringLiteral("DROP TRIGGER plant_rule")));
    }
    EXPECT_TRUE(m_context.getStorageErrors().isEmpty());
    EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
    EXPECT_TRUE(m_thread.stopCause().isEmpty());
}

// A file the database cannot write (read-only here; a full disk and an I/O error take the same way): the batch is not
// counted as stored, the storage stops with the cause and the folder told and the transfer canceled, and nothing is
// written after, even once the file could be written again: nothing lands above what was lost.
TEST_F(StorageWriters, AFileThatCannotBeWrittenStopsTheStorageAndCountsNothing)
{
    QSqlQuery pragma(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA query_only = ON")));
    // The curves come after their results, as a unit's do: they wait with them and are counted back with them.
    for (quint32 n = 1; n <= 5; ++n)
        store(tighteningResult(n, guidHex(n, 0, 0, 2), {1}));
    for (quint32 n = 1; n <= 5; ++n)
        m_thread.storeCurve(object(21, curve(guidHex(n, 0, 0xC, 2), guidHex(n, 0, 0, 2)), 1, 1));
    m_thread.submitTighteningResults(true);
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA query_only = OFF")));
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 0);
    EXPECT_EQ(m_thread.loadInfo().iResultsStored - m_thread.loadInfo().iResultErrors, 0);
    EXPECT_EQ(m_thread.loadInfo().iCurvesHandled - m_thread.loadInfo().iCurveErrors, 0);
    EXPECT_TRUE(m_thread.stopCause().startsWith(QStringLiteral("the results file in ")))
        << m_thread.stopCause().toStdString();
    EXPECT_TRUE(m_thread.stopCause().contains(QFileInfo(Datas::getInstance()->getDatabaseLocation()).absolutePath()));
    EXPECT_TRUE(m_context.isCanceled());
    EXPECT_TRUE(m_context.getStorageErrors().isEmpty());
    const QList<ContextError> told = m_context.getTransferErrors();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().getCode(), TRANSFER_ERROR_RESULTS_NOT_STORED);
    EXPECT_EQ(told.first().getValue().toString(), m_thread.stopCause());

    store(tighteningResult(6, guidHex(6, 0, 0, 2), {1}));
    m_thread.submitTighteningResults(true);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 0);
}

// A results file named through a link to a folder and "..", which the system resolves above the link's target: the
// stop of a storage that cannot write it tells the folder where the file lies, not the link's own folder that a
// cleaned name shows (where making room would not help).
TEST_F(StorageWriters, AStopTellsTheFolderOfAFileNamedThroughALinkAndDotDot)
{
    const QString real = m_folder.file(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/inner")));
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("d"))));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/inner"), m_folder.file(QStringLiteral("d/linkdir"))));
    apptest::copyTemplate(real + QStringLiteral("/results.db"));
    EXPECT_EQ(folderToldForAFileNamed(m_folder.file(QStringLiteral("d/linkdir/../results.db"))),
              QFileInfo(real).canonicalFilePath());
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
}

// A results file named by a link to the file in another folder (its text absolute, or relative to the link's folder,
// or the link itself named through a link to a folder and ".."): SQLite writes the file the links lead to, and the
// stop of a storage that cannot write it tells that file's folder, not the folder of the name it was given.
TEST_F(StorageWriters, AStopTellsTheFolderOfTheFileALinkedResultsFileLeadsTo)
{
    const QString disk = m_folder.file(QStringLiteral("disk"));
    const QString named = m_folder.file(QStringLiteral("named"));
    const QString real = m_folder.file(QStringLiteral("real"));
    for (const QString& folder : {disk, named, real + QStringLiteral("/inner")})
        ASSERT_TRUE(QDir().mkpath(folder));
    apptest::copyTemplate(disk + QStringLiteral("/results.db"));
    ASSERT_TRUE(QFile::link(disk + QStringLiteral("/results.db"), named + QStringLiteral("/absolute.db")));
    const auto relativeLink = [](const char* text, const QString& link) {
        return ::symlink(text, QFile::encodeName(link).constData()) == 0;
    };
    ASSERT_TRUE(relativeLink("../disk/results.db", named + QStringLiteral("/relative.db")));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/inner"), named + QStringLiteral("/linkdir")));
    ASSERT_TRUE(relativeLink("../disk/results.db", real + QStringLiteral("/beyond.db")));
    const struct {
        const char* what;
        QString name;
    } cases[] = {{"an absolute link", named + QStringLiteral("/absolute.db")},
                 {"a relative link", named + QStringLiteral("/relative.db")},
                 {"a link named through a linked folder and ..", named + QStringLiteral("/linkdir/../beyond.db")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(folderToldForAFileNamed(c.name), QFileInfo(disk).canonicalFilePath());
        EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
    }
}

// A result handed again (a controller that overwrote results while they were read answers some twice; a run
// after an interrupted one): in the same batch, after its batch was written, or stored by an earlier run, the
// copy is nothing new. The first copy keeps its row and its tool rows, and no error is counted or recorded.
TEST_F(StorageWriters, AResultHandedAgainIsNothingNewAndKeepsItsToolRows)
{
    store(tighteningResult(1, guidHex(1, 0, 0, 1), {1, 2}));
    store(tighteningResult(2, guidHex(2, 0, 0, 1), {1, 2}));
    store(tighteningResult(2, guidHex(2, 0, 0, 1), {1, 2}));
    m_thread.submitTighteningResults(true);
    store(tighteningResult(1, guidHex(1, 0, 0, 1), {1, 2}));
    store(tighteningResult(3, guidHex(3, 0, 0, 1), {1, 2}));
    m_thread.submitTighteningResults(true);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 3);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 3 * 2);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Tools_table WHERE tools_resNum = %1").arg(n)).toInt(), 2)
            << n;
    EXPECT_EQ(m_thread.loadInfo().iResultsStored, 3);
    EXPECT_EQ(m_thread.loadInfo().iResultErrors, 0);
    EXPECT_TRUE(m_context.getStorageErrors().isEmpty());

    // The same results in a later run of the writers.
    m_thread.releaseModels();
    ASSERT_TRUE(m_thread.initModels());
    for (quint32 n = 1; n <= 3; ++n)
        store(tighteningResult(n, guidHex(n, 0, 0, 1), {1, 2}));
    m_thread.submitTighteningResults(true);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 3);
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), 3 * 2);
    EXPECT_EQ(m_thread.loadInfo().iResultErrors, 0);
    EXPECT_TRUE(m_context.getStorageErrors().isEmpty());
}

// A battery tool's records not read yet are kept under the tool's name after the results handed over before them
// are written (so that a record is never forgotten before its result is in the file), replaced by the next list
// and forgotten with an empty one.
TEST_F(StorageWriters, RecordsNotReadYetAreKeptAfterTheResultsBeforeThemAndForgottenWhenNoneIsLeft)
{
    auto kept = [this] {
        return scalar(QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name = '%1'")
                          .arg(StorageStatements::unreadRecordsName(7)))
            .toString();
    };
    m_thread.handleObject(object(13, tighteningResult(1, guidHex(0x71, 0, 0, 1)), 7, -1, 1));
    m_thread.handleObject(object(26, QByteArrayLiteral("1001;3,15"), 7, -1, 1));
    EXPECT_EQ(kept(), QStringLiteral("1001;3,15"));
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 1);
    m_thread.handleObject(object(26, QByteArrayLiteral(";15"), 7, -1, 1));
    EXPECT_EQ(kept(), QStringLiteral(";15"));
    m_thread.handleObject(object(26, QByteArrayLiteral("1001;"), 7, -1, 1));
    EXPECT_EQ(rows(QStringLiteral("InfoBase_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("InfoBase_table WHERE info_name = 'BaseType'")), 1);
}

TEST_F(StorageWriters, ControllerToolsStoredOnce)
{
    sql({QStringLiteral("INSERT INTO ControllerTool_table VALUES (1, 1, 1, 'S1')"),
         QStringLiteral("INSERT INTO ControllerTool_table VALUES (1, 1, 2, 's2')"),
         QStringLiteral("INSERT INTO ControllerTool_table VALUES (2, 1, 3, 'S3')")});
    m_thread.handleObject(object(1, QByteArrayLiteral("ctrl"), 1, -1)); // the current controller is 1
    m_thread.storeControllerTools(); // an empty list: nothing happens
    store(tighteningResult(1, guidHex(1, 0, 0, 1), {1, 2, 3}), 1);
    store(tighteningResult(2, guidHex(2, 0, 0, 1), {1}), 1, 2);
    m_thread.storeControllerTools();
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT ctools_tuID, ctools_spindleID, ctools_spindleSerial FROM "
                                          "ControllerTool_table WHERE ctools_cUniqueIdentifier=1 ORDER BY 1, 2, 3")));
    QStringList found;
    while (query.next())
        found << QStringLiteral("%1/%2/%3")
                     .arg(query.value(0).toInt())
                     .arg(query.value(1).toInt())
                     .arg(query.value(2).toString());
    // S1 on unit 1 spindle 1 is known; S2 differs from s2 by case; S3 is known for another controller only;
    // S1 on unit 2 is another place.
    EXPECT_EQ(found, (QStringList{"1/1/S1", "1/2/S2", "1/2/s2", "1/3/S3", "2/1/S1"}));
}

TEST_F(StorageWriters, AssemblyProcessRowsWithDateMarkupAndNoDuplicates)
{
    AssemblyProcess process;
    process.setUiId(12);
    process.setSName("Door");
    process.setUiDateTime(1700000100);
    TightCode code;
    code.setUiTightCodeNbr(3);
    code.setSCode("C3");
    process.setItsTightCode(0, code);
    code.setUiTightCodeNbr(11); // names no column
    code.setSCode("C11");
    process.setItsTightCode(1, code);
    const QByteArray payload = binaryOf(process);
    EXPECT_TRUE(m_thread.storeAPResult(object(19, payload)));
    EXPECT_FALSE(m_thread.storeAPResult(object(19, payload))); // waiting in the batch already
    m_thread.submitAssemblyProcessResults(true);
    EXPECT_FALSE(m_thread.storeAPResult(object(19, payload))); // stored already
    EXPECT_FALSE(m_thread.storeAPResult(object(19, QByteArray("\x07\x00\x01junk", 7))));
    m_thread.submitAssemblyProcessResults(true);
    EXPECT_EQ(m_thread.loadInfo().iApStored, 1);
    EXPECT_EQ(m_thread.loadInfo().iApErrors, 3);

    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT ap_num, ap_name, ap_date, ap_status, ap_tightCode3, ap_markup, ap_tightCode1, ap_GUIDFirstPart "
        "FROM AssemblyProcessResults_table")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 12);
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("Door"));
    EXPECT_EQ(query.value(2).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000100));
    EXPECT_TRUE(query.value(3).isNull()); // no root operation
    EXPECT_EQ(query.value(4).toString(), QStringLiteral("C3"));
    EXPECT_TRUE(query.value(6).isNull());
    // The stored form is the process's markup text: it reads back into the same process.
    const QString markup = uncompressMarkup(query.value(5).toByteArray());
    AssemblyProcess back;
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    ASSERT_TRUE(back.unserialize(RhpString(markup.toUtf8().constData()), type)) << markup.toStdString();
    EXPECT_EQ(back.getUiId(), 12u);
    EXPECT_EQ(guidTextOf(*back.getItsUniqueIdentifier()), guidTextOf(*process.getItsUniqueIdentifier()));
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(*process.getItsUniqueIdentifier(), first, second);
    EXPECT_EQ(query.value(7).toULongLong(), first);
}

TEST_F(StorageWriters, CurvesStoredAsReceivedAndCheckedDuringZipImport)
{
    const QString resultGuid = guidHex(0xAA, 0, 0, 1);
    const QByteArray payload = curve(guidHex(0xC1, 0, 0, 1), resultGuid, 2);
    m_thread.storeCurve(object(21, payload, 1, 4));
    m_thread.storeCurve(object(21, payload, 1, 4)); // refused by the table: counted, not stored twice
    m_thread.storeCurve(object(22));
    m_thread.storeCurve(object(21, QByteArrayLiteral("garbage")));
    EXPECT_EQ(m_thread.loadInfo().iCurvesHandled, 4);
    EXPECT_EQ(m_thread.loadInfo().iCurveErrors, 2);
    EXPECT_EQ(m_thread.loadInfo().iCurvesMissing, 1);
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT curve_GUIDFirstPart, curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_tuID, curve_spindleID, "
        "curve_markup FROM CurvesResults_table")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toULongLong(), 0xC1ull << 32);
    EXPECT_EQ(query.value(1).toULongLong(), 0xAAull << 32);
    EXPECT_EQ(query.value(2).toULongLong(), 1u);
    EXPECT_EQ(query.value(3).toInt(), 4);
    EXPECT_EQ(query.value(4).toInt(), 2);
    EXPECT_EQ(qUncompress(query.value(5).toByteArray()), payload);
    Curve back;
    ASSERT_TRUE(readBinary(qUncompress(query.value(5).toByteArray()), back));
    EXPECT_EQ(back.getUiCurveSpindleId(), 2u);
    EXPECT_FALSE(query.next());
    EXPECT_FALSE(m_thread.curveWarning()); // outside a zip import nothing is checked

    // During a zip import a curve whose result waits in the result batch passes; one whose result does not
    // raises the warning.
    m_thread.setImportFromZip();
    store(tighteningResult(1, resultGuid));
    m_thread.storeCurve(object(21, curve(guidHex(0xC2, 0, 0, 1), resultGuid)));
    EXPECT_FALSE(m_thread.curveWarning());
    m_thread.submitTighteningResults(true); // the batch is gone: the same result no longer counts
    m_thread.storeCurve(object(21, curve(guidHex(0xC3, 0, 0, 1), resultGuid)));
    EXPECT_TRUE(m_thread.curveWarning());
}

} // namespace

} // namespace storagewriterstest
