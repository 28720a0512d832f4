// The stack facade and its domain administrator: the connection configurations' values, the device address of
// each device type, the log port's failure text, the stack's settings reaching the administrator.
#include "../framework/FrameworkTestSupport.h"
#include "RecordingEventLog.h"

#include "tarn/ConfigurationEth.h"
#include "tarn/ConfigurationRs485.h"
#include "tarn/GenericDomainAdministrator.h"
#include "tarn/GenericTarnLog.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/TarnStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

struct ConfigurationValue {
    const char* name;
    std::function<int(const ConnectionConfiguration&)> read;
    int eth;
    int rs485;
};

TEST(TarnConfiguration, ValuesOfBothConfigurations)
{
    const ConfigurationValue rows[] = {
        {"spare value", [](const ConnectionConfiguration& c) { return c.getSpareValue(); }, 0, 6},
        {"device address", [](const ConnectionConfiguration& c) { return c.getDeviceAddress(); }, 2, 2},
        {"flag", [](const ConnectionConfiguration& c) { return int(c.getFlag()); }, 0, 0},
        {"link time-out", [](const ConnectionConfiguration& c) { return c.getLinkTimeout(); }, 2500, 300},
        {"packet pool", [](const ConnectionConfiguration& c) { return c.getPacketPoolSize(); }, 18, 2},
        {"reset timer", [](const ConnectionConfiguration& c) { return c.getResetTimer(); }, 10000, 700},
        {"subscription pool", [](const ConnectionConfiguration& c) { return c.getSubscriptionPoolSize(); }, 10, 0},
        {"subscription time-out", [](const ConnectionConfiguration& c) { return c.getSubscriptionTimeout(); }, 3083,
         1500},
        {"server 1 enabled", [](const ConnectionConfiguration& c) { return int(c.getServer1Enabled()); }, 1, 0},
        {"server 1 port", [](const ConnectionConfiguration& c) { return c.getServer1Port(); }, 6677, 0},
        {"server 2 enabled", [](const ConnectionConfiguration& c) { return int(c.getServer2Enabled()); }, 0, 0},
        {"server 2 port", [](const ConnectionConfiguration& c) { return c.getServer2Port(); }, 6677, 0},
    };
    ConfigurationEth eth;
    ConfigurationRs485 rs485;
    for (const ConfigurationValue& row : rows) {
        EXPECT_EQ(row.read(eth), row.eth) << row.name;
        EXPECT_EQ(row.read(rs485), row.rs485) << row.name;
    }
    EXPECT_EQ(ConnectionConfiguration::localAddress, 3);

    // The setters store in the shared configuration only; the flag is the multi-drop one's only.
    for (ConnectionConfiguration* c :
         {static_cast<ConnectionConfiguration*>(&eth), static_cast<ConnectionConfiguration*>(&rs485)}) {
        c->setDeviceAddress(0x80);
        c->setServer1Enabled(false);
        c->setServer1Port(7000);
        c->setServer2Enabled(true);
        c->setServer2Port(7001);
        c->setFlag();
    }
    EXPECT_EQ(eth.getDeviceAddress(), 0x80);
    EXPECT_FALSE(eth.getServer1Enabled());
    EXPECT_EQ(eth.getServer1Port(), 7000);
    EXPECT_TRUE(eth.getServer2Enabled());
    EXPECT_EQ(eth.getServer2Port(), 7001);
    EXPECT_FALSE(eth.getFlag());
    for (const ConfigurationValue& row : rows) {
        if (std::string(row.name) != "flag") {
            EXPECT_EQ(row.read(rs485), row.rs485) << row.name;
        }
    }
    EXPECT_TRUE(rs485.getFlag());
    rs485.clearFlag();
    EXPECT_FALSE(rs485.getFlag());
}

