// The docking-station transfer with its result retriever, over fake stations and a real results database: a new
// tool, the update of a stored tool (both ways of finding the newest stored result), the battery check, failed
// device reads, the refusals of the tool registration, and the connection with its rescan and time-out.
#include "BerthFixture.h"
#include "EventWait.h"
#include "HeldReadBesideACommit.h"
#include "HeldWriteTransaction.h"

#include "berth/CBerthConnection.h"
#include "transferbase/ContextErrorTexts.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <functional>
#include <mutex>
#include <set>

namespace berthtest {
namespace {

const QString kPort0 = QStringLiteral("/dev/ttyUSB0");
const QString kPort1 = QStringLiteral("/dev/ttyACM1");

class TransferBerthTest : public BerthFixture {};

TEST_F(TransferBerthTest, NewToolsAreRegisteredAndTheirNewestResultsRead)
{
    m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1, 30);
    m_pDiscovery->addTool(kPort1, QStringLiteral("S2"), 501, 5, true);
    QSignalSpy acks(m_transfer.get(), &TransferBerth::sg_connectionAck);
    ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1")), entry(kPort1, QStringLiteral("S2"))}));

    const Pushed p = pushed();
    EXPECT_EQ(p.targets, (QList<int>{10, 5}));
    EXPECT_EQ(p.results, numbers(21, 30) + numbers(501, 505));
    EXPECT_EQ(p.ports, (QStringList{kPort0, kPort1}));
    EXPECT_EQ(acks.count(), 2);
    EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
    for (const StorageObject& o : p.objects) {
        if (o.eType == STORAGE_RESULT || o.eType == STORAGE_RETRIEVED_COUNT) {
            EXPECT_EQ(o.eSource, STORAGE_SOURCE_BERTH);
        }
    }
    EXPECT_EQ(
        rowsOf(QStringLiteral("SELECT ctrl_serial || '|' || ctrl_name || '|' || ctrl_IP || '|' || ctrl_type || '|'"
                              " || ctrl_MAC || '|' || ctrl_isWorkgroup || '|' || tUnint_ID || '|' || tUnint_name"
                              " FROM Controllers_table JOIN TighteningUnits_table ON"
                              " tUnint_cUniqueIdentifier = ctrl_uniqueIdentifier ORDER BY ctrl_serial")),
        (QStringList{QStringLiteral("S1|Tool S1|/dev/ttyUSB0|50||0|-1|"),
                     QStringLiteral("S2|Tool S2|/dev/ttyACM1|51||0|-1|")}));
}

// A tool holding results 1001 to 1500 whose results are partly stored already.
struct UpdateCase {
    const char* name;
    QList<quint32> stored;
    unsigned int lastStored;
    int maxCount;
    QList<int> targets;
    QList<quint32> read;
    int alreadyStored;
};

TEST_F(TransferBerthTest, UpdateReadsOnlyWhatIsNewerThanTheNewestStoredResult)
{
    const UpdateCase cases[] = {
        {"oldest stored: the offset of 1200 follows", {1001, 1200}, 1200, -1, {300}, numbers(1201, 1500), 0},
        {"the tool's newest is stored", {1001, 1500}, 1500, -1, {}, {}, 0},
        {"oldest unknown, 1200 found at its offset", {1200}, 1200, -1, {300}, numbers(1201, 1500), 0},
        {"oldest unknown, 1200 not at its offset: read as new", {}, 1200, -1, {500}, numbers(1491, 1500), 0},
        {"oldest unknown, offset equal to the count: read as new", {}, 1501, -1, {500}, numbers(1491, 1500), 0},
        {"a maximum count keeps the newest", {1001, 1200}, 1200, 50, {50}, numbers(1451, 1500), 0},
        {"a maximum count after the test of 1200", {1200}, 1200, 50, {50}, numbers(1451, 1500), 0},
        // Stored results past a gap (a maximum count left it) are read again, and only counted.
        {"results found stored are counted, not stored again",
         QList<quint32>{1001, 1200} + numbers(1301, 1310),
         1200,
         -1,
         {300},
         numbers(1201, 1300) + numbers(1311, 1500),
         10},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1001, 500);
        const ControllerInfo info = updateEntry(kPort0, QStringLiteral("S1"), c.lastStored, c.maxCount);
        storedResults(info.m_iId, c.stored);
        ASSERT_TRUE(run({info}));

        const Pushed p = pushed();
        EXPECT_EQ(p.targets, c.targets);
        EXPECT_EQ(p.results, c.read);
        int counted = 0;
        for (const StorageObject& o : p.objects)
            counted += o.eType == STORAGE_RETRIEVED_COUNT;
        EXPECT_EQ(counted, c.read.size() + c.alreadyStored);
        const QList<ContextError> errors = m_context.getTransferErrors();
        if (c.alreadyStored == 0) {
            EXPECT_TRUE(errors.isEmpty());
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.first().getCode(), TRANSFER_ERROR_RESULTS_ALREADY_EXIST);
            EXPECT_EQ(errors.first().getValue().toInt(), c.alreadyStored);
        }
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")).value(0).toInt(), 1);
        EXPECT_TRUE(StandInApplication::instance()->questions().isEmpty());
    }
}

