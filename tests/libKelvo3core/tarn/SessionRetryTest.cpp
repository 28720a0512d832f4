// The device session over the real transaction layer and serial link layer, with a recording connection and
// the framework's clock driven by hand (one reply time-out per tick): a silent device is asked as many times as
// the connection allows and the read ends with 126, a reply gives its word, a task-status reply its status.
#include "SessionTestSupport.h"
#include "LinkFrames.h"

#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/ITransactionSessionLayer.h"
#include "tarn/ITransactionSubscriptionProcessor.h"
#include "tarn/LinkFrame.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/TransactionLayerEth.h"

#include <future>

using namespace sessiontest;
using namespace TarnStackImplementationPkg;
using linkframes::frameOf;

namespace {

typedef std::vector<uint8_t> Bytes;

// Counts the GIC frames the link writes.
class CountingConnection : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool packetTransmit(uint8_t* buffer, uint16_t length) override
    {
        if (length > 3 && buffer[2] == 0x33)
            ++gicFrames;
        return true;
    }
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}

    std::atomic<int> gicFrames{0};
};

// The session layer reduced to its hand-over of exchanges to the transaction layer.
class ForwardingLayer : public ITarnSessionLayer, public ITransactionSessionLayer {
public:
    void sendTransaction(TarnTransaction* transaction) override { transactionLayer->sendTransaction(transaction); }
    void broadcast(uint8_t, uint8_t, const uint16_t*, uint16_t) override {}
    int getMaxAttempts() override { return transactionLayer->getMaxAttempts(); }
    void setMaxAttempts(int attempts) override { transactionLayer->setMaxAttempts(attempts); }
    void setBootOptions(uint8_t, int) override {}
    uint16_t getChannel() override { return 1; }
    TarnSession* getSessionByAddress(uint8_t) override { return nullptr; }
    uint32_t getCommMode() override { return 0; }
    void notifyArq(TarnSession*) override {}
    void notifyArqCleared(TarnSession*) override {}
    void sessionDeleted(TarnSession*) override {}
    void disconnectSession(uint8_t) override {}
    void disconnectParentSessions(uint8_t, int) override {}
    void resetLink() override {}
    void sessionToBoot() override {}
    void sessionReturnToApp() override {}
    void setCommError(int) override {}
    void setBDisconnectingCallback(bool) override {}
    void transactionLayerDisconnected() override {}

    TransactionLayerEth* transactionLayer = nullptr;
};

class NoSubscriptions : public ITransactionSubscriptionProcessor {
public:
    void receivePacket(TarnLlpPacket* packet) override { pool.load()->release(packet); }
    void setPacketPool(TarnPacketPool* p) override { pool = p; }
    void terminate(ILayerCallback* callback) override { callback->lowerLayerTerminated(); }
    std::atomic<TarnPacketPool*> pool{nullptr};
};

class SessionRetryTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        transactionLayer = new TransactionLayerEth(nullptr, 3);
        link = new LinkLayerTcpOverRs232(nullptr, 14, transactionLayer);
        link->setConnection(&connection);
        link->configure(fwtest::ManualClock::tickTime() * 10000, 2500);
        transactionLayer->setItsLinkLayer(link);
        transactionLayer->setItsSubscriptionProcessor(&processor);
        transactionLayer->setItsSessionLayer(&layer);
        layer.transactionLayer = transactionLayer;
        ASSERT_TRUE(transactionLayer->configure());
        ASSERT_TRUE(link->startBehavior());
        ASSERT_TRUE(transactionLayer->startBehavior());
        link->setWorkingMode();
        deliver({0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF});
        ASSERT_TRUE(fwtest::waitUntil([&] { return link->getActiveState() == LinkLayerEth::FullDuplex; }));
        session = new TarnSession(2, 3, &log, 3);
        session->setSessionLayer(&layer);
        session->setReceiver(&receiver);
        session->setGicTimeout(static_cast<uint32_t>(fwtest::ManualClock::tickTime()));
        ASSERT_TRUE(session->startBehavior());
    }
    void TearDown() override
    {
        session->destroyThread();
        transactionLayer->destroyThread();
        link->setActiveContext(nullptr);
        link->setTransactionLayer(nullptr);
        delete link;
        fwtest::ManualClockFramework::TearDown();
    }
    void deliver(Bytes bytes) { link->dataReceived(bytes.data(), static_cast<uint16_t>(bytes.size())); }
    // The device's reply to the session's first request (message id 0).
    void reply(std::vector<uint16_t> words)
    {
        TarnLlpPacket* packet = transactionLayer->getPacketPool()->makeData(
            3, 2, 0, 1, 0, false, static_cast<uint16_t>(words.size()), words.data());
        ASSERT_NE(nullptr, packet);
        const Bytes bytes(packet->getBytes(), packet->getBytes() + packet->getLength());
        transactionLayer->getPacketPool()->release(packet);
        deliver(frameOf(bytes));
    }

    RecordingEventLog log;
    RecordingReceiver receiver;
    CountingConnection connection;
    ForwardingLayer layer;
    NoSubscriptions processor;
    TransactionLayerEth* transactionLayer = nullptr;
    LinkLayerTcpOverRs232* link = nullptr;
    TarnSession* session = nullptr;
};

} // namespace

