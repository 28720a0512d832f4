// Device exchanges end to end: the real transaction layer over the real link layer and the real serial thread,
// through a pty pair to the simulated docking station and its devices: the identification tasks and the other
// tasks of a device answered as the device holds its items, replies of several packets cut by the device's GIC
// length, task statuses, dropped replies resent and given up with 126, a skipped reply counter read again
// from its offset, the pause after a broadcast, a segmented subscription acknowledged, a dynamic device found
// at 255 and given its address, the boot loader's bank write and the misbehaving station. Time-outs are short
// and settable; every wait is on a condition.
#include "../../libKelvo3core/framework/FrameworkTestSupport.h"
#include "AppTestSupport.h"
#include "SerialPtyPair.h"
#include "SimulatedStation.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/IBerthConnectionRegistry.h"
#include "berth/SerialPort.h"
#include "framework/OXF.h"
#include "tarn/ITransactionSessionLayer.h"
#include "tarn/ITransactionSubscriptionProcessor.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/TarnBootRequest.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTransaction.h"
#include "tarn/TransactionLayerEth.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

using namespace TarnStackImplementationPkg;
using TarnStackSpecificationPkg::ITarnEthOverRs232Connection;
using TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback;

namespace berthtest {
namespace {

const int kFrameworkTickMs = 10;
const int kLinkTimeoutMs = 250;
// Every request the link sends counts as unanswered until a frame comes back: a device that stays silent for
// a whole exchange (three attempts) must not cost the link, as on a docking station.
const int kLinkRetries = 8;
// A reply awaited: far beyond a loaded machine's delay, so an answered exchange is sent once. No reply
// expected (a silent device, a reboot): short, as the docking station's 300 ms.
const uint32_t kReplyTimeoutMs = 2000;
const uint32_t kSilentTimeoutMs = 300;
const int kWaitMs = 10000;
const uint8_t kDevice = 2;
const uint8_t kHost = SimulatedStation::hostAddress;

// The session layer as the transaction layer sees it: the communication errors.
class StationSessionLayer : public ITransactionSessionLayer {
public:
    void setCommError(int code) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsErrors.push_back(code);
    }
    void setBDisconnectingCallback(bool) override {}
    void transactionLayerDisconnected() override { ++disconnected; }
    std::vector<int> errors()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsErrors;
    }
    std::atomic<int> disconnected{0};

private:
    std::mutex itsMutex;
    std::vector<int> itsErrors;
};

// Collects the packets of each unsolicited message; when its last packet has come, keeps its words (host
// order) and has the transaction layer acknowledge it with status 0.
class StationSubscriptions : public ITransactionSubscriptionProcessor {
public:
    void receivePacket(TarnLlpPacket* packet) override
    {
        itsHeld.push_back(packet);
        if (TarnGicPacket::moreFollows(*packet))
            return;
        std::vector<uint16_t> words;
        for (TarnLlpPacket* held : itsHeld) {
            std::vector<uint16_t> part(TarnGicPacket::payloadWords(*held));
            part.resize(TarnGicPacket::copyPayload(*held, part.data(), static_cast<uint16_t>(part.size())));
            words.insert(words.end(), part.begin(), part.end());
        }
        if (TransactionLayer* upper = layer.load())
            upper->acknowledgeSubscription(itsHeld.front(), 0);
        for (TarnLlpPacket* held : itsHeld)
            itsPool.load()->release(held);
        {
            std::lock_guard<std::mutex> lock(itsMutex);
            itsMessages.push_back({static_cast<int>(itsHeld.size()), words});
        }
        itsHeld.clear();
    }
    void setPacketPool(TarnPacketPool* pool) override { itsPool = pool; }
    void terminate(ILayerCallback* callback) override { callback->lowerLayerTerminated(); }

    struct Message {
        int packets;
        std::vector<uint16_t> words;
    };
    std::vector<Message> messages()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsMessages;
    }
    std::atomic<TransactionLayer*> layer{nullptr};

private:
    std::atomic<TarnPacketPool*> itsPool{nullptr};
    // Only the receiving thread touches the packets held.
    std::vector<TarnLlpPacket*> itsHeld;
    std::mutex itsMutex;
    std::vector<Message> itsMessages;
};

class StationRegistry : public IBerthConnectionRegistry {
public:
    explicit StationRegistry(LinkLayerTcpOverRs232* link) : itsLink(link) {}
    ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(ITarnEthOverRs232Connection* connection,
                                                                        uint8_t, uint16_t) override
    {
        itsLink->setConnection(connection);
        ++registrations;
        return itsLink;
    }
    void unregisterEthOverRs232Connection(ITarnEthOverRs232Connection*) override {}
    std::atomic<int> registrations{0};

private:
    LinkLayerTcpOverRs232* itsLink;
};

// The device at address 2: items 5 (ten words), 9 (twelve words), 20 (the status word) and 65 (comm mode).
SimulatedStationDevice stationDevice()
{
    SimulatedStationDevice device(0x8003, 0x0102);
    device.item(5) = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    device.item(9) = {900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911};
    device.item(SimulatedStationDevice::referenceStatus) = {0x0001};
    device.item(SimulatedStationDevice::referenceCommMode) = {0x0003};
    return device;
}

class BerthStationTransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        if (m_handClock) {
            ASSERT_TRUE(OXF::setTimerFactory(&fwtest::ManualClock::create));
        }
        ASSERT_TRUE(OXF::initialize(kFrameworkTickMs, 100, true));
        m_pty.reset(new SerialPtyPair);
        ASSERT_TRUE(m_pty->ready()) << "socat made no pty pair";
        m_station.reset(new SimulatedStation(m_pty->peerPath().toStdString()));
        ASSERT_TRUE(m_station->ready());
        m_station->addDevice(kDevice, stationDevice());

        m_layer = new TransactionLayerEth(nullptr, 3);
        m_link = new LinkLayerTcpOverRs232(nullptr, kLinkRetries, m_layer);
        m_link->configure(m_linkTimeoutMs, 2500);
        m_layer->setItsLinkLayer(m_link);
        m_layer->setItsSubscriptionProcessor(&m_subscriptions);
        m_layer->setItsSessionLayer(&m_sessionLayer);
        m_subscriptions.layer = m_layer;
        ASSERT_TRUE(m_layer->configure());
        ASSERT_TRUE(m_link->startBehavior());
        ASSERT_TRUE(m_layer->startBehavior());

        m_registry.reset(new StationRegistry(m_link));
        SerialPort* port = new SerialPort(m_pty->stationPath());
        m_serial.reset(new CBerthSerialPortThread(nullptr, m_pty->stationPath(), port, m_registry.get(), true,
                                                  static_cast<Enum_DeviceType>(4)));
        port->moveToThread(m_serial.get());
        m_serial->start();
        ASSERT_TRUE(QTest::qWaitFor([this]() { return m_registry->registrations == 1; }, kWaitMs));
        m_link->setWorkingMode();
        ASSERT_TRUE(waitForLink(LinkLayerEth::FullDuplex));
    }
    void TearDown() override
    {
        // The serial thread first (no more bytes for the link), then the layers' thread, then the link.
        if (m_serial) {
            m_serial->quit();
            m_serial->wait();
            m_serial.reset();
        }
        m_subscriptions.layer = nullptr;
        if (m_layer)
            m_layer->destroyThread();
        if (m_link) {
            m_link->setActiveContext(nullptr);
            m_link->setTransactionLayer(nullptr);
            delete m_link;
        }
        m_layer = nullptr;
        m_link = nullptr;
        m_station.reset();
        m_pty.reset();
        OXF::end();
    }

    bool waitForLink(LinkLayerEth::State state)
    {
        return QTest::qWaitFor([&]() { return m_link->getActiveState() == state; }, kWaitMs);
    }
    bool waitDone(TarnTransaction& transaction)
    {
        return QTest::qWaitFor([&]() { return transaction.isDone(); }, kWaitMs);
    }

    // One GIC exchange as a device session makes it; the reply words land in received.
    struct Exchange {
        uint8_t status = 0xFF;
        std::vector<uint16_t> received;
    };
    Exchange exchange(uint8_t destination, uint8_t task, uint8_t key, std::vector<uint16_t> request,
                      uint16_t replyWords, uint16_t wordsPerPacket = 127, bool acceptNoReply = false)
    {
        Exchange result;
        result.received.assign(replyWords, 0);
        TarnTransaction transaction(nullptr);
        transaction.initGic(m_messageId, destination, kHost, task, key, wordsPerPacket,
                            result.received.empty() ? nullptr : result.received.data(), replyWords,
                            request.empty() ? nullptr : request.data(), static_cast<uint16_t>(request.size()));
        m_messageId = static_cast<uint8_t>((m_messageId + 1) & 0x0F);
        transaction.setTimeout(m_timeoutMs);
        transaction.setAcceptNoReply(acceptNoReply);
        m_layer->sendTransaction(&transaction);
        EXPECT_TRUE(waitDone(transaction));
        result.status = transaction.getStatus();
        result.received.resize(transaction.getReceivedWords());
        return result;
    }
    // One boot exchange; the reply packet lands in reply.
    uint8_t bootExchange(const TarnBootRequest& request, std::vector<uint8_t>& reply, uint32_t* waitMs = nullptr)
    {
        reply.assign(TarnTransaction::BootReplyCapacity, 0);
        TarnTransaction transaction(nullptr);
        transaction.initBoot(request.getBytes()[2], request.getBytes()[1], kHost, request.getBytes(),
                             request.getLength(), reply.data());
        transaction.setTimeout(kReplyTimeoutMs);
        m_layer->sendTransaction(&transaction);
        EXPECT_TRUE(waitDone(transaction));
        reply.resize(transaction.getReceivedWords());
        if (waitMs)
            *waitMs = transaction.getWaitSeconds() * 1000 + transaction.getWaitNanoseconds() / 1000000;
        return transaction.getStatus();
    }
    std::vector<SimulatedStation::Request> requestsOf(uint8_t task)
    {
        std::vector<SimulatedStation::Request> found;
        for (const SimulatedStation::Request& request : m_station->requests())
            if (request.task == task)
                found.push_back(request);
        return found;
    }
    void setGicLength(uint16_t bytes)
    {
        m_station->withDevice(kDevice, [bytes](SimulatedStationDevice& device) { device.gicLength = bytes; });
    }

    std::unique_ptr<SerialPtyPair> m_pty;
    std::unique_ptr<SimulatedStation> m_station;
    StationSessionLayer m_sessionLayer;
    StationSubscriptions m_subscriptions;
    TransactionLayerEth* m_layer = nullptr;
    LinkLayerTcpOverRs232* m_link = nullptr;
    std::unique_ptr<StationRegistry> m_registry;
    std::unique_ptr<CBerthSerialPortThread> m_serial;
    uint8_t m_messageId = 0;
    // The reply time-out of the next GIC exchanges.
    uint32_t m_timeoutMs = kReplyTimeoutMs;
    // The link's period, and whether the timers' clock moves by hand only; set before SetUp.
    int m_linkTimeoutMs = kLinkTimeoutMs;
    bool m_handClock = false;
};

