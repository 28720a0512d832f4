// The subscription processor over the real transaction layer and serial link layer with a recording
// connection, on the transaction layer's thread with the framework's clock driven by hand: segmented
// subscriptions and their time-out, the acknowledge, delivery to the session layer, records running out and
// termination.
#include "../framework/FrameworkTestSupport.h"
#include "KeptLayer.h"
#include "LinkFrames.h"
#include "RecordingEventLog.h"

#include "framework/OMTimeout.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/LinkFrame.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/SessionLayer.h"
#include "tarn/SubscriptionPool.h"
#include "tarn/SubscriptionProcessor.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnSubscriptionData.h"
#include "tarn/TransactionLayerEth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;
using fwtest::Condition;
using linkframes::frameOf;
using linkframes::fullDuplexFrame;

namespace subscriptionprocessortest {

typedef std::vector<uint8_t> Bytes;

// Keeps the GIC frames the link transmits.
class SpConnection : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool packetTransmit(uint8_t* buffer, uint16_t length) override
    {
        Bytes frame(buffer, buffer + length);
        if (frame.size() > 3 && frame[2] == 0x33)
            changed.notify([&] { gicFrames.push_back(frame); });
        return true;
    }
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}

    std::vector<Bytes> frames()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return gicFrames;
    }
    bool waitForCount(std::size_t n)
    {
        return changed.waitFor([&] { return gicFrames.size() >= n; });
    }

    Condition changed;
    std::vector<Bytes> gicFrames;
};

// The session layer as the processor reaches it: keeps the records it is handed, as sessions that have
// not yet consumed them would.
class HoldingSessionLayer : public SessionLayer {
public:
    HoldingSessionLayer() : SessionLayer(nullptr) {}
    ~HoldingSessionLayer() override { releaseAll(); }
    void receiveSubscription(TarnSubscriptionData* data) override
    {
        std::vector<uint16_t> words(data->words(), data->words() + data->getReceivedWords());
        changed.notify([&] {
            held.push_back(data);
            delivered.push_back({data->getSource(), words});
        });
    }
    std::size_t deliveredCount()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return delivered.size();
    }
    void releaseAll()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        for (TarnSubscriptionData* data : held)
            data->release();
        held.clear();
    }

    struct Delivery {
        uint8_t source;
        std::vector<uint16_t> words;
    };
    Condition changed;
    std::vector<TarnSubscriptionData*> held;
    std::vector<Delivery> delivered;
};

class SubscriptionProcessorTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        sessionLayer = new HoldingSessionLayer();
        threadsWithoutLayer = fwtest::countThreads();
        layer = new TransactionLayerEth(&eventLog, 3);
        // Kept after the end of its behaviour, so that a test can look at the ended layers.
        layer->setShouldDeleteThread(false);
        link = new LinkLayerTcpOverRs232(&eventLog, 14, layer);
        link->setConnection(&connection);
        // The link's own timers never expire during a test.
        link->configure(fwtest::ManualClock::tickTime() * 100000, 2500);
        processor = new SubscriptionProcessor(&eventLog, layer);
        layer->setItsLinkLayer(link);
        processor->setItsTransactionLayer(layer);
        processor->setItsSessionLayer(sessionLayer);
        layer->setItsSessionLayer(sessionLayer);
        ASSERT_TRUE(processor->configure());
        ASSERT_TRUE(layer->configure());
        ASSERT_TRUE(link->startBehavior());
        ASSERT_TRUE(layer->startBehavior());
        ASSERT_TRUE(processor->startBehavior());
        link->setWorkingMode();
        deliver(fullDuplexFrame);
        ASSERT_TRUE(fwtest::waitUntil([&] { return link->getActiveState() == LinkLayerEth::FullDuplex; }));
        ASSERT_TRUE(
            fwtest::waitUntil([&] { return processor->getActiveState() == SubscriptionProcessor::WaitSubscription; }));
    }
    void TearDown() override
    {
        sessions().releaseAll();
        if (layer)
            deleteLayers(layer->getActiveState() == TransactionLayerEth::Ended);
        delete sessionLayer;
        fwtest::ManualClockFramework::TearDown();
    }

    // The transaction layer, then the link layer and the processor that ran on its thread.
    void deleteLayers(bool ended)
    {
        layer->setItsSessionLayer(nullptr);
        keptlayer::deleteKeptLayer(layer, ended, threadsWithoutLayer);
        layer = nullptr;
        link->setActiveContext(nullptr);
        link->setTransactionLayer(nullptr);
        processor->setActiveContext(nullptr);
        processor->setItsTransactionLayer(nullptr);
        delete link;
        delete processor;
        link = nullptr;
        processor = nullptr;
    }

    void deliver(const Bytes& bytes)
    {
        Bytes copy(bytes);
        link->dataReceived(copy.data(), static_cast<uint16_t>(copy.size()));
    }
    // A subscription packet of the device at source to this system (3).
    Bytes notification(uint8_t counter, bool moreFollows, std::vector<uint16_t> words, uint8_t source = 2,
                       uint8_t messageId = 4)
    {
        TarnLlpPacket* packet = layer->getPacketPool()->makeData(3, source, messageId, counter, 1, moreFollows,
                                                                 static_cast<uint16_t>(words.size()), words.data());
        EXPECT_NE(nullptr, packet);
        if (!packet)
            return {};
        const Bytes bytes(packet->getBytes(), packet->getBytes() + packet->getLength());
        layer->getPacketPool()->release(packet);
        return bytes;
    }
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            fwtest::ManualClock::tick();
    }
    bool logged(const std::string& text, long times = 1)
    {
        return fwtest::waitUntil([&] {
            const std::vector<std::string> texts = eventLog.texts();
            return std::count(texts.begin(), texts.end(), text) >= times;
        });
    }
    std::size_t freePackets() { return layer->getPacketPool()->getFreeCount(); }

    RecordingEventLog eventLog;
    int threadsWithoutLayer = 0;
    SpConnection connection;
    HoldingSessionLayer* sessionLayer = nullptr;
    HoldingSessionLayer& sessions() { return *sessionLayer; }
    TransactionLayerEth* layer = nullptr;
    LinkLayerTcpOverRs232* link = nullptr;
    SubscriptionProcessor* processor = nullptr;
};

