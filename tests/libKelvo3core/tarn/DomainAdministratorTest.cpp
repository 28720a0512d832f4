// The domain administrator with real layers: a registration builds and wires a connection's link, transaction
// and session layers with the shared configuration (rescue mode by device type, timers, retries); the
// connection list in registration order, deleteAllConnection's events, and the list shared by a registering
// thread and the administrator's own thread removing layers.
#include "../framework/FrameworkTestSupport.h"
#include "QuietConnection.h"
#include "RegisteredLink.h"
#include "RecordingEventLog.h"

#include "tarn/GenericDomainAdministrator.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/SessionLayerEthOverRs232.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnStack.h"
#include "tarn/TransactionLayerEth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;
using fwtest::waitUntil;

namespace {

// A serial connection that keeps every frame the link writes.
class RecordingConnection : public QuietConnection {
public:
    bool packetTransmit(uint8_t* buffer, uint16_t length) override
    {
        std::lock_guard<std::mutex> hold(lock);
        frames.emplace_back(buffer, buffer + length);
        return true;
    }
    // The frames whose packet begins with the byte.
    std::size_t countOf(uint8_t packetType)
    {
        std::lock_guard<std::mutex> hold(lock);
        return std::count_if(frames.begin(), frames.end(), [&](const std::vector<uint8_t>& frame) {
            return frame.size() > 3 && frame[2] == packetType;
        });
    }
    // The frames that are the bytes.
    std::size_t countOf(const std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> hold(lock);
        return std::count(frames.begin(), frames.end(), bytes);
    }

private:
    std::mutex lock;
    std::vector<std::vector<uint8_t>> frames;
};

class DomainAdministratorTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        threadsWithoutStack = fwtest::countThreads();
        stack = new TarnStack(6678);
        stack->setEventLog(&log);
        administrator = stack->getItsGenericDomainAdministrator();
    }
    void TearDown() override
    {
        delete stack;
        // The stack's connections end with it or before it: none of their threads is left.
        EXPECT_TRUE(fwtest::waitForThreadCount(threadsWithoutStack));
        fwtest::ManualClockFramework::TearDown();
    }

    SessionLayerEthOverRs232* sessionLayerAt(std::size_t index)
    {
        return dynamic_cast<SessionLayerEthOverRs232*>(administrator->getConnection(index));
    }

    RecordingEventLog log;
    int threadsWithoutStack = 0;
    TarnStack* stack = nullptr;
    GenericDomainAdministrator* administrator = nullptr;
};

TEST_F(DomainAdministratorTest, RegistrationWiresTheLayersAndTakesTheRescueAddressOfTheDeviceType)
{
    const struct {
        uint8_t mode;
        uint16_t deviceType;
        int deviceAddress;
    } rows[] = {{0, 0x8001, 2}, {1, 0x8001, 2}, {1, 46, 0x80}, {1, 0x8005, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(row.mode) << " type " << row.deviceType);
        TarnStack rowStack;
        rowStack.setEventLog(&log);
        GenericDomainAdministrator* rowAdministrator = rowStack.getItsGenericDomainAdministrator();
        QuietConnection connection;
        auto* callback = rowStack.registerEthOverRs232Connection(&connection, row.mode, row.deviceType);
        auto* link = registeredlink::linkLayerOf(callback);
        ASSERT_NE(link, nullptr);
        ASSERT_EQ(rowAdministrator->getConnectionCount(), 1u);
        auto* sessionLayer = dynamic_cast<SessionLayerEthOverRs232*>(rowAdministrator->getConnection(0));
        ASSERT_NE(sessionLayer, nullptr);
        EXPECT_EQ(sessionLayer->getItsConnection(), &connection);
        TransactionLayer* transactionLayer = sessionLayer->getItsTransactionLayer();
        ASSERT_NE(transactionLayer, nullptr);
        EXPECT_EQ(transactionLayer->getItsLinkLayer(), link);
        EXPECT_NE(transactionLayer->getPacketPool(), nullptr);

        EXPECT_EQ(rowAdministrator->getConfiguredDeviceAddress(), row.deviceAddress);
        EXPECT_EQ(link->isDeviceKnown(), row.mode != 0);
        EXPECT_EQ(sessionLayer->isRescueMode(), row.mode != 0);
        EXPECT_EQ(sessionLayer->getRescueDeviceType(), row.mode != 0 ? row.deviceType : 0);
        EXPECT_EQ(sessionLayer->getRescueAddress(), row.mode != 0 ? row.deviceAddress : 0);
        // The session layer reads its device address from the configuration.
        EXPECT_EQ(sessionLayer->getDeviceAddress(), row.deviceAddress);
        EXPECT_FALSE(rowStack.areAllConnectionsDeleted());
    }
}

