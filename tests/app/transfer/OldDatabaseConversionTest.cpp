// The conversion of a results database of an older program version: the old-database transfer and its four
// retrievers read an old file made by the test, the storage thread writes what they push into a results
// database made from the built template, and each item arrives exactly once.
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "OldDatabaseFile.h"
#include "OtherProgramWrite.h"
#include "TransferDialogs.h"

#include "pset/Cycle.h"
#include "storage/RetrieverOldDBAPResult.h"
#include "storage/RetrieverOldDBCurve.h"
#include "storage/RetrieverOldDBPset.h"
#include "storage/RetrieverOldDBTighteningResult.h"
#include "storage/StorageStack.h"
#include "storage/StorageThread.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"
#include "transfer/TransferManagerOldDatabase.h"
#include "transfer/TransferOldDB.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlRecord>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace oldtest;
using namespace storagetest;

namespace {

const QStringList kResultColumns = {"res_GUID", "res_markup",   "res_cMAC",   "res_cSerial",
                                    "res_tuID", "res_psetGUID", "res_apGUID", "res_apNum"};
const QString kMacA = QStringLiteral("00:0A:0B:0C:0D:0E");
// The old program stored some MAC texts with a suffix; its rows name the controller by the whole text.
const QString kStoredMacA = kMacA + QStringLiteral("-eth0");
const QString kMacB = QStringLiteral("aa:bb:cc:dd:ee:ff");

QByteArray storedResult(quint32 number, const QString& guid, quint32 tu)
{
    Result result;
    EXPECT_TRUE(readBinary(tighteningResult(number, guid, {1}, tu), result));
    return storedMarkup(result);
}

QByteArray storedPset(int number, const QString& guid)
{
    Cycle cycle;
    cycle.setIId(number);
    cycle.getItsUniqueId().setFromHexString(guid.toLatin1().constData());
    cycle.setTLastChangeDate(TimeValue(1700000000 + number));
    return storedMarkup(cycle);
}

QByteArray storedProcess(quint32 number, const QString& guid)
{
    AssemblyProcess process;
    process.setUiId(number);
    process.getItsUniqueIdentifier()->setFromHexString(guid.toLatin1().constData());
    return storedMarkup(process);
}

// What a run tells of the results file being held ("held", "free"), in order, whichever of its threads waits;
// firstHeld() runs on the telling thread at the first "held". Each wait of the run, for another program or for one of
// the run's own threads past the busy time-out (the transfer and the storage write the file side by side), is told:
// how many there are depends on the machine, not that each one ends told free.
class HeldFileTells {
public:
    HeldFileTells(TransferContext& context, std::function<void()> firstHeld) : m_firstHeld(std::move(firstHeld))
    {
        m_connection = QObject::connect(
            &context, &TransferContext::sg_resultsFileHeld, &context,
            [this](bool held) {
                bool first = false;
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    first = held && !m_told.contains(QStringLiteral("held"));
                    m_told << (held ? QStringLiteral("held") : QStringLiteral("free"));
                }
                if (first)
                    m_firstHeld();
            },
            Qt::DirectConnection);
    }
    ~HeldFileTells() { QObject::disconnect(m_connection); }
    HeldFileTells(const HeldFileTells&) = delete;
    HeldFileTells& operator=(const HeldFileTells&) = delete;
    // Told held at least once, and free after each time.
    void expectEachWaitEndedFree() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ASSERT_FALSE(m_told.isEmpty());
        EXPECT_EQ(m_told.count(QStringLiteral("held")), m_told.count(QStringLiteral("free"))) << told();
        EXPECT_EQ(m_told.first(), QStringLiteral("held")) << told();
        EXPECT_EQ(m_told.last(), QStringLiteral("free")) << told();
    }

private:
    std::string told() const { return m_told.join(QLatin1Char(' ')).toStdString(); }

    std::function<void()> m_firstHeld;
    mutable std::mutex m_mutex;
    QStringList m_told;
    QMetaObject::Connection m_connection;
};

