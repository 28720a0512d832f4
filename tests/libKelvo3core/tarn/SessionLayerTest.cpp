// The session layer of a serial connection with real device sessions over the real transaction and link
// layers and subscription processor, the device answered by a small responder through the link's receive
// path, on the framework's real clock with short timings: the search and identification of the main device,
// no device, the link lost before a search, rescue mode, devices found behind the main one at dynamic
// addresses, subscriptions from an unknown source, and the top-down termination.
#include "../framework/FrameworkTestSupport.h"
#include "KeptLayer.h"
#include "LinkFrames.h"
#include "RecordingEventLog.h"

#include "framework/OMTimerManager.h"
#include "framework/OXF.h"
#include "tarn/IDomainAdministrator.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/LinkFrame.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/SessionLayerEthOverRs232.h"
#include "tarn/SubscriptionPool.h"
#include "tarn/SubscriptionProcessor.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "tarn/TarnSession.h"
#include "tarn/TarnTransaction.h"
#include "tarn/TransactionLayerEth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;
using fwtest::waitUntil;
using linkframes::frameOf;
using TarnStackSpecificationPkg::ITarnSession;

namespace sessionlayertest {

typedef std::vector<uint8_t> Bytes;

Bytes gicPacket(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t flagNibble, std::vector<uint16_t> words)
{
    TarnLlpPacket packet;
    TarnGicPacket::buildData(packet, destination, source, messageId, 1, flagNibble, false,
                             static_cast<uint16_t>(words.size()), words.data());
    return Bytes(packet.getBytes(), packet.getBytes() + packet.getLength());
}

// A received request: destination, task, key and its data words (host order).
struct Request {
    uint8_t destination;
    uint8_t task;
    uint8_t key;
    std::vector<uint16_t> words;
    uint8_t messageId;
};

// The devices behind the connection. Link control packets are echoed; a GIC request to a present device is
// answered with a data reply (a header word, then the data) or a task-status reply of status 0. Replies are
// handed to the link's receive path from a thread of their own, as the serial thread would.
class DeviceResponder : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    struct Device {
        uint16_t type;
        uint16_t id;
        uint16_t status;
    };

    DeviceResponder() : worker([this] { run(); }) {}
    ~DeviceResponder() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
    }

    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}

    bool packetTransmit(uint8_t* buffer, uint16_t length) override
    {
        uint8_t body[LinkFrame::maxDecodedBody + 1];
        const LinkFrame::Found found = LinkFrame::findFrame(buffer, length, body);
        if (found.result != LinkFrame::frameFound)
            return true;
        const Bytes packet(body, body + found.packetLength);
        std::lock_guard<std::mutex> lock(mutex);
        if (packet[0] == 0x00) {
            queue.push_back(frameOf(packet));
        } else if (packet[0] == 0x33 && packet.size() >= 8) {
            Request request{packet[1], packet[6], packet[7], {}, static_cast<uint8_t>(packet[3] >> 4)};
            for (std::size_t i = 8; i + 1 < 6u + packet[5] && i + 1 < packet.size(); i += 2)
                request.words.push_back(static_cast<uint16_t>(packet[i] | (packet[i + 1] << 8)));
            requests.push_back(request);
            answer(packet, request);
        }
        wake.notify_all();
        return true;
    }

    // Once it returns, no frame is handed to the link it replaces (the one in hand is delivered first), so
    // that link may be deleted.
    void setLink(LinkLayerTcpOverRs232* l)
    {
        std::unique_lock<std::mutex> lock(mutex);
        link = l;
        wake.notify_all();
        wake.wait(lock, [&] { return !delivering; });
    }
    void addDevice(uint8_t address, Device device)
    {
        std::lock_guard<std::mutex> lock(mutex);
        devices[address] = device;
    }
    void setStatus(uint8_t address, uint16_t status)
    {
        std::lock_guard<std::mutex> lock(mutex);
        devices[address].status = status;
    }
    // A device behind the main one: it answers at 255 until it is given its address with task 17.
    void addWaitingDevice(Device device)
    {
        std::lock_guard<std::mutex> lock(mutex);
        waiting.push_back(device);
    }
    void inject(const Bytes& frame)
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(frame);
        wake.notify_all();
    }
    std::vector<Request> received()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
    bool receivedTask(uint8_t destination, uint8_t task)
    {
        for (const Request& r : received())
            if (r.destination == destination && r.task == task)
                return true;
        return false;
    }

    // The main device's status word shows the attention bit while a device waits behind it.
    uint8_t mainAddress = 2;

