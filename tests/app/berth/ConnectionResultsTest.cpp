// The connection's result reads, maintenance mode and program operations over a library object that records the
// facade calls and answers scripted statuses: the maintenance gate of the result transfer, the settle time after
// leaving it, the count-then-read order of a result read, a corrupted record, the tool's 16-bit index range, and
// the two delete operations.
#include "BerthConnectionFixture.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include "BTRecordBytes.h"
#include "BTSoundRecords.h"

#include "results/Result.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/UniqueIdentifier.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace connectionresultstest {

using berthtest::LauncherKeyStoreScope;
using berthtest::RecordingWarningPresenter;

// Records each facade call as a short text and answers the scripted status.
class ScriptedLib : public BerthLibObject {
public:
    using BerthLibObject::enterMaintenanceMode;

    int sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                           uint32_t& uiNbTotalResult) override
    {
        calls.push_back("count");
        uiNbResult = 7;
        uiNbCurveOK = 3;
        uiNbCurveKO = 1;
        bCurveByType = true;
        uiNbTotalResult = 11;
        return countStatus;
    }
    int sendReadResult(Result& result, uint32_t& corrupted, uint32_t index) override
    {
        calls.push_back("read " + std::to_string(index) + " flag " + std::to_string(corrupted));
        result.setUiIdRes(index + 100);
        corrupted = corruptedFlag;
        return readStatus;
    }
    int enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& services, RhpBoolean withLiveResult) override
    {
        std::string call = "enter";
        for (const Enum_BTMaintenanceService service : services)
            call += " " + std::to_string(service);
        calls.push_back(call + (withLiveResult ? " live" : " plain"));
        return enterStatus;
    }
    int exitMaintenanceMode() override
    {
        calls.push_back("exit");
        return exitStatus;
    }
    int sendDeleteLocalProgram(RhpPositive programNumber) override
    {
        calls.push_back("delete local program " + std::to_string(programNumber));
        return 0;
    }
    int sendDeletePSet(RhpPositive psetNumber) override
    {
        calls.push_back("delete pset " + std::to_string(psetNumber));
        return deleteStatus;
    }

    std::vector<std::string> calls;
    int countStatus = 0;
    int readStatus = 0;
    uint32_t corruptedFlag = 0;
    int enterStatus = 0;
    int exitStatus = 0;
    int deleteStatus = 0;
};

class ResultsConnection : public CBerthConnection {
public:
    ResultsConnection()
        : CBerthConnection(nullptr, QStringLiteral("/dev/null"), false, nullptr, static_cast<Enum_DeviceType>(0x8001))
    {
    }
    ScriptedLib& adoptScriptedLib()
    {
        auto* pLib = new ScriptedLib;
        setBerthLib(new CBerthLib(std::unique_ptr<BerthLibObject>(pLib)));
        return *pLib;
    }
};

class ConnectionResultsTest : public berthtest::BatteryToolStationTestBase {
protected:
    LauncherKeyStoreScope itsKeyStore;
    berthtest::ResourceFolderScope itsResources;
    RecordingWarningPresenter itsPresenter;
    LogLevelScope itsLevel{Loggable::DEBUG1};
    ResultsConnection itsConnection;
};

TEST_F(ConnectionResultsTest, TheTransfersMaintenanceEntryAsksThePlainModeWithItsServicesAndAnswersTheStatus)
{
    ScriptedLib& lib = itsConnection.adoptScriptedLib();
    for (const int status : {0, 4}) {
        lib.calls.clear();
        lib.enterStatus = status;
        LogCapture log;
        EXPECT_EQ(itsConnection.enterMaintenanceMode(), status);
        EXPECT_EQ(lib.calls, std::vector<std::string>{"enter 2 3 4 5 6 10 11 plain"});
        for (const char* line : {"aServices: 2", "aServices: 5", "aServices: 11"})
            EXPECT_TRUE(log.contains(line)) << log.text();
        EXPECT_TRUE(log.contains(status == 0 ? " ok" : " error: 4")) << log.text();
    }

    // An empty list still asks once, with only the outcome line.
    lib.calls.clear();
    LogCapture log;
    EXPECT_EQ(itsConnection.enterMaintenanceMode(OMList<Enum_BTMaintenanceService>()), 4);
    EXPECT_EQ(lib.calls, std::vector<std::string>{"enter plain"});
    EXPECT_FALSE(log.contains("aServices"));
}