TEST_F(BerthStationTransactionTest, TheDevicesTasksAreAnsweredAsItHoldsItsItems)
{
    // Eight-byte packets: four words each, so a reply of a header word and ten data words takes three.
    setGicLength(8);
    struct Case {
        const char* name;
        uint8_t task;
        uint8_t key;
        std::vector<uint16_t> request;
        uint16_t replyWords;
        uint8_t status;
        std::vector<uint16_t> reply;
    };
    const Case cases[] = {
        // The identification, in the session's order.
        {"type and id", 3, 4, {}, 2, 0, {0x8003, 0x0102}},
        {"maximum GIC length", 25, 0, {}, 1, 0, {254}},
        {"information 2", 2, 0, {}, 1, 0, {0x0002}},
        {"information 1", 1, 0, {}, 1, 0, {0x0604}},
        {"information 0", 0, 0, {}, 1, 0, {0x1F83}},
        // Numbered items.
        {"single read", 19, 5, {}, 1, 0, {100}},
        {"single write", 20, 5, {555}, 0, 0, {}},
        {"single read of the write", 19, 5, {}, 1, 0, {555}},
        {"read in three packets", 28, 5, {0, 10}, 10, 0, {555, 101, 102, 103, 104, 105, 106, 107, 108, 109}},
        {"write with offset", 27, 5, {8, 2, 7, 8}, 0, 0, {}},
        {"read with offset", 28, 5, {7, 3}, 3, 0, {107, 7, 8}},
        {"read beyond the item", 28, 5, {8, 3}, 3, SimulatedStationDevice::statusOutOfRange, {}},
        {"unknown item", 19, 77, {}, 1, SimulatedStationDevice::statusUnknownItem, {}},
        // Settings and services.
        {"link time-out", 4, 2, {3000}, 0, 0, {}},
        {"reset timer", 5, 2, {42}, 0, 0, {}},
        {"checksum update", 32, 6, {0x8003, 0x0102}, 0, 0, {}},
        {"checksum update of another device", 32, 6, {0x8004, 0x0102}, 0, SimulatedStationDevice::statusOutOfRange, {}},
        {"GIC length of a size class", 25, 2, {16}, 0, 0, {}},
        {"GIC length of no size class", 25, 2, {20}, 0, SimulatedStationDevice::statusOutOfRange, {}},
        {"subscribe", 34, 9, {0, 12, 100}, 0, 0, {}},
        {"stop the subscription", 36, 9, {}, 0, 0, {}},
        {"unknown task", 99, 0, {}, 0, SimulatedStationDevice::statusUnknownTask, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Exchange result = exchange(kDevice, test.task, test.key, test.request, test.replyWords);
        EXPECT_EQ(test.status, result.status);
        if (test.status == 0) {
            EXPECT_EQ(test.reply, result.received);
        }
        const std::vector<SimulatedStation::Request> requests = m_station->requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(test.task, requests.back().task);
        EXPECT_EQ(test.key, requests.back().key);
        EXPECT_EQ(test.request, requests.back().words);
    }
    const SimulatedStationDevice device = m_station->device(kDevice);
    EXPECT_EQ(3000, device.linkTimeout);
    EXPECT_EQ(42, device.resetTimer);
    ASSERT_EQ(1u, device.checksumUpdates.size());
    EXPECT_EQ(6, device.checksumUpdates[0].group);
    EXPECT_EQ(16, device.gicLength);
    EXPECT_TRUE(device.subscriptions.empty());
    EXPECT_TRUE(m_sessionLayer.errors().empty());
    // Every exchange was sent once.
    EXPECT_EQ(static_cast<std::size_t>(sizeof cases / sizeof cases[0]), m_station->requests().size());

    // A task status on demand ends the exchange with that status, whatever the task.
    m_station->withDevice(kDevice, [](SimulatedStationDevice& d) { d.taskStatuses[19] = 0x2A; });
    EXPECT_EQ(0x2A, exchange(kDevice, 19, 5, {}, 1).status);
}

TEST_F(BerthStationTransactionTest, DroppedRepliesAreSentAgainAndGivenUpWithStatus126)
{
    struct Case {
        const char* name;
        int dropped;
        uint8_t status;
        int sent;
    };
    // Three attempts per exchange.
    const Case cases[] = {
        {"first reply dropped", 1, 0, 2},
        {"two replies dropped", 2, 0, 3},
        {"every reply dropped", 3, TarnTransaction::StatusNoAnswer, 3},
    };
    // Each dropped reply costs a time-out; the answer to the next attempt comes well within one.
    m_timeoutMs = 500;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int before = m_station->countTask(28);
        m_station->dropReplies(test.dropped);
        const Exchange result = exchange(kDevice, 28, 5, {2, 3}, 3);
        EXPECT_EQ(test.status, result.status);
        EXPECT_EQ(test.sent, m_station->countTask(28) - before);
        if (test.status == 0) {
            EXPECT_EQ((std::vector<uint16_t>{102, 103, 104}), result.received);
        }
    }
    // The link stayed up all along.
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
}

