// The transaction layer over the real serial link layer and a recording connection, on the layer's own thread
// with the framework's clock driven by hand (one reply time-out per tick): a request sent and answered, the
// time-outs and the status 126, the resend with offset after a counter error, task-status replies,
// broadcasts and the loss of the link.
#include "../framework/FrameworkTestSupport.h"
#include "KeptLayer.h"
#include "LinkFrames.h"

#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/ITransactionSessionLayer.h"
#include "tarn/ITransactionSubscriptionProcessor.h"
#include "tarn/LinkFrame.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTransaction.h"
#include "tarn/TransactionLayerEth.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;
using fwtest::Condition;
using linkframes::frameOf;
using linkframes::fullDuplexFrame;

namespace {

typedef std::vector<uint8_t> TxBytes;

// Keeps the GIC frames the link transmits (link control frames are left out).
class TxConnection : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool packetTransmit(uint8_t* buffer, uint16_t length) override
    {
        TxBytes frame(buffer, buffer + length);
        if (frame.size() > 3 && frame[2] == 0x33) {
            changed.notify([&] { gicFrames.push_back(frame); });
            if (onGicFrame)
                onGicFrame();
        }
        return true;
    }
    bool takeArrived(uint32_t ticket) override { return onTakeArrived && onTakeArrived(ticket); }
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}

    std::vector<TxBytes> frames()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return gicFrames;
    }
    bool waitForCount(std::size_t n)
    {
        return changed.waitFor([&] { return gicFrames.size() >= n; });
    }

    Condition changed;
    std::vector<TxBytes> gicFrames;
    // Runs on the transmitting thread after a GIC frame has been recorded.
    std::function<void()> onGicFrame;
    // The connection's answer to a reply time-out's takeArrived, on the layer's thread (none: false).
    std::function<bool(uint32_t)> onTakeArrived;
};

class TxSessionLayer : public ITransactionSessionLayer {
public:
    void setCommError(int code) override
    {
        changed.notify([&] { errors.push_back(code); });
    }
    void setBDisconnectingCallback(bool) override {}
    void transactionLayerDisconnected() override { ++disconnected; }
    std::vector<int> commErrors()
    {
        std::lock_guard<std::mutex> lock(changed.mutex());
        return errors;
    }

    Condition changed;
    std::vector<int> errors;
    std::atomic<int> disconnected{0};
};

class TxSubscriptionProcessor : public ITransactionSubscriptionProcessor {
public:
    void receivePacket(TarnLlpPacket* packet) override
    {
        ++received;
        pool.load()->release(packet);
    }
    void setPacketPool(TarnPacketPool* p) override { pool = p; }
    // Reports at once, or, while holdTermination is set, keeps the callback for the test to report.
    void terminate(ILayerCallback* callback) override
    {
        if (holdTermination)
            heldCallback = callback;
        else
            callback->lowerLayerTerminated();
    }

    std::atomic<bool> holdTermination{false};
    std::atomic<ILayerCallback*> heldCallback{nullptr};
    std::atomic<TarnPacketPool*> pool{nullptr};
    std::atomic<int> received{0};
};

class TransactionLayerTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        connection.changed.notify([&] { connection.gicFrames.clear(); });
        session.changed.notify([&] { session.errors.clear(); });
        session.disconnected = 0;
        threadsWithoutLayer = fwtest::countThreads();
        layer = new TransactionLayerEth(nullptr, 3);
        // Kept after the end of its behaviour, so that a test can look at the ended layer.
        layer->setShouldDeleteThread(false);
        // The docking station's retry limit of the link: a silent device outlasts the transaction's attempts.
        link = new LinkLayerTcpOverRs232(nullptr, 14, layer);
        link->setConnection(&connection);
        // The link's own timers never expire during a test: each tick is one reply time-out.
        link->configure(fwtest::ManualClock::tickTime() * 10000, 2500);
        layer->setItsLinkLayer(link);
        layer->setItsSubscriptionProcessor(&processor);
        layer->setItsSessionLayer(&session);
        ASSERT_TRUE(layer->configure());
        ASSERT_TRUE(link->startBehavior());
        ASSERT_TRUE(layer->startBehavior());
        link->setWorkingMode();
        deliver(fullDuplexFrame);
        ASSERT_TRUE(fwtest::waitUntil([&] { return link->getActiveState() == LinkLayerEth::FullDuplex; }));
    }
    void TearDown() override
    {
        connection.onGicFrame = nullptr;
        connection.onTakeArrived = nullptr;
        keptlayer::deleteKeptLayer(layer, layer->getActiveState() == TransactionLayerEth::Ended, threadsWithoutLayer);
        link->setActiveContext(nullptr);
        link->setTransactionLayer(nullptr);
        delete link;
        fwtest::ManualClockFramework::TearDown();
    }

    void deliver(const TxBytes& bytes)
    {
        TxBytes copy(bytes);
        link->dataReceived(copy.data(), static_cast<uint16_t>(copy.size()));
    }
    // A reply packet of the device (2) to this system (3).
    void reply(uint8_t counter, bool moreFollows, std::vector<uint16_t> words, uint8_t messageId = 5)
    {
        TarnLlpPacket* packet = layer->getPacketPool()->makeData(3, 2, messageId, counter, 0, moreFollows,
                                                                 static_cast<uint16_t>(words.size()), words.data());
        ASSERT_NE(nullptr, packet);
        const TxBytes bytes(packet->getBytes(), packet->getBytes() + packet->getLength());
        layer->getPacketPool()->release(packet);
        deliver(frameOf(bytes));
    }
    // A read of 4 words: request words {offset 0x0100, count 4}, replies of a header word and data.
    // Without an expected reply size the request stands for a write, which a device may leave unanswered.
    void initRead(uint32_t timeoutMs = 0, uint16_t replyWords = 4)
    {
        request = {0x0100, 0x0004};
        received.assign(4, 0);
        transaction.initGic(5, 2, 3, 0x10, 0x22, 8, received.data(), replyWords, request.data(), 2);
        transaction.setTimeout(timeoutMs ? timeoutMs : static_cast<uint32_t>(fwtest::ManualClock::tickTime()));
    }
    // A two-word write from this system (3) to the destination, unanswered by a device.
    void initWrite(TarnTransaction& t, uint8_t destination, uint8_t key)
    {
        t.initGic(1, destination, 3, 0x10, key, 8, nullptr, 0, writeWords.data(), 2);
    }
    bool waitDone(TarnTransaction& t)
    {
        return fwtest::waitUntil([&] { return t.isDone(); });
    }
    bool waitState(TransactionLayerEth::State state)
    {
        return fwtest::waitUntil([&] { return layer->getActiveState() == state; });
    }

    TxConnection connection;
    TxSessionLayer session;
    TxSubscriptionProcessor processor;
    int threadsWithoutLayer = 0;
    TransactionLayerEth* layer = nullptr;
    LinkLayerTcpOverRs232* link = nullptr;
    TarnTransaction transaction{nullptr};
    std::vector<uint16_t> request;
    std::vector<uint16_t> received;
    std::vector<uint16_t> writeWords{0x0001, 0x0002};
};

// Holds the thread it runs on from its first event until released: what is sent to that thread meanwhile waits
// behind it, in the order it was sent.
class ThreadHold : public OMReactive {
public:
    explicit ThreadHold(IOxfActive* thread) : OMReactive(thread) {}
    TakeEventStatus processEvent() override
    {
        held.set();
        release.wait();
        return Consumed;
    }
    fwtest::Latch held;
    fwtest::Latch release;
};

// The layer above, counting the termination reports it gets.
struct TxUpperLayer : ILayerCallback {
    void lowerLayerTerminated() override { ++terminated; }
    std::atomic<int> terminated{0};
};

// The read request: [0x33, destination 2, source 3, message id 5 | counter 1, size class 1, 6 payload bytes,
// task 0x10, key 0x22, offset 0x0100 and count 4 little-endian, padding].
const TxBytes readRequest{0x33, 0x02, 0x03, 0x51, 0x01, 0x06, 0x10, 0x22, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00};

} // namespace