private:
    void answer(const Bytes& packet, const Request& request)
    {
        const uint8_t address = packet[1];
        const uint8_t messageId = packet[3] >> 4;
        Device device{};
        if (address == 255) {
            if (waiting.empty())
                return;
            device = waiting.front();
            if (request.task == 17) {
                waiting.pop_front();
                devices[request.key] = device;
            }
        } else {
            const auto found = devices.find(address);
            if (found == devices.end())
                return;
            device = found->second;
        }
        std::vector<uint16_t> data;
        switch (request.task) {
        case 3:
            data = {device.type, device.id};
            break;
        case 25:
            data = {16};
            break;
        case 0:
        case 1:
        case 2:
            data = {static_cast<uint16_t>(0x0100 + request.task)};
            break;
        case 19:
            data = {static_cast<uint16_t>(address == mainAddress && !waiting.empty() ? device.status | 0x10
                                                                                     : device.status)};
            break;
        default:
            break;
        }
        std::vector<uint16_t> words;
        if (data.empty()) {
            words = {static_cast<uint16_t>(0x07 | (request.task << 8)), static_cast<uint16_t>(request.key)};
        } else {
            words = {0x0001};
            words.insert(words.end(), data.begin(), data.end());
        }
        queue.push_back(frameOf(gicPacket(3, address, messageId, 0, words)));
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || (!queue.empty() && link); });
            if (stopping)
                return;
            Bytes frame = queue.front();
            queue.pop_front();
            LinkLayerTcpOverRs232* target = link;
            delivering = true;
            lock.unlock();
            target->dataReceived(frame.data(), static_cast<uint16_t>(frame.size()));
            lock.lock();
            delivering = false;
            wake.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Bytes> queue;
    std::vector<Request> requests;
    std::map<uint8_t, Device> devices;
    std::deque<Device> waiting;
    LinkLayerTcpOverRs232* link = nullptr;
    // A frame is being handed to the link, outside the lock.
    bool delivering = false;
    bool stopping = false;
    std::thread worker;
};

// The device manager's part: receives every session's notifications and ends a session whose device is gone.
class Receiver : public TarnStackSpecificationPkg::ITarnSessionCallback {
public:
    int arqCallback(ITarnSession*, uint16_t) override { return 0; }
    void commErrorCallback(int code) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        errors.push_back(code);
    }
    void disconnectCallback(ITarnSession* session) override { session->terminate(); }
    void packageProcessingCallback() override {}
    void setBDisconnectingCallback(bool) override {}
    void statusCallback(ITarnSession*, uint32_t) override {}
    void backFromBootCallback(ITarnSession*) override { ++backFromBoot; }
    bool hasError(int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::find(errors.begin(), errors.end(), code) != errors.end();
    }

    std::mutex mutex;
    std::vector<int> errors;
    std::atomic<int> backFromBoot{0};
};

// The administrator's part: keeps the connected sessions and, told that the layer has disconnected, removes
// and terminates it as the domain administrator does.
class Administrator : public IDomainAdministrator {
public:
    int sessionConnect(TarnSession* session) override
    {
        session->setCallback(&receiver);
        std::lock_guard<std::mutex> lock(mutex);
        connected.push_back({session->getAddress(), session->getDeviceType(), session->getParentAddress()});
        return 0;
    }
    void sessionLayerDisconnected(SessionLayer* layer) override
    {
        disconnectedAt = OMTimerManager::instance()->getElapsedTime();
        ++disconnected;
        layer->setItsDomainAdministrator(nullptr);
        layer->terminate();
    }
    void registerSessionLayer(SessionLayer*) override { ++registered; }
    void deregisterSessionLayer(SessionLayer*) override { ++deregistered; }
    void sessionDisconnect(TarnSession*) override { ++sessionsGone; }