TEST_F(SubscriptionProcessorTest, SinglePacketIsAcknowledgedWithTaskSevenStatusZeroAndDelivered)
{
    const std::size_t free = freePackets();
    // Reference 0x05 (high byte of word 0), two data words.
    deliver(frameOf(notification(1, false, {0x0520, 0x0002, 0x1234, 0xABCD}, 2, 4)));
    ASSERT_TRUE(connection.waitForCount(1));
    // To the device (2) from 3, the notification's message id and counter, flag nibble 3, task 7, the
    // notification's task and key bytes, status 0.
    EXPECT_EQ(frameOf({0x33, 0x02, 0x03, 0x41, 0x30, 0x04, 0x07, 0x20, 0x05, 0x00}), connection.frames()[0]);
    ASSERT_EQ(1u, sessions().deliveredCount());
    EXPECT_EQ(2, sessions().delivered[0].source);
    EXPECT_EQ((std::vector<uint16_t>{0x0520, 0x0002, 0x1234, 0xABCD}), sessions().delivered[0].words);
    EXPECT_EQ(0x05, sessions().held[0]->reference());
    EXPECT_EQ(SubscriptionProcessor::WaitSubscription, processor->getActiveState());
    EXPECT_EQ(0u, processor->getReceivedCount());
    EXPECT_TRUE(fwtest::waitUntil([&] { return freePackets() == free; }));
}