TEST_F(TransactionLayerTest, RequestIsSentAndItsTwoPacketReplyCompletesIt)
{
    initRead(60000);
    layer->sendTransaction(&transaction);
    ASSERT_TRUE(connection.waitForCount(1));
    EXPECT_EQ(frameOf(readRequest), connection.frames()[0]);
    EXPECT_TRUE(fwtest::waitUntil([&] { return layer->isWaitingForReply(); }));

    reply(1, true, {0x0001, 0x1111, 0x2222});
    EXPECT_FALSE(transaction.isDone());
    reply(2, false, {0x3333, 0x4444});
    ASSERT_TRUE(waitDone(transaction));
    EXPECT_EQ(TarnTransaction::StatusSuccess, transaction.getStatus());
    EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), received);
    EXPECT_TRUE(session.commErrors().empty());
    EXPECT_EQ(1u, connection.frames().size());
    EXPECT_TRUE(waitState(TransactionLayerEth::WaitTransaction));
    EXPECT_TRUE(fwtest::waitUntil(
        [&] { return layer->getPacketPool()->getFreeCount() == TransactionLayer::DefaultPacketCount; }));

    // A packet with no transaction in progress: error 7.
    reply(1, false, {0x0001, 0x1111});
    EXPECT_TRUE(session.changed.waitFor([&] { return session.errors == std::vector<int>{7}; }));
}

TEST_F(TransactionLayerTest, SilentDeviceCostsMaxAttemptsTimeOutsThenStatus126)
{
    struct Case {
        const char* name;
        int maxAttempts;
        bool acceptNoReply;
        std::size_t sendings;
        uint8_t status;
    };
    const Case cases[] = {
        {"three attempts", 3, false, 3, TarnTransaction::StatusNoAnswer},
        {"no attempt", 0, false, 0, TarnTransaction::StatusNoAnswer},
        {"no reply accepted", 3, true, 1, TarnTransaction::StatusSuccess},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        layer->setMaxAttempts(c.maxAttempts);
        initRead(0, c.acceptNoReply ? 0 : 4);
        transaction.setAcceptNoReply(c.acceptNoReply);
        layer->sendTransaction(&transaction);
        for (std::size_t n = 1; n <= c.sendings; ++n) {
            ASSERT_TRUE(connection.waitForCount(n)) << c.name;
            // Each resend is the whole request again, under the previous message id.
            TxBytes expected(readRequest);
            expected[3] = static_cast<uint8_t>(((5 + 15 * (n - 1)) % 16) << 4 | 1);
            EXPECT_EQ(frameOf(expected), connection.frames()[n - 1]) << c.name << " sending " << n;
            ASSERT_FALSE(transaction.isDone()) << c.name << " sending " << n;
            fwtest::ManualClock::tick();
        }
        ASSERT_TRUE(waitDone(transaction)) << c.name;
        EXPECT_EQ(c.status, transaction.getStatus()) << c.name;
        EXPECT_EQ(c.sendings, connection.frames().size()) << c.name;
    }
}