class OldDatabaseConversion : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        storagetest::ensureSerializers();
        m_results = new RetrieverOldDBTighteningResult(&m_communication, &m_context, &m_storage);
        m_psets = new RetrieverOldDBPset(&m_communication, &m_context, &m_storage);
        m_processes = new RetrieverOldDBAPResult(&m_communication, &m_context, &m_storage);
        m_curves = new RetrieverOldDBCurve(&m_communication, &m_context, &m_storage);
        m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = m_results;
        m_retrievers[TRANSFER_ACTION_PSETS] = m_psets;
        m_retrievers[TRANSFER_ACTION_AP_RESULTS] = m_processes;
        m_retrievers[TRANSFER_ACTION_CURVES] = m_curves;
        m_transfer.reset(new TransferOldDB(&m_communication, &m_context, &m_storage, m_retrievers));
        QObject::connect(m_transfer.get(), &TransferOldDB::sg_resultRetrieve, m_results,
                         &RetrieverOldDBTighteningResult::onUpdateFromUnder1006);
        QObject::connect(m_transfer.get(), &TransferOldDB::sg_psetRetrieve, m_psets,
                         &RetrieverOldDBPset::onUpdateFromUnder1006);
        QObject::connect(m_transfer.get(), &TransferOldDB::sg_APRetrieve, m_processes,
                         &RetrieverOldDBAPResult::onUpdateFromUnder1006);
        QObject::connect(m_transfer.get(), &TransferOldDB::sg_curveRetrieve, m_curves,
                         &RetrieverOldDBCurve::onUpdateFromUnder1006);
        m_thread.setStorageStack(&m_storage);
        m_thread.setTransferContext(&m_context);
        // What a fresh results database is not supposed to keep after a conversion.
        sql({QStringLiteral("INSERT INTO Factory_table VALUES ('Gone', '')")});
    }
    void TearDown() override
    {
        m_thread.wait();
        m_transfer.reset();
        for (ItemRetriever*& retriever : m_retrievers) {
            delete retriever;
            retriever = nullptr;
        }
        DatasFixture::TearDown();
    }

    // Opens the old file, runs the transfer here and the storage thread beside it to their ends.
    void convert(const QString& path)
    {
        EXPECT_TRUE(m_transfer->openDataBase(path));
        m_thread.start();
        {
            LogCapture capture;
            m_transfer->doTransfer();
            EXPECT_TRUE(m_thread.wait(30000));
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_context.isTransferFinished());
    }
    int rows(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    QStringList texts(const QString& statement)
    {
        QStringList list;
        for (const QVariant& value : column(statement))
            list << value.toString();
        return list;
    }

    // Two controllers: A with two units, results (one without GUID, one unreadable), PSets, curves and one
    // assembly process named by results of both units; B, in lower-case MAC, without units.
    OldDatabaseFile populatedFile(const QList<int>& version = {1, 0, 0, 4})
    {
        OldDatabaseFile old(m_folder.file(QStringLiteral("old.db")), schemaBefore1005(), version);
        old.insert("Factory_table", {"fact_name", "fact_description"}, {"F1", "first"});
        old.insert("AssemblyLine_table", {"as_factory", "as_name", "as_description"}, {"F1", "L1", ""});
        for (const char* area : {"W1", "W2"})
            old.insert("WorkingArea_table", {"wka_factory", "wka_assemblyLine", "wka_name", "wka_description"},
                       {"F1", "L1", area, ""});
        const QStringList controller = schemaBefore1005().at(3).second;
        old.insert("Controllers_table", controller,
                   {"F1", "L1", "W1", kStoredMacA, "SA", "Press A", "10.0.0.1", 2, "1.5.0", true});
        old.insert("Controllers_table", controller,
                   {"F1", "L1", "W2", kMacB, "SB", "Press B", "10.0.0.2", 3, "1.2.0", false});
        for (int unit : {1, 2})
            old.insert("TighteningUnits_table", {"tUnint_ID", "tUnint_name", "tUnint_cSerial", "tUnint_cMAC"},
                       {unit, QStringLiteral("Unit %1").arg(unit), "SA", kStoredMacA});
        const QString p1 = guidHex(0xB1, 0, 0, 1), p2 = guidHex(0xB2, 0, 0, 1), ap = guidHex(0xA1, 0, 0, 1);
        const QVariant none(QVariant::String);
        m_guids = QStringList({guidHex(1, 0, 0, 1), guidHex(2, 0, 0, 1), guidHex(5, 0, 0, 1), guidHex(6, 0, 0, 1)});
        // GUID, number, unit, PSet and assembly process of each result of A; number 0 stores an unreadable markup.
        struct Row {
            QVariant guid;
            quint32 number;
            int unit;
            QString pset;
            QVariant process;
        };
        const QList<Row> results = {{m_guids[0], 1, 1, p1, ap}, {m_guids[1], 2, 1, p1, ap},
                                    {none, 3, 1, p1, ap},       {guidHex(4, 0, 0, 1), 0, 1, p1, none},
                                    {m_guids[2], 5, 2, p2, ap}, {m_guids[3], 6, 2, p1, none}};
        for (const Row& r : results) {
            const QByteArray markup = r.number ? storedResult(r.number, r.guid.toString(), static_cast<quint32>(r.unit))
                                               : compressMarkup(QStringLiteral("no markup"));
            old.insert("Result_table", kResultColumns,
                       {r.guid, markup, kStoredMacA, "SA", r.unit, r.pset, r.process, r.process.isNull() ? 0 : 7});
        }
        const QString p3 = guidHex(0xB3, 0, 0, 1);
        old.insert("PsetInfo_table", {"Pset_GUID", "Pset_markup"}, {p1, storedPset(1, p1)});
        old.insert("PsetInfo_table", {"Pset_GUID", "Pset_markup"}, {p2, storedPset(2, p2)});
        old.insert("PsetInfo_table", {"Pset_GUID", "Pset_markup"}, {p3, storedPset(3, p3)});
        const QStringList curveColumns = {"curve_GUID", "curve_markup", "curve_cMAC", "curve_cSerial", "curve_tuID"};
        old.insert("CurvesResults_table", curveColumns,
                   {guidHex(0xC1, 0, 0, 1), storedCurve(guidHex(0xC1, 0, 0, 1), m_guids[0]), kStoredMacA, "SA", 1});
        old.insert("CurvesResults_table", curveColumns,
                   {guidHex(0xC5, 0, 0, 1), storedCurve(guidHex(0xC5, 0, 0, 1), m_guids[2]), kStoredMacA, "SA", 2});
        old.insert("AssemblyProcessResults_table", {"ap_GUID", "ap_num", "ap_markup"}, {ap, 7, storedProcess(7, ap)});
        old.insert("AssemblyProcessResults_table", {"ap_GUID", "ap_num", "ap_markup"},
                   {guidHex(0xA2, 0, 0, 1), 8, storedProcess(8, guidHex(0xA2, 0, 0, 1))});
        return old;
    }

    QStringList m_guids;
    TransferContext m_context;
    CommunicationStack m_communication;
    StorageStack m_storage;
    StorageThread m_thread;
    ItemRetriever* m_retrievers[TRANSFER_ACTION_SLOTS] = {};
    RetrieverOldDBTighteningResult* m_results = nullptr;
    RetrieverOldDBPset* m_psets = nullptr;
    RetrieverOldDBAPResult* m_processes = nullptr;
    RetrieverOldDBCurve* m_curves = nullptr;
    std::unique_ptr<TransferOldDB> m_transfer;
};

