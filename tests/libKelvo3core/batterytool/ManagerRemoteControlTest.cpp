// The manager's remote-control, output, LED, boot-option and task operations and its plain setters: without a
// tool each answers 1 and logs its own text; with a tool the session gets the arguments, its status comes back
// unchanged and a failure is logged; the trigger press arms the session's result watch and the release ends it.
#include "RemoteTestSupport.h"

#include "base/RhpBinary.h"
#include "toolstatus/AllLedsStatus.h"
#include "toolstatus/LedStatus.h"

namespace managerremotecontroltest {

using remotetestsupport::eventually;
using remotetestsupport::recordsOf;
using Manager = ManagerFixture::Manager;

constexpr const char* A = " itsBatteryToolManagerTarnSession is NULL !";
constexpr const char* C = " itsBatteryToolManagerTarnSession is NULL ! no tool found !";

class ManagerRemoteControlTest : public ManagerFixture {
public:
    RecordingSession* connect()
    {
        manager->processConnect(stackSession(0x8001));
        return current();
    }
    static bool called(RecordingSession* session, const std::string& call)
    {
        for (const std::string& c : session->calls())
            if (c == call)
                return true;
        return false;
    }
};

struct Row {
    const char* function;
    const char* missing; // the text without a tool
    const char* sessionCall; // what the session is asked
    const char* failure; // the text when the session fails
    std::function<int(Manager&)> call;
};

std::vector<Row> rows()
{
    return {
        {"remoteControlPressTriggerFixture", A, "remoteControlPressTriggerFixture",
         " remoteControlPressTriggerFixture NOK!", [](Manager& m) { return m.remoteControlPressTriggerFixture(); }},
        {"remoteControlUnpressTriggerFixture", A, "remoteControlUnpressTriggerFixture",
         " remoteControlUnpressTriggerFixture NOK!", [](Manager& m) { return m.remoteControlUnpressTriggerFixture(); }},
        {"remoteControlSelectMode", A, "selectRemoteControlMode 5", " selectRemoteControlMode NOK!",
         [](Manager& m) { return m.remoteControlSelectMode(5); }},
        // The fixture's mode selection fails with the plain selection's text.
        {"remoteControlSelectModeFixture", A, "selectRemoteControlModeFixture 6", " selectRemoteControlMode NOK!",
         [](Manager& m) { return m.remoteControlSelectModeFixture(6); }},
        {"setToolOutputsControl", " setToolOutputsControl is NULL !", "setToolOutputsControl 9",
         " setToolOutputsControl NOK!", [](Manager& m) { return m.setToolOutputsControl(9); }},
        {"remoteControlUnpressTrigger", A, "remoteControlUnpressTrigger", " remoteControlUnpressTrigger NOK!",
         [](Manager& m) { return m.remoteControlUnpressTrigger(); }},
    };
}

TEST_F(ManagerRemoteControlTest, WithoutAToolEachOperationAnswersOneAndLogsItsText)
{
    for (const Row& row : rows()) {
        logs.clear();
        EXPECT_EQ(1, row.call(*manager)) << row.function;
        EXPECT_EQ(1, recordsOf(logs, row.function, row.missing)) << row.function;
    }
    logs.clear();
    EXPECT_EQ(1, manager->setBootOptions(1, 2));
    EXPECT_EQ(1, manager->startTask(2, 7));
    EXPECT_EQ(1, recordsOf(logs, "setBootOptions", C));
    EXPECT_EQ(1, recordsOf(logs, "startTask", C));
    // The press logs its own record, then the result watch's start answers 1 with its own.
    logs.clear();
    EXPECT_EQ(1, manager->remoteControlPressTrigger());
    EXPECT_EQ(1, recordsOf(logs, "remoteControlPressTrigger", A));
    EXPECT_EQ(1, recordsOf(logs, "startLoopWaitingForAResult", A));
}

TEST_F(ManagerRemoteControlTest, TheSessionsStatusComesBackAndOnlyAFailureIsLogged)
{
    RecordingSession* session = connect();
    ASSERT_NE(nullptr, session);
    for (int answer : {0, 37}) {
        session->answer = answer;
        for (const Row& row : rows()) {
            logs.clear();
            EXPECT_EQ(answer, row.call(*manager)) << row.function;
            EXPECT_TRUE(called(session, row.sessionCall)) << row.sessionCall;
            EXPECT_EQ(answer == 0 ? 0 : 1, recordsOf(logs, row.function, row.failure)) << row.function;
        }
    }
}

TEST_F(ManagerRemoteControlTest, ThePressArmsTheResultWatchWithTheToolsCountAndTheReleaseEndsIt)
{
    RecordingSession* session = connect();
    ASSERT_NE(nullptr, session);
    session->answer = 0;
    session->resultCount = 12;
    ASSERT_EQ(0, manager->remoteControlPressTrigger());
    EXPECT_TRUE(session->getBRemoteTriggerPressed());
    EXPECT_EQ(12, session->getILastResultCount());
    // The watch's first check reads the count again on the session's thread.
    EXPECT_TRUE(eventually([&] {
        int reads = 0;
        for (const std::string& call : session->calls())
            reads += call == "readResultCount";
        return reads >= 2;
    }));
    // No new result: the watch presses again, which fails without a frame adapter and ends the watch.
    ASSERT_TRUE(eventually([&] { return logs.contains("evReqError"); }));
    ASSERT_TRUE(eventually([&] { return session->getResultWatchState() == Session::watchIdle; }));

    // A watch that is not pressing the trigger keeps polling until the tool accepts the release.
    session->setBRemoteTriggerPressed(false);
    ASSERT_EQ(0, manager->startLoopWaitingForAResult());
    ASSERT_TRUE(eventually([&] { return session->getResultWatchState() == Session::watchWaiting; }));
    // (a refused release leaves the watch alone: the table test shows its record)
    EXPECT_EQ(0, manager->remoteControlUnpressTrigger());
    EXPECT_FALSE(session->getBRemoteTriggerPressed());
    EXPECT_TRUE(eventually([&] { return session->getResultWatchState() == Session::watchIdle; }));
}

TEST_F(ManagerRemoteControlTest, AFailedCountReadStartsNoWatchAndKeepsTheLastCount)
{
    RecordingSession* session = connect();
    ASSERT_NE(nullptr, session);
    session->setILastResultCount(5);
    session->resultCount = 12;
    session->answer = 37;
    EXPECT_EQ(37, manager->startLoopWaitingForAResult());
    EXPECT_EQ(1, recordsOf(logs, "startLoopWaitingForAResult", " readResultCount NOK!"));
    EXPECT_EQ(5, session->getILastResultCount());
    EXPECT_NE(Session::watchWaiting, session->getResultWatchState());
}

TEST_F(ManagerRemoteControlTest, LedRequestsReachTheSessionAndBadDataIsLogged)
{
    manager->setLed(1, 2, 3, 4);
    EXPECT_EQ(1, recordsOf(logs, "setLed", A));

    AllLedsStatus leds;
    leds.addItsLedStatus(static_cast<Enum_LedId>(1), new LedStatus(static_cast<Enum_LED>(1)));
    RhpBinary serialised;
    ASSERT_TRUE(leds.serialize(serialised, SERIALIZATION_BINARY));
    logs.clear();
    // Without a tool a good description is dropped silently.
    manager->setMultipleLeds(serialised);
    EXPECT_EQ(0, recordsOf(logs, "setMultipleLeds", " LedsPattern persistence error !"));

    RecordingSession* session = connect();
    ASSERT_NE(nullptr, session);
    manager->setLed(1, 2, 3, 4);
    EXPECT_TRUE(called(session, "setLed 1 2 3 4"));
    manager->setMultipleLeds(serialised);
    EXPECT_TRUE(called(session, "setMultipleLeds set"));

    const uint8_t garbage[] = {0xde, 0xad, 0xbe, 0xef};
    RhpBinary bad(garbage, sizeof garbage);
    manager->setMultipleLeds(bad);
    EXPECT_EQ(1, recordsOf(logs, "setMultipleLeds", " LedsPattern persistence error !"));
    int handed = 0;
    for (const std::string& call : session->calls())
        handed += call == "setMultipleLeds set";
    EXPECT_EQ(1, handed);

    // The device-manager form hands the very object over.
    manager->setMultipleLeds(&leds);
    EXPECT_EQ(&leds, session->lastLeds.load());
}

TEST_F(ManagerRemoteControlTest, BootOptionsAndTasksGoToTheStackSessionTaskFirst)
{
    remotetestsupport::BootStackSession stack;
    manager->scripts[&stack] = {};
    manager->processConnect(&stack);
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(0, manager->startTask(2, 7));
    EXPECT_EQ("startTask 7 2", stack.lastRequest());
    // A task the tool does not start reaches the caller with the stack's status.
    stack.taskAnswer = 9;
    EXPECT_EQ(9, manager->startTask(2, 7));
    EXPECT_EQ(0, manager->setBootOptions(3, 0x1234));
    EXPECT_EQ("setBootOptions 3 4660", stack.lastRequest());

    session->setItsITarnSession(nullptr);
    EXPECT_EQ(1, manager->setBootOptions(3, 1));
    EXPECT_EQ(1, manager->startTask(2, 7));
    EXPECT_EQ(1, recordsOf(logs, "setBootOptions", " no TarnSession"));
    EXPECT_EQ(1, recordsOf(logs, "startTask", " no TarnSession"));

    // The stack session goes before this test's stack object.
    manager->deleteBatteryToolTarnSession();
    EXPECT_TRUE(waitForEndedSessions(1));
}

TEST_F(ManagerRemoteControlTest, PlainSettersStoreAndTheIdentifierReachesTheClient)
{
    manager->setECommSpeed(5);
    manager->setMbEndurancyMode(true);
    manager->setMbMaintenanceMode(true);
    manager->setMbLiveResultMode(true);
    std::array<uint32_t, Manager::commErrorCounterCount> counters{};
    for (size_t i = 0; i < counters.size(); ++i)
        counters[i] = static_cast<uint32_t>(100 + i);
    manager->setMComErrors(counters);
    EXPECT_EQ(5u, manager->getECommSpeed());
    EXPECT_TRUE(manager->getMbEnduranceMode());
    EXPECT_TRUE(manager->getMbMaintenanceMode());
    EXPECT_TRUE(manager->isLiveResultSubscribed());
    EXPECT_EQ(counters, manager->getTCommErrorCounters());

    manager->reportIdentifier("ABC", true);
    EXPECT_EQ(1, callback.count("reportIdentifier ABC 1"));
    manager->setBatteryToolManagerCallBack(nullptr);
    manager->reportIdentifier("ABC", true);
    manager->reportDeviceNotification(4);
    manager->saveToolHistory();
    EXPECT_EQ(1, callback.count("reportIdentifier"));
}

} // namespace managerremotecontroltest