// The program held up past a reply time-out while the reply came: the connection's thread (this one) cuts no
// received bytes until the layer has handled the time-out (a request sent again, or the layer asking the
// connection for what it has received), so the reply waits in the serial thread's inbox or in the line.
TEST_F(BerthStationTransactionTest, AReplyThatCameBeforeTheTimeOutIsDecidedCountsAsInTime)
{
    std::vector<uint16_t> received(3, 0);
    std::vector<uint16_t> request{2, 3};
    TarnTransaction transaction(nullptr);
    transaction.initGic(m_messageId++, kDevice, kHost, 28, 5, 127, received.data(), 3, request.data(), 2);
    transaction.setTimeout(kReplyTimeoutMs);
    m_layer->sendTransaction(&transaction);
    QDeadlineTimer held(kWaitMs);
    while (!(m_station->countTask(28) == 1 && m_station->requests().back().answered) && !held.hasExpired())
        QThread::msleep(1);
    while (!(m_station->countTask(28) > 1 || m_layer->isTakingArrived()) && !held.hasExpired())
        QThread::msleep(1);
    ASSERT_FALSE(held.hasExpired()) << "the reply time-out was not handled";
    ASSERT_TRUE(waitDone(transaction));
    EXPECT_EQ(0, transaction.getStatus());
    EXPECT_EQ((std::vector<uint16_t>{102, 103, 104}), received);
    EXPECT_EQ(1, m_station->countTask(28));
    EXPECT_TRUE(m_sessionLayer.errors().empty());

    // A reply that never comes still times out, and is given up after its attempts.
    m_station->dropReplies(3);
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(TarnTransaction::StatusNoAnswer, exchange(kDevice, 28, 5, {2, 3}, 3).status);
    EXPECT_EQ(4, m_station->countTask(28));
}

// The link's period as long as a reply time-out: its keep-alive time's wait for what arrived is bounded by it.
class BerthStationKeepAliveTest : public BerthStationTransactionTest {
protected:
    BerthStationKeepAliveTest() { m_linkTimeoutMs = static_cast<int>(kReplyTimeoutMs); }
};

// The program held up while the station answered a keep-alive: the answer waits in the serial thread's inbox (this
// thread, the connection's, cuts no received bytes meanwhile) when the link's next keep-alive time comes. It is not
// counted missed: the link has the connection hand up what it received first, and sends the next keep-alive once
// that is done.
TEST_F(BerthStationKeepAliveTest, AKeepAliveAnswerThatCameWhileTheProgramWasHeldIsNotCountedMissed)
{
    const uint8_t keepAlive = TarnLcpPacket::cmdKeepAlive;
    // A keep-alive answered, then the next one sent.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return m_link->getMissedReplies() == 0; }, kWaitMs));
    const int before = m_station->count(keepAlive);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return m_station->count(keepAlive) > before; }, kWaitMs));
    // Held from here on: no event of this thread is handled.
    const int sent = m_station->count(keepAlive);
    QDeadlineTimer held(kWaitMs);
    while (!(m_station->count(keepAlive) > sent || m_link->isTakingArrived()) && !held.hasExpired())
        QThread::msleep(1);
    ASSERT_FALSE(held.hasExpired()) << "the keep-alive time did not come";
    EXPECT_EQ(1, m_link->getMissedReplies()) << "the answer that came was counted missed";
    EXPECT_EQ(sent, m_station->count(keepAlive));

    // The hold ends: the answer counts, and the keep-alives go on.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return m_station->count(keepAlive) > sent + 1; }, kWaitMs));
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    EXPECT_EQ(0, m_sessionLayer.disconnected.load());
}