// Every place, controller, unit, result, PSet, curve and assembly process of the old file lands once; the result
// without GUID is passed over and the unreadable one is reported once; a PSet or a process nothing names stays
// behind.
TEST_F(OldDatabaseConversion, EachItemCopiedOnce)
{
    const OldDatabaseFile old = populatedFile();
    QSignalSpy resultErrors(m_results, &ItemRetriever::sg_Error);
    QSignalSpy otherErrors(m_psets, &ItemRetriever::sg_Error);
    QSignalSpy curveErrors(m_curves, &ItemRetriever::sg_Error);
    QSignalSpy processErrors(m_processes, &ItemRetriever::sg_Error);
    QSignalSpy controllers(m_transfer.get(), &Transfer::sg_controllerCount);
    convert(old.path());

    EXPECT_TRUE(m_context.isRetrieveFinished());
    EXPECT_EQ(texts("SELECT fact_name FROM Factory_table"), QStringList{"F1"});
    EXPECT_EQ(texts("SELECT wka_name FROM WorkingArea_table ORDER BY wka_name"), QStringList({"W1", "W2"}));
    ASSERT_EQ(controllers.count(), 1);
    EXPECT_EQ(controllers.at(0).at(0).toInt(), 2);
    EXPECT_EQ(texts("SELECT ctrl_MAC || '/' || ctrl_serial || '/' || ctrl_workingArea || '/' || ctrl_isWorkgroup FROM "
                    "Controllers_table ORDER BY ctrl_serial"),
              QStringList({kMacA + "/SA/W1/1", kMacB + "/SB/W2/0"}));
    EXPECT_EQ(texts("SELECT tUnint_ID || ':' || tUnint_name FROM TighteningUnits_table ORDER BY tUnint_ID"),
              QStringList({"1:Unit 1", "2:Unit 2"}));
    EXPECT_EQ(texts("SELECT res_resNum FROM Result_table ORDER BY res_resNum"), QStringList({"1", "2", "5", "6"}));
    EXPECT_EQ(texts("SELECT Pset_Num FROM PsetInfo_table ORDER BY Pset_Num"), QStringList({"1", "2"}));
    EXPECT_EQ(rows("CurvesResults_table"), 2);
    EXPECT_EQ(texts("SELECT ap_num FROM AssemblyProcessResults_table"), QStringList{"7"});

    ASSERT_EQ(resultErrors.count(), 1);
    EXPECT_EQ(resultErrors.at(0).at(1).toString(), QStringLiteral("Press A"));
    EXPECT_EQ(resultErrors.at(0).at(2).toInt(), 1);
    EXPECT_EQ(qvariant_cast<ETransferAction>(resultErrors.at(0).at(3)), TRANSFER_ACTION_TIGHTENING_RESULTS);
    EXPECT_EQ(otherErrors.count() + curveErrors.count() + processErrors.count(), 0);
}

// Another program holding the results file makes the run wait for it; meanwhile the old file is not held, and
// another program writing it on a short busy time-out gets in. The run then stores everything.
TEST_F(OldDatabaseConversion, AWaitForTheResultsFileLeavesTheOldFileFree)
{
    const OldDatabaseFile old = populatedFile();
    // The storage thread's connection, opened by the run, tells its wait soon.
    const apptest::BusyTimeoutScope busy(1000);
    apptest::HeldReadThread holder(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Write);
    // Held once the places are copied, when the controllers are about to be stored.
    QObject::connect(
        m_transfer.get(), &Transfer::sg_controllerCount, m_transfer.get(), [&holder] { holder.take(); },
        Qt::DirectConnection);
    std::atomic<bool> oldFileWritten{false};
    const HeldFileTells tells(m_context, [&] {
        oldFileWritten = apptest::otherProgramWrites(old.path(), QStringLiteral("CREATE TABLE other_program (x)"));
        holder.release();
    });

    convert(old.path());

    tells.expectEachWaitEndedFree();
    EXPECT_TRUE(oldFileWritten);
    EXPECT_EQ(apptest::selectColumn(old.path(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                                               "'other_program'"))
                  .value(0)
                  .toInt(),
              1);
    EXPECT_EQ(texts("SELECT ctrl_serial FROM Controllers_table ORDER BY ctrl_serial"), QStringList({"SA", "SB"}));
    EXPECT_EQ(texts("SELECT res_resNum FROM Result_table ORDER BY res_resNum"), QStringList({"1", "2", "5", "6"}));
    EXPECT_EQ(rows("CurvesResults_table"), 2);
    bool told = false;
    for (const ContextError& error : m_context.getTransferErrors())
        told = told || error.getCode() == TRANSFER_WARNING_RESULTS_FILE_HELD;
    EXPECT_TRUE(told);
}

