// The reconnection of the docked tool: refused without a tool, without a client, when the running state cannot be
// read or while the tool runs (nothing reported, the ready flag untouched); otherwise the client gets the tool's
// parameter text twice, as a disconnection and then a connection, and the ready flag is set again.
#include "RemoteTestSupport.h"

namespace managerreconnecttest {

using remotetestsupport::recordsOf;

class ManagerReconnectTest : public ManagerFixture {
public:
    remotetestsupport::RunningStateCallBack client;

    ~ManagerReconnectTest() override
    {
        // The sessions end while this test's client still exists.
        manager->setBatteryToolManagerCallBack(&callback);
        if (current() != nullptr)
            manager->deleteBatteryToolTarnSession();
        waitForEndedSessions(static_cast<int>(manager->created.size()));
    }
    std::vector<std::string> reports() const
    {
        std::vector<std::string> out;
        for (const std::string& call : client.calls())
            if (call.compare(0, 22, "reportTarnDeviceStatus") == 0)
                out.push_back(call);
        return out;
    }
};

TEST_F(ManagerReconnectTest, TheToolIsReportedGoneAndBackWithTheSameParameterText)
{
    manager->processConnect(stackSession(0x8001));
    ASSERT_NE(nullptr, current());
    manager->setBatteryToolManagerCallBack(&client);
    manager->reconnectTool();
    const std::vector<std::string> sent = reports();
    ASSERT_EQ(2u, sent.size());
    const std::string disconnected = "reportTarnDeviceStatus 5 ";
    const std::string connected = "reportTarnDeviceStatus 1 ";
    ASSERT_EQ(disconnected, sent[0].substr(0, disconnected.size()));
    ASSERT_EQ(connected, sent[1].substr(0, connected.size()));
    const std::string text = sent[0].substr(disconnected.size());
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, sent[1].substr(connected.size()));
    EXPECT_TRUE(manager->isToolParametersRead());
}

TEST_F(ManagerReconnectTest, EachRefusalIsLoggedReportsNothingAndLeavesTheReadyFlag)
{
    struct Case {
        const char* name;
        bool tool;
        bool client;
        int runningStatus;
        bool running;
        const char* message;
    };
    const Case cases[] = {
        {"no client", true, false, 0, false, " IBatteryToolManagerCallBack is null !"},
        {"running state unreadable", true, true, 3, false, "Cannot read Tool Running Status!"},
        {"tightening", true, true, 0, true, " Cannot reconnect tool during a tightening !"},
        {"no tool", false, true, 0, false, " no tool connected"},
    };
    manager->processConnect(stackSession(0x8001));
    manager->setBatteryToolManagerCallBack(&client);
    // A first reconnection leaves the ready flag set: the refusals must not clear it.
    manager->reconnectTool();
    ASSERT_TRUE(manager->isToolParametersRead());
    for (const Case& c : cases) {
        if (!c.tool && current() != nullptr)
            manager->deleteBatteryToolTarnSession();
        manager->setBatteryToolManagerCallBack(c.client ? &client : nullptr);
        client.runningStatus = c.runningStatus;
        client.toolRunning = c.running;
        client.clear();
        logs.clear();
        manager->reconnectTool();
        EXPECT_EQ(1, recordsOf(logs, "reconnectTool", c.message)) << c.name;
        EXPECT_TRUE(reports().empty()) << c.name;
        if (c.tool) {
            EXPECT_TRUE(manager->isToolParametersRead()) << c.name;
        }
    }
}

} // namespace managerreconnecttest