    struct Connected {
        uint8_t address;
        uint16_t type;
        uint8_t parent;
        bool operator==(const Connected& o) const
        {
            return address == o.address && type == o.type && parent == o.parent;
        }
    };
    std::vector<Connected> connections()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return connected;
    }

    Receiver receiver;
    std::mutex mutex;
    std::vector<Connected> connected;
    std::atomic<int> disconnected{0};
    std::atomic<int> registered{0};
    std::atomic<int> deregistered{0};
    std::atomic<int> sessionsGone{0};
    // On the framework's clock: the reset timer is a timeout of the framework (see below).
    uint32_t disconnectedAt = 0;
};

const uint32_t linkTimeoutMs = 300;
const uint32_t resetTimerMs = 250;

class SessionLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize(10));
        threadsWithoutLayers = fwtest::countThreads();
    }
    void TearDown() override
    {
        if (sessionLayer) {
            // The layer ends with its connection: every session closed and deleted, the layers below ended.
            if (sessionLayer->getActiveState() != SessionLayerEth::Ended)
                sessionLayer->resetLink();
            const bool ended = waitUntil([&] { return sessionLayer->getActiveState() == SessionLayerEth::Ended; });
            EXPECT_TRUE(ended);
            // Both layers' threads end with their behaviour.
            EXPECT_TRUE(!ended || fwtest::waitForThreadCount(threadsWithoutLayers));
            EXPECT_EQ(0u, sessionLayer->getSessionCount());
            EXPECT_EQ(0u, sessionLayer->getDisconnectedCount());
            EXPECT_EQ(SubscriptionProcessor::Ended, processor->getActiveState());
            EXPECT_EQ(TransactionLayerEth::Ended, transactionLayer->getActiveState());
            keptlayer::deleteKeptLayer(sessionLayer, ended, threadsWithoutLayers);
            keptlayer::deleteKeptLayer(transactionLayer,
                                       transactionLayer->getActiveState() == TransactionLayerEth::Ended,
                                       threadsWithoutLayers);
            responder.setLink(nullptr);
            link->setActiveContext(nullptr);
            processor->setActiveContext(nullptr);
            delete link;
            delete processor;
        }
        OXF::end();
    }

    // Wires and starts the layers as the domain administrator does.
    void start(uint32_t linkTimeout = linkTimeoutMs, const std::function<void()>& beforeStart = nullptr)
    {
        transactionLayer = new TransactionLayerEth(&eventLog, 3);
        link = new LinkLayerTcpOverRs232(&eventLog, 14, transactionLayer);
        link->setConnection(&responder);
        // Both layers are kept after the end of their behaviour, so that a test can look at the ended layers.
        transactionLayer->setShouldDeleteThread(false);
        // The link's keep-alives stay out of the way of the exchanges under test.
        link->configure(60000, 2500);
        processor = new SubscriptionProcessor(&eventLog, transactionLayer);
        sessionLayer = new SessionLayerEthOverRs232(&eventLog, &responder);
        sessionLayer->setShouldDeleteThread(false);
        transactionLayer->setItsLinkLayer(link);
        processor->setItsTransactionLayer(transactionLayer);
        processor->setItsSessionLayer(sessionLayer);
        sessionLayer->setItsTransactionLayer(transactionLayer);
        sessionLayer->setItsDomainAdministrator(&administrator);
        ASSERT_TRUE(processor->configure());
        ASSERT_TRUE(transactionLayer->configure());
        ASSERT_TRUE(sessionLayer->configure(linkTimeout, resetTimerMs));
        link->setConnectionNumber(sessionLayer->getChannel());
        if (beforeStart)
            beforeStart();
        responder.setLink(link);
        ASSERT_TRUE(link->startBehavior());
        ASSERT_TRUE(processor->startBehavior());
        ASSERT_TRUE(transactionLayer->startBehavior());
        ASSERT_TRUE(sessionLayer->startBehavior());
    }
    bool waitState(SessionLayerEth::State state)
    {
        return waitUntil([&] { return sessionLayer->getActiveState() == state; });
    }
    bool logged(const std::string& text)
    {
        return waitUntil([&] {
            const std::vector<std::string> texts = eventLog.texts();
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        });
    }
    bool hasLogged(const std::string& text)
    {
        const std::vector<std::string> texts = eventLog.texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    RecordingEventLog eventLog;
    DeviceResponder responder;
    Administrator administrator;
    int threadsWithoutLayers = 0;
    TransactionLayerEth* transactionLayer = nullptr;
    LinkLayerTcpOverRs232* link = nullptr;
    SubscriptionProcessor* processor = nullptr;
    SessionLayerEthOverRs232* sessionLayer = nullptr;
};