TEST_F(SessionRetryTest, ASilentDeviceIsAskedEveryAttemptThenTheReadEndsWith126)
{
    struct Case {
        int attempts;
    };
    for (const Case c : {Case{3}, Case{1}}) {
        connection.gicFrames = 0;
        receiver.clear();
        ASSERT_EQ(session->setMaxAttempts(c.attempts), c.attempts);
        uint16_t word = 0x5555;
        std::future<uint8_t> result = std::async(std::launch::async, [&] { return session->sRead(20, word, 0); });
        for (int n = 1; n <= c.attempts; ++n) {
            ASSERT_TRUE(fwtest::waitUntil([&] { return connection.gicFrames >= n; })) << c.attempts << " sending " << n;
            ASSERT_NE(result.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
            fwtest::ManualClock::tick();
        }
        ASSERT_EQ(result.wait_for(fwtest::WaitLimit), std::future_status::ready);
        EXPECT_EQ(result.get(), 126) << c.attempts;
        EXPECT_EQ(connection.gicFrames, c.attempts);
        EXPECT_EQ(word, 0x5555) << "left as it was";
        EXPECT_EQ(receiver.calls(), std::vector<std::string>{"commError 19"});
    }
}

TEST_F(SessionRetryTest, ReplyGivesItsWordAndATaskStatusReplyItsStatus)
{
    uint16_t word = 0;
    std::future<uint8_t> result = std::async(std::launch::async, [&] { return session->sRead(20, word, 0); });
    ASSERT_TRUE(fwtest::waitUntil([&] { return connection.gicFrames >= 1; }));
    reply({0x0001, 0x00AB});
    ASSERT_EQ(result.wait_for(fwtest::WaitLimit), std::future_status::ready);
    EXPECT_EQ(result.get(), 0);
    EXPECT_EQ(word, 0x00AB);
    EXPECT_TRUE(receiver.calls().empty());

    // The device's own task status is the session's result (the next request has message id 1).
    std::future<uint8_t> failed = std::async(std::launch::async, [&] { return session->sWrite(65, 3, 0); });
    ASSERT_TRUE(fwtest::waitUntil([&] { return connection.gicFrames >= 2; }));
    TarnLlpPacket* packet = transactionLayer->getPacketPool()->makeData(3, 2, 1, 1, 0, false, 2,
                                                                        std::vector<uint16_t>{0x0007, 0x2A00}.data());
    ASSERT_NE(nullptr, packet);
    const Bytes bytes(packet->getBytes(), packet->getBytes() + packet->getLength());
    transactionLayer->getPacketPool()->release(packet);
    deliver(frameOf(bytes));
    ASSERT_EQ(failed.wait_for(fwtest::WaitLimit), std::future_status::ready);
    EXPECT_EQ(failed.get(), 0x2A);
    EXPECT_EQ(receiver.calls(), std::vector<std::string>{"commError 20"});
}