TEST_F(SubscriptionProcessorTest, SegmentedSubscriptionWaitsUpToTheSegmentTimeOutBetweenPackets)
{
    // The default segment time-out is 3083 ms; the clock moves in ticks of 100 ms.
    ASSERT_EQ(3083, processor->getSegmentTimeout());
    ASSERT_EQ(100, fwtest::ManualClock::tickTime());
    struct Case {
        const char* name;
        int pauseTicks;
        bool delivered;
    };
    const Case cases[] = {{"pauses of 3000 ms", 30, true}, {"pauses of 3100 ms", 31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection.changed.notify([&] { connection.gicFrames.clear(); });
        const std::size_t before = sessions().deliveredCount();
        const std::size_t free = freePackets();
        deliver(frameOf(notification(1, true, {0x0720, 0x0005, 0x0001})));
        EXPECT_EQ(SubscriptionProcessor::SegmentedReception, processor->getActiveState());
        tick(c.pauseTicks);
        if (!c.delivered) {
            ASSERT_TRUE(logged("Subscription timeout"));
            ASSERT_TRUE(fwtest::waitUntil(
                [&] { return processor->getActiveState() == SubscriptionProcessor::WaitSubscription; }));
            EXPECT_EQ(0u, processor->getReceivedCount());
        }
        deliver(frameOf(notification(2, true, {0x0002, 0x0003})));
        tick(c.pauseTicks);
        if (!c.delivered) {
            ASSERT_TRUE(logged("Subscription timeout", 2));
        }
        deliver(frameOf(notification(3, false, {0x0004, 0x0005})));
        if (c.delivered) {
            ASSERT_TRUE(connection.waitForCount(1));
            EXPECT_EQ(frameOf({0x33, 0x02, 0x03, 0x41, 0x30, 0x04, 0x07, 0x20, 0x07, 0x00}), connection.frames()[0]);
            ASSERT_EQ(before + 1, sessions().deliveredCount());
            EXPECT_EQ((std::vector<uint16_t>{0x0720, 0x0005, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005}),
                      sessions().delivered.back().words);
        } else {
            // The second packet was dropped at the next time-out; the last one alone starts no record's count.
            ASSERT_TRUE(logged("Error on recieved subscription"));
            EXPECT_EQ(before, sessions().deliveredCount());
            EXPECT_TRUE(connection.frames().empty());
        }
        EXPECT_EQ(SubscriptionProcessor::WaitSubscription, processor->getActiveState());
        EXPECT_TRUE(fwtest::waitUntil([&] { return freePackets() == free; }));
        sessions().releaseAll();
    }
}

TEST_F(SubscriptionProcessorTest, EleventhSubscriptionWhileTenRecordsAreHeldIsDroppedUnacknowledged)
{
    const std::size_t free = freePackets();
    for (uint8_t i = 0; i < 10; ++i)
        deliver(frameOf(notification(1, false, {0x0120, 0x0001, i}, 2, static_cast<uint8_t>(i & 0x0F))));
    ASSERT_TRUE(connection.waitForCount(10));
    ASSERT_EQ(10u, sessions().deliveredCount());
    EXPECT_EQ(0u, processor->getSubscriptionPool()->getFreeCount());

    deliver(frameOf(notification(1, false, {0x0120, 0x0001, 0x00EE}, 2, 11)));
    EXPECT_EQ(10u, sessions().deliveredCount());
    EXPECT_TRUE(fwtest::waitUntil([&] { return freePackets() == free; }));
    EXPECT_EQ(10u, connection.frames().size());

    // Once the sessions give their records back, subscriptions are taken again.
    sessions().releaseAll();
    deliver(frameOf(notification(1, false, {0x0120, 0x0001, 0x00EF}, 2, 12)));
    ASSERT_TRUE(connection.waitForCount(11));
    EXPECT_EQ(11u, sessions().deliveredCount());
}

TEST_F(SubscriptionProcessorTest, TerminateDuringSegmentedReceptionCancelsTheTimeOutAndEndsTheProcessor)
{
    deliver(frameOf(notification(1, true, {0x0720, 0x0005, 0x0001})));
    ASSERT_EQ(SubscriptionProcessor::SegmentedReception, processor->getActiveState());
    struct Upper : ILayerCallback {
        void lowerLayerTerminated() override { ++terminated; }
        std::atomic<int> terminated{0};
    } upper;
    layer->terminate(&upper);
    ASSERT_TRUE(fwtest::waitUntil([&] { return upper.terminated == 1; }));
    EXPECT_EQ(SubscriptionProcessor::Ended, processor->getActiveState());
    EXPECT_EQ(nullptr, processor->getSubscriptionPool());
    EXPECT_EQ(nullptr, processor->getItsTransactionLayer());
    tick(40);
    // The processor's thread (the layer's) ends after the termination: once it is gone, nothing more is logged.
    ASSERT_TRUE(fwtest::waitForThreadCount(threadsWithoutLayer));
    const std::vector<std::string> texts = eventLog.texts();
    EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), "Subscription timeout"));
}

// The transaction layer's thread ends without its lower layers having been terminated, as when the layer is ended
// from outside: the segment time-out and the link's keep-alive come due meanwhile and are freed by the thread
// unseen. Deleting the lower layers afterwards must leave alone the pool blocks those time-outs were, which the
// next time-outs made (here a probe's) are given.
TEST_F(SubscriptionProcessorTest, LowerLayersDeletedAfterTheirThreadEndedLeaveTheTimeOutsItFreedAlone)
{
    deliver(frameOf(notification(1, true, {0x0720, 0x0005, 0x0001})));
    ASSERT_EQ(SubscriptionProcessor::SegmentedReception, processor->getActiveState());
    ASSERT_EQ(LinkLayerEth::FullDuplex, link->getActiveState());
    const int32_t freeBefore = OMTimeout::getPool().countFree();
    layer->endDispatching();
    // Past the link's keep-alive period, which is far longer than the segment time-out.
    tick(100001);
    ASSERT_TRUE(fwtest::waitForThreadCount(threadsWithoutLayer));
    const int32_t freed = OMTimeout::getPool().countFree() - freeBefore;
    ASSERT_GE(freed, 2);

    auto* probe = new fwtest::RecordingActive();
    ASSERT_TRUE(probe->startBehavior());
    ++threadsWithoutLayer;
    for (int32_t i = 0; i < freed; ++i)
        ASSERT_NE(nullptr, probe->scheduleTimeout(100, nullptr));
    deleteLayers(true);
    tick(1);
    ASSERT_TRUE(fwtest::drain(probe));
    const std::vector<fwtest::Taken> taken = probe->taken();
    EXPECT_EQ(freed, std::count_if(taken.begin(), taken.end(),
                                   [](const fwtest::Taken& t) { return t.id == OMTimeoutEventId; }))
        << "a probe's time-out was cancelled by a deleted layer";
    probe->destroy();
}

} // namespace subscriptionprocessortest
