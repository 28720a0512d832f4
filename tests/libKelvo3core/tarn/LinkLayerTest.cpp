// The serial link layer over a recording connection and a recording upper layer, on a thread of its own, with
// the framework's clock driven by hand: bring-up, keep-alives, loss after the retry limit, the receive path's
// errors, boot checksum modes, and the statechart never running on two threads at once.
#include "../framework/FrameworkTestSupport.h"
#include "LinkFrames.h"

#include "tarn/ILayerCallback.h"
#include "tarn/ILinkLayerCallback.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/LinkFrame.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnPacketPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;
using fwtest::Condition;
using linkframes::frameOf;
using linkframes::fullDuplexFrame;

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace linklayertest {

namespace {

typedef std::vector<uint8_t> Bytes;

const Bytes keepAliveFrame{0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF};

Bytes operator+(const Bytes& a, const Bytes& b)
{
    Bytes sum(a);
    sum.insert(sum.end(), b.begin(), b.end());
    return sum;
}

class RecordingConnection : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool packetTransmit(uint8_t* buffer, uint16_t length) override
    {
        changed.notify([&] { frames.emplace_back(buffer, buffer + length); });
        return true;
    }
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return frames.size();
    }
    Bytes frame(std::size_t i)
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return frames.at(i);
    }
    bool waitForCount(std::size_t n)
    {
        return changed.waitFor([&] { return frames.size() >= n; });
    }

    Condition changed;
    std::vector<Bytes> frames;
};

class RecordingUpper : public ILinkLayerCallback, public ILayerCallback {
public:
    explicit RecordingUpper(TarnPacketPool& pool) : itsPool(pool) {}

    void setCommError(int code) override
    {
        changed.notify([&] { commErrors.push_back(code); });
    }
    void setBDisconnectingCallback(bool) override {}
    void linkLayerDisconnected(LinkLayer*) override
    {
        changed.notify([&] { ++disconnected; });
    }
    void receiveBootPacket(TarnLlpPacket* packet, uint16_t, bool) override { keep(packet, bootPackets); }
    void receiveGicPacket(TarnLlpPacket* packet) override { keep(packet, gicPackets); }
    void slaveTransmitionEnd() override
    {
        changed.notify([&] { ++slaveEnds; });
    }
    bool isWaitingForReply() override
    {
        if (onWaitingForReply)
            onWaitingForReply();
        return waitingForReply;
    }
    uint16_t getDeviceType() override { return 0x8003; }
    void sessionBackFromBoot() override
    {
        changed.notify([&] { ++backFromBoot; });
    }
    void lowerLayerTerminated() override
    {
        changed.notify([&] { ++terminated; });
    }
    void reset()
    {
        changed.notify([&] {
            commErrors.clear();
            gicPackets.clear();
            bootPackets.clear();
            disconnected = 0;
            slaveEnds = 0;
            backFromBoot = 0;
            terminated = 0;
        });
        waitingForReply = false;
        onWaitingForReply = nullptr;
    }

    // Polls: the layer's own state changes notify nobody.
    bool waitFor(const std::function<bool()>& predicate) { return fwtest::waitUntil(predicate); }
    // A bounded poll for something that must not happen.
    bool waitFor(const std::function<bool()>& predicate, int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            if (predicate())
                return true;
            std::this_thread::yield();
        }
        return predicate();
    }
    std::vector<int> errors()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return commErrors;
    }

    Condition changed;
    std::vector<int> commErrors;
    std::vector<Bytes> gicPackets;
    std::vector<Bytes> bootPackets;
    std::atomic<int> disconnected{0};
    std::atomic<int> slaveEnds{0};
    std::atomic<int> backFromBoot{0};
    std::atomic<int> terminated{0};
    std::atomic<bool> waitingForReply{false};
    std::function<void()> onWaitingForReply;

private:
    void keep(TarnLlpPacket* packet, std::vector<Bytes>& into)
    {
        Bytes bytes(packet->getBytes(), packet->getBytes() + packet->getLength());
        itsPool.release(packet);
        changed.notify([&] { into.push_back(bytes); });
    }
    TarnPacketPool& itsPool;
};

class LinkLayerTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        upper.reset();
        thread = new OMThread("TransactionLayer");
        link = new LinkLayerTcpOverRs232(nullptr, 3, thread);
        link->setConnection(&connection);
        link->setTransactionLayer(&upper);
        link->setPacketPool(&pool);
        // One link timer period per tick of the hand-driven clock.
        link->configure(fwtest::ManualClock::tickTime(), 2500);
        thread->start();
        ASSERT_TRUE(link->startBehavior());
    }
    void TearDown() override
    {
        // The thread first, which frees what is still queued for the layer while the layer is there; then the
        // layer, which no longer names the thread.
        thread->destroyThread();
        link->setActiveContext(nullptr);
        delete link;
        fwtest::ManualClockFramework::TearDown();
    }

    void deliver(const Bytes& bytes)
    {
        Bytes copy(bytes);
        link->dataReceived(copy.data(), static_cast<uint16_t>(copy.size()));
    }
    bool waitForState(LinkLayerEth::State state)
    {
        return upper.waitFor([&] { return link->getActiveState() == state; });
    }
    // Up to FullDuplex, with the device's keep-alive answered so that no reply is missing.
    void bringUp()
    {
        link->setWorkingMode();
        ASSERT_EQ(LinkLayerEth::LinkRequest, link->getActiveState());
        deliver(fullDuplexFrame);
        ASSERT_TRUE(waitForState(LinkLayerEth::FullDuplex));
        deliver(keepAliveFrame);
        ASSERT_TRUE(upper.waitFor([&] { return link->getMissedReplies() == 0; }));
    }

    TarnPacketPool pool{8};
    RecordingConnection connection;
    RecordingUpper upper{pool};
    OMThread* thread = nullptr;
    LinkLayerTcpOverRs232* link = nullptr;
};

} // namespace

TEST_F(LinkLayerTest, BringUpRequestsFullDuplexUntilAnsweredThenKeepsTheLinkAlive)
{
    EXPECT_EQ(LinkLayerEth::WaitWorkingMode, link->getActiveState());
    EXPECT_EQ(0u, connection.count());
    link->setWorkingMode();
    ASSERT_TRUE(connection.waitForCount(1));
    EXPECT_EQ(fullDuplexFrame, connection.frame(0));
    fwtest::ManualClock::tick(); // unanswered: asked again
    ASSERT_TRUE(connection.waitForCount(2));
    EXPECT_EQ(fullDuplexFrame, connection.frame(1));
    EXPECT_FALSE(link->isLinkEstablished());

    deliver(fullDuplexFrame);
    ASSERT_TRUE(waitForState(LinkLayerEth::FullDuplex));
    EXPECT_TRUE(link->isLinkUpFor(1));
    EXPECT_FALSE(link->isLinkUpFor(0));
    // A reply is awaited: the timer sends nothing and counts nothing.
    const int missed = link->getMissedReplies();
    fwtest::Latch asked;
    upper.onWaitingForReply = [&] { asked.set(); };
    upper.waitingForReply = true;
    fwtest::ManualClock::tick();
    ASSERT_TRUE(asked.wait());
    EXPECT_EQ(missed, link->getMissedReplies());
    EXPECT_EQ(2u, connection.count());
    upper.waitingForReply = false;
    fwtest::ManualClock::tick();
    ASSERT_TRUE(connection.waitForCount(3));
    EXPECT_EQ(keepAliveFrame, connection.frame(2));
    EXPECT_EQ(0, upper.disconnected);
    EXPECT_TRUE(upper.waitFor([&] { return pool.getFreeCount() == 8u; })); // every transmitted packet went back
}

TEST_F(LinkLayerTest, SilentDeviceIsGivenUpOnTheStepPastTheRetryLimit)
{
    bringUp();
    const std::size_t before = connection.count();
    for (int expiry = 1; expiry <= 4; ++expiry) {
        ASSERT_NE(LinkLayerEth::DisconnectLink, link->getActiveState()) << expiry;
        fwtest::ManualClock::tick();
        ASSERT_TRUE(connection.waitForCount(before + expiry));
        EXPECT_EQ(keepAliveFrame, connection.frame(before + expiry - 1));
    }
    ASSERT_TRUE(upper.waitFor([&] { return upper.disconnected == 1; }));
    EXPECT_EQ(LinkLayerEth::DisconnectLink, link->getActiveState());
    EXPECT_FALSE(link->isLinkEstablished());

    // Terminate: the upper layer hears it once.
    link->terminate(&upper);
    ASSERT_TRUE(upper.waitFor([&] { return upper.terminated == 1; }));
    EXPECT_EQ(LinkLayerEth::Terminate, link->getActiveState());
    EXPECT_EQ(nullptr, link->getTransactionLayer());
}