// A stored tool that had no entry in the last stored results when the transfer began: where its newest stored
// result sits is searched from the results database alone, and what the tool holds that is not stored is read,
// never skipped unseen.
TEST_F(TransferBerthTest, UpdateWithoutTheToolsLastStoredResultSearchesTheStoredResults)
{
    const UpdateCase cases[] = {
        {"oldest stored, stored in one piece", numbers(1001, 1200), 0, -1, {300}, numbers(1201, 1500), 0},
        // The tool's stored results do not follow each other: the search stops at the first gap, and the stored
        // results read again above it are only counted and told.
        {"oldest stored, a gap before the newest stored",
         {1001, 1200},
         0,
         -1,
         {499},
         numbers(1002, 1199) + numbers(1201, 1500),
         1},
        {"the tool's newest is stored, a gap before it", {1001, 1500}, 0, -1, {499}, numbers(1002, 1499), 1},
        {"the tool's newest is stored", numbers(1001, 1500), 0, -1, {}, {}, 0},
        {"oldest unknown: read as new", {1200}, 0, -1, {500}, numbers(1491, 1500), 0},
        {"a maximum count keeps the newest", numbers(1001, 1200), 0, 50, {50}, numbers(1451, 1500), 0},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1001, 500);
        ControllerInfo info = updateEntry(kPort0, QStringLiteral("S1"), c.lastStored, c.maxCount);
        info.m_retrieveConfiguration.lastResults.clear();
        storedResults(info.m_iId, c.stored);
        ASSERT_TRUE(run({info}));

        const Pushed p = pushed();
        EXPECT_EQ(p.targets, c.targets);
        EXPECT_EQ(p.results, c.read);
        // Nothing is dropped unseen: what is read again is counted and told, and the tool is not skipped.
        const QList<ContextError> errors = m_context.getTransferErrors();
        if (c.alreadyStored == 0) {
            EXPECT_TRUE(errors.isEmpty());
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.first().getCode(), TRANSFER_ERROR_RESULTS_ALREADY_EXIST);
            EXPECT_EQ(errors.first().getValue().toInt(), c.alreadyStored);
        }
        EXPECT_TRUE(StandInApplication::instance()->questions().isEmpty());
    }
}