TEST_F(ConnectionResultsTest, LeavingMaintenanceSleepsTheSettleTimeOnlyAfterASuccessfulExit)
{
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.exitMaintenanceMode(1000), DEVICE_RW_FAILED);
        EXPECT_TRUE(log.contains("BerthLib issue: couldn't call to exitMaintenanceMode. m_pBerthLib is NULL."));
        EXPECT_TRUE(log.contains(" error: 1"));
    }
    ScriptedLib& lib = itsConnection.adoptScriptedLib();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(itsConnection.exitMaintenanceMode(300), DEVICE_RW_OK);
    EXPECT_GE(clock.elapsed(), 300);

    lib.exitStatus = 2;
    clock.restart();
    EXPECT_EQ(itsConnection.exitMaintenanceMode(60000), DEVICE_RW_NO_DEVICE);
    EXPECT_LT(clock.elapsed(), 30000);
    lib.exitStatus = 0;
    for (const int delay : {0, -5})
        EXPECT_EQ(itsConnection.exitMaintenanceMode(delay), DEVICE_RW_OK);
    EXPECT_EQ(lib.calls.size(), 4u);
}

TEST_F(ConnectionResultsTest, AResultReadLogsTheCountersFirstAndAnswersTheReadsStatusOnly)
{
    ScriptedLib& lib = itsConnection.adoptScriptedLib();
    Result result;
    EXPECT_EQ(itsConnection.ReadResult(result, 5, false), DEVICE_RW_OK);
    EXPECT_EQ(lib.calls, std::vector<std::string>{"read 5 flag 0"});
    EXPECT_EQ(result.getUiIdRes(), 105u);

    // A failed count is logged as it came and the result is read all the same.
    lib.calls.clear();
    lib.countStatus = 1;
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.ReadResult(result, 6, true), DEVICE_RW_OK);
        for (const char* line : {" uiNbResult =: 7", " uiNbCurveOK =: 3", " uiNbCurveKO =: 1", " bCurveByType =: true",
                                 " uiNbTotalResult =: 11"})
            EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
    }
    EXPECT_EQ(lib.calls, (std::vector<std::string>{"count", "read 6 flag 0"}));

    // The transfer's read by offset counts first, too; a failed read answers its own status.
    lib.calls.clear();
    lib.readStatus = 9;
    EXPECT_EQ(itsConnection.readResult(7, result), 9);
    EXPECT_EQ(lib.calls, (std::vector<std::string>{"count", "read 7 flag 0"}));

    // The transfer's count is the first of the tool's counters.
    RhpPositive uiCount = 0;
    lib.countStatus = 0;
    EXPECT_EQ(itsConnection.getResultCount(uiCount), DEVICE_RW_OK);
    EXPECT_EQ(uiCount, 7u);
    lib.countStatus = 4;
    EXPECT_EQ(itsConnection.getResultCount(uiCount), DEVICE_RW_BUSY);
}

TEST_F(ConnectionResultsTest, ARecordTheToolFlagsCorruptedIsNeverAnsweredAsAGoodResult)
{
    ScriptedLib& lib = itsConnection.adoptScriptedLib();
    lib.corruptedFlag = 1;
    Result result;
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.readResult(3, result), CBerthConnection::DEVICE_RW_RESULT_CORRUPTED);
        EXPECT_TRUE(log.contains("corrupted result at index: 3")) << log.text();
    }
    // The flag starts cleared at every read: the next read of a sound record is good again.
    lib.corruptedFlag = 0;
    EXPECT_EQ(itsConnection.readResult(4, result), DEVICE_RW_OK);
    EXPECT_EQ(lib.calls.back(), "read 4 flag 0");
    // A failed read keeps its own status, flagged or not.
    lib.corruptedFlag = 1;
    lib.readStatus = 9;
    EXPECT_EQ(itsConnection.readResult(5, result), 9);
}

TEST_F(ConnectionResultsTest, IndexesOutsideTheToolsSixteenBitsAreRefusedWithoutARead)
{
    ScriptedLib& lib = itsConnection.adoptScriptedLib();
    Result result;
    EXPECT_EQ(itsConnection.ReadResult(result, 65535, false), DEVICE_RW_OK);
    EXPECT_EQ(lib.calls, std::vector<std::string>{"read 65535 flag 0"});
    lib.calls.clear();
    EXPECT_EQ(itsConnection.ReadResult(result, 65536, false), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.readResult(70000, result), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.readResult(-1, result), DEVICE_RW_FAILED);
    for (const std::string& call : lib.calls)
        EXPECT_EQ(call.find("read"), std::string::npos) << call;
}

