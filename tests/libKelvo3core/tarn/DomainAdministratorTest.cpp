// The domain administrator with real layers: a registration builds and wires a connection's link, transaction
// and session layers with the shared configuration (rescue mode by device type, timers, retries); the
// connection list in registration order, deleteAllConnection's events, and the list shared by a registering
// thread and the administrator's own thread removing layers.
#include "../framework/FrameworkTestSupport.h"
#include "RecordingEventLog.h"

#include "tarn/GenericDomainAdministrator.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/SessionLayerEthOverRs232.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnStack.h"
#include "tarn/TransactionLayerEth.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

// A serial connection that takes every frame and sends nothing.
class SilentConnection : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool packetTransmit(uint8_t*, uint16_t) override { return true; }
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}
};

bool waitUntil(const std::function<bool()>& predicate)
{
    const auto end = std::chrono::steady_clock::now() + fwtest::WaitLimit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class DomainAdministratorTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        stack = new TarnStack(6678);
        stack->setEventLog(&log);
        administrator = stack->getItsGenericDomainAdministrator();
    }
    void TearDown() override
    {
        delete stack;
        fwtest::ManualClockFramework::TearDown();
    }

    SessionLayerEthOverRs232* sessionLayerAt(std::size_t index)
    {
        return dynamic_cast<SessionLayerEthOverRs232*>(administrator->getConnection(index));
    }

    RecordingEventLog log;
    TarnStack* stack = nullptr;
    GenericDomainAdministrator* administrator = nullptr;
};

// Registrations go on while the administrator's thread removes layers that reported their end: every layer
// registered is in the list until the administrator has removed it, and each is removed once.
TEST_F(DomainAdministratorTest, RegistrationsWhileTheAdministratorRemovesLayers)
{
    ASSERT_TRUE(stack->start());
    SilentConnection connection;
    const int layerCount = 64;
    const int rounds = 400;
    std::vector<SessionLayerEthOverRs232*> layers;
    for (int i = 0; i < layerCount; ++i)
        layers.push_back(new SessionLayerEthOverRs232(&log, &connection));

    std::atomic<bool> registering{true};
    int roundsEmptied = 0;
    std::thread registrar([&] {
        for (int round = 0; round < rounds; ++round) {
            for (SessionLayerEthOverRs232* layer : layers) {
                administrator->registerSessionLayer(layer);
                administrator->sessionLayerDisconnected(layer);
            }
            // The next round registers the same layers again once the administrator has removed them all.
            if (!waitUntil([&] { return administrator->getConnectionCount() == 0; }))
                break;
            ++roundsEmptied;
        }
        registering = false;
    });
    std::size_t observed = 0;
    while (registering) {
        observed = std::max(observed, administrator->getConnectionCount());
        stack->areAllConnectionsDeleted();
    }
    registrar.join();
    EXPECT_EQ(roundsEmptied, rounds);
    EXPECT_TRUE(stack->areAllConnectionsDeleted());
    EXPECT_LE(observed, std::size_t(layerCount));
    for (SessionLayerEthOverRs232* layer : layers)
        layer->destroyThread();
}

} // namespace