// Another program holds the results file from before the run, for longer than the busy time-out: the clearing of
// the places, the run's first write, waits for it, told, instead of ending the run with nothing converted. The user
// stopping the run during that wait ends it as a stop: nothing of the old file converted, nothing told as results
// not stored.
TEST_F(OldDatabaseConversion, TheClearingOfThePlacesWaitsForAResultsFileHeldFromTheStart)
{
    // The connections of a fresh results database take the busy time-out of now.
    const apptest::BusyTimeoutScope busy(100);
    TearDown();
    SetUp();
    const OldDatabaseFile old = populatedFile();
    for (bool stop : {false, true}) {
        if (stop) {
            TearDown();
            SetUp();
            m_context.setTransferFinished(false);
            m_context.setRetrievedFinished(false);
            m_context.clearErrors();
        }
        apptest::HeldReadThread holder(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Write);
        holder.take();
        // Once the wait is told, the other program lets the file go, or the user stops the run.
        const HeldFileTells tells(m_context, [&] {
            if (stop)
                m_context.setCanceled(true);
            else
                holder.release();
        });

        convert(old.path());
        holder.release();

        tells.expectEachWaitEndedFree();
        EXPECT_EQ(m_context.isCanceled(), stop);
        for (const ContextError& error : m_context.getTransferErrors())
            EXPECT_NE(error.getCode(), TRANSFER_ERROR_RESULTS_NOT_STORED)
                << stop << ": " << error.getValue().toString().toStdString();
        EXPECT_EQ(texts("SELECT fact_name FROM Factory_table"), stop ? QStringList{"Gone"} : QStringList{"F1"}) << stop;
        EXPECT_EQ(texts("SELECT ctrl_serial FROM Controllers_table ORDER BY ctrl_serial"),
                  stop ? QStringList() : QStringList({"SA", "SB"}))
            << stop;
        EXPECT_EQ(texts("SELECT res_resNum FROM Result_table ORDER BY res_resNum"),
                  stop ? QStringList() : QStringList({"1", "2", "5", "6"}))
            << stop;
    }
}

// Another program writes into the results file once the places are copied and keeps its write open for longer than
// a wait for it lasts (kHeldFileBusyTimeouts busy time-outs; held until the run's waits have ended): the insert of
// the first controller, or the storage's transaction for what the conversion pushed, whichever waits longer, gives
// its wait up, and the run ends told as results not stored, naming the file, no result stored. Taken over again,
// the file free, every item is stored once.
TEST_F(OldDatabaseConversion, AnInsertHeldPastItsBoundEndsTheRunAndTheNextTakeOverStoresEverything)
{
    // The connections of a fresh results database take the busy time-out of now.
    const apptest::BusyTimeoutScope busy(100);
    TearDown();
    SetUp();
    const OldDatabaseFile old = populatedFile();
    apptest::HeldReadThread holder(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Write);
    QObject::connect(
        m_transfer.get(), &Transfer::sg_controllerCount, m_transfer.get(), [&holder] { holder.take(); },
        Qt::DirectConnection);
    QSemaphore waitsEnded;
    const QMetaObject::Connection ended = QObject::connect(
        &m_context, &TransferContext::sg_resultsFileHeld, &m_context,
        [&](bool held) {
            if (!held)
                waitsEnded.release();
        },
        Qt::DirectConnection);
    // The watchdog: a wait that is never given up lasts until the file is free.
    std::atomic<bool> outlasted{false};
    std::thread watchdog([&] {
        outlasted = !waitsEnded.tryAcquire(1, 120000);
        holder.release();
    });
    convert(old.path());
    waitsEnded.release();
    watchdog.join();
    QObject::disconnect(ended);
    EXPECT_FALSE(outlasted);
    EXPECT_TRUE(m_context.isCanceled());
    QStringList notStored;
    for (const ContextError& error : m_context.getTransferErrors())
        if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
            notStored << error.getValue().toString();
    ASSERT_FALSE(notStored.isEmpty());
    EXPECT_TRUE(notStored.first().contains(QFileInfo(Datas::getInstance()->getDatabaseLocation()).fileName()))
        << notStored.first().toStdString();
    EXPECT_EQ(rows("Result_table"), 0);

    // Taken over again as the program does it: into a fresh results database, the queues emptied as a start of the
    // manager empties them.
    TearDown();
    SetUp();
    m_communication.clear();
    m_storage.clear();
    m_context.setCanceled(false);
    m_context.setTransferFinished(false);
    m_context.setRetrievedFinished(false);
    m_context.clearErrors();
    convert(old.path());
    EXPECT_EQ(texts("SELECT fact_name FROM Factory_table"), QStringList{"F1"});
    EXPECT_EQ(texts("SELECT wka_name FROM WorkingArea_table ORDER BY wka_name"), QStringList({"W1", "W2"}));
    EXPECT_EQ(texts("SELECT ctrl_serial FROM Controllers_table ORDER BY ctrl_serial"), QStringList({"SA", "SB"}));
    EXPECT_EQ(texts("SELECT tUnint_ID FROM TighteningUnits_table ORDER BY tUnint_ID"), QStringList({"1", "2"}));
    EXPECT_EQ(texts("SELECT res_resNum FROM Result_table ORDER BY res_resNum"), QStringList({"1", "2", "5", "6"}));
    EXPECT_EQ(rows("CurvesResults_table"), 2);
    EXPECT_EQ(texts("SELECT ap_num FROM AssemblyProcessResults_table"), QStringList{"7"});
}