TEST_F(ConnectionResultsTest, DeletingAPSetDeletesThePSetAndDeletingALocalProgramTheProgram)
{
    ScriptedLib& lib = itsConnection.adoptScriptedLib();
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.deletePset(3), DEVICE_RW_OK);
        EXPECT_TRUE(log.contains("() ok - id: 3")) << log.text();
    }
    EXPECT_EQ(itsConnection.deleteLocalProgram(4), DEVICE_RW_OK);
    EXPECT_EQ(lib.calls, (std::vector<std::string>{"delete pset 3", "delete local program 4"}));
    lib.deleteStatus = 4;
    LogCapture log;
    EXPECT_EQ(itsConnection.deletePset(5), DEVICE_RW_BUSY);
    EXPECT_TRUE(log.contains(" error: 4"));
}

TEST_F(ConnectionResultsTest, WithoutALibraryObjectEveryOperationAnswersAFailureAndCallsNothing)
{
    Result result;
    Cycle* pCycle = nullptr;
    UniqueIdentifier guid;
    EXPECT_EQ(itsConnection.ReadResult(result, 0, true), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.enterMaintenanceMode(), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.sendSelectPsetInCalibrationMode(2), BT_PSET_SELECT_FAILED);
    EXPECT_EQ(itsConnection.readPSetFromLunetAdvanced(2, pCycle), DEVICE_RW_FAILED);
    EXPECT_EQ(pCycle, nullptr);
    EXPECT_EQ(itsConnection.readLocalProgramListGUID(guid), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.deletePset(2), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.flushAllResults(), DEVICE_RW_FAILED);
    EXPECT_EQ(itsConnection.ReadResultCorrupted(2), DEVICE_RW_FAILED);
}

// A record of even length (the session reads whole words), made from the first seed that gives one.
std::vector<uint8_t> evenResultRecord(int version, uint32_t seed, uint16_t type, uint32_t steps)
{
    for (uint32_t attempt = 0; attempt < 64; ++attempt) {
        const RhpBinary record = BTSoundRecords::result(version, seed + attempt, type, steps);
        if (record.getLength() > 0 && record.getLength() % 2 == 0)
            return BTRecordBytes::bytesOf(record);
    }
    return {};
}

class ConnectionResultsStationTest : public berthtest::BatteryToolStationTestBase {
protected:
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
    }
};

TEST_F(ConnectionResultsStationTest, ToolsOfSeveralVersionsGiveTheirResultsInMaintenanceModeAndACorruptedOneIsFlagged)
{
    // Each version's station is ended with the others at the end.
    std::vector<std::unique_ptr<berthtest::BerthConnectionStation>> stations;
    for (const int version : {41, 45, 57, 62}) {
        SCOPED_TRACE(version);
        stations.push_back(std::make_unique<berthtest::BerthConnectionStation>(version));
        berthtest::BerthConnectionStation& station = *stations.back();
        ASSERT_TRUE(station.ready());
        // A tightening, a loosening, a tightening; then a tightening without steps, which the tool's reader flags
        // as corrupted.
        const std::vector<std::pair<uint16_t, uint32_t>> kinds = {{1, 3}, {2, 0}, {1, 5}, {1, 0}};
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::vector<uint8_t> record = evenResultRecord(version, 40 + 7 * i, kinds[i].first, kinds[i].second);
            ASSERT_FALSE(record.empty()) << i;
            station.tool().addResult(record);
        }
        CBerthConnection& connection = station.start();
        ASSERT_TRUE(station.waitForToolIdentified());

        ASSERT_EQ(connection.enterMaintenanceMode(), DEVICE_RW_OK);
        for (int offset = 0; offset < 3; ++offset) {
            Result result;
            EXPECT_EQ(connection.readResult(offset, result), DEVICE_RW_OK) << offset;
        }
        Result corrupted;
        EXPECT_EQ(connection.readResult(3, corrupted), CBerthConnection::DEVICE_RW_RESULT_CORRUPTED);
        // Past the stored results the read fails, and the next good one reads again.
        Result beyond;
        EXPECT_NE(connection.readResult(4, beyond), DEVICE_RW_OK);
        Result again;
        EXPECT_EQ(connection.readResult(2, again), DEVICE_RW_OK);
        EXPECT_EQ(connection.exitMaintenanceMode(0), DEVICE_RW_OK);
    }
    for (const auto& station : stations)
        station->quit();
}

} // namespace connectionresultstest