TEST_F(SessionLayerTest, DeviceThatAnswersIsIdentifiedAnnouncedAndGivenItsResetTimer)
{
    responder.addDevice(2, {0x8001, 0x1234, 0});
    testing::internal::CaptureStdout();
    // The search waits for the link time-out, a timeout of the framework: it falls due by the framework's clock,
    // which its tick thread advances. On a loaded machine that thread runs late and then delivers the overdue
    // ticks at once, so a timeout scheduled meanwhile ends early by the machine's clock: the wait is measured on
    // the framework's.
    OMTimerManager* timers = OMTimerManager::instance();
    ASSERT_NE(nullptr, timers);
    const uint32_t started = timers->getElapsedTime();
    start();
    EXPECT_EQ(1, administrator.registered);
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    EXPECT_GE(timers->getElapsedTime() - started, linkTimeoutMs);
    ASSERT_TRUE(waitUntil([&] { return !administrator.connections().empty(); }));
    EXPECT_EQ((std::vector<Administrator::Connected>{{2, 0x8001, 3}}), administrator.connections());
    EXPECT_EQ(0x8001, transactionLayer->getDeviceType());
    TarnSession* main = sessionLayer->getSessionByAddress(2);
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(0x1234, main->getDeviceId());
    // Identification in order, then the reset timer written to the device.
    ASSERT_TRUE(waitUntil([&] { return responder.receivedTask(2, 5); }));
    std::vector<std::pair<uint8_t, uint8_t>> tasks;
    std::vector<uint16_t> resetWords;
    for (const Request& r : responder.received()) {
        tasks.push_back({r.task, r.key});
        if (r.task == 5)
            resetWords = r.words;
    }
    EXPECT_EQ((std::vector<std::pair<uint8_t, uint8_t>>{{3, 4}, {25, 0}, {2, 0}, {1, 0}, {0, 0}, {5, 2}}), tasks);
    EXPECT_EQ((std::vector<uint16_t>{resetTimerMs}), resetWords);
    // The status subscription sends nothing and answers 1: it counts as failed.
    EXPECT_TRUE(logged("Status subscription failure."));
    const std::string out = testing::internal::GetCapturedStdout();
    // Failures above were written into the capture: show them.
    if (HasFailure())
        std::cout << out;
    for (const char* line :
         {"SessionLayerEth is in LinkUp state.\n",
          "[SessionLayer::deviceSearch()] Tool init done, device Type = 32769\n",
          "SessionLayerEthOverRs232 found a tool session.\n", "SessionLayer is in ToolConnected state.\n"})
        EXPECT_NE(std::string::npos, out.find(line)) << line;
    EXPECT_EQ(std::string::npos, out.find("SessionLayer is in ToolSearch state."));

    // Broadcasts go to address 0 from 3 with message ids of their own, and return once sent.
    const uint16_t words[] = {0x0010, 0x0002, 0xAAAA, 0xBBBB};
    sessionLayer->broadcast(27, 9, words, 4);
    sessionLayer->broadcast(27, 9, words, 4);
    std::vector<Request> broadcasts;
    for (const Request& r : responder.received())
        if (r.destination == 0)
            broadcasts.push_back(r);
    ASSERT_EQ(2u, broadcasts.size());
    EXPECT_EQ(27, broadcasts[0].task);
    EXPECT_EQ(9, broadcasts[0].key);
    EXPECT_EQ(std::vector<uint16_t>(words, words + 4), broadcasts[0].words);
    EXPECT_EQ(0, broadcasts[0].messageId);
    EXPECT_EQ(1, broadcasts[1].messageId);
    for (const std::string& text : eventLog.texts())
        EXPECT_EQ(std::string::npos, text.find("Broadcast error")) << text;
}