// Another program holds the results file as the places are copied (its read taken as the clearing's wait ends, on
// the run's thread) for longer than a wait for it lasts: the insert of the first place gives its wait up, which ends
// the run, told as results not stored. The other program lets go as that wait's end is told: no later place of the
// old file is written after the run has ended.
TEST_F(OldDatabaseConversion, AWaitGivenUpAsThePlacesAreCopiedEndsTheCopy)
{
    // The connections of a fresh results database take the busy time-out of now.
    const apptest::BusyTimeoutScope busy(100);
    TearDown();
    SetUp();
    const OldDatabaseFile old = populatedFile();
    const QString file = Datas::getInstance()->getDatabaseLocation();
    // Held from before the run, let go once the clearing's wait is told: the clearing then passes.
    apptest::HeldReadThread writer(file, apptest::HeldFileLock::Write);
    writer.take();
    std::optional<apptest::HeldFileLock> read;
    QStringList told;
    const QMetaObject::Connection tells = QObject::connect(
        &m_context, &TransferContext::sg_resultsFileHeld, &m_context,
        [&](bool held) {
            told << (held ? QStringLiteral("held") : QStringLiteral("free"));
            if (told.size() == 1)
                writer.release();
            else if (told.size() == 2)
                read.emplace(file, apptest::HeldFileLock::Read);
            else if (told.size() == 4)
                read.reset();
        },
        Qt::DirectConnection);
    convert(old.path());
    QObject::disconnect(tells);
    read.reset();

    EXPECT_EQ(told, QStringList({QStringLiteral("held"), QStringLiteral("free"), QStringLiteral("held"),
                                 QStringLiteral("free")}));
    EXPECT_TRUE(m_context.isCanceled());
    QStringList notStored;
    for (const ContextError& error : m_context.getTransferErrors())
        if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
            notStored << error.getValue().toString();
    ASSERT_EQ(notStored.size(), 1) << notStored.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(notStored.first().contains(QFileInfo(file).fileName())) << notStored.first().toStdString();
    for (const char* table : {"Factory_table", "AssemblyLine_table", "WorkingArea_table", "Controllers_table"})
        EXPECT_EQ(rows(QLatin1String(table)), 0) << table;
}

// The program keeps its take-over for the whole session: a second take-over (into a results database without the
// first one's rows, as a fresh one) stores each old controller as its own, with its own units and results.
TEST_F(OldDatabaseConversion, ASecondTakeOverStoresEachControllerAsItsOwn)
{
    const OldDatabaseFile old = populatedFile();
    const QString perController = QStringLiteral(
        "SELECT c.ctrl_serial || ':' || (SELECT count(*) FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier = "
        "c.ctrl_uniqueIdentifier) || ':' || (SELECT count(*) FROM Result_table WHERE res_cUniqueIdentifier = "
        "c.ctrl_uniqueIdentifier) FROM Controllers_table c ORDER BY c.ctrl_uniqueIdentifier");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        sql({QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM CurvesResults_table"),
             QStringLiteral("DELETE FROM AssemblyProcessResults_table"), QStringLiteral("DELETE FROM PsetInfo_table"),
             QStringLiteral("DELETE FROM TighteningUnits_table"), QStringLiteral("DELETE FROM Controllers_table")});
        m_communication.clear();
        m_storage.clear();
        m_context.setTransferFinished(false);
        m_context.setRetrievedFinished(false);
        convert(old.path());
        EXPECT_EQ(texts(perController), QStringList({"SA:2:4", "SB:0:0"}));
    }
}

// What the transfer and the retrievers push for one old controller, in order: the controller, its units, and per
// unit the counts and items of the four retrievers; the assembly process is read for each unit naming it once.
TEST_F(OldDatabaseConversion, StorageObjectsInOrder)
{
    const OldDatabaseFile old = populatedFile();
    // B is left out: the walk ends after A.
    apptest::runSql(old.path(), {QStringLiteral("DELETE FROM Controllers_table WHERE ctrl_serial='SB'")});
    EXPECT_TRUE(m_transfer->openDataBase(old.path()));
    {
        LogCapture capture;
        m_transfer->doTransfer();
    }
    QStringList kinds;
    while (!m_storage.isEmpty()) {
        const StorageObject o = m_storage.pop();
        QString entry = QStringLiteral("%1").arg(o.eType);
        if (o.eType == 3 || o.eType == 12 || o.eType == 15 || o.eType == 18 || o.eType == 20)
            entry += QLatin1Char('=') + QString::number(quint8(o.baData.at(0)));
        if (o.iTuId >= 0)
            entry += QStringLiteral("@%1").arg(o.iTuId);
        EXPECT_EQ(o.eSource, STORAGE_SOURCE_CONTROLLER_DATABASE) << entry.toStdString();
        kinds << entry;
    }
    EXPECT_EQ(kinds.join(' '), QStringLiteral("23 7 6 1 8 1 25 3=2 9@1 12=3@1 13@1 13@1 15=1@1 16@1 18=1@1 19@1 20=1@1 "
                                              "21@1 9@2 12=2@2 13@2 13@2 15=2@2 16@2 16@2 18=1@2 19@2 20=1@2 21@2"));
}

