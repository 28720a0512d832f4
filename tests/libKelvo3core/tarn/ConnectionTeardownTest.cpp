// The end of a connection frees it: however a registered connection goes (deleted by its connection, its link
// left on deleteAllConnection, its link lost, or the stack destroyed under it), the session layer ends after
// the layers below it have ended, the transaction layer after its link layer and subscription processor have
// reported, the framework ends both threads and deletes both layers, and the transaction layer deletes the
// link layer and the subscription processor, each once. Connections ended for good end without their reset time.
#include "../framework/FrameworkTestSupport.h"
#include "QuietConnection.h"
#include "RegisteredLink.h"
#include "RecordingEventLog.h"

#include "tarn/GenericDomainAdministrator.h"
#include "tarn/ILayerCallback.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/ITransactionSessionLayer.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/SessionLayerEth.h"
#include "tarn/SubscriptionProcessor.h"
#include "tarn/TarnStack.h"
#include "tarn/TransactionLayerEth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace connectionteardowntest {
namespace {

bool waitUntil(const std::function<bool()>& predicate, bool tickClock = false)
{
    const auto end = std::chrono::steady_clock::now() + fwtest::WaitLimit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (tickClock)
            fwtest::ManualClock::tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::size_t countOf(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

class ConnectionTeardownTest : public fwtest::ManualClockFramework {
protected:
    void TearDown() override
    {
        // Nothing of a connection outlives its test, so the framework's end finds no layer still ending.
        EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
        fwtest::ManualClockFramework::TearDown();
    }

    // A started stack whose connections wait for their device (the link time-out outlasts every test) and
    // report their end 300 ms after their link has gone.
    TarnStack* startedStack(RecordingEventLog& stackLog)
    {
        threadsAtStart = fwtest::countThreads();
        auto* stack = new TarnStack(6678);
        stack->setEventLog(&stackLog);
        stack->setTimeouts(300, 600000);
        EXPECT_TRUE(stack->start());
        return stack;
    }
    SessionLayerEth* sessionLayerAt(TarnStack& stack, std::size_t index)
    {
        return dynamic_cast<SessionLayerEth*>(stack.getItsGenericDomainAdministrator()->getConnection(index));
    }

    // Registers the connection and loses its link: true once its session layer waits out its reset time.
    bool closedLink(TarnStack& stack, QuietConnection& connection, uint8_t mode, uint16_t deviceType)
    {
        auto* link = registeredlink::linkLayerOf(stack.registerEthOverRs232Connection(&connection, mode, deviceType));
        if (!link)
            return false;
        link->connectionLost(0);
        SessionLayerEth* layer = sessionLayerAt(stack,
                                                stack.getItsGenericDomainAdministrator()->getConnectionCount() - 1);
        return layer && waitUntil([&] { return layer->getActiveState() == SessionLayerEth::DisconnectDelay; });
    }

    RecordingEventLog log;
    int threadsAtStart = 0;
};

TEST_F(ConnectionTeardownTest, DeletedConnectionsEndTheirLayersAndFreeTheirThreads)
{
    enum Way { DeletedByItsConnection, LeftOnDeleteAllConnection, LinkLost };
    const struct {
        Way way;
        const char* name;
    } rows[] = {{DeletedByItsConnection, "deleteConnection"},
                {LeftOnDeleteAllConnection, "deleteAllConnection"},
                {LinkLost, "link lost"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingEventLog rowLog;
        TarnStack* stack = startedStack(rowLog);
        const int withoutConnections = fwtest::countThreads();
        QuietConnection first;
        QuietConnection second;
        std::vector<LinkLayerTcpOverRs232*> links;
        for (QuietConnection* connection : {&first, &second})
            links.push_back(registeredlink::linkLayerOf(stack->registerEthOverRs232Connection(connection, 0, 0x8001)));
        // Each connection runs a transaction layer's and a session layer's thread.
        ASSERT_TRUE(fwtest::waitForThreadCount(withoutConnections + 4));
        const std::vector<uint16_t> channels{sessionLayerAt(*stack, 0)->getChannel(),
                                             sessionLayerAt(*stack, 1)->getChannel()};

        switch (row.way) {
        case DeletedByItsConnection:
            stack->deleteConnection(&first);
            stack->deleteConnection(&second);
            break;
        case LeftOnDeleteAllConnection:
            stack->deleteAllConnection();
            break;
        case LinkLost:
            for (LinkLayerTcpOverRs232* link : links)
                link->connectionLost(0);
            break;
        }
        // A session layer that closed reports after its reset time on the framework's clock (a deleted connection
        // closes as a lost link does: its sessions first).
        EXPECT_TRUE(waitUntil([&] { return stack->areAllConnectionsDeleted(); }, true));
        EXPECT_TRUE(fwtest::waitForThreadCount(withoutConnections));

        // Terminated from the top down: each layer once.
        const std::vector<std::string> texts = rowLog.texts();
        for (uint16_t channel : channels) {
            const std::string closed = "SessionLayerEth (mChannel : " + std::to_string(channel)
                                       + ") is in Terminate state.";
            EXPECT_EQ(countOf(texts, closed), 1u) << closed;
        }
        EXPECT_EQ(countOf(texts, "SessionLayerEth Terminate from wrong state!"), 0u);
        EXPECT_EQ(countOf(texts, "TransactionLayerEth is in Terminate state."), 2u);
        for (const char* missing : {"[TransactionLayer::notifyTerminateCallback] CB is NULL",
                                    "[LinkLayer::notifyTerminateCallback] CB is NULL",
                                    "[SubscriptionProcessor::notifyTerminateCallback] CB is NULL"})
            EXPECT_EQ(countOf(texts, missing), 0u) << missing;
        delete stack;
        EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
    }
}

// The stack destroyed under its connections ends them too: one waiting for its device, one closing after its
// link was lost.
TEST_F(ConnectionTeardownTest, DestroyingTheStackEndsItsLiveConnections)
{
    TarnStack* stack = startedStack(log);
    QuietConnection waiting;
    QuietConnection closing;
    stack->registerEthOverRs232Connection(&waiting, 0, 0x8001);
    // Without a tick its reset time never passes: it stays listed until the stack goes.
    ASSERT_TRUE(closedLink(*stack, closing, 1, 46));
    EXPECT_EQ(stack->getItsGenericDomainAdministrator()->getConnectionCount(), 2u);

    delete stack;
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(countOf(texts, "SessionLayerEth Terminate from wrong state!"), 2u);
    EXPECT_EQ(countOf(texts, "TransactionLayerEth is in Terminate state."), 2u);
}

// Connections that end for good do not wait out their reset time (the clock never ticks here): one that was live
// and one already waiting it out after its link was lost.
TEST_F(ConnectionTeardownTest, ConnectionsEndedForGoodDoNotWaitOutTheirResetTime)
{
    TarnStack* stack = startedStack(log);
    const int withoutConnections = fwtest::countThreads();
    QuietConnection live;
    QuietConnection closing;
    stack->registerEthOverRs232Connection(&live, 0, 0x8001);
    ASSERT_TRUE(closedLink(*stack, closing, 0, 0x8001));

    stack->endAllConnections();
    EXPECT_TRUE(waitUntil([&] { return stack->areAllConnectionsDeleted(); }));
    EXPECT_TRUE(fwtest::waitForThreadCount(withoutConnections));
    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(countOf(texts, "SessionLayerEth Terminate from wrong state!"), 0u);
    EXPECT_EQ(countOf(texts, "TransactionLayerEth is in Terminate state."), 2u);
    delete stack;
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
}

// A connection whose link was lost ends its layers on its own; the connection itself is deleted later (a station
// pulled out after its tool was dropped): that deletion finds nothing left to end and the stack goes on, while
// the other connection is deleted as usual. Each connection is deleted once.
TEST_F(ConnectionTeardownTest, AConnectionDeletedAfterItsLinkWasLostFindsItsLayersEnded)
{
    TarnStack* stack = startedStack(log);
    const int withoutConnections = fwtest::countThreads();
    QuietConnection lost;
    QuietConnection live;
    auto* lostLink = registeredlink::linkLayerOf(stack->registerEthOverRs232Connection(&lost, 0, 0x8001));
    stack->registerEthOverRs232Connection(&live, 0, 0x8001);
    ASSERT_NE(lostLink, nullptr);
    lostLink->connectionLost(0);
    GenericDomainAdministrator* administrator = stack->getItsGenericDomainAdministrator();
    ASSERT_TRUE(waitUntil([&] { return administrator->getConnectionCount() == 1; }, true));

    stack->deleteConnection(&lost);
    stack->deleteConnection(&live);
    EXPECT_TRUE(waitUntil([&] { return stack->areAllConnectionsDeleted(); }, true));
    // A connection leaves the list when its session layer is told to end: its layers end afterwards, on their
    // own threads, and log as they go.
    EXPECT_TRUE(fwtest::waitForThreadCount(withoutConnections));
    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(countOf(texts, "[GenericDomainAdministrator::deleteConnection()] the connection's layers have ended "
                             "already"),
              1u);
    EXPECT_EQ(countOf(texts, "TransactionLayerEth is in Terminate state."), 2u);
    delete stack;
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
}

// A connection that left the list (its link lost) still has its layers ending on their own threads, logging as
// they go: the stack deleted at that moment returns only once they have ended, so that its owner may free the
// event log right after it.
TEST_F(ConnectionTeardownTest, TheStackDeletedWhileTheLayersOfALostLinkEndReturnsOnceTheyHaveEnded)
{
    TarnStack* stack = startedStack(log);
    GenericDomainAdministrator* administrator = stack->getItsGenericDomainAdministrator();
    QuietConnection lost;
    auto* lostLink = registeredlink::linkLayerOf(stack->registerEthOverRs232Connection(&lost, 0, 0x8001));
    ASSERT_NE(lostLink, nullptr);
    EXPECT_EQ(administrator->getLiveLayerCount(), 2);
    const std::string closed = "SessionLayerEth (mChannel : " + std::to_string(sessionLayerAt(*stack, 0)->getChannel())
                               + ") is in Terminate state.";
    lostLink->connectionLost(0);
    ASSERT_TRUE(waitUntil([&] { return administrator->getConnectionCount() == 0; }, true));

    delete stack;
    // Read at once: the stack's end waited for the layers' last lines.
    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(countOf(texts, closed), 1u);
    EXPECT_EQ(countOf(texts, "TransactionLayerEth is in Terminate state."), 1u);
    EXPECT_EQ(countOf(texts, "LinkLayerEth is in Terminate state."), 1u);
    EXPECT_EQ(countOf(texts, "[GenericDomainAdministrator::terminate()] 2 layers did not end in time"), 0u);
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
}

// A connection whose reader goes on delivering while its layers end on a lost link, and after they have been
// freed (a station chattering after the stack gave its tool up): no byte reaches a layer that has ended, the
// bytes are dropped, and the connection registered again hands its bytes to its new link layer.
TEST_F(ConnectionTeardownTest, BytesDeliveredAfterTheLayersEndedReachNoneOfThem)
{
    TarnStack* stack = startedStack(log);
    GenericDomainAdministrator* administrator = stack->getItsGenericDomainAdministrator();
    const int withoutConnection = fwtest::countThreads();
    QuietConnection chattering;
    auto* callback = stack->registerEthOverRs232Connection(&chattering, 0, 0x8001);
    auto* receiver = dynamic_cast<EthOverRs232Receiver*>(callback);
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(receiver->getLinkLayer(), nullptr);
    ASSERT_TRUE(fwtest::waitForThreadCount(withoutConnection + 2));

    // Complete frames of several lengths, with no packet in them, delivered one after the other without a pause.
    std::vector<std::vector<uint8_t>> frames;
    for (const std::size_t length : {20u, 300u, 1000u}) {
        std::vector<uint8_t> frame{0xFF, 0xFF};
        for (std::size_t i = 0; i < length - 5; ++i)
            frame.push_back(static_cast<uint8_t>((i * 7) % 0xFF));
        frame.insert(frame.end(), {0xFF, 0xFF, 0xFF});
        frames.push_back(frame);
    }
    std::atomic<bool> stop{false};
    std::atomic<long> delivered{0};
    std::thread reader([&] {
        for (std::size_t i = 0; !stop; ++i) {
            std::vector<uint8_t> frame = frames[i % frames.size()];
            callback->dataReceived(frame.data(), static_cast<uint16_t>(frame.size()));
            ++delivered;
        }
    });
    ASSERT_TRUE(waitUntil([&] { return delivered > 100; }));
    callback->connectionLost(0);
    EXPECT_TRUE(waitUntil([&] { return administrator->getConnectionCount() == 0; }, true));
    // Both layer threads have ended (the reader is left): the link layer is freed, and left the receiver first.
    EXPECT_TRUE(fwtest::waitForThreadCount(withoutConnection + 1));
    EXPECT_EQ(receiver->getLinkLayer(), nullptr);
    const uint64_t droppedBefore = receiver->getDroppedBytes();
    const long deliveredBefore = delivered;
    ASSERT_TRUE(waitUntil([&] { return delivered > deliveredBefore + 100; }));
    stop = true;
    reader.join();
    EXPECT_GT(receiver->getDroppedBytes(), droppedBefore);

    // Registered again: the same receiver, now with the new connection's link layer behind it.
    EXPECT_EQ(stack->registerEthOverRs232Connection(&chattering, 0, 0x8001), callback);
    EXPECT_NE(receiver->getLinkLayer(), nullptr);
    const uint64_t droppedAgain = receiver->getDroppedBytes();
    std::vector<uint8_t> frame = frames.front();
    callback->dataReceived(frame.data(), static_cast<uint16_t>(frame.size()));
    EXPECT_EQ(receiver->getDroppedBytes(), droppedAgain);

    stack->deleteConnection(&chattering);
    EXPECT_TRUE(waitUntil([&] { return stack->areAllConnectionsDeleted(); }, true));
    delete stack;
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
}

// The transaction layer as the owner of the layers below it, which count their deletions.
std::atomic<int> linksDeleted{0};
std::atomic<int> processorsDeleted{0};

class CountedLink : public LinkLayerTcpOverRs232 {
public:
    CountedLink(IEventLog* log, IOxfActive* thread) : LinkLayerTcpOverRs232(log, 3, thread) {}
    ~CountedLink() override { ++linksDeleted; }
};

class CountedProcessor : public SubscriptionProcessor {
public:
    CountedProcessor(IEventLog* log, IOxfActive* thread) : SubscriptionProcessor(log, thread) {}
    ~CountedProcessor() override { ++processorsDeleted; }
};

class UpperLayer : public ITransactionSessionLayer, public ILayerCallback {
public:
    void setCommError(int) override {}
    void setBDisconnectingCallback(bool) override {}
    void transactionLayerDisconnected() override {}
    void lowerLayerTerminated() override { ++terminated; }
    std::atomic<int> terminated{0};
};

TEST_F(ConnectionTeardownTest, TheTransactionLayerDeletesTheLayersItOwnsOnce)
{
    enum End { Terminated, DestroyedWithoutTermination };
    for (End end : {Terminated, DestroyedWithoutTermination}) {
        SCOPED_TRACE(end == Terminated ? "terminated" : "destroyed without termination");
        threadsAtStart = fwtest::countThreads();
        linksDeleted = 0;
        processorsDeleted = 0;
        QuietConnection connection;
        UpperLayer upper;
        auto* layer = new TransactionLayerEth(&log, 3);
        auto* link = new CountedLink(&log, layer);
        auto* processor = new CountedProcessor(&log, layer);
        link->setConnection(&connection);
        layer->setOwnsLowerLayers(true);
        layer->setItsLinkLayer(link);
        processor->setItsTransactionLayer(layer);
        layer->setItsSessionLayer(&upper);
        ASSERT_TRUE(processor->configure(3083, 10));
        ASSERT_TRUE(layer->configure());
        ASSERT_TRUE(link->startBehavior());
        ASSERT_TRUE(layer->startBehavior());
        ASSERT_TRUE(processor->startBehavior());

        if (end == Terminated) {
            layer->terminate(&upper);
            ASSERT_TRUE(waitUntil([&] { return upper.terminated == 1; }));
            // The layer's thread ends with its behaviour and the framework deletes the layer.
            EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
        } else {
            layer->destroyThread();
        }
        EXPECT_EQ(linksDeleted, 1);
        EXPECT_EQ(processorsDeleted, 1);
        EXPECT_EQ(upper.terminated, end == Terminated ? 1 : 0);
    }
}

} // namespace
} // namespace connectionteardowntest
