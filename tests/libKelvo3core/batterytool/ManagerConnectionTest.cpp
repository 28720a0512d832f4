// The manager follows the tool on its port: a tool connects and gets a session, a second tool with another serial
// number is refused while the first stays, the same tool coming back replaces its session, and the tool's
// leaving ends its session. The version reads of a docked tool keep its session at one frame adapter.
#include "ManagerFixture.h"

#include "toolframes/BatteryToolAPIAdapter.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace managerconnectiontest {

// The manager chooses its path by this device type. In these tests 0x8001 gets the serial number
// check and the simulated CRC counts, 0x8003 gets a session with neither, and 0x8002 gets no
// session at all.
constexpr uint16_t batteryTool = 0x8001;
constexpr uint16_t otherBatteryTool = 0x8003;
constexpr uint16_t display = 0x8002;

class ManagerConnectionTest : public ManagerFixture {};

TEST_F(ManagerConnectionTest, AToolConnectsAndLeaves)
{
    // Set before the connect because the session made there has to carry them. The two values
    // differ, so swapped curve and result counts would show.
    manager->setMuiTestCrcCurveCount(2);
    manager->setMuiTestCrcResultCount(3);
    ToolStackSession* stack = stackSession(batteryTool);
    manager->processConnect(stack);
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(stack, session->getItsITarnSession());
    EXPECT_EQ(2u, session->getUiSimulatedCurveCrcErrors());
    EXPECT_EQ(3u, session->getUiSimulatedResultCrcErrors());
    EXPECT_EQ(1u, manager->getMuiSessionNb());
    EXPECT_EQ(1, callback.count("reportTarnDeviceStatus 1 "));

    manager->processDisconnect(stack);
    EXPECT_EQ(nullptr, current());
    EXPECT_EQ(0u, manager->getMuiSessionNb());
    EXPECT_EQ(1, callback.count("reportTarnDeviceStatus 5 "));
    EXPECT_EQ(1, callback.count("reportToolError"));
    // The fake sets closed only in closeSession, so a tool that leaves by itself must not have its
    // stack session closed by the manager.
    EXPECT_FALSE(stack->closed);
    // The session ends on its own thread, so its end is polled for in the manager's log entries
    // instead of being expected at once.
    EXPECT_TRUE(waitForEndedSessions(1));
}

TEST_F(ManagerConnectionTest, ASecondToolWithAnotherSerialIsRefusedAndItsLeavingLeavesTheFirst)
{
    ToolStackSession* docked = stackSession(batteryTool, tool("S1"));
    manager->processConnect(docked);
    RecordingSession* first = current();
    ASSERT_NE(nullptr, first);
    ManagerFixtureDetail::ToolScript second = tool("S2", "M2");
    // The candidate's mutex word reads 6 and the write expected below is 7, which is 6 with bit 0
    // added, so the bits already held by others stay set.
    second.mutexWord = 0x0006;
    ToolStackSession* candidate = stackSession(batteryTool, second);
    // Drops the status report of the first connect; without this the count of zero status reports
    // below would fail.
    callback.clear();

    manager->processConnect(candidate);
    EXPECT_EQ(first, current());
    EXPECT_EQ(1u, manager->getMuiSessionNb());
    EXPECT_TRUE(candidate->closed);
    EXPECT_TRUE(candidate->receiverCleared);
    EXPECT_EQ(1, logs.count("new connection while another is in progress"));
    EXPECT_EQ(1, callback.count("reportUsrInfo 61 3 3 0 Port conflict with new tool M2 S2 -1"));
    EXPECT_EQ(0, callback.count("reportTarnDeviceStatus"));
    // Only the candidate's session read and locked anything; the docked tool's session saw nothing.
    ASSERT_EQ(2u, manager->created.size());
    // Read through the stack session, which keeps its own copy of the calls, because the check's
    // session may already be deleted by now.
    const std::vector<std::string> candidateCalls = candidate->sessionCalls();
    EXPECT_NE(candidateCalls.end(), std::find(candidateCalls.begin(), candidateCalls.end(), "setToolMutex 7"));
    EXPECT_TRUE(first->calls().empty());
    EXPECT_EQ("S1", first->getItsToolIdentification().getSSerialNumber().str());
    // The one ended session is the one made for the check; the docked tool's session is still
    // current.
    EXPECT_TRUE(waitForEndedSessions(1));

    // The refused tool has to leave while the docked one is still current, or there would be no
    // session for the manager to keep.
    manager->processDisconnect(candidate);
    EXPECT_EQ(first, current());
    EXPECT_EQ(1, logs.count("thus don't disconnect current BTTarnSession."));
    EXPECT_EQ(0, callback.count("reportTarnDeviceStatus"));

    manager->processDisconnect(docked);
    EXPECT_EQ(nullptr, current());
    EXPECT_EQ(1, callback.count("reportTarnDeviceStatus 5 "));
}