// The timers' clock moved by hand, four ticks a link period; this thread, the connection's, hands up nothing while
// it moves the clock and waits (held), so the station's answers then wait in the serial thread's inbox.
class BerthStationHeldConnectionTest : public BerthStationTransactionTest {
protected:
    static const int kTicksPerPeriod = 4;
    BerthStationHeldConnectionTest()
    {
        m_handClock = true;
        m_linkTimeoutMs = kTicksPerPeriod * kFrameworkTickMs;
    }
    static void passTicks(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            fwtest::ManualClock::tick();
    }
    // Waits for the layers' thread, this thread held.
    static bool heldUntil(const std::function<bool()>& predicate)
    {
        QDeadlineTimer held(kWaitMs);
        while (!predicate() && !held.hasExpired())
            QThread::msleep(1);
        return predicate();
    }
    int keepAlives() { return m_station->count(TarnLcpPacket::cmdKeepAlive); }
    // The link just up has nothing unanswered: its first keep-alive time sends at once, asking the connection
    // nothing, and the station's answer is held.
    void firstKeepAliveHeld(int ticksOwedAtTheAsk = 0)
    {
        EXPECT_EQ(0, m_link->getMissedReplies());
        passTicks(kTicksPerPeriod);
        ASSERT_TRUE(heldUntil([&] { return keepAlives() == 1; }));
        EXPECT_EQ(1, m_link->getMissedReplies());
        EXPECT_FALSE(m_link->isTakingArrived());
        // The next one finds it unanswered and asks the connection for what it has received (the tick thread, held
        // up with the whole program, owing the ticks given, then makes them up at once).
        fwtest::ManualClock::setLate(ticksOwedAtTheAsk);
        passTicks(kTicksPerPeriod);
        ASSERT_TRUE(heldUntil([&] { return m_link->isTakingArrived(); }));
        EXPECT_EQ(1, keepAlives());
        for (int owed = ticksOwedAtTheAsk; owed > 0; --owed) {
            fwtest::ManualClock::tick();
            fwtest::ManualClock::setLate(owed - 1);
        }
    }
};

// The connection held for good: from the keep-alive time after the one that asked, each keep-alive time decides
// without what the connection holds, charging every period since the last keep-alive; the link is given up on the
// period past its retry limit, as with a silent station, not at twice it.
TEST_F(BerthStationHeldConnectionTest, AHeldConnectionCostsTheLinkEveryPeriodUpToItsBound)
{
    ASSERT_NO_FATAL_FAILURE(firstKeepAliveHeld());
    for (int period = 3; period <= kLinkRetries; ++period) {
        passTicks(kTicksPerPeriod);
        ASSERT_TRUE(heldUntil([&] { return keepAlives() == period - 1; })) << period;
        EXPECT_EQ(period, m_link->getMissedReplies()) << period;
        EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState()) << period;
    }
    EXPECT_EQ(0, m_sessionLayer.disconnected.load());
    passTicks(kTicksPerPeriod);
    ASSERT_TRUE(heldUntil([&] { return m_link->getActiveState() == LinkLayerEth::DisconnectLink; }));
    EXPECT_TRUE(heldUntil([&] { return m_sessionLayer.disconnected == 1; }));
}

// The whole program held up for many periods as the keep-alive time asks, and the connection not answering within
// the period after: the keep-alive time that decides without what the connection holds counts only the keep-alive
// times (the station's answers wait there unread), and the link stays up once the connection hands them up.
TEST_F(BerthStationHeldConnectionTest, AHoldUpOfTheWholeProgramIsNotChargedWhileAnswersWaitUnread)
{
    ASSERT_NO_FATAL_FAILURE(firstKeepAliveHeld(4 * kLinkRetries * kTicksPerPeriod));
    passTicks(kTicksPerPeriod);
    ASSERT_TRUE(heldUntil([&] { return keepAlives() == 2; }));
    EXPECT_EQ(3, m_link->getMissedReplies());
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !m_link->isTakingArrived() && m_link->getMissedReplies() == 0; }, kWaitMs));
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    EXPECT_EQ(0, m_sessionLayer.disconnected.load());
}

// The connection hands up what it held half a period after the keep-alive time that asked: the answer counts, the
// keep-alive goes then, and the next keep-alive time comes a period after the one that asked, not after the answer.
TEST_F(BerthStationHeldConnectionTest, AKeepAliveTimeThatWaitsForTheConnectionKeepsThePeriod)
{
    ASSERT_NO_FATAL_FAILURE(firstKeepAliveHeld());
    passTicks(kTicksPerPeriod / 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return keepAlives() == 2 && !m_link->isTakingArrived() && m_link->getMissedReplies() == 0; }, kWaitMs));
    passTicks(kTicksPerPeriod / 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return keepAlives() == 3; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_link->getMissedReplies() == 0; }, kWaitMs));
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    EXPECT_EQ(0, m_sessionLayer.disconnected.load());
}

// The docking station gives the link and each exchange the same budget of transmissions. An exchange with a
// dynamic address where no device answers any more (a docked tool lifted off) spends all of it and ends with no
// answer; the link, which the station still answers, stays up for the main device. (A silent main device still
// costs the link, as the stack gives it up.)
TEST_F(BerthStationTransactionTest, AnExchangeThatNoDockedToolAnswersLeavesTheLinkUp)
{
    m_layer->setMaxAttempts(kLinkRetries);
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(TarnTransaction::StatusNoAnswer, exchange(0x81, 28, 5, {0, 1}, 1).status);
    EXPECT_EQ(kLinkRetries, m_station->countTask(28));
    const int keepAlives = m_station->count(TarnLcpPacket::cmdKeepAlive);
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return m_station->count(TarnLcpPacket::cmdKeepAlive) >= keepAlives + 3; }, kWaitMs));
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    EXPECT_EQ(0, m_sessionLayer.disconnected.load());
    m_timeoutMs = kReplyTimeoutMs;
    const Exchange answered = exchange(kDevice, 28, 5, {0, 2}, 2);
    EXPECT_EQ(0, answered.status);
    EXPECT_EQ((std::vector<uint16_t>{100, 101}), answered.received);
}