// A 1.0.0.5 file only gets its schema step, in place; the results database is not touched. A newer file and a
// file without controllers end the run without a walk.
TEST_F(OldDatabaseConversion, PathsBySchemaVersion)
{
    struct Case {
        const char* name;
        Schema schema;
        QList<int> version;
        bool emptyControllers;
        int oldVersionAfter;
        QStringList factories;
    };
    const QList<Case> cases = {{"1.0.0.5", schemaFrom1005(), {1, 0, 0, 5}, false, 1006, {"Gone"}},
                               {"1.0.0.9", schemaFrom1005(), {1, 0, 0, 9}, false, 1009, {"Gone"}},
                               {"1.0.0.3 without controllers", schemaBefore1005(), {1, 0, 0, 3}, true, 1003, {"F1"}}};
    int index = 0;
    for (const Case& c : cases) {
        const QString path = m_folder.file(QStringLiteral("old%1.db").arg(index++));
        OldDatabaseFile old(path, c.schema, c.version);
        old.insert("Factory_table", {"fact_name", "fact_description"}, {"F1", ""});
        if (!c.emptyControllers)
            old.insert("Controllers_table", {"ctrl_factory", "ctrl_serial", "ctrl_MAC"}, {"F1", "S", kMacA});
        m_context.setTransferFinished(false);
        m_context.setRetrievedFinished(false);
        convert(path);
        EXPECT_EQ(texts("SELECT fact_name FROM Factory_table"), c.factories) << c.name;
        EXPECT_EQ(rows("Controllers_table"), 0) << c.name;
        GenericDataBase check(QString(), QStringLiteral("QSQLITE"));
        ASSERT_TRUE(check.loadDataBase(path));
        ASSERT_TRUE(check.connection());
        EXPECT_EQ(check.getVersion(), c.oldVersionAfter) << c.name;
        EXPECT_EQ(check.getDataBase()->record("Controllers_table").indexOf("ctrl_displayOrder") >= 0,
                  c.oldVersionAfter == 1006)
            << c.name;
    }
}

// A run that ends before the walk, having stored nothing of the old file, is told in the run's summary as results
// not stored, with its cause; one that ends with nothing left to walk, or after the schema step, is not.
TEST_F(OldDatabaseConversion, AnEarlyEndThatStoresNothingIsToldNotStored)
{
    struct Case {
        const char* name;
        Schema schema;
        QList<int> version;
        QString oldFileChange;
        QString resultsFileChange;
        QString cause;
        QString factory;
    };
    const QList<Case> cases = {
        {"1.0.0.5", schemaFrom1005(), {1, 0, 0, 5}, QString(), QString(), QString(), "Gone"},
        {"1.0.0.3 without controllers",
         schemaBefore1005(),
         {1, 0, 0, 3},
         "DELETE FROM Controllers_table",
         QString(),
         QString(),
         "F1"},
        {"too recent", schemaFrom1005(), {1, 0, 0, 9}, QString(), QString(), "too recent", "Gone"},
        {"no version", schemaBefore1005(), {1, 0, 0, 3}, "DELETE FROM BDDVersion_table", QString(), "version", "Gone"},
        {"no controllers table",
         schemaBefore1005(),
         {1, 0, 0, 3},
         "DROP TABLE Controllers_table",
         QString(),
         "no record found",
         "F1"},
        {"the results file refuses the clearing",
         schemaBefore1005(),
         {1, 0, 0, 3},
         QString(),
         "CREATE TRIGGER refused BEFORE DELETE ON Factory_table BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "refused here",
         "Gone"}};
    int index = 0;
    for (const Case& c : cases) {
        const QString path = m_folder.file(QStringLiteral("early%1.db").arg(index++));
        {
            OldDatabaseFile old(path, c.schema, c.version);
            old.insert("Factory_table", {"fact_name", "fact_description"}, {"F1", ""});
            old.insert("Controllers_table", {"ctrl_factory", "ctrl_serial", "ctrl_MAC"}, {"F1", "S", kMacA});
        }
        if (!c.oldFileChange.isEmpty()) {
            ASSERT_TRUE(apptest::otherProgramWrites(path, c.oldFileChange)) << c.name;
        }
        if (!c.resultsFileChange.isEmpty())
            sql({c.resultsFileChange});
        m_context.setTransferFinished(false);
        m_context.setRetrievedFinished(false);
        m_context.clearErrors();
        convert(path);
        if (!c.resultsFileChange.isEmpty())
            sql({QStringLiteral("DROP TRIGGER refused")});
        QStringList told;
        for (const ContextError& error : m_context.getTransferErrors())
            if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
                told << error.getValue().toString();
        if (c.cause.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << c.name << ": " << told.join(QLatin1Char(';')).toStdString();
        } else {
            ASSERT_EQ(told.size(), 1) << c.name;
            EXPECT_TRUE(told.first().contains(c.cause)) << c.name << ": " << told.first().toStdString();
        }
        EXPECT_EQ(rows("Controllers_table"), 0) << c.name;
        EXPECT_EQ(texts("SELECT fact_name FROM Factory_table"), QStringList{c.factory}) << c.name;
        // The next case starts from the fresh file's own place.
        sql({QStringLiteral("DELETE FROM Factory_table"),
             QStringLiteral("INSERT INTO Factory_table VALUES ('Gone', '')")});
    }
}