TEST_F(ManagerConnectionTest, ACandidateWhoseSerialCannotBeReadIsAdmitted)
{
    manager->processConnect(stackSession(batteryTool, tool("S1")));
    ManagerFixtureDetail::ToolScript unreadable = tool("S2");
    // Only the version read fails: the scripted serial read still answers 0 with S2. The serial
    // differs from S1, yet without a readable version the tool is not refused.
    unreadable.apiStatus = 126;
    manager->processConnect(stackSession(batteryTool, unreadable));
    // The first tool never reported its leaving, so it still counts beside the new one.
    EXPECT_EQ(2u, manager->getMuiSessionNb());
    EXPECT_EQ(manager->created.back(), current());
    EXPECT_EQ(0, callback.count("reportUsrInfo"));
}

TEST_F(ManagerConnectionTest, TheSameToolComingBackReplacesItsSessionAndOnlyTheLastLeavingEndsIt)
{
    // Both stack sessions answer serial S1. The session number goes from 1 to 2 on the second
    // connect, then to 1 and 0 as they leave, and the current session ends only at 0.
    ToolStackSession* before = stackSession(batteryTool, tool("S1"));
    manager->processConnect(before);
    ToolStackSession* again = stackSession(batteryTool, tool("S1"));
    manager->processConnect(again);
    ASSERT_NE(nullptr, current());
    // The check's session, then the new one.
    EXPECT_EQ(3u, manager->created.size());
    EXPECT_EQ(manager->created.back(), current());
    EXPECT_EQ(again, current()->getItsITarnSession());
    EXPECT_EQ(2u, manager->getMuiSessionNb());
    EXPECT_EQ(0, callback.count("reportUsrInfo"));

    // The fakes share device id 0: the first leaving detaches the current session's stack session.
    manager->processDisconnect(before);
    ASSERT_NE(nullptr, current());
    // The session object survives with a null stack session, so holding a current session does not
    // mean that a stack session is attached to it.
    EXPECT_EQ(nullptr, current()->getItsITarnSession());
    EXPECT_EQ(1u, manager->getMuiSessionNb());
    manager->processDisconnect(again);
    EXPECT_EQ(nullptr, current());
}

TEST_F(ManagerConnectionTest, TheOtherToolTypeHasNoCheckAndNoTestCounts)
{
    manager->setMuiTestCrcCurveCount(2);
    manager->processConnect(stackSession(batteryTool, tool("S1")));
    // S9 differs from the docked S1, which would be refused for type 0x8001; here it replaces the
    // current session without a conflict report.
    ToolStackSession* other = stackSession(otherBatteryTool, tool("S9"));
    manager->processConnect(other);
    ASSERT_NE(nullptr, current());
    EXPECT_EQ(other, current()->getItsITarnSession());
    EXPECT_EQ(0u, current()->getUiSimulatedCurveCrcErrors());
    EXPECT_EQ(0, callback.count("reportUsrInfo"));
    EXPECT_EQ(0, logs.count("new connection while another is in progress"));
}

TEST_F(ManagerConnectionTest, TheDisplayIsIgnoredAndALeavingWithoutToolIsOnlyLogged)
{
    ToolStackSession* screen = stackSession(display);
    manager->processConnect(screen);
    EXPECT_EQ(nullptr, current());
    EXPECT_EQ(1, logs.count("BATTERY TOOL DISPLAY Type not used for now!"));
    manager->processDisconnect(screen);
    EXPECT_EQ(1, logs.count("BATTERY TOOL DISPLAY session deleted"));

    // These two stack sessions never connected, so each leaving finds the session number at 0 and
    // writes one error to the event log.
    manager->processDisconnect(stackSession(batteryTool));
    manager->processDisconnect(stackSession(otherBatteryTool));
    EXPECT_EQ(0u, manager->getMuiSessionNb());
    EXPECT_EQ(0, callback.count("reportTarnDeviceStatus"));
    int errors = 0;
    // The text must begin with this message, as find has to return 0; whatever follows it is not
    // compared.
    for (const std::string& text : eventLog.texts())
        if (text.find("BatteryToolTarnDeviceManager: BatteryToolTarnDeviceManager::processDisconnect() All sessions "
                      "are already disconnected")
            == 0)
            ++errors;
    EXPECT_EQ(2, errors);
    manager->processConnect(nullptr);
    manager->processDisconnect(nullptr);
    EXPECT_EQ(2, logs.count(" pTarnSession is null !"));
}