// Records of the tool that cannot be read while it answers around them (they fail their check, or the tool flags
// them corrupted), where the update's search looks or where a read goes: each is told once with its offset and
// stepped past, and every other result is read; a search that meets too many of them reads everything above the
// highest result it knows stored in one read instead, each result looked up.
TEST_F(TransferBerthTest, RecordsThatCannotBeReadAreSteppedPastAndToldOnce)
{
    const Enum_DeviceRwResult failed = static_cast<Enum_DeviceRwResult>(9);
    const Enum_DeviceRwResult flagged = CBerthConnection::DEVICE_RW_RESULT_CORRUPTED;
    struct Case {
        const char* name;
        bool update; // 1001 to 1030 stored, else a new tool
        std::set<int> unreadable;
        Enum_DeviceRwResult status;
        QList<quint32> read;
        QList<int> told; // offsets, as the transfer's errors give them
        int alreadyStored;
    };
    std::set<int> many;
    for (int offset = 15; offset < 30; ++offset)
        many.insert(offset);
    std::set<int> all;
    for (int offset = 0; offset < 40; ++offset)
        all.insert(offset);
    // A tool holding results 1001 to 1040.
    const Case cases[] = {
        {"the newest stored", true, {29}, failed, numbers(1031, 1040), {29}, 0},
        {"the newest stored, flagged corrupted", true, {29}, flagged, numbers(1031, 1040), {29}, 0},
        {"the oldest", true, {0}, failed, numbers(1031, 1040), {0}, 0},
        // The one after the newest stored cannot be read either: the read begins after it.
        {"a run around the newest stored", true, {27, 28, 29, 30}, failed, numbers(1032, 1040), {29, 28, 27, 30}, 0},
        {"newer ones", true, {33, 39}, failed, numbers(1031, 1033) + numbers(1035, 1039), {33, 39}, 0},
        // Below the guess the search steps ever farther and finds offset 13 stored: after nine records not read it
        // reads from there, not from the oldest, and only offset 14 is read again.
        {"too many for the search",
         true,
         many,
         failed,
         numbers(1031, 1040),
         {29, 28, 27, 25, 21, 20, 22, 19, 23, 15, 16, 17, 18, 24, 26},
         1},
        // Not even the oldest: the search gives up after nine, and the newest are read as for a new tool.
        {"every one, stored tool", true, all, failed, {}, {0, 39, 38, 37, 36, 35, 34, 33, 32, 30, 31}, 0},
        // A new tool: its newest ten are read.
        {"new tool",
         false,
         {32, 35},
         failed,
         numbers(1031, 1032) + numbers(1034, 1035) + numbers(1037, 1040),
         {32, 35},
         0},
        {"new tool, flagged corrupted", false, {30, 39}, flagged, numbers(1032, 1039), {30, 39}, 0},
        {"every one, new tool", false, all, failed, {}, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeTool* tool = m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1001, 40);
        tool->unreadable = c.unreadable;
        tool->unreadableStatus = c.status;
        ControllerInfo info = entry(kPort0, QStringLiteral("S1"));
        if (c.update) {
            info = updateEntry(kPort0, QStringLiteral("S1"), 1030);
            storedResults(info.m_iId, numbers(1001, 1030));
        }
        ASSERT_TRUE(run({info}));

        const Pushed p = pushed();
        EXPECT_EQ(p.results, c.read);
        QList<int> told;
        int alreadyStored = 0;
        for (const ContextError& e : m_context.getTransferErrors()) {
            EXPECT_EQ(e.getControllerAddress(), kPort0);
            if (e.getCode() == TRANSFER_ERROR_RESULTS_ALREADY_EXIST)
                alreadyStored += e.getValue().toInt();
            else if (e.getCode() == TRANSFER_ERROR_RECORD_NOT_READ)
                told << e.getValue().toInt();
            else
                ADD_FAILURE() << "code " << e.getCode();
        }
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(alreadyStored, c.alreadyStored);
        // The progress of a read above the stored results goes through every record asked for, read or not.
        if (c.update && !c.read.isEmpty()) {
            int gone = 0;
            for (const StorageObject& o : p.objects)
                gone += o.eType == STORAGE_RETRIEVED_COUNT;
            EXPECT_EQ(QList<int>{gone}, p.targets);
        }
    }
}

// Two new tools of one run that give out the same GUIDs: nothing of the first is committed while the second is
// read (here the storage queue is never emptied), and the second's shared results are still another system's,
// told and not handed over, as when the two are read one after the other.
TEST_F(TransferBerthTest, ToolsOfOneRunGivingOutTheSameResultsAreToldAsIfReadOneAfterTheOther)
{
    struct Case {
        const char* name;
        quint32 secondOldest;
        QList<quint32> read;
        int told;
    };
    const Case cases[] = {
        {"all shared", 21, numbers(21, 30), 10},
        {"half shared", 26, numbers(21, 30) + numbers(31, 35), 5},
        {"none shared", 41, numbers(21, 30) + numbers(41, 50), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 21, 10);
        m_pDiscovery->addTool(kPort1, QStringLiteral("S2"), c.secondOldest, 10);
        ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1")), entry(kPort1, QStringLiteral("S2"))}));

        EXPECT_EQ(pushed().results, c.read);
        int told = 0;
        for (const ContextError& e : m_context.getTransferErrors()) {
            EXPECT_EQ(e.getCode(), TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM);
            EXPECT_EQ(e.getControllerAddress(), kPort1);
            told += e.getValue().toInt();
        }
        EXPECT_EQ(told, c.told);
    }
}