// The layer's thread held up inside a keep-alive time while more periods pass: the next keep-alive time comes once,
// late, and charges the silent device every period that passed since the keep-alive before, not one.
TEST_F(LinkLayerTest, AKeepAliveTimeThatComesLateChargesEveryPeriodThatPassed)
{
    struct Case {
        int periodsHeld;
        int missed;
        bool givenUp;
    };
    for (const Case& c : {Case{2, 3, false}, Case{3, 4, true}}) {
        SCOPED_TRACE(c.periodsHeld);
        TearDown();
        SetUp();
        bringUp();
        const std::size_t before = connection.count();
        fwtest::Latch inStep;
        fwtest::Latch release;
        std::atomic<int> asked{0};
        upper.onWaitingForReply = [&] {
            if (++asked == 1) {
                inStep.set();
                release.wait();
            }
        };
        fwtest::ManualClock::tick(); // the keep-alive time, held before it sends
        ASSERT_TRUE(inStep.wait());
        for (int period = 0; period < c.periodsHeld; ++period)
            fwtest::ManualClock::tick();
        release.set();
        ASSERT_TRUE(connection.waitForCount(before + 2));
        ASSERT_TRUE(upper.waitFor([&] { return asked == 2; }));
        EXPECT_EQ(c.missed, link->getMissedReplies());
        EXPECT_EQ(c.givenUp, link->getActiveState() == LinkLayerEth::DisconnectLink);
        EXPECT_EQ(c.givenUp ? 1 : 0, upper.disconnected.load());
        upper.onWaitingForReply = nullptr;
    }
}

TEST_F(LinkLayerTest, ConnectionLossAndTheFullDuplexRequestLimitEndTheLink)
{
    link->setWorkingMode();
    // LinkRequest counts from 1: the third unanswered request brings it to 4, past the limit of 3.
    for (std::size_t expiry = 1; expiry <= 3; ++expiry) {
        ASSERT_TRUE(connection.waitForCount(expiry)); // the timer of the request just sent runs
        fwtest::ManualClock::tick();
    }
    ASSERT_TRUE(upper.waitFor([&] { return upper.disconnected == 1; }));
    EXPECT_EQ(4u, connection.count());

    // A lost connection ends a link that is up.
    TearDown();
    SetUp();
    bringUp();
    link->connectionLost(0);
    EXPECT_EQ(LinkLayerEth::DisconnectLink, link->getActiveState());
    EXPECT_EQ(1, upper.disconnected);
}