TEST_F(BerthStationTransactionTest, SkippedReplyCounterIsReadAgainFromItsOffset)
{
    // Four words per packet: [header, 100, 101, 102], [103..106], [107..109]; the second packet's counter
    // skips, so the three words of the first are kept and the rest asked for again: [3, 7].
    setGicLength(8);
    m_station->skipReplyCounter(2);
    const Exchange result = exchange(kDevice, 28, 5, {0, 10}, 10, 8);
    EXPECT_EQ(0, result.status);
    EXPECT_EQ(stationDevice().item(5), result.received);
    const std::vector<SimulatedStation::Request> reads = requestsOf(28);
    ASSERT_EQ(2u, reads.size());
    EXPECT_EQ((std::vector<uint16_t>{0, 10}), reads[0].words);
    EXPECT_EQ((std::vector<uint16_t>{3, 7}), reads[1].words);
    const std::vector<int> errors = m_sessionLayer.errors();
    ASSERT_FALSE(errors.empty());
    for (int code : errors)
        EXPECT_EQ(TransactionLayer::commCounter, code);
}

TEST_F(BerthStationTransactionTest, ABroadcastReachesEveryDeviceAndTheNextRequestWaitsForThePause)
{
    m_station->addDevice(5, stationDevice());
    // A broadcast write of two words into item 5 at offset 1, then at once a read of the device.
    TarnTransaction broadcast(nullptr);
    std::vector<uint16_t> words{1, 2, 71, 72};
    broadcast.initGic(m_messageId++, 0, kHost, 27, 5, 127, nullptr, 0, words.data(), 4);
    const auto handed = std::chrono::steady_clock::now();
    m_layer->sendTransaction(&broadcast);
    const Exchange read = exchange(kDevice, 28, 5, {0, 4}, 4);
    ASSERT_TRUE(broadcast.isDone());
    EXPECT_EQ(0, broadcast.getStatus());
    EXPECT_EQ(0, read.status);
    EXPECT_EQ((std::vector<uint16_t>{100, 71, 72, 103}), read.received);
    const std::vector<uint16_t> other = m_station->device(5).item(5);
    EXPECT_EQ((std::vector<uint16_t>{100, 71, 72, 103}), std::vector<uint16_t>(other.begin(), other.begin() + 4));
    const std::vector<SimulatedStation::Request> requests = m_station->requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(0, requests[0].destination);
    EXPECT_FALSE(requests[0].answered);
    // The pause is 50 ms on a timer of 10 ms ticks, so the layer sends the read at least 40 ms after the broadcast,
    // which it sends after it was handed over. The station stamps the read on arrival, never before it was sent:
    // measured from the hand-over, a late arrival of either frame (a loaded machine) cannot shorten the gap.
    // Without the pause the read follows within a millisecond or two.
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(requests[1].at - handed).count();
    EXPECT_GE(gap, 40);
}

TEST_F(BerthStationTransactionTest, ASegmentedSubscriptionIsSentUnsolicitedAndItsAcknowledgeRecorded)
{
    setGicLength(8);
    ASSERT_EQ(0, exchange(kDevice, 34, 9, {2, 9, 100}, 0).status);
    ASSERT_TRUE(m_station->sendSubscription(kDevice, 9));
    // [34 | 9 << 8, 9 words, 902..910]: eleven words in packets of four.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !m_station->acknowledgements().empty(); }, kWaitMs));
    const std::vector<StationSubscriptions::Message> messages = m_subscriptions.messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(3, messages[0].packets);
    EXPECT_EQ((std::vector<uint16_t>{34 | 9 << 8, 9, 902, 903, 904, 905, 906, 907, 908, 909, 910}), messages[0].words);
    const std::vector<SimulatedStation::Acknowledge> acknowledgements = m_station->acknowledgements();
    ASSERT_EQ(1u, acknowledgements.size());
    EXPECT_EQ(kDevice, acknowledgements[0].device);
    EXPECT_EQ(1, acknowledgements[0].counter);
    EXPECT_EQ(34, acknowledgements[0].task);
    EXPECT_EQ(9, acknowledgements[0].reference);
    EXPECT_EQ(0, acknowledgements[0].status);
    // After the stop there is nothing to send.
    ASSERT_EQ(0, exchange(kDevice, 36, 9, {}, 0).status);
    EXPECT_FALSE(m_station->sendSubscription(kDevice, 9));
}