TEST_F(DomainAdministratorTest, TimersAndRetriesReachTheLayersOfEachNewConnection)
{
    QuietConnection first;
    auto* firstLink = registeredlink::linkLayerOf(stack->registerEthOverRs232Connection(&first, 0, 0x8001));
    ASSERT_NE(firstLink, nullptr);
    stack->setTimeouts(2500, 300);
    stack->setMaxRetries(14);
    QuietConnection second;
    auto* secondLink = registeredlink::linkLayerOf(stack->registerEthOverRs232Connection(&second, 0, 0x8001));
    ASSERT_NE(secondLink, nullptr);
    ASSERT_EQ(administrator->getConnectionCount(), 2u);

    const struct {
        LinkLayerTcpOverRs232* link;
        SessionLayerEthOverRs232* sessionLayer;
        int linkTimeout;
        int resetTimer;
        int retries;
    } rows[] = {{firstLink, sessionLayerAt(0), 2500, 10000, 3}, {secondLink, sessionLayerAt(1), 300, 2500, 14}};
    for (const auto& row : rows) {
        ASSERT_NE(row.sessionLayer, nullptr);
        EXPECT_EQ(row.link->getLinkTimeout(), row.linkTimeout);
        EXPECT_EQ(row.link->getMaxRetries(), row.retries);
        EXPECT_EQ(row.sessionLayer->getLinkTimeout(), uint32_t(row.linkTimeout));
        EXPECT_EQ(row.sessionLayer->getResetTimer(), uint32_t(row.resetTimer));
        EXPECT_EQ(row.sessionLayer->getItsTransactionLayer()->getMaxAttempts(), row.retries);
        EXPECT_EQ(row.sessionLayer->getItsConnection(), row.link == firstLink ? &first : &second);
    }
    // The link keeps the session layer's channel for its trace.
    EXPECT_NE(rows[0].sessionLayer->getChannel(), rows[1].sessionLayer->getChannel());
}

void collectLinkLayerEvents(IOxfEvent* event, void* context)
{
    if (event->getId() == evDisconnectedLinkLayer::Id)
        static_cast<std::vector<SessionLayer*>*>(context)->push_back(
            static_cast<evDisconnectedLinkLayer*>(event)->getValue());
}

TEST_F(DomainAdministratorTest, DeleteAllConnectionQueuesOneLinkLossPerConnectionInRegistrationOrder)
{
    EXPECT_TRUE(stack->areAllConnectionsDeleted());
    QuietConnection first;
    QuietConnection second;
    stack->registerEthOverRs232Connection(&first, 0, 0x8001);
    stack->registerEthOverRs232Connection(&second, 1, 46);
    ASSERT_EQ(administrator->getConnectionCount(), 2u);
    EXPECT_EQ(sessionLayerAt(0)->getItsConnection(), &first);
    EXPECT_EQ(sessionLayerAt(1)->getItsConnection(), &second);
    EXPECT_FALSE(stack->areAllConnectionsDeleted());

    // The administrator is not started: its queue shows what deleteAllConnection asked of it.
    stack->deleteAllConnection();
    std::vector<SessionLayer*> queued;
    administrator->getEventQueue().forEachQueued(&collectLinkLayerEvents, &queued);
    EXPECT_EQ(queued, (std::vector<SessionLayer*>{sessionLayerAt(0), sessionLayerAt(1)}));

    // The first connection's rescue set-up.
    EXPECT_TRUE(stack->configureFirstConnection(1, 0x8007, 0x82));
    EXPECT_TRUE(sessionLayerAt(0)->isRescueMode());
    EXPECT_EQ(sessionLayerAt(0)->getRescueDeviceType(), 0x8007);
    EXPECT_EQ(sessionLayerAt(0)->getRescueAddress(), 0x82);
    EXPECT_EQ(sessionLayerAt(1)->getRescueDeviceType(), 46);
    EXPECT_EQ(sessionLayerAt(1)->getRescueAddress(), 0x80);
}