TEST_F(SessionLayerTest, NoDeviceClosesTheFailedSessionAndTellsTheAdministratorAfterTheResetTimer)
{
    OMTimerManager* timers = OMTimerManager::instance();
    ASSERT_NE(nullptr, timers);
    start();
    // The delay is seen starting when this thread next looks, which a loaded machine may put off: the bound
    // below leaves room for that, and a look that comes only after the administrator was told checks nothing.
    // The delay is a timeout of the framework, measured on its clock (its tick thread, late on a loaded machine,
    // delivers the overdue ticks at once, so by the machine's clock the timeout may end early).
    ASSERT_TRUE(waitUntil([&] {
        return sessionLayer->getActiveState() == SessionLayerEth::DisconnectDelay || administrator.disconnected == 1;
    }));
    const bool delaySeen = administrator.disconnected == 0;
    const uint32_t delayStarted = timers->getElapsedTime();
    ASSERT_TRUE(waitUntil([&] { return administrator.disconnected == 1; }));
    if (delaySeen) {
        EXPECT_GE(administrator.disconnectedAt - delayStarted, uint32_t(resetTimerMs / 2));
    }
    EXPECT_TRUE(administrator.connections().empty());
    for (const char* text :
         {"[SessionLayer::deviceSearch()] Tool init failure => Error : 126",
          "[SessionLayerEthOverRs232] ToolSearch state - Device Connection Failed",
          "[SessionLayerEth] Device connection Failed, close session", "SessionLayerEth is in WaitTermination state."})
        EXPECT_TRUE(hasLogged(text)) << text;
    EXPECT_FALSE(hasLogged("[SessionLayerEth] state WaitAllSessionsDeleted => No TarnSession has been created, "
                           "GEN(evAllDisconnectedSessionsDeleted)"));
    // Terminated from the top down by the administrator's terminate.
    ASSERT_TRUE(waitState(SessionLayerEth::Ended));
    std::ostringstream terminated;
    terminated << "SessionLayerEth (mChannel : " << sessionLayer->getChannel() << ") is in Terminate state.";
    EXPECT_TRUE(hasLogged(terminated.str()));
    EXPECT_EQ(nullptr, sessionLayer->getItsTransactionLayer());
}

TEST_F(SessionLayerTest, LinkLostInLinkUpGoesOnAtOnceWithoutASession)
{
    start(60000);
    ASSERT_TRUE(waitState(SessionLayerEth::LinkUp));
    // As on deleteAllConnection: the link layer leaves the link and the loss comes up through the layers.
    sessionLayer->linkLayerDisconnected();
    ASSERT_TRUE(logged("[SessionLayerEth] state WaitAllSessionsDeleted => No TarnSession has been created, "
                       "GEN(evAllDisconnectedSessionsDeleted)"));
    EXPECT_TRUE(hasLogged("Disconnected transaction layer."));
    ASSERT_TRUE(waitUntil([&] { return administrator.disconnected == 1; }));
    EXPECT_TRUE(responder.received().empty());
}

TEST_F(SessionLayerTest, RescueModeSixFourGivesTypeSevenWithoutIdentificationOrStatusSubscription)
{
    start(linkTimeoutMs, [&] {
        sessionLayer->setRescueAddress(6);
        sessionLayer->setRescueDeviceType(4);
        sessionLayer->setRescueMode(true);
    });
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    ASSERT_TRUE(waitUntil([&] { return !administrator.connections().empty(); }));
    EXPECT_EQ((std::vector<Administrator::Connected>{{2, 7, 3}}), administrator.connections());
    EXPECT_EQ(7, transactionLayer->getDeviceType());
    EXPECT_TRUE(responder.received().empty());
    EXPECT_FALSE(hasLogged("Status subscription failure."));
}