TEST_F(ManagerConnectionTest, AForcedReconnectionGivesTheToolANewSession)
{
    // Called first without a session: it only logs, and creates nothing that would disturb the
    // count of 2 below.
    manager->forceToolDisconnectConnect();
    EXPECT_EQ(1, logs.count(" ItsBatteryToolManagerTarnSession is null !"));
    ToolStackSession* stack = stackSession(batteryTool);
    manager->processConnect(stack);
    // The connect has already reported status 1; clearing it lets the single 5 and the single 1
    // below belong to the forced reconnection.
    callback.clear();
    manager->forceToolDisconnectConnect();
    ASSERT_NE(nullptr, current());
    EXPECT_EQ(2u, manager->created.size());
    EXPECT_EQ(manager->created.back(), current());
    EXPECT_EQ(stack, current()->getItsITarnSession());
    EXPECT_EQ(1u, manager->getMuiSessionNb());
    EXPECT_EQ(1, callback.count("reportTarnDeviceStatus 5 "));
    EXPECT_EQ(1, callback.count("reportTarnDeviceStatus 1 "));
    EXPECT_FALSE(manager->isToolParametersRead());
}

TEST_F(ManagerConnectionTest, TheVersionReadPreparesTheSessionOnlyForAHandledVersion)
{
    struct Case {
        int version;
        int status;
        int result;
        bool prepared;
    };
    // Versions 40 and 1 are handled. Versions 31 and 63 are read with status 0 but answer 12, and
    // a failed read passes its 126 through although version 40 is handled. The version text is
    // filled in every case.
    const Case cases[] = {
        {40, 0, 0, true}, {1, 0, 0, true}, {31, 0, 12, false}, {63, 0, 12, false}, {40, 126, 126, false}};
    for (const Case& c : cases) {
        ManagerFixtureDetail::ToolScript script;
        script.apiVersion = c.version;
        script.apiStatus = c.status;
        manager->processConnect(stackSession(batteryTool, script));
        RecordingSession* session = current();
        ASSERT_NE(nullptr, session);
        OMString version;
        OMString versionByte;
        EXPECT_EQ(c.result, manager->readAPIVersion(version, versionByte)) << c.version;
        EXPECT_EQ(std::to_string(c.version), version.str());
        const std::vector<std::string> calls = session->calls();
        // Prepared means exactly three calls, from the adapter of that version to init; the middle
        // one is not compared.
        EXPECT_EQ(c.prepared,
                  calls.size() == 3 && calls[0] == "instanciate " + std::to_string(c.version) && calls[2] == "init")
            << c.version;
        // Each case starts with no tool docked; otherwise the next connect would meet the session
        // of the case before.
        manager->deleteBatteryToolTarnSession();
    }
    // One for 31 and one for 63; the failed read does not log this text.
    EXPECT_EQ(2, logs.count(" Not handled"));
}

// Every version read of the docked tool replaces its session's frame adapter: the one replaced goes, so a long
// docking keeps one adapter however often it is read.
TEST_F(ManagerConnectionTest, RepeatedVersionReadsKeepOneAdapter)
{
    ManagerFixtureDetail::ToolScript script;
    // Makes the recorded call go on to the real session code; otherwise no adapter would exist to
    // count.
    script.makesAdapter = true;
    manager->processConnect(stackSession(batteryTool, script));
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    // Weak pointers watch the adapters without owning them. Shared ones would keep all 1000 alive
    // and hide whether the session let them go.
    std::vector<std::weak_ptr<BatteryToolAPIAdapter>> adapters;
    OMString version;
    OMString versionByte;
    for (int read = 0; read < 1000; ++read) {
        ASSERT_EQ(0, manager->readAPIVersion(version, versionByte));
        adapters.push_back(session->getItsBatteryToolAPIAdapter());
    }
    const auto live = std::count_if(
        adapters.begin(), adapters.end(),
        [](const std::weak_ptr<BatteryToolAPIAdapter>& adapter) { return !adapter.expired(); });
    EXPECT_EQ(1, live);
    // The survivor must be the adapter of the last read, still held by the session, and not an
    // early one that was never replaced.
    EXPECT_EQ(adapters.back().lock(), session->getItsBatteryToolAPIAdapter());
    EXPECT_EQ(40u, session->getItsBatteryToolAPIAdapter()->getTAPIVersion());
}

} // namespace managerconnectiontest