// The layer's thread held up past the reply time-out while the whole reply comes in (a stopped process, a busy
// machine): the time-out is handled first, and the reply still counts as in time; it was neither reset nor sent
// again, whether a read or a task status.
TEST_F(TransactionLayerTest, AReplyTakenInBeforeTheThreadComesToItsTimeOutIsInTime)
{
    struct Case {
        const char* name;
        std::vector<uint16_t> words;
        uint8_t status;
        std::vector<uint16_t> received;
    };
    const Case cases[] = {
        {"read",
         {0x0001, 0x1111, 0x2222, 0x3333, 0x4444},
         TarnTransaction::StatusSuccess,
         {0x1111, 0x2222, 0x3333, 0x4444}},
        {"task status", {0x0007, 0x2A00}, 0x2A, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        initRead();
        layer->sendTransaction(&transaction);
        ASSERT_TRUE(connection.waitForCount(1)) << c.name;
        ASSERT_TRUE(fwtest::waitUntil([&] { return layer->isWaitingForReply(); })) << c.name;
        ThreadHold hold(layer);
        ASSERT_TRUE(hold.send(new OMEvent(1))) << c.name;
        ASSERT_TRUE(hold.held.wait()) << c.name;
        fwtest::ManualClock::tick();
        reply(1, false, c.words);
        hold.release.set();
        ASSERT_TRUE(waitDone(transaction)) << c.name;
        EXPECT_EQ(c.status, transaction.getStatus()) << c.name;
        EXPECT_EQ(c.received, received) << c.name;
        EXPECT_EQ(1u, connection.frames().size()) << c.name;
        EXPECT_TRUE(session.commErrors().empty()) << c.name;
        EXPECT_TRUE(waitState(TransactionLayerEth::WaitTransaction)) << c.name;
    }
}

// At a reply time-out the connection hands up what it has received, then answers the time-out's ticket. An answer
// of an earlier time-out (this layer's, or that of the layer the connection served before it was registered again)
// that comes first decides nothing: the reply handed up after it completes the transaction, never sent again.
TEST_F(TransactionLayerTest, AnAnswerOfAnEarlierTimeOutNeverDecidesTheCurrentOne)
{
    struct Case {
        const char* name;
        bool registeredAgain; // the earlier time-out was the connection's earlier layer's
    };
    const Case cases[] = {{"this layer's earlier time-out", false}, {"the connection's earlier layer", true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        std::atomic<uint32_t> earlier{0};
        connection.onTakeArrived = [&](uint32_t ticket) {
            earlier = ticket;
            link->arrivedTaken(ticket);
            return true;
        };
        initRead();
        layer->sendTransaction(&transaction);
        ASSERT_TRUE(connection.waitForCount(1)) << c.name;
        fwtest::ManualClock::tick();
        // Nothing was handed up: the time-out stands and the request is sent again.
        ASSERT_TRUE(connection.waitForCount(2)) << c.name;
        if (c.registeredAgain) {
            TearDown();
            SetUp();
            initRead();
            layer->sendTransaction(&transaction);
            ASSERT_TRUE(connection.waitForCount(1)) << c.name;
        }
        const std::size_t sent = connection.frames().size();
        // Each sending has its message id: 5, then 4.
        const uint8_t messageId = sent == 1 ? 5 : 4;
        const uint32_t stale = earlier;
        connection.onTakeArrived = [&, stale, messageId](uint32_t ticket) {
            link->arrivedTaken(stale);
            reply(1, false, {0x0001, 0x1111, 0x2222, 0x3333, 0x4444}, messageId);
            link->arrivedTaken(ticket);
            return true;
        };
        fwtest::ManualClock::tick();
        ASSERT_TRUE(waitDone(transaction)) << c.name;
        EXPECT_EQ(TarnTransaction::StatusSuccess, transaction.getStatus()) << c.name;
        EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), received) << c.name;
        EXPECT_EQ(sent, connection.frames().size()) << c.name;
        EXPECT_TRUE(session.commErrors().empty()) << c.name;
    }
}

// After a time-out the read is resent under the next message id (4); the layer's thread is held while the late
// reply to the first send (id 5) and the reply to the resend come in. Only the reply to the resend is the
// transaction's: the late one is dropped, no resend with offset is made, and a second late reply under the first
// read's id never completes the read queued behind it (id 9), which takes its own reply.
TEST_F(TransactionLayerTest, AReplyUnderAnEarlierSendsMessageIdIsDroppedNotTakenForTheNextRequest)
{
    initRead();
    TarnTransaction next{nullptr};
    std::vector<uint16_t> nextRequest{0x0200, 0x0002};
    std::vector<uint16_t> nextReceived(2, 0);
    next.initGic(9, 2, 3, 0x10, 0x23, 8, nextReceived.data(), 2, nextRequest.data(), 2);
    next.setTimeout(60000);
    layer->sendTransaction(&transaction);
    layer->sendTransaction(&next);
    ASSERT_TRUE(connection.waitForCount(1));
    fwtest::ManualClock::tick();
    ASSERT_TRUE(connection.waitForCount(2));
    TxBytes resent(readRequest);
    resent[3] = 0x41; // message id 4, counter 1
    EXPECT_EQ(frameOf(resent), connection.frames()[1]);

    ThreadHold hold(layer);
    ASSERT_TRUE(hold.send(new OMEvent(1)));
    ASSERT_TRUE(hold.held.wait());
    reply(1, true, {0x0001, 0xAAAA, 0xBBBB});
    reply(2, false, {0xCCCC, 0xDDDD});
    reply(1, true, {0x0001, 0x1111, 0x2222}, 4);
    reply(2, false, {0x3333, 0x4444}, 4);
    hold.release.set();
    ASSERT_TRUE(waitDone(transaction));
    EXPECT_EQ(TarnTransaction::StatusSuccess, transaction.getStatus());
    EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), received);

    ASSERT_TRUE(connection.waitForCount(3));
    const TxBytes nextBytes{0x33, 0x02, 0x03, 0x91, 0x01, 0x06, 0x10, 0x23, 0x00, 0x02, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(frameOf(nextBytes), connection.frames()[2]);
    reply(1, false, {0x0001, 0xEEEE, 0xFFFF}, 4);
    reply(1, false, {0x0001, 0x5555, 0x6666}, 9);
    ASSERT_TRUE(waitDone(next));
    EXPECT_EQ(TarnTransaction::StatusSuccess, next.getStatus());
    EXPECT_EQ((std::vector<uint16_t>{0x5555, 0x6666}), nextReceived);
    EXPECT_EQ(3u, connection.frames().size());
    EXPECT_TRUE(session.commErrors().empty());
}