TEST_F(SessionLayerTest, DevicesAnnouncedBehindTheMainOneGetAddressesFrom128)
{
    responder.addDevice(2, {0x8001, 0x1234, 0});
    start();
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    ASSERT_TRUE(waitUntil([&] { return administrator.connections().size() == 1; }));
    responder.addWaitingDevice({0x8006, 0x0011, 0});
    responder.addWaitingDevice({0x8006, 0x0012, 0});
    // The main session's status word shows the attention bit, which it reports.
    sessionLayer->notifyArq(sessionLayer->getSessionByAddress(2));
    ASSERT_TRUE(waitUntil([&] { return administrator.connections().size() == 3; }));
    EXPECT_EQ((std::vector<Administrator::Connected>{{2, 0x8001, 3}, {128, 0x8006, 2}, {129, 0x8006, 2}}),
              administrator.connections());
    EXPECT_EQ(130, sessionLayer->nextDynamicAddress());
    // Each new device got its address at 255, then the connection's link time-out in tenths of a second.
    for (uint8_t address : {128, 129}) {
        SCOPED_TRACE(static_cast<int>(address));
        EXPECT_TRUE(responder.receivedTask(address, 4));
        bool assigned = false;
        for (const Request& r : responder.received())
            assigned = assigned || (r.destination == 255 && r.task == 17 && r.key == address);
        EXPECT_TRUE(assigned);
    }
    for (const Request& r : responder.received()) {
        if (r.task == 4) {
            EXPECT_EQ((std::vector<uint16_t>{linkTimeoutMs * 10 & 0xFFFF}), r.words);
        }
    }
    // The main device's children go with it; the main session stays and 128 is free again.
    sessionLayer->disconnectParentSessions(2, 1);
    ASSERT_TRUE(waitUntil([&] { return sessionLayer->getSessionCount() == 1; }));
    EXPECT_NE(nullptr, sessionLayer->getSessionByAddress(2));
    EXPECT_EQ(2, administrator.sessionsGone);
    EXPECT_TRUE(waitUntil([&] { return sessionLayer->getDisconnectedCount() == 0; }));
    EXPECT_EQ(128, sessionLayer->nextDynamicAddress());
    EXPECT_EQ(SessionLayerEth::ToolConnected, sessionLayer->getActiveState());
    // A link lost tears every session down.
    sessionLayer->resetLink();
    ASSERT_TRUE(waitUntil([&] { return administrator.disconnected == 1; }));
    EXPECT_EQ(3, administrator.sessionsGone);
}

TEST_F(SessionLayerTest, AttentionOfADynamicDeviceIsHeldUntilClearedThenTheParentIsAskedAgain)
{
    responder.addDevice(2, {0x8001, 0x1234, 0});
    start();
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    responder.addWaitingDevice({0x8006, 0x0011, 0});
    TarnSession* main = sessionLayer->getSessionByAddress(2);
    sessionLayer->notifyArq(main);
    ASSERT_TRUE(waitUntil([&] { return administrator.connections().size() == 2; }));
    TarnSession* dynamic = sessionLayer->getSessionByAddress(128);
    ASSERT_NE(nullptr, dynamic);

    // The device at 128 shows the attention bit while another device waits behind the main one: the
    // request is held by the session at 128, naming the main session, and nothing is connected.
    responder.setStatus(128, 0x10);
    responder.addWaitingDevice({0x8006, 0x0012, 0});
    sessionLayer->notifyArq(main);
    ASSERT_TRUE(waitUntil([&] { return dynamic->getPendingArqAck() != nullptr; }));
    TarnSession::PendingARQAckItem* item = dynamic->getPendingArqAck();
    EXPECT_EQ(main, item->getSession());
    // A further request while the item is held changes nothing. Two more follow, each once the one before has
    // read the status of 128 (counted from before the request: its read may be over before the count is taken):
    // the layer takes its events in order, so by the last one's read whatever the first could have queued (the
    // waiting device's connection) has been done.
    const auto readsOf128 = [&] {
        const std::vector<Request> received = responder.received();
        return std::count_if(received.begin(), received.end(), [](const Request& r) { return r.destination == 128; });
    };
    for (int request = 0; request < 3; ++request) {
        const auto readsBefore = readsOf128();
        sessionLayer->notifyArq(main);
        ASSERT_TRUE(waitUntil([&] { return readsOf128() > readsBefore; }));
    }
    EXPECT_EQ(item, dynamic->getPendingArqAck());
    EXPECT_EQ(2u, administrator.connections().size());

    // Cleared: the item goes, and the main session still shows the bit, so the waiting device is connected.
    responder.setStatus(128, 0);
    sessionLayer->notifyArqCleared(dynamic);
    ASSERT_TRUE(waitUntil([&] { return administrator.connections().size() == 3; }));
    EXPECT_EQ(nullptr, dynamic->getPendingArqAck());
    EXPECT_EQ(129, administrator.connections().back().address);
}

TEST_F(SessionLayerTest, SubscriptionFromAnUnknownSourceRaisesEighteenAndIsReleased)
{
    responder.addDevice(2, {0x8001, 0x1234, 0});
    start();
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    ASSERT_TRUE(waitUntil([&] { return administrator.connections().size() == 1; }));
    // A one-packet subscription of reference 0x05 from address 9, where no session is.
    responder.inject(frameOf(gicPacket(3, 9, 4, 1, {0x0520, 0x0001, 0x4242})));
    ASSERT_TRUE(logged("Subscription source unknown [source:9]"));
    EXPECT_TRUE(waitUntil([&] { return administrator.receiver.hasError(18); }));
    EXPECT_TRUE(waitUntil([&] { return processor->getSubscriptionPool()->getFreeCount() == 10; }));
}