TEST(TarnConfiguration, DeviceAddressOfEachDeviceType)
{
    const struct {
        uint16_t type;
        uint8_t address;
    } rows[] = {{4, 6},      {7, 2},     {0x8000, 2},    {0x8001, 2},    {0x8002, 2}, {0x8003, 2},
                {0x8004, 2}, {46, 0x80}, {0x8006, 0x81}, {0x8007, 0x82}, {0x8005, 0}, {0, 0},
                {5, 0},      {47, 0},    {0x8008, 0},    {0xFFFF, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(GenericDomainAdministrator::deviceAddressFor(row.type), row.address) << "type " << row.type;
}

class FailingTrace : public GenericTarnLog {
public:
    int bindLogPort(int port) override
    {
        boundPort = port;
        return 2;
    }
    int boundPort = 0;
};

class TarnStackTest : public fwtest::ManualClockFramework {};

TEST_F(TarnStackTest, LogPortBindFailureIsLoggedAndThePortKept)
{
    RecordingEventLog log;
    TarnStack stack(6678);
    stack.setEventLog(&log);
    EXPECT_EQ(stack.getLogPort(), 6678);

    // The stack's own trace binds nothing and succeeds.
    stack.setLogPort(6679);
    EXPECT_TRUE(log.events().empty());

    GenericDomainAdministrator* administrator = stack.getItsGenericDomainAdministrator();
    GenericTarnLog* own = administrator->getItsTarnLog();
    FailingTrace failing;
    administrator->setItsTarnLog(&failing);
    stack.setLogPort(7001);
    administrator->setItsTarnLog(own);

    EXPECT_EQ(failing.boundPort, 7001);
    EXPECT_EQ(stack.getLogPort(), 7001);
    EXPECT_EQ(administrator->getLogPort(), 7001);
    const auto events = log.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, IEventLog::CATEGORY_DEFAULT);
    EXPECT_EQ(events[0].severity, IEventLog::SEVERITY_WARNING);
    EXPECT_EQ(events[0].text, "GenericDomainAdministrator: Failed [2] to bind log port [7001].");
}

TEST_F(TarnStackTest, SettingsReachTheAdministratorAndNothingIsBuiltByCreateConnection)
{
    TarnStack stack;
    GenericDomainAdministrator* administrator = stack.getItsGenericDomainAdministrator();
    EXPECT_TRUE(stack.areAllConnectionsDeleted());
    EXPECT_EQ(administrator->getMaxRetries(), 3);
    EXPECT_EQ(administrator->getLinkTimeout(), 2500);
    EXPECT_EQ(stack.getResetTimer(), 10000);

    stack.setTimeouts(2500, 300);
    stack.setMaxRetries(14);
    EXPECT_EQ(stack.getResetTimer(), 2500);
    EXPECT_EQ(administrator->getLinkTimeout(), 300);
    EXPECT_EQ(administrator->getMaxRetries(), 14);

    stack.setRs485Flag();
    EXPECT_TRUE(administrator->getRs485Flag());
    stack.clearRs485Flag();
    EXPECT_FALSE(administrator->getRs485Flag());

    testing::internal::CaptureStdout();
    stack.createConnection(0x8001);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[TarnStack::createConnection()] registerEthConnection  deviceType = 32769\n");
    EXPECT_EQ(administrator->getConnectionCount(), 0u);
    EXPECT_TRUE(stack.areAllConnectionsDeleted());
    EXPECT_FALSE(stack.configureFirstConnection(1, 0x8001, 2));
    EXPECT_EQ(stack.unusedQuery(5), 0);
    EXPECT_EQ(stack.checkReady(1), 0);
}

class RecordingStackCallback : public TarnStackSpecificationPkg::ITarnStackCallback {
public:
    int deviceConnect(TarnStackSpecificationPkg::ITarnSession* session) override
    {
        sessions.push_back(session);
        return answer;
    }
    void deviceDisconnect(int) override {}
    std::vector<TarnStackSpecificationPkg::ITarnSession*> sessions;
    int answer = 7;
};

TEST_F(TarnStackTest, SessionConnectReportsTheDeviceAndHandsBackTheManagersAnswer)
{
    RecordingEventLog log;
    TarnStack stack;
    stack.setEventLog(&log);
    RecordingStackCallback callback;
    stack.setStackCallback(&callback);

    testing::internal::CaptureStdout();
    EXPECT_EQ(stack.getItsGenericDomainAdministrator()->sessionConnect(nullptr), 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[GenericDomainAdministrator::sessionConnect()] Device connected [type:0, id:0]\n");
    EXPECT_EQ(callback.sessions, std::vector<TarnStackSpecificationPkg::ITarnSession*>{nullptr});
    const auto events = log.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].severity, IEventLog::SEVERITY_NOTICE);
    EXPECT_EQ(events[0].text, "Device connected [type:0, id:0]");
    EXPECT_EQ(events[1].severity, IEventLog::SEVERITY_WARNING);
    EXPECT_EQ(events[1].text,
              "[GenericDomainAdministrator::sessionConnect()] (TarnSession*)pSession is a NULL pointer !");
}

} // namespace