// A registered connection comes up by itself: the link asks for full duplex, and once the device has answered
// the session layer searches the device with its first GIC request.
TEST_F(DomainAdministratorTest, ARegisteredConnectionBringsItsLinkUpAndSearchesTheDevice)
{
    ASSERT_TRUE(stack->start());
    stack->setTimeouts(2500, 300);
    RecordingConnection connection;
    auto* link = registeredlink::linkLayerOf(stack->registerEthOverRs232Connection(&connection, 0, 0x8001));
    ASSERT_NE(link, nullptr);
    const uint8_t lcpType = 0x00;
    const uint8_t gicType = 0x33;
    ASSERT_TRUE(waitUntil([&] {
        fwtest::ManualClock::tick();
        return connection.countOf(lcpType) > 0;
    }));
    auto deliver = [link](std::vector<uint8_t> frame) {
        link->dataReceived(frame.data(), static_cast<uint16_t>(frame.size()));
    };
    deliver({0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(waitUntil([&] { return link->getActiveState() == LinkLayerEth::FullDuplex; }));
    // The device tells a keep-alive and answers each of the link's, and the clock, driven here faster than the
    // layers' threads may run on a loaded machine, stands while one is unanswered: otherwise the few ticks the link
    // waits for a silent device may all pass before the session layer's thread has come to its search.
    const std::vector<uint8_t> keepAlive{0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF};
    std::size_t answered = 0;
    deliver(keepAlive);
    EXPECT_TRUE(waitUntil([&] {
        for (const std::size_t asked = connection.countOf(keepAlive); answered < asked; ++answered)
            deliver(keepAlive);
        if (link->getMissedReplies() == 0)
            fwtest::ManualClock::tick();
        return connection.countOf(gicType) > 0;
    }));
    // The identification waits for its answer; the connection's deletion ends it.
    stack->deleteAllConnection();
    EXPECT_TRUE(waitUntil([&] {
        fwtest::ManualClock::tick();
        return stack->areAllConnectionsDeleted();
    }));
}

// A connection's whole life: registered, deleted by its connection, or its link left on deleteAllConnection
// and its session layer reporting its end; removed from the list and terminated with the layers below it.
TEST_F(DomainAdministratorTest, DeletedConnectionsLeaveTheListOnceTheirSessionLayersHaveEnded)
{
    ASSERT_TRUE(stack->start());
    // The links wait for their devices longer than the test runs while the clock goes on.
    stack->setTimeouts(300, 600000);
    QuietConnection first;
    QuietConnection second;
    stack->registerEthOverRs232Connection(&first, 0, 0x8001);
    stack->registerEthOverRs232Connection(&second, 1, 46);
    QuietConnection third;
    stack->registerEthOverRs232Connection(&third, 0, 0x8001);
    ASSERT_EQ(administrator->getConnectionCount(), 3u);
    // A connection deleted by itself closes as a lost link does and leaves once its session layer has ended; the
    // others keep their order.
    stack->deleteConnection(&first);
    ASSERT_TRUE(waitUntil([&] {
        fwtest::ManualClock::tick();
        return administrator->getConnectionCount() == 2;
    }));
    EXPECT_EQ(sessionLayerAt(0)->getItsConnection(), &second);
    EXPECT_EQ(sessionLayerAt(1)->getItsConnection(), &third);

    stack->deleteAllConnection();
    // The session layers wait their reset time on the framework's clock before they report.
    EXPECT_TRUE(waitUntil([&] {
        fwtest::ManualClock::tick();
        return stack->areAllConnectionsDeleted();
    }));
    EXPECT_EQ(administrator->getConnectionCount(), 0u);
    const auto texts = log.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Disconnected session layer."), 3);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "SessionLayerEth Terminate from wrong state!"), 0);
}

// Registrations go on while the administrator's thread removes layers that reported their end: every layer
// registered is in the list until the administrator has removed it, and each is removed once.
TEST_F(DomainAdministratorTest, RegistrationsWhileTheAdministratorRemovesLayers)
{
    ASSERT_TRUE(stack->start());
    QuietConnection connection;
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