TEST_F(SessionLayerTest, BootLoaderRoundTripComesBackToToolConnectedAndWritesTheResetTimerAgain)
{
    responder.addDevice(2, {0x8001, 0x1234, 0});
    start();
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    ASSERT_TRUE(waitUntil([&] { return responder.receivedTask(2, 5); }));
    auto resetWrites = [&] {
        int n = 0;
        for (const Request& r : responder.received())
            n += r.task == 5 ? 1 : 0;
        return n;
    };
    std::ostringstream channel;
    channel << "(ch." << sessionLayer->getChannel() << ")";
    sessionLayer->sessionToBoot();
    EXPECT_EQ(SessionLayerEth::ToolInBoot, sessionLayer->getActiveState());
    EXPECT_TRUE(sessionLayer->isToolInBoot());
    EXPECT_EQ(LinkLayerEth::Boot, link->getActiveState());
    EXPECT_TRUE(hasLogged("SessionLayerEth - Tool" + channel.str() + " enters to boot"));
    // The link's full-duplex handshake after the boot loader brings the layer back through BackFromBoot.
    sessionLayer->sessionReturnToApp();
    ASSERT_TRUE(waitState(SessionLayerEth::ToolConnected));
    EXPECT_TRUE(hasLogged("SessionLayerEth - Tool" + channel.str() + " returns from boot"));
    EXPECT_TRUE(waitUntil([&] { return resetWrites() == 2; }));
    EXPECT_FALSE(sessionLayer->isToolInBoot());
    // The main session's receiver hears of the return.
    EXPECT_TRUE(waitUntil([&] { return administrator.receiver.backFromBoot == 1; }));
}

// A session layer whose address book is filled by hand; the sessions are never reached.
class AddressBook : public SessionLayer {
public:
    AddressBook() : SessionLayer(nullptr) {}
    ~AddressBook() override { sessionsByAddress.clear(); }
    void put(uint8_t address) { sessionsByAddress[address] = reinterpret_cast<TarnSession*>(this); }
};

TEST(SessionLayerAddresses, NextDynamicAddressFollowsTheHighestAndStopsAt254)
{
    ASSERT_TRUE(OXF::initialize(10));
    struct Case {
        std::vector<uint8_t> taken;
        uint8_t next;
    };
    const Case cases[] = {{{}, 128},       {{2}, 128},      {{2, 10}, 128}, {{2, 128}, 129}, {{2, 128, 129}, 130},
                          {{2, 200}, 201}, {{2, 253}, 254}, {{2, 254}, 0}};
    for (const Case& c : cases) {
        AddressBook* book = new AddressBook();
        for (uint8_t address : c.taken)
            book->put(address);
        EXPECT_EQ(c.next, book->nextDynamicAddress());
        delete book;
    }
    OXF::end();
}

TEST(SessionLayerAddresses, WithoutATransactionLayerTheSessionsGetAnswersAndNoWait)
{
    ASSERT_TRUE(OXF::initialize(10));
    RecordingEventLog eventLog;
    SessionLayerEth* layer = new SessionLayerEth(&eventLog);
    EXPECT_FALSE(layer->configure(300, 2500));
    uint16_t request[] = {1, 2};
    TarnTransaction transaction(nullptr);
    transaction.initGic(0, 2, 3, 19, 20, 8, nullptr, 0, request, 2);
    layer->sendTransaction(&transaction);
    EXPECT_TRUE(transaction.isDone());
    EXPECT_EQ(TarnTransaction::StatusAborted, transaction.getStatus());
    layer->broadcast(27, 1, request, 2);
    EXPECT_EQ(-1, layer->getMaxAttempts());
    EXPECT_EQ(0u, layer->getCommMode());
    const std::vector<std::string> texts = eventLog.texts();
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "Uninitialized relation"));
    EXPECT_EQ(2, std::count(texts.begin(), texts.end(), "itsTransactionLayer is null"));
    delete layer;
    OXF::end();
}

} // namespace sessionlayertest