// The first tool reads count results (a new tool with a large number to retrieve); a small second tool follows.
struct BatteryCase {
    const char* name;
    int count;
    RhpPositive level;
    bool batteryFails;
    bool stationFails;
    bool answerContinue;
    int batteryReads;
    bool asked;
    int read;
};

TEST_F(TransferBerthTest, LongReadsCheckTheBatteryAndAskWhenItIsLow)
{
    const BatteryCase cases[] = {
        {"1000 results: no check", 1000, 10, false, false, true, 0, false, 1000},
        {"1001 results at 25 percent", 1001, 25, false, false, true, 1, false, 1001},
        {"24 percent, the user goes on", 1001, 24, false, false, true, 1, true, 1001},
        {"24 percent, the user stops", 1001, 24, false, false, false, 1, true, 0},
        {"the level cannot be read: the tool is skipped", 1001, 80, true, false, true, 1, false, 0},
        {"the station cannot be read: the tool is skipped", 1001, 10, false, true, true, 1, false, 0},
    };
    for (const BatteryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Settings::getInstance()->changeNumberToRetrieve(5000);
        FakeTool* tool = m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1, c.count);
        tool->batteryLevel = c.level;
        tool->batteryFails = c.batteryFails;
        if (c.stationFails)
            m_pDiscovery->infoLookUps[kPort0] = 1;
        FakeTool* next = m_pDiscovery->addTool(kPort1, QStringLiteral("S2"), 1, 3);
        StandInApplication::instance()->setLowBatteryAnswer(true, c.answerContinue);
        ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1")), entry(kPort1, QStringLiteral("S2"))}));

        EXPECT_EQ(tool->batteryReads, c.batteryReads);
        EXPECT_EQ(StandInApplication::instance()->lowBatteryQuestions(), c.asked ? QStringList{kPort0} : QStringList());
        EXPECT_EQ(tool->reads, c.read);
        EXPECT_EQ(next->reads, 3);
        // The tool stays registered whatever was read.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")).value(0).toInt(), 2);
    }
}

TEST_F(TransferBerthTest, AFailedDeviceReadSkipsOnlyThatTool)
{
    struct Case {
        const char* name;
        bool countFails;
        int failReadAt;
        QList<quint32> read;
    };
    const Case cases[] = {
        {"result count", true, -1, numbers(501, 503)},
        {"result read", false, 25, numbers(21, 25) + numbers(501, 503)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeTool* tool = m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1, 30);
        tool->countFails = c.countFails;
        tool->failReadAt = c.failReadAt;
        m_pDiscovery->addTool(kPort1, QStringLiteral("S2"), 501, 3);
        m_pDiscovery->addTool(QStringLiteral("/dev/ttyUSB7"), QStringLiteral("S3"), 701, 2);
        ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1")), entry(kPort1, QStringLiteral("S2")),
                         entry(QStringLiteral("/dev/ttyUSB7"), QStringLiteral("S3"))}));

        EXPECT_EQ(pushed().results, c.read + numbers(701, 702));
        ASSERT_EQ(transferCodes(), QList<int>{TRANSFER_ERROR_CONNECTION_REFUSED});
        EXPECT_EQ(m_context.getTransferErrors().first().getControllerAddress(), kPort0);
    }
}