TEST_F(BerthStationTransactionTest, ADynamicDeviceIsAnnouncedIdentifiedAtTwoFiftyFiveAndGivenItsAddress)
{
    SimulatedStationDevice tool(0x8006, 77);
    tool.item(SimulatedStationDevice::referenceStatus) = {0x0000};
    m_station->announceDynamicDevice(kDevice, tool);
    // The parent's status word, sent on its own, carries the attention bit.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !m_subscriptions.messages().empty(); }, kWaitMs));
    const std::vector<uint16_t> status = m_subscriptions.messages()[0].words;
    ASSERT_EQ(3u, status.size());
    EXPECT_EQ(SimulatedStationDevice::referenceStatus, status[0] >> 8);
    EXPECT_EQ(0x0011, status[2]);
    EXPECT_EQ(std::vector<uint16_t>{0x0011}, exchange(kDevice, 19, 20, {}, 1).received);

    // Nothing answers at 128 yet; at 255 the waiting device gives its type and id and takes its address.
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(TarnTransaction::StatusNoAnswer, exchange(128, 3, 4, {}, 2).status);
    m_timeoutMs = kReplyTimeoutMs;
    const Exchange identity = exchange(SimulatedStation::dynamicAddress, 3, 5, {}, 2);
    ASSERT_EQ(0, identity.status);
    EXPECT_EQ((std::vector<uint16_t>{0x8006, 77}), identity.received);
    EXPECT_NE(0, exchange(SimulatedStation::dynamicAddress, 17, 128, {0x8006, 78}, 0).status);
    EXPECT_EQ(0, exchange(SimulatedStation::dynamicAddress, 17, 128, {0x8006, 77}, 0).status);
    EXPECT_EQ((std::vector<uint16_t>{0x8006, 77}), exchange(128, 3, 4, {}, 2).received);
    // No device waits any more: the attention bit is clear and 255 is silent.
    EXPECT_EQ(std::vector<uint16_t>{0x0001}, exchange(kDevice, 19, 20, {}, 1).received);
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(TarnTransaction::StatusNoAnswer, exchange(SimulatedStation::dynamicAddress, 3, 5, {}, 2).status);
    EXPECT_TRUE(m_station->hasDevice(128));
}

TEST_F(BerthStationTransactionTest, TheBootLoaderTakesABankWriteAndAPackageWithWorkInProgress)
{
    m_station->setBanners(true);
    m_station->withDevice(kDevice, [](SimulatedStationDevice& d) {
        d.syncOptions = 0x0024;
        d.busyCount = 1;
        d.busyWaitMs = 300;
    });
    // Go to boot: the device restarts without answering; the link follows it.
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(0, exchange(kDevice, 8, 0, {}, 0, 127, true).status);
    m_timeoutMs = kReplyTimeoutMs;
    ASSERT_TRUE(m_station->device(kDevice).inBoot);
    m_link->toBoot();
    ASSERT_TRUE(waitForLink(LinkLayerEth::Boot));

    std::vector<uint8_t> reply;
    ASSERT_EQ(0, bootExchange(TarnBootRequest::getSync(kDevice), reply));
    ASSERT_GE(reply.size(), 6u);
    EXPECT_EQ(0x80, reply[2]);
    EXPECT_EQ(0x0024, reply[4] | reply[5] << 8);
    uint8_t sequence = 1;
    ASSERT_EQ(0, bootExchange(TarnBootRequest::selectBank(kDevice, sequence, 1, 0x00008000), reply));
    // Forty bytes: 32 as 0x52, then 8 as 0x38.
    std::vector<uint8_t> image(40);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(0xA0 + i);
    for (uint16_t done = 0; done < image.size();) {
        const TarnBootRequest::Chunk chunk = TarnBootRequest::writeChunk(static_cast<uint16_t>(image.size()), done);
        sequence = TarnBootRequest::nextSequence(sequence);
        ASSERT_EQ(0, bootExchange(TarnBootRequest::writeBank(kDevice, sequence, chunk, image.data() + done), reply));
        done = static_cast<uint16_t>(done + chunk.count);
    }
    const SimulatedStationDevice device = m_station->device(kDevice);
    ASSERT_EQ(2u, device.bankWrites.size());
    EXPECT_EQ(0x8000u, device.bankWrites[0].address);
    EXPECT_EQ(32u, device.bankWrites[0].bytes.size());
    EXPECT_EQ(0x8020u, device.bankWrites[1].address);
    // Read back from the bank's start.
    sequence = TarnBootRequest::nextSequence(sequence);
    ASSERT_EQ(0, bootExchange(TarnBootRequest::selectBank(kDevice, sequence, 1, 0x00008000), reply));
    std::vector<uint8_t> back;
    for (uint16_t done = 0; done < image.size();) {
        const TarnBootRequest::Chunk chunk = TarnBootRequest::readChunk(static_cast<uint16_t>(image.size()), done);
        sequence = TarnBootRequest::nextSequence(sequence);
        ASSERT_EQ(0, bootExchange(TarnBootRequest::readBank(kDevice, sequence, chunk), reply));
        ASSERT_GE(reply.size(), 4u + chunk.count);
        back.insert(back.end(), reply.begin() + 4, reply.begin() + 4 + chunk.count);
        done = static_cast<uint16_t>(done + chunk.count);
    }
    EXPECT_EQ(image, back);

    // The package: busy first with its wait time, done when asked again.
    uint32_t waitMs = 0;
    sequence = TarnBootRequest::nextSequence(sequence);
    EXPECT_EQ(TarnTransaction::StatusBootBusy,
              bootExchange(TarnBootRequest::processPackage(kDevice, sequence, 2), reply, &waitMs));
    EXPECT_EQ(300u, waitMs);
    sequence = TarnBootRequest::nextSequence(sequence);
    EXPECT_EQ(0, bootExchange(TarnBootRequest::processPackage(kDevice, sequence, 2), reply));
    EXPECT_EQ(std::vector<uint8_t>{2}, m_station->device(kDevice).processedPackages);

    // The load's completion starts the application: the command echoed at bytes 1 and 3.
    sequence = TarnBootRequest::nextSequence(sequence);
    ASSERT_EQ(0, bootExchange(TarnBootRequest::completeLoad(kDevice, sequence), reply));
    ASSERT_GE(reply.size(), 4u);
    EXPECT_EQ(0xF0, reply[1]);
    EXPECT_EQ(0xF0, reply[3]);
    EXPECT_FALSE(m_station->device(kDevice).inBoot);
    m_link->returnToApp();
    ASSERT_TRUE(waitForLink(LinkLayerEth::FullDuplex));
    // The application answers again; its banner and the loader's were dropped on the way.
    EXPECT_EQ((std::vector<uint16_t>{0x8003, 0x0102}), exchange(kDevice, 3, 4, {}, 2).received);
    EXPECT_TRUE(m_sessionLayer.errors().empty());
}