TEST_F(TransactionLayerTest, CounterErrorInTheLastPacketResendsFromTheWordsStored)
{
    initRead(60000);
    layer->sendTransaction(&transaction);
    ASSERT_TRUE(connection.waitForCount(1));
    reply(1, true, {0x0001, 0x1111, 0x2222});
    reply(3, false, {0x3333, 0x4444}); // counter 2 lost
    ASSERT_TRUE(connection.waitForCount(2));
    EXPECT_EQ((std::vector<int>{10}), session.commErrors());
    // Offset and count moved on by the 2 words stored: 0x0102, 2.
    const TxBytes resend{0x33, 0x02, 0x03, 0x51, 0x01, 0x06, 0x10, 0x22, 0x02, 0x01, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(frameOf(resend), connection.frames()[1]);
    EXPECT_FALSE(transaction.isDone());
}

TEST_F(TransactionLayerTest, TaskStatusBroadcastAndLostLinkEndTransactionsWithTheirStatus)
{
    // A task-status packet as the first answer ends the transaction with its status byte.
    initRead(60000);
    layer->sendTransaction(&transaction);
    ASSERT_TRUE(connection.waitForCount(1));
    reply(1, false, {0x0007, 0x2A00});
    ASSERT_TRUE(waitDone(transaction));
    EXPECT_EQ(0x2A, transaction.getStatus());

    // A broadcast is sent once and done at once; the next transaction waits for the pause.
    TarnTransaction broadcast(nullptr);
    std::vector<uint16_t> words{0x0001, 0x0002};
    broadcast.initGic(1, 0, 3, 0x10, 0x23, 8, nullptr, 0, words.data(), 2);
    layer->sendTransaction(&broadcast);
    initRead(60000);
    layer->sendTransaction(&transaction);
    ASSERT_TRUE(waitDone(broadcast));
    EXPECT_EQ(TarnTransaction::StatusSuccess, broadcast.getStatus());
    ASSERT_TRUE(connection.waitForCount(2));
    EXPECT_EQ(TransactionLayerEth::WaitAfterBroadcast, layer->getActiveState());
    EXPECT_EQ(2u, connection.frames().size());
    fwtest::ManualClock::tick();
    ASSERT_TRUE(connection.waitForCount(3));

    // The link lost: the current and every later transaction end with 127.
    link->disconnectedLinkLayer();
    ASSERT_TRUE(waitDone(transaction));
    EXPECT_EQ(TarnTransaction::StatusAborted, transaction.getStatus());
    EXPECT_EQ(1, session.disconnected);
    TarnTransaction late(nullptr);
    late.initGic(1, 2, 3, 0x10, 0x24, 8, nullptr, 0, words.data(), 2);
    layer->sendTransaction(&late);
    ASSERT_TRUE(waitDone(late));
    EXPECT_EQ(TarnTransaction::StatusAborted, late.getStatus());
    EXPECT_EQ(3u, connection.frames().size());
}

TEST_F(TransactionLayerTest, BootRepliesGiveTheirStatusAndCommunicationErrors)
{
    // Normal layout: [0x2D, destination, byte 2 (0x80: synchronisation), command echo, command, error, wait].
    struct Case {
        const char* name;
        TxBytes reply;
        uint8_t status;
        std::vector<int> errors;
        uint32_t waitNanoseconds;
    };
    const Case cases[] = {
        {"synchronisation", {0x2D, 0x03, 0x80, 0x55, 0x34, 0x12, 0x00, 0x00}, 0, {}, 0},
        {"command echoed", {0x2D, 0x03, 0x01, 0x13, 0x13, 0x00, 0x00, 0x00}, 0, {}, 0},
        {"other command echoed", {0x2D, 0x03, 0x01, 0x14, 0x14, 0x00, 0x00, 0x00}, 124, {5}, 0},
        {"loader busy", {0x2D, 0x03, 0x01, 0x00, 0x13, 0xFE, 0xF4, 0x01}, 1, {}, 500000000u},
        {"loader error", {0x2D, 0x03, 0x01, 0x00, 0x13, 0x05, 0x00, 0x00}, 124, {4}, 0},
    };
    const uint8_t bootRequest[] = {0x2D, 0x02, 0x01, 0x13};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        uint8_t replyBuffer[TarnTransaction::BootReplyCapacity] = {};
        TarnTransaction boot(nullptr);
        boot.initBoot(1, 2, 3, bootRequest, sizeof bootRequest, replyBuffer);
        boot.setTimeout(60000);
        layer->sendTransaction(&boot);
        ASSERT_TRUE(waitState(TransactionLayerEth::WaitReply)) << c.name;
        deliver(frameOf(c.reply));
        ASSERT_TRUE(waitDone(boot)) << c.name;
        EXPECT_EQ(c.status, boot.getStatus()) << c.name;
        EXPECT_EQ(c.errors, session.commErrors()) << c.name;
        EXPECT_EQ(c.waitNanoseconds, boot.getWaitNanoseconds()) << c.name;
        EXPECT_EQ(TxBytes(c.reply), TxBytes(replyBuffer, replyBuffer + c.reply.size())) << c.name;
    }
}