// A take-over that ends before it reads a controller names none in what it tells, not the last controller of the
// session's earlier take-over.
TEST_F(OldDatabaseConversion, AnEarlyEndNamesNoControllerOfAnEarlierTakeOver)
{
    const OldDatabaseFile old = populatedFile();
    const QString unreadable = m_folder.file(QStringLiteral("noversion.db"));
    {
        OldDatabaseFile file(unreadable, schemaBefore1005(), {1, 0, 0, 3});
    }
    ASSERT_TRUE(apptest::otherProgramWrites(unreadable, QStringLiteral("DELETE FROM BDDVersion_table")));
    TransferManagerOldDatabase manager;
    manager.initConnections();
    for (const QString& path : {old.path(), unreadable}) {
        ASSERT_TRUE(manager.openDataBase(path));
        QSignalSpy loaded(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
        LogCapture capture;
        manager.start();
        EXPECT_TRUE(loaded.wait(30000));
    }
    EXPECT_EQ(rows("Controllers_table"), 2);
    QList<ContextError> notStored;
    for (const ContextError& error : manager.context()->getTransferErrors())
        if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
            notStored << error;
    ASSERT_EQ(notStored.size(), 1);
    EXPECT_TRUE(notStored.first().getValue().toString().contains(QStringLiteral("version")));
    EXPECT_EQ(notStored.first().getControllerName(), QString());
    EXPECT_EQ(notStored.first().getControllerAddress(), QString());
}

// A cancellation once the first controller has answered stops the walk before any retriever; the storage
// thread still ends the run.
TEST_F(OldDatabaseConversion, CancelStopsTheWalk)
{
    const OldDatabaseFile old = populatedFile();
    QObject::connect(m_transfer.get(), &Transfer::sg_connectionAck, [this] { m_context.setCanceled(true); });
    convert(old.path());
    EXPECT_EQ(rows("Controllers_table"), 1);
    EXPECT_EQ(rows("Result_table"), 0);
    EXPECT_EQ(rows("CurvesResults_table"), 0);
}

// The manager runs the same conversion on its worker thread and its storage thread, and reports the results
// database at the end, also after a cancellation; idle, a cancel does nothing.
TEST_F(OldDatabaseConversion, ManagerRunsAndReports)
{
    const OldDatabaseFile old = populatedFile();
    for (bool cancel : {false, true}) {
        if (cancel) {
            sql({QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM TighteningUnits_table"),
                 QStringLiteral("DELETE FROM Controllers_table")});
        }
        TransferManagerOldDatabase manager;
        manager.initConnections();
        EXPECT_TRUE(manager.isReady());
        manager.onCancel();
        EXPECT_FALSE(manager.context()->isCanceled());
        bool updatable = false;
        {
            LogCapture capture;
            updatable = manager.isUpdatable(old.path());
        }
        ASSERT_TRUE(updatable);
        ASSERT_TRUE(manager.openDataBase(old.path()));
        if (cancel)
            QObject::connect(manager.transfer(), &Transfer::sg_connectionAck, &manager,
                             &TransferManagerOldDatabase::onCancel, Qt::BlockingQueuedConnection);
        QSignalSpy loaded(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
        {
            LogCapture capture;
            manager.start();
            EXPECT_TRUE(loaded.wait(30000));
        }
        ASSERT_EQ(loaded.count(), 1) << cancel;
        EXPECT_TRUE(loaded.at(0).at(0).toBool());
        EXPECT_EQ(loaded.at(0).at(1).toString(), Datas::getInstance()->getDatabaseLocation());
        EXPECT_FALSE(manager.isRunning());
        EXPECT_EQ(rows("Controllers_table"), cancel ? 1 : 2) << cancel;
        EXPECT_EQ(rows("Result_table"), cancel ? 0 : 4) << cancel;
    }
}

// Naming the old file to the manager runs nothing on the calling thread (no connection made, the file's bytes as
// they were); the run opens the file on its own thread and converts it.
TEST_F(OldDatabaseConversion, NamingTheFileOpensNothingAndTheRunOpensItOnItsThread)
{
    const OldDatabaseFile old = populatedFile();
    auto bytes = [&] {
        QFile file(old.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    TransferManagerOldDatabase manager;
    manager.initConnections();
    // The connection the import opens on the old file is named after the file.
    const QString connection = QFileInfo(old.path()).fileName();
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(manager.openDataBase(old.path()));
    EXPECT_FALSE(QSqlDatabase::contains(connection));
    EXPECT_EQ(bytes(), before);
    QSignalSpy loaded(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
    {
        LogCapture capture;
        manager.start();
        EXPECT_TRUE(loaded.wait(30000));
    }
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    EXPECT_EQ(rows("Controllers_table"), 2);
    EXPECT_EQ(rows("Result_table"), 4);
}

// The start-up makes its manager before the dialogs are handed over: once its connections are made, the
// converted controllers are listed in the run's summary, with what was stored for them.
TEST_F(OldDatabaseConversion, SummaryListsTheConvertedControllers)
{
    const OldDatabaseFile old = populatedFile();
    TransferManagerOldDatabase manager;
    transfertest::installDialogs();
    manager.initConnections();
    {
        LogCapture capture;
        ASSERT_TRUE(manager.isUpdatable(old.path()));
    }
    ASSERT_TRUE(manager.openDataBase(old.path()));
    QSignalSpy loaded(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
    {
        LogCapture capture;
        manager.start();
        EXPECT_TRUE(loaded.wait(30000));
    }
    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    QSet<int> controllers;
    int results = 0;
    for (const sLoadInfo& info : summary->getInfoList()) {
        controllers.insert(info.iControllerId);
        results += info.iResultsStored;
    }
    EXPECT_EQ(controllers.size(), rows("Controllers_table"));
    EXPECT_EQ(results, rows("Result_table"));
    EXPECT_GT(results, 0);
    transfertest::removeDialogs();
}

// The user stops a take-over from its progress dialog (its Stop, or Escape) before the storage thread has started
// (held there as it starts): the stop came first, and the summary, shown once the progress dialog has gone, tells it.
TEST_F(OldDatabaseConversion, AStopBeforeTheStorageStartsIsToldAsTheStop)
{
    const OldDatabaseFile old = populatedFile();
    transfertest::installDialogs();
    const struct Case {
        const char* name;
        std::function<void(LoaderWindow&)> stop;
    } cases[] = {
        {"Stop clicked",
         [](LoaderWindow& loader) { loader.findChild<QPushButton*>(QStringLiteral("pBtStop"))->click(); }},
        {"Escape", [](LoaderWindow& loader) { QTest::keyClick(&loader, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferManagerOldDatabase manager;
        manager.initConnections();
        {
            LogCapture capture;
            ASSERT_TRUE(manager.isUpdatable(old.path()));
        }
        ASSERT_TRUE(manager.openDataBase(old.path()));
        // As the main window starts a take-over.
        LoaderWindow* loader = LoaderWindow::getInstance();
        loader->setStopButtonVisible(true);
        QSignalSpy loaded(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
        {
            LogCapture capture;
            ASSERT_TRUE(transfertest::stoppedBeforeTheStorageStarts(manager, false, [&] { c.stop(*loader); }));
        }
        EXPECT_EQ(loaded.count(), 1);
        EXPECT_FALSE(loader->isVisible());
        LoadInfoDialog* summary = LoadInfoDialog::getInstance();
        EXPECT_TRUE(summary->isStopped());
        EXPECT_EQ(summary->runStateText().section(QLatin1Char('\n'), 0, 0),
                  LoadInfoDialog::tr("DCT_MOT_TRANSFER_STOPPED_BY_USER"));
        summary->hide();
    }
    transfertest::removeDialogs();
}

// Another program holds the results file from before a take-over for longer than a wait for it lasts: the clearing
// of the places gives its wait up, which ends the run. The user stops the run just then (the giving-up thread held
// once it has ended the run): the give-up came first, and the summary tells it, not the stop.
TEST_F(OldDatabaseConversion, AStopAsTheWaitIsGivenUpLeavesTheGiveUpTold)
{
    // The connections of a fresh results database take the busy time-out of now.
    const apptest::BusyTimeoutScope busy(100);
    TearDown();
    SetUp();
    const OldDatabaseFile old = populatedFile();
    transfertest::installDialogs();
    {
        TransferManagerOldDatabase manager;
        manager.initConnections();
        ASSERT_TRUE(manager.openDataBase(old.path()));
        apptest::HeldReadThread holder(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Write);
        holder.take();
        // Kept by the hook: a run that fails the test before it is held finds it still there.
        const auto ending = std::make_shared<HeldStep>();
        manager.context()->setFailRunHook([ending] { ending->hold(); });
        QSignalSpy loaded(&manager, &TransferManagerOldDatabase::sg_userDBLoaded);
        {
            LogCapture capture;
            manager.start();
            const bool entered = ending->entered();
            // What the progress dialog's Stop calls.
            manager.onCancel();
            EXPECT_TRUE(ending->open());
            ASSERT_TRUE(entered);
            ASSERT_TRUE(loaded.count() > 0 || loaded.wait(HeldStep::kLimitMs));
        }
        holder.release();
        manager.context()->setFailRunHook({});
        LoadInfoDialog* summary = LoadInfoDialog::getInstance();
        ASSERT_TRUE(QTest::qWaitFor([summary] { return summary->isVisible(); }, HeldStep::kLimitMs));
        EXPECT_FALSE(summary->isStopped());
        EXPECT_EQ(summary->runStateText().section(QLatin1Char('\n'), 0, 0),
                  LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"));
        QStringList notStored;
        for (const ContextError& error : manager.context()->getTransferErrors())
            if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
                notStored << error.getValue().toString();
        ASSERT_EQ(notStored.size(), 1);
        EXPECT_TRUE(notStored.first().contains(QFileInfo(Datas::getInstance()->getDatabaseLocation()).fileName()))
            << notStored.first().toStdString();
        EXPECT_EQ(texts("SELECT fact_name FROM Factory_table"), QStringList{"Gone"});
        summary->hide();
    }
    transfertest::removeDialogs();
}

// A failure that ends a take-over (a wait for the results file given up) as the user stops it: the abort's wait box
// is announced only for a run the stop ended, not for one the failure ended, whose summary tells the failure. The
// failure comes before the stop, or at the stop's announcement, which is all that there is between the look at the
// run and the stop.
TEST_F(OldDatabaseConversion, TheAbortIsAnnouncedOnlyForARunTheStopEnded)
{
    const OldDatabaseFile old = populatedFile();
    transfertest::installDialogs();
    const ContextError giveUp(TRANSFER_ERROR_RESULTS_NOT_STORED, -1, QString(), QString(),
                              TransferContext::heldFileCause(QStringLiteral("results.db")));
    const struct {
        const char* name;
        bool failsBefore;
    } cases[] = {{"failed before the stop", true}, {"failed as the stop is announced", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransferManagerOldDatabase manager;
        manager.initConnections();
        ASSERT_TRUE(manager.openDataBase(old.path()));
        QSignalSpy announced(&manager, &TransferManagerOldDatabase::sg_cancelStarted);
        if (!c.failsBefore)
            QObject::connect(
                &manager, &TransferManagerOldDatabase::sg_cancelStarted, &manager,
                [&manager, &giveUp] { manager.context()->failRun(giveUp); }, Qt::DirectConnection);
        {
            LogCapture capture;
            ASSERT_TRUE(transfertest::stoppedBeforeTheStorageStarts(manager, false, [&] {
                if (c.failsBefore)
                    manager.context()->failRun(giveUp);
                manager.onCancel();
            }));
        }
        LoadInfoDialog* summary = LoadInfoDialog::getInstance();
        EXPECT_EQ(announced.count(), summary->isStopped() ? 1 : 0);
        EXPECT_EQ(summary->isStopped(), !c.failsBefore);
        summary->hide();
    }
    transfertest::removeDialogs();
}

} // namespace