TEST_F(BerthStationTransactionTest, AMisbehavingStationGivesTheLayersErrorsAndNoHang)
{
    // Packets shorter than their length byte are refused (message id check, error 11) until the attempts
    // run out.
    m_station->setBehaviour(SimulatedStation::wrongLengths);
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(TarnTransaction::StatusNoAnswer, exchange(kDevice, 28, 5, {0, 3}, 3).status);
    EXPECT_EQ(3, m_station->countTask(28));
    std::vector<int> errors = m_sessionLayer.errors();
    ASSERT_FALSE(errors.empty());
    for (int code : errors)
        EXPECT_EQ(TransactionLayer::commMessageId, code);
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    m_station->setBehaviour(SimulatedStation::answering);
    m_timeoutMs = kReplyTimeoutMs;
    // A banner on the line between exchanges is dropped.
    m_station->sendBanner(SimulatedStation::applicationBanner);
    EXPECT_EQ((std::vector<uint16_t>{100, 101, 102}), exchange(kDevice, 28, 5, {0, 3}, 3).received);

    // The line closed: the keep-alives go unanswered, the link is lost and a waiting exchange ends with 127.
    m_station->disconnect();
    m_pty->closePeer();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return m_sessionLayer.disconnected == 1; }, kWaitMs));
    m_timeoutMs = kSilentTimeoutMs;
    EXPECT_EQ(TarnTransaction::StatusAborted, exchange(kDevice, 28, 5, {0, 3}, 3).status);
}

TEST(SimulatedStationDeviceTest, TheBootLoaderAnswersInTheLayoutTheTransactionLayerReads)
{
    // Done: the command echoed at bytes 1 and 3, data from byte 4; failed: no echo, command at 4, error at 5,
    // wait time at 6..7.
    SimulatedStationDevice device;
    device.modelWord1 = 0x1234;
    device.modelWord2 = 0x0056;
    auto answer = [&device](const TarnBootRequest& request) {
        return device.answerBoot(request.getBytes(), request.getLength());
    };
    EXPECT_TRUE(answer(TarnBootRequest::getSync(2)).empty()) << "the application does not answer its loader's commands";
    device.inBoot = true;
    struct Case {
        const char* name;
        TarnBootRequest request;
        std::vector<uint8_t> reply;
    };
    const Case cases[] = {
        {"sync", TarnBootRequest::getSync(2), {0x2D, 0x03, 0x80, 0x03, 0x08, 0x00}},
        {"read before a bank is selected",
         TarnBootRequest::readBank(2, 1, {0x24, 4}),
         {0x2D, 0x00, 0x01, 0x00, 0x24, SimulatedStationDevice::bootErrorNoBank, 0x00, 0x00}},
        {"a package processed", TarnBootRequest::processPackage(2, 2, 0), {0x2D, 0x60, 0x02, 0x60, 0, 0, 0, 0}},
        {"where the model type lies",
         TarnBootRequest::getModelType(2, 3, 1),
         {0x2D, 0xE1, 0x03, 0xE1, 15, 0x00, 0x01, 0x00, 0x00}},
        {"its bank", TarnBootRequest::selectBank(2, 4, 15, 0x100), {0x2D, 0x1F, 0x04, 0x1F, 0, 0, 0, 0}},
        {"the model type",
         TarnBootRequest::readBank(2, 5, {0x24, 4}),
         {0x2D, 0x24, 0x05, 0x24, 0x34, 0x12, 0x56, 0x00}},
        {"task 3 checked", TarnBootRequest::checkTask(2, 6, 3), {0x2D, 0xFF, 0x06, 0xFF, 0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.reply, answer(test.request));
    }
    const uint8_t unknown[] = {0x2D, 2, 7, 0x70};
    EXPECT_EQ(
        (std::vector<uint8_t>{0x2D, 0x00, 0x07, 0x00, 0x70, SimulatedStationDevice::bootErrorUnknownCommand, 0, 0}),
        device.answerBoot(unknown, sizeof unknown));
    EXPECT_TRUE(device.inBoot);
    EXPECT_EQ((std::vector<uint8_t>{0x2D, 0xF0, 0x08, 0xF0, 0, 0, 0, 0}), answer(TarnBootRequest::completeLoad(2, 8)));
    EXPECT_FALSE(device.inBoot);
}

} // namespace
} // namespace berthtest