TEST_F(TransferBerthTest, RefusedToolsAreNotStoredAndTheNextToolIsRead)
{
    struct Case {
        const char* name;
        std::function<ControllerInfo()> entryOf;
        QList<int> codes;
        QString value;
        int updateQuestions;
    };
    const Case cases[] = {
        {"version not accepted",
         [] { return entry(kPort0, QStringLiteral("S1")); },
         {TRANSFER_ERROR_INCORRECT_VERSION},
         QStringLiteral("0.9"),
         0},
        {"entry made for another tool",
         [this] { return updateEntry(kPort0, QStringLiteral("S-OLD"), 0); },
         {TRANSFER_ERROR_DOES_NOT_CORRESPOND},
         QStringLiteral("F>L>W>Old"),
         0},
        // The tool is left unread, and the information dialog says that the user skipped it.
        {"stored tool, the user refuses the update",
         [this] {
             storedTool(QStringLiteral("S1"), kPort0);
             return entry(kPort0, QStringLiteral("S1"));
         },
         {TRANSFER_ERROR_SKIPPED_BY_USER},
         QStringLiteral("F>L>W>Old - S1"),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeTool* tool = m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1, 30);
        if (c.codes == QList<int>{TRANSFER_ERROR_INCORRECT_VERSION})
            m_pDiscovery->changeTool(kPort0, [](berthInfo& b) {
                b.m_bToolVersionOk = false;
                b.m_sToolVersion = QStringLiteral("0.9");
            });
        FakeTool* next = m_pDiscovery->addTool(kPort1, QStringLiteral("S2"), 1, 3);
        StandInApplication::instance()->setAnswer(true, false);
        const ControllerInfo refused = c.entryOf();
        const int rowsBefore = column(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt();
        ASSERT_TRUE(run({refused, entry(kPort1, QStringLiteral("S2"))}));

        EXPECT_EQ(tool->reads, 0);
        EXPECT_EQ(next->reads, 3);
        EXPECT_EQ(transferCodes(), c.codes);
        if (!c.codes.isEmpty()) {
            EXPECT_EQ(m_context.getTransferErrors().first().getValue().toString(), c.value);
        }
        EXPECT_EQ(StandInApplication::instance()->questions().size(), c.updateQuestions);
        // Only the second tool was added.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(), rowsBefore + 1);
    }
}

// An update beside another program's long read of the results file, a commit of the storage waiting behind it so
// that new reads are refused too, begun at several reads of the update (the search's first and second, reads above
// the stored results) and held across several busy time-outs: every look-up waits for the file, each new result is
// handed over once, none is kept unread, and the wait is told. With KELVO_TEST_FULL_BUSY_TIMEOUT set, the program's
// own busy time-out is kept: the read lasts 30 s and 120 s.
TEST_F(TransferBerthTest, AnUpdateBesideALongReadOfTheFileDropsNoResult)
{
    const int busyMs = qEnvironmentVariableIsSet("KELVO_TEST_FULL_BUSY_TIMEOUT") ? GenericDataBase::kBusyTimeoutMs
                                                                                 : 100;
    const apptest::BusyTimeoutScope busy(busyMs);
    for (const auto& [timeouts, moment] : {std::pair{3, 1}, {3, 2}, {3, 6}, {3, 15}, {12, 2}, {12, 15}}) {
        SCOPED_TRACE(QStringLiteral("%1 time-outs from read %2").arg(timeouts).arg(moment).toStdString());
        // Every connection opened with the short busy time-out.
        TearDown();
        SetUp();
        FakeTool* tool = m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1001, 40);
        const ControllerInfo info = updateEntry(kPort0, QStringLiteral("S1"), 1020);
        storedResults(info.m_iId, numbers(1001, 1020));
        apptest::HeldReadBesideACommit held(defaultPath(), timeouts * busyMs);
        held.letGoOnceTold(m_context);
        tool->onRead = [&held, moment](int reads) {
            if (reads == moment)
                held.begin();
        };
        const bool ended = run({info});
        tool->onRead = nullptr;
        EXPECT_TRUE(held.finish());
        ASSERT_TRUE(ended);

        const Pushed p = pushed();
        EXPECT_EQ(p.results, numbers(1021, 1040));
        EXPECT_TRUE(ofKind(p, STORAGE_UNREAD_RECORDS).isEmpty());
        EXPECT_EQ(transferCodes(), QList<int>{TRANSFER_WARNING_RESULTS_FILE_HELD});
    }
}