TEST_F(TransactionLayerTest, AbortByRangeSubscriptionAcknowledgeAndTermination)
{
    initRead(60000);
    TarnTransaction broadcast(nullptr), device5(nullptr), device255(nullptr);
    initWrite(broadcast, 0, 0x23);
    initWrite(device5, 5, 0x24);
    initWrite(device255, 255, 0x25);
    layer->sendTransaction(&transaction);
    for (TarnTransaction* t : {&broadcast, &device5, &device255})
        layer->sendTransaction(t);
    ASSERT_TRUE(fwtest::waitUntil([&] { return layer->getQueuedCount() == 3; }));
    layer->abortTransactions(2, 254);
    EXPECT_TRUE(device5.isDone());
    EXPECT_EQ(TarnTransaction::StatusAborted, device5.getStatus());
    EXPECT_FALSE(transaction.isDone());
    EXPECT_FALSE(broadcast.isDone());
    EXPECT_FALSE(device255.isDone());
    EXPECT_EQ(2u, layer->getQueuedCount());

    // A subscription packet goes to the processor, even during a transaction; its acknowledge answers the
    // device (2) with the notification's message id and counter, flag nibble 3, task 7, its task and key, the
    // status.
    const TxBytes notification{0x33, 0x03, 0x02, 0x42, 0x10, 0x04, 0x20, 0x05, 0x99, 0x88};
    deliver(frameOf(notification));
    EXPECT_TRUE(fwtest::waitUntil([&] { return processor.received == 1; }));
    TarnLlpPacket* first = layer->getPacketPool()->makeRaw(notification.data(),
                                                           static_cast<uint16_t>(notification.size()));
    ASSERT_NE(nullptr, first);
    layer->acknowledgeSubscription(first, 0x00);
    layer->getPacketPool()->release(first);
    ASSERT_TRUE(connection.waitForCount(2));
    EXPECT_EQ(frameOf({0x33, 0x02, 0x03, 0x42, 0x30, 0x04, 0x07, 0x20, 0x05, 0x00}), connection.frames()[1]);

    // Termination ends the current transaction with 127 and terminates the link and the processor first.
    TxUpperLayer upper;
    layer->terminate(&upper);
    ASSERT_TRUE(fwtest::waitUntil([&] { return upper.terminated == 1; }));
    EXPECT_EQ(TarnTransaction::StatusAborted, transaction.getStatus());
    EXPECT_EQ(TransactionLayerEth::Ended, layer->getActiveState());
    EXPECT_EQ(LinkLayerEth::Terminate, link->getActiveState());
    EXPECT_EQ(nullptr, layer->getItsLinkLayer());
    // The end of its behaviour ends the layer's thread.
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsWithoutLayer));
}