TEST_F(LinkLayerTest, ReceivedBytesGiveTheirPacketsOrTheCommunicationErrors)
{
    const Bytes gic{0x33, 0x03, 0x02, 0x11, 0x00, 0x04, 0x07, 0x00, 0x00, 0x05};
    const Bytes gicFrame = frameOf(gic);
    Bytes badChecksum = gicFrame;
    badChecksum[badChecksum.size() - 5] ^= 0x01;

    const Bytes twoFrames = gicFrame + gicFrame;
    const Bytes garbageFirst = Bytes{0x01, 0x02} + gicFrame;

    struct Case {
        const char* name;
        std::vector<Bytes> deliveries;
        std::vector<int> errors;
        std::size_t gicPackets;
    };
    const Case cases[] = {
        {"two frames in one delivery", {twoFrames}, {}, 2},
        {"split frame",
         {Bytes(gicFrame.begin(), gicFrame.begin() + 5), Bytes(gicFrame.begin() + 5, gicFrame.end())},
         {},
         1},
        {"garbage before the frame", {garbageFirst}, {}, 1},
        {"end marker alone", {Bytes{0xFF, 0xFF, 0xFF}}, {2}, 0},
        {"checksum", {badChecksum}, {3}, 0},
        {"1599 bytes held", {Bytes(1599, 0x00)}, {}, 0},
        {"1600 bytes held", {Bytes(1600, 0x00)}, {1}, 0},
        // 1600 held are flushed, the rest of the delivery is taken after them
        {"one delivery beyond the buffer", {Bytes(1600, 0x00) + gicFrame}, {1}, 1},
        {"unknown type", {frameOf({0x44, 0x01})}, {}, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        for (const Bytes& d : c.deliveries)
            deliver(d);
        EXPECT_EQ(c.errors, upper.errors()) << c.name;
        ASSERT_EQ(c.gicPackets, upper.gicPackets.size()) << c.name;
        for (const Bytes& p : upper.gicPackets)
            EXPECT_EQ(gic, p) << c.name;
        EXPECT_EQ(8u, pool.getFreeCount()) << c.name;
    }
    // The connection's own error codes pass unchanged; link control 0x66 ends the device's transmission.
    link->connectionError(42);
    EXPECT_EQ(std::vector<int>{42}, upper.errors());
    deliver(frameOf({0x00, 0x66}));
    EXPECT_EQ(1, upper.slaveEnds);
    // An unanswered state change: a good frame outside FullDuplex gives no keep-alive.
    EXPECT_EQ(LinkLayerEth::WaitWorkingMode, link->getActiveState());
}

TEST_F(LinkLayerTest, BootChecksumDetectionSwitchesToSwapOrReplace)
{
    const Bytes boot{0x2D, 0x02, 0x01, 0x10, 0x00};
    Bytes swapped = boot;
    const uint16_t crc = LinkFrame::checksum(boot.data(), static_cast<uint16_t>(boot.size()));
    swapped.push_back(static_cast<uint8_t>(crc >> 8));
    swapped.push_back(static_cast<uint8_t>(crc & 0xFF));
    Bytes swappedFrame{0xFF, 0xFF};
    for (uint8_t b : swapped) {
        swappedFrame.push_back(b);
        if (b == 0xFF)
            swappedFrame.push_back(0x01);
    }
    swappedFrame.insert(swappedFrame.end(), {0xFF, 0xFF, 0xFF});

    link->setBootOptions(true, LinkLayer::bootCrcDetect);
    deliver(swappedFrame);
    EXPECT_EQ(LinkLayer::bootCrcSwap, link->getBootCrc());
    EXPECT_EQ(1u, upper.bootPackets.size());
    EXPECT_FALSE(link->getBootLayoutFlag());
    deliver(frameOf(boot)); // now a right checksum fails
    EXPECT_EQ(std::vector<int>{3}, upper.errors());

    link->setBootOptions(true, LinkLayer::bootCrcDetect);
    Bytes wrong = frameOf(boot);
    wrong[wrong.size() - 5] ^= 0x5A;
    deliver(wrong);
    EXPECT_EQ(LinkLayer::bootCrcReplace, link->getBootCrc());
    deliver(swappedFrame);
    EXPECT_EQ(3u, upper.bootPackets.size()); // every later boot packet passes
    // GIC packets keep their check.
    Bytes gic = frameOf({0x33, 0x03, 0x02, 0x11, 0x00, 0x00});
    gic[gic.size() - 5] ^= 0x01;
    deliver(gic);
    EXPECT_EQ((std::vector<int>{3, 3}), upper.errors());
}

TEST_F(LinkLayerTest, PacketsWaitForTheLinkUnlessTheDeviceIsKnown)
{
    const uint16_t word = 1;
    link->sendPacket(pool.makeRequest(2, 3, 0, 1, 0, false, 1, 5, 1, &word));
    EXPECT_EQ(0u, connection.count());
    EXPECT_EQ(8u, pool.getFreeCount());
    link->setDeviceKnown(true);
    link->sendPacket(pool.makeRequest(2, 3, 0, 1, 0, false, 1, 5, 1, &word));
    ASSERT_EQ(1u, connection.count());
    EXPECT_EQ(frameOf({0x33, 0x02, 0x03, 0x01, 0x00, 0x04, 0x05, 0x01, 0x01, 0x00}), connection.frame(0));
    EXPECT_EQ(8u, pool.getFreeCount());
}

// A trigger fired on another thread while the layer's own thread is inside a step waits for that step to end:
// the statechart's counters and state are never changed by two threads at once.
TEST_F(LinkLayerTest, TriggersFromOtherThreadsWaitForTheRunningStep)
{
    bringUp();
    fwtest::Latch inStep;
    fwtest::Latch release;
    std::atomic<int> missedSeenInStep{-1};
    upper.onWaitingForReply = [&] {
        inStep.set();
        release.wait();
        missedSeenInStep = link->getMissedReplies();
    };
    fwtest::ManualClock::tick(); // the keep-alive step now waits inside isWaitingForReply
    ASSERT_TRUE(inStep.wait());
    fwtest::Latch triggered;
    std::thread other([&] {
        link->masterTransmitionEnd();
        triggered.set();
    });
    // The trigger must not finish while the step is running (a bounded look: it can only pass wrongly).
    EXPECT_FALSE(upper.waitFor([&] { return triggered.isSet(); }, 100));
    release.set();
    ASSERT_TRUE(triggered.wait());
    other.join();
    upper.onWaitingForReply = nullptr;
    EXPECT_EQ(0, missedSeenInStep.load()); // nothing changed the count under the running step
    // The step's keep-alive (+1) and the trigger (+1), one after the other.
    ASSERT_TRUE(upper.waitFor([&] { return link->getMissedReplies() == 2; }));
}

} // namespace linklayertest