// A look-up of the update that fails after all (the run is canceled while it waits for the held file): that result
// is not handed over but kept among the records to read again, and told; the next update reads it, once.
TEST_F(TransferBerthTest, AResultWhoseLookUpFailsIsKeptToBeReadAgain)
{
    const apptest::BusyTimeoutScope busy(200);
    TearDown();
    SetUp();
    FakeTool* tool = m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1001, 40);
    ControllerInfo info = updateEntry(kPort0, QStringLiteral("S1"), 1020);
    storedResults(info.m_iId, numbers(1001, 1020));
    apptest::cancelAtTheFirstWaitForTheFile(m_context);
    {
        apptest::HeldReadBesideACommit held(defaultPath());
        // A read above the stored results, after the search's.
        tool->onRead = [&held](int reads) {
            if (reads == 8)
                held.begin();
        };
        run({info});
        tool->onRead = nullptr;
        held.release();
        EXPECT_TRUE(held.finish());
    }
    const Pushed p = pushed();
    QList<qint64> notLookedUp;
    for (const ContextError& e : m_context.getTransferErrors())
        if (e.getCode() == TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP)
            notLookedUp << e.getValue().toLongLong();
    ASSERT_EQ(notLookedUp.size(), 1);
    const auto kept = static_cast<quint32>(notLookedUp.first());
    EXPECT_GT(kept, 1020u);
    EXPECT_EQ(p.results, numbers(1021, kept - 1));
    const QList<StorageObject> unread = ofKind(p, STORAGE_UNREAD_RECORDS);
    ASSERT_EQ(unread.size(), 1);
    EXPECT_EQ(QString::fromLatin1(unread.first().baData), QStringLiteral("1001;%1").arg(kept - 1001));

    // What the storage thread keeps of the run, then the next update.
    storedResults(info.m_iId, p.results);
    sql({QStringLiteral("INSERT INTO InfoBase_table (info_name, info_value) VALUES ('UnreadRecords %1', '%2')")
             .arg(info.m_iId)
             .arg(QString::fromLatin1(unread.first().baData))});
    makeTransfer();
    m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1001, 40);
    info.m_retrieveConfiguration.lastResults[-1] = kept - 1;
    ASSERT_TRUE(run({info}));
    EXPECT_EQ(pushed().results, numbers(kept, 1040));
}

TEST_F(TransferBerthTest, AcceptedUpdateOfAStoredToolReadsOnlyNewerResults)
{
    m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1, 30);
    const int id = storedTool(QStringLiteral("S1"), kPort0);
    storedResults(id, numbers(1, 22));
    StandInApplication::instance()->setAnswer(true, true);
    ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1"))}));

    // The question names the tool by its serial number, as the tree does.
    EXPECT_EQ(StandInApplication::instance()->questions(), QStringList{QStringLiteral("F>L>W>Old - S1")});
    EXPECT_EQ(pushed().results, numbers(23, 30));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT ctrl_name || '|' || COUNT(*) FROM Controllers_table JOIN"
                                    " TighteningUnits_table ON tUnint_cUniqueIdentifier = ctrl_uniqueIdentifier")),
              QStringList{QStringLiteral("Tool S1|1")});
}