// Every requester that waits on the layer when it terminates is let go with 127: the transaction awaiting its
// reply, those queued behind it, and one sent while the layers below are still ending.
TEST_F(TransactionLayerTest, TerminationEndsEveryWaitingTransactionWith127)
{
    processor.holdTermination = true;
    initRead(60000);
    TarnTransaction broadcast(nullptr), device5(nullptr), late(nullptr);
    initWrite(broadcast, 0, 0x23);
    initWrite(device5, 5, 0x24);
    initWrite(late, 2, 0x25);
    layer->sendTransaction(&transaction);
    ASSERT_TRUE(connection.waitForCount(1));
    layer->sendTransaction(&device5);
    layer->sendTransaction(&broadcast);
    ASSERT_TRUE(fwtest::waitUntil([&] { return layer->getQueuedCount() == 2; }));

    TxUpperLayer upper;
    layer->terminate(&upper);
    ASSERT_TRUE(fwtest::waitUntil([&] { return processor.heldCallback != nullptr; }));
    EXPECT_EQ(TransactionLayerEth::Terminate, layer->getActiveState());
    layer->sendTransaction(&late);
    for (TarnTransaction* t : {&transaction, &device5, &broadcast, &late}) {
        SCOPED_TRACE(static_cast<int>(t->getKey()));
        ASSERT_TRUE(waitDone(*t));
        EXPECT_EQ(TarnTransaction::StatusAborted, t->getStatus());
    }
    EXPECT_EQ(0u, layer->getQueuedCount());
    EXPECT_EQ(1u, connection.frames().size());

    processor.heldCallback.load()->lowerLayerTerminated();
    ASSERT_TRUE(fwtest::waitUntil([&] { return upper.terminated == 1; }));
    EXPECT_TRUE(waitState(TransactionLayerEth::Ended));
}

// A requester on another thread may still hold the layer and post while the layer ends: the transaction is let
// go with 127 whether it comes while the layer reports its end (queued just before its thread stops taking
// events) or after that thread has ended.
TEST_F(TransactionLayerTest, TransactionPostedAsTheLayerStopsEndsWith127)
{
    TarnTransaction whileEnding(nullptr), afterEnd(nullptr);
    initWrite(whileEnding, 2, 0x26);
    initWrite(afterEnd, 2, 0x27);
    // The layer above, which posts to the layer while being told of its end.
    struct PostingUpperLayer : ILayerCallback {
        void lowerLayerTerminated() override
        {
            layer->sendTransaction(transaction);
            ++terminated;
        }
        TransactionLayer* layer = nullptr;
        TarnTransaction* transaction = nullptr;
        std::atomic<int> terminated{0};
    } upper;
    upper.layer = layer;
    upper.transaction = &whileEnding;
    layer->terminate(&upper);
    ASSERT_TRUE(fwtest::waitUntil([&] { return upper.terminated == 1; }));
    ASSERT_TRUE(fwtest::waitForThreadCount(threadsWithoutLayer));
    EXPECT_EQ(TransactionLayerEth::Ended, layer->getActiveState());
    layer->sendTransaction(&afterEnd);
    for (TarnTransaction* t : {&whileEnding, &afterEnd}) {
        SCOPED_TRACE(static_cast<int>(t->getKey()));
        ASSERT_TRUE(waitDone(*t));
        EXPECT_EQ(TarnTransaction::StatusAborted, t->getStatus());
    }
    EXPECT_TRUE(connection.frames().empty());
}

TEST_F(TransactionLayerTest, RequestIsWrittenWithoutTheLockTheReceivePathTakes)
{
    // Like the serial port, the connection's write waits for the thread that delivers received data, which
    // here is handing over the reply at that moment.
    std::thread receiver;
    std::promise<void> handed;
    std::future<void> handedOver = handed.get_future();
    std::atomic<bool> inTime{false};
    std::atomic<bool> first{true};
    connection.onGicFrame = [&] {
        if (!first.exchange(false))
            return;
        receiver = std::thread([&] {
            reply(1, false, {0x0001, 0x1111, 0x2222, 0x3333, 0x4444});
            handed.set_value();
        });
        inTime = handedOver.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    };
    initRead(60000);
    layer->sendTransaction(&transaction);
    ASSERT_TRUE(waitDone(transaction));
    receiver.join();
    EXPECT_TRUE(inTime);
    EXPECT_EQ(TarnTransaction::StatusSuccess, transaction.getStatus());
    EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), received);
}
