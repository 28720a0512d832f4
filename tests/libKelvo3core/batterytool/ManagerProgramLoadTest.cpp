// Loading a stored PSet into the tool (the load, its read-back and the ready-to-run check) and the tool's
// program mutex taken before a program is sent.
#include "ManagerFixture.h"
#include "LogLevelScope.h"
#include "../framework/FrameworkTestSupport.h"

#include <string>
#include <vector>

namespace managerprogramloadtest {

using RecordingSession = ManagerFixture::RecordingSession;
using Calls = std::vector<std::string>;

class ManagerProgramLoadTest : public ManagerFixture {
public:
    RecordingSession* connectTool(uint32_t mutexWord = 0)
    {
        ManagerFixtureDetail::ToolScript script;
        script.mutexWord = mutexWord;
        manager->processConnect(stackSession(0x8001, script));
        return current();
    }
    // Ends the held session and waits until the process has no more threads than before it came: the session's
    // thread is gone, and with it the records it writes while it ends (a recorder made afterwards sees none).
    static bool endSessionAndWait(Manager& manager, int threadsBefore)
    {
        manager.deleteBatteryToolTarnSession();
        return fwtest::waitUntil([&] { return fwtest::countThreads() <= threadsBefore; });
    }
    static Calls callsSince(const RecordingSession& session, size_t before)
    {
        const Calls all = session.calls();
        return Calls(all.begin() + static_cast<long>(before), all.end());
    }
};

struct LoadRow {
    const char* name;
    uint8_t readBackFlag;
    int loadAnswer;
    int checkAnswer;
    RhpPositive loaded;
    int statusAnswer; // of the device status read
    uint16_t deviceStatus;
    int result;
    Calls calls;
    const char* logged;
};

TEST_F(ManagerProgramLoadTest, TheLoadIsReadBackAndTheToolMustBeReadyToRun)
{
    LogLevelScope level(Loggable::WARNING);
    const std::vector<LoadRow> rows = {
        {"loaded and ready",
         1,
         0,
         0,
         5,
         0,
         0x0800,
         0,
         {"loadPSet 5", "getLoadedPSet 0 1", "readDeviceStatus"},
         nullptr},
        {"read back as plain number",
         0,
         0,
         0,
         5,
         0,
         0xFFFF,
         0,
         {"loadPSet 5", "getLoadedPSet 0 0", "readDeviceStatus"},
         nullptr},
        {"loaded, not ready",
         1,
         0,
         0,
         5,
         0,
         0xF7FF,
         3,
         {"loadPSet 5", "getLoadedPSet 0 1", "readDeviceStatus"},
         nullptr},
        {"status unreadable",
         1,
         0,
         0,
         5,
         126,
         0x0800,
         3,
         {"loadPSet 5", "getLoadedPSet 0 1", "readDeviceStatus"},
         " readDeviceStatus NOK!"},
        {"another PSet loaded", 1, 0, 0, 7, 0, 0x0800, 2, {"loadPSet 5", "getLoadedPSet 0 1"}, nullptr},
        {"read-back fails", 1, 0, 5, 5, 0, 0x0800, 5, {"loadPSet 5", "getLoadedPSet 0 1"}, " unable to check PSet!"},
        {"load refused", 1, 5, 0, 5, 0, 0x0800, 1, {"loadPSet 5"}, " unable to load PSet"},
    };
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    for (const LoadRow& row : rows) {
        session->psetLoadAnswer = row.loadAnswer;
        session->psetCheckAnswer = row.checkAnswer;
        session->loadedPSet = row.loaded;
        session->answer = row.statusAnswer;
        session->deviceStatus = row.deviceStatus;
        const size_t before = session->calls().size();
        SessionLogRecords recorded;

        EXPECT_EQ(row.result, manager->loadPSet(5, row.readBackFlag)) << row.name;

        EXPECT_EQ(row.calls, callsSince(*session, before)) << row.name;
        if (row.logged == nullptr) {
            EXPECT_TRUE(recorded.records().empty()) << row.name;
        } else {
            ASSERT_EQ(1u, recorded.records().size()) << row.name;
            EXPECT_EQ(row.logged, recorded.messages()[0]) << row.name;
            EXPECT_EQ(Loggable::ERROR, recorded.records()[0].level);
        }
    }
    // The manager's own records carry its operation's name.
    SessionLogRecords recorded;
    session->psetLoadAnswer = 5;
    manager->loadPSet(5, 1);
    EXPECT_EQ(0u, recorded.records()[0].text.find("[TU:3]BatteryToolTarnDeviceManager|"));
    EXPECT_NE(std::string::npos, recorded.records()[0].text.find("|loadPSet|"));
}

TEST_F(ManagerProgramLoadTest, WithoutToolTheLoadAnswersFourAndIsLoggedOnlyWhenTheLevelAllows)
{
    {
        LogLevelScope level(Loggable::WARNING);
        SessionLogRecords recorded;
        EXPECT_EQ(4, manager->loadPSet(5, 1));
        EXPECT_EQ((Calls{" itsBatteryToolManagerTarnSession is NULL !"}), recorded.messages());
        EXPECT_NE(std::string::npos, recorded.records()[0].text.find("|loadPSet|"));
    }
    LogLevelScope level(Loggable::ERROR - 1);
    SessionLogRecords recorded;
    EXPECT_EQ(4, manager->loadPSet(5, 1));
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(ManagerProgramLoadTest, TheProgramMutexGetsBitZeroAndKeepsTheOthers)
{
    const struct {
        uint32_t read;
        const char* written;
    } rows[] = {{0x0006, "setToolMutex 7"},
                {0x0007, "setToolMutex 7"},
                {0x0000, "setToolMutex 1"},
                {0xFFFE, "setToolMutex 65535"}};
    for (const auto& row : rows) {
        const int threadsBefore = fwtest::countThreads();
        RecordingSession* session = connectTool(row.read);
        ASSERT_NE(nullptr, session);
        const size_t before = session->calls().size();
        {
            SessionLogRecords recorded;
            manager->lockBTBeforeSendingProgram();
            EXPECT_EQ((Calls{row.written}), callsSince(*session, before)) << row.read;
            EXPECT_EQ(std::vector<std::string>{}, recorded.messages()) << row.read;
        }
        // The next row's recorder must not take this session's last records.
        ASSERT_TRUE(endSessionAndWait(*manager, threadsBefore)) << row.read;
    }
}

TEST_F(ManagerProgramLoadTest, WithoutToolTheMutexReadFailsOnceAndNothingIsWritten)
{
    LogLevelScope level(Loggable::WARNING);
    SessionLogRecords recorded;
    manager->lockBTBeforeSendingProgram();
    const std::vector<SessionLogRecords::Record> records = recorded.records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ((Calls{" itsBatteryToolManagerTarnSession is NULL !", "Error 1 sendGetToolMutex"}), recorded.messages());
    EXPECT_NE(std::string::npos, records[0].text.find("|getToolMutex|"));
    EXPECT_NE(std::string::npos, records[1].text.find("|lockBTBeforeSendingProgram|"));
}

} // namespace managerprogramloadtest