// Two tools that give out the same result GUIDs: what the tool on the station holds of another system's results
// is counted and told, never stored twice, and the rest of its results are read and stored.
TEST_F(TransferBerthTest, ResultsStoredUnderAnotherSystemAreToldAndTheOthersRead)
{
    struct Case {
        const char* name;
        int held; // results 1 to held in the tool on the station
        bool known; // the tool's system is stored already, without results; the update is accepted
        QList<quint32> read;
    };
    const Case cases[] = {
        {"a new system", 10, false, numbers(5, 10)},
        // Its oldest result is another system's: the tool is still read, not skipped unseen.
        {"a known system without results", 10, true, numbers(5, 10)},
        {"every result another system's", 4, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_pDiscovery->addTool(kPort0, QStringLiteral("S2"), 1, c.held);
        storedResults(storedTool(QStringLiteral("S1"), kPort1), numbers(1, 4));
        if (c.known)
            storedTool(QStringLiteral("S2"), kPort0);
        ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S2"))}));

        EXPECT_EQ(pushed().results, c.read);
        EXPECT_EQ(StandInApplication::instance()->questions().size(), c.known ? 1 : 0);
        ASSERT_EQ(transferCodes(), QList<int>{TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM});
        const ContextError told = m_context.getTransferErrors().first();
        EXPECT_EQ(told.getValue().toInt(), 4);
        EXPECT_EQ(told.getControllerAddress(), kPort0);
        EXPECT_EQ(told.getTighteningUnit(), -1);
    }
}

TEST_F(TransferBerthTest, ConnectionFollowsAMovedToolOrTimesOutAfterOneRescan)
{
    // The tool with serial S1 now sits on another port: the client finds it there.
    m_pDiscovery->addTool(QStringLiteral("/dev/ttyUSB3"), QStringLiteral("S1"), 1, 4);
    // Nothing answers on the port of S9.
    ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1")), entry(kPort1, QStringLiteral("S9"))}));

    const Pushed p = pushed();
    EXPECT_EQ(p.results, numbers(1, 4));
    EXPECT_EQ(p.ports, (QStringList{QStringLiteral("/dev/ttyUSB3"), kPort1}));
    EXPECT_EQ(transferCodes(), QList<int>{TRANSFER_ERROR_CONNECTION_TIMEOUT});
    EXPECT_EQ(m_context.getTransferErrors().first().getControllerAddress(), kPort1);
    int timeouts = 0;
    for (const StorageObject& o : p.objects)
        timeouts += o.eType == STORAGE_CONNECTION_ERROR && o.baData == kPort1.toUtf8();
    EXPECT_EQ(timeouts, 1);
    // One scan by the client for each failed port, one more by the transfer for S9.
    EXPECT_EQ(m_pDiscovery->scans, 3);
}

TEST_F(TransferBerthTest, WithoutDiscoveryEachToolIsRefusedOnceAndNothingFollowsTheEnd)
{
    m_pDiscovery->addTool(kPort0, QStringLiteral("S1"), 1, 3);
    m_transfer->setBerthDiscovery(nullptr);
    ASSERT_TRUE(run({entry(kPort0, QStringLiteral("S1")), entry(kPort1, QStringLiteral("S2"))}));
    // No late time-out can come for the last tool: once what the run posted is delivered, the connection's timer
    // (the one source of a time-out) is stopped.
    QCoreApplication::sendPostedEvents();
    for (const QTimer* timer : m_transfer->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(timer->isActive()) << "a connection time-out is still to come";
    EXPECT_EQ(transferCodes(), (QList<int>{TRANSFER_ERROR_CONNECTION_REFUSED, TRANSFER_ERROR_CONNECTION_REFUSED}));
    EXPECT_TRUE(pushed().results.isEmpty());
}

// The update question asked on the transfer's worker thread, as a manager runs it: a question answered is the answer;
// one whose wait the worker thread's end cuts short (the program ending between the question being sent and its box
// appearing) got no answer, and the yes to the question before it is not taken for one.
TEST_F(TransferBerthTest, AQuestionWhoseWaitTheWorkersEndCutsShortIsNoYes)
{
    class AskingBerth : public TransferBerth {
    public:
        using TransferBerth::askUpdate;
        using TransferBerth::TransferBerth;
    };
    StandInApplication* app = StandInApplication::instance();
    app->setAnswer(true, true);
    QThread worker;
    auto* transfer = new AskingBerth(&m_communication, &m_context, &m_storage, m_retrievers);
    transfer->moveToThread(&worker);
    // The second question reaches the application as the program ends: the worker is told to quit, and no answer
    // comes.
    QObject::connect(transfer, &Transfer::sg_controllerUpdateRequest, app, [app, &worker](const QString& path) {
        if (path == QLatin1String("second")) {
            app->setAnswer(false, false);
            worker.quit();
        }
    });
    QObject::connect(transfer, &Transfer::sg_controllerUpdateRequest, app,
                     &StandInApplication::onControllerUpdateRequest);
    // Handed over under a mutex the thread checker sees (the thread's own end is told inside Qt, built without it).
    std::mutex answered;
    QList<bool> answers;
    QMetaObject::invokeMethod(
        transfer,
        [&answered, &answers, transfer, app] {
            const bool first = transfer->askUpdate(QStringLiteral("first"));
            const bool second = transfer->askUpdate(QStringLiteral("second"));
            transfer->moveToThread(app->thread());
            const std::lock_guard<std::mutex> hold(answered);
            answers << first << second;
        },
        Qt::QueuedConnection);
    worker.start();
    const bool ended = EventWait::until([&worker] { return worker.isFinished(); }, 30000);
    worker.quit();
    worker.wait();
    QCoreApplication::processEvents();
    delete transfer;
    ASSERT_TRUE(ended);
    EXPECT_EQ(app->questions(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    const std::lock_guard<std::mutex> hold(answered);
    EXPECT_EQ(answers, (QList<bool>{true, false}));
}

} // namespace
} // namespace berthtest
