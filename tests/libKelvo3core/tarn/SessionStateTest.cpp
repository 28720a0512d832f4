// The device session's statechart on its own thread, with the framework's clock driven by hand: the device
// poll, status words and the attention request, subscription data to the subscribers, attention notices,
// closing, the device's disconnection and the session's end.
#include "SessionTestSupport.h"

#include "tarn/SubscriptionPool.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnSubscriptionData.h"

using namespace sessiontest;
using fwtest::waitUntil;
using TarnStackImplementationPkg::SubscriptionPool;
using TarnStackImplementationPkg::TarnPacketPool;
using TarnStackImplementationPkg::TarnSubscriptionData;

namespace {

const int PollTicks = 5;

std::size_t pollsOf(const std::vector<SentRequest>& sent)
{
    std::size_t polls = 0;
    for (const SentRequest& request : sent)
        polls += request.task == 19 && request.key == 20;
    return polls;
}

} // namespace

class SessionStateTest : public SessionTest {
protected:
    void startPolling()
    {
        session->setPollPeriod(static_cast<uint32_t>(fwtest::ManualClock::tickTime() * PollTicks));
        session->startDevicePoll();
        sync();
        ASSERT_EQ(session->getActiveState(), TarnSession::Polling);
    }
    // Ticks until the session has polled `polls` times in all, at most `limit` ticks; the ticks it took.
    int tickUntilPolls(std::size_t polls, int limit)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            fwtest::ManualClock::tick();
            sync();
            if (pollsOf(layer.sent()) >= polls) {
                // The poll's answer restarts the period behind it.
                sync();
                return ticks;
            }
        }
        return -1;
    }
    // A record of the device's unsolicited data: the reference, then the data words.
    TarnSubscriptionData* record(uint8_t reference, std::vector<uint16_t> data)
    {
        TarnSubscriptionData* made = records.take(2);
        std::vector<uint16_t> words{static_cast<uint16_t>(reference << 8), static_cast<uint16_t>(data.size())};
        words.insert(words.end(), data.begin(), data.end());
        TarnStackImplementationPkg::TarnLlpPacket* packet = packets.makeData(
            3, 2, 0, 1, 0, false, static_cast<uint16_t>(words.size()), words.data());
        EXPECT_EQ(made->push(packet), TarnSubscriptionData::PushTaken);
        packets.release(packet);
        return made;
    }
    void expectDeleted()
    {
        ASSERT_TRUE(layer.waitForCall("sessionDeleted"));
        session = nullptr;
    }

    SubscriptionPool records{8};
    TarnPacketPool packets{4};
};

TEST_F(SessionStateTest, PollsOnEachPeriodAndAFailedPollDisconnects)
{
    startPolling();
    EXPECT_EQ(tickUntilPolls(1, PollTicks + 1), PollTicks);
    EXPECT_EQ(tickUntilPolls(2, PollTicks + 1), PollTicks) << "a successful poll starts the period again";
    EXPECT_EQ(layer.sent().back().destination, 2);

    layer.script({Reply::failed(126)});
    for (int i = 0; i < PollTicks - 1; ++i) {
        fwtest::ManualClock::tick();
        sync();
    }
    EXPECT_EQ(pollsOf(layer.sent()), 2u);
    fwtest::ManualClock::tick();
    ASSERT_TRUE(waitUntil([&] { return session->getActiveState() == TarnSession::Disconnecting; }));
    EXPECT_TRUE(layer.waitForCall("disconnectSession 2"));
    EXPECT_TRUE(logged("Dynamic device poll, no reply [type:0, id:0]"));
    EXPECT_TRUE(logged("TarnSession is in Disconnected state."));

    // Disconnected: nothing is sent any more, every exchange ends with 127, the clock polls no more.
    layer.clearSent();
    uint16_t word = 0;
    uint8_t bytes[4] = {};
    EXPECT_EQ(session->sRead(1, word, 0), 127);
    EXPECT_EQ(session->readBank(4, bytes, 0), 127);
    EXPECT_EQ(session->setCommMode(1), 127);
    const uint16_t data[] = {1};
    session->broadcastWrite(1, 0, 1, data);
    EXPECT_EQ(session->getChannel(), 0);
    for (int i = 0; i < PollTicks + 1; ++i)
        fwtest::ManualClock::tick();
    session->closeSession(); // consumed
    session->notifyArqSet(0x0010);
    ASSERT_TRUE(layer.waitForCall("notifyArqCleared"));
    EXPECT_TRUE(layer.sent().empty());
}

TEST_F(SessionStateTest, ASuccessfulAccessOrPollRestartsThePeriod)
{
    startPolling();
    for (int i = 0; i < PollTicks - 1; ++i)
        fwtest::ManualClock::tick();
    uint16_t words[2] = {};
    ASSERT_EQ(session->read(5, 0, 2, words, 0), 0);
    sync();
    EXPECT_EQ(tickUntilPolls(1, PollTicks + 1), PollTicks) << "the read started the period again";

    // A poll on demand that fails disconnects at once.
    layer.script({Reply::failed(126)});
    session->pollDevice();
    ASSERT_TRUE(waitUntil([&] { return session->getActiveState() == TarnSession::Disconnecting; }));
    EXPECT_EQ(pollsOf(layer.sent()), 2u);

    // In Idle the clock polls nothing.
    TarnSession* idle = makeSession(0x80);
    layer.clearSent();
    idle->pollDevice();
    for (int i = 0; i < PollTicks + 1; ++i)
        fwtest::ManualClock::tick();
    EXPECT_EQ(idle->getActiveState(), TarnSession::Idle);
    EXPECT_EQ(pollsOf(layer.sent()), 0u);
    idle->destroyThread();
}

TEST_F(SessionStateTest, StatusWordsRaiseAndClearTheAttentionRequestOnce)
{
    struct Step {
        uint16_t word;
        std::vector<std::string> layerCalls; // new calls to the session layer
    };
    const std::vector<Step> steps = {
        {0x0001, {}}, {0x0010, {"notifyArq"}}, {0x0011, {}}, {0x0001, {"notifyArqCleared"}},
        {0x0000, {}}, {0x0110, {"notifyArq"}},
    };
    std::size_t seen = 0;
    for (const Step& step : steps) {
        sync(step.word); // delivered to the receiver after the request's notice
        const std::vector<std::string> calls = layer.calls();
        EXPECT_EQ(std::vector<std::string>(calls.begin() + seen, calls.end()), step.layerCalls) << step.word;
        seen = calls.size();
    }
}

TEST_F(SessionStateTest, TheFirstStatusWordWaitsForAReceiverAndIsDroppedWithoutOne)
{
    session->setReceiver(nullptr);
    session->setFirstStatusWait(3, 20);
    session->status(0x0005);
    // Taken behind the first word once it has been dropped: without a receiver the notice is cleared.
    session->notifyArqSet(0x0010);
    ASSERT_TRUE(layer.waitForCall("notifyArqCleared"));
    session->setReceiver(&receiver);
    session->status(0x0006);
    ASSERT_TRUE(receiver.waitFor("status 6"));
    EXPECT_FALSE(contains(receiver.calls(), "status 5"));

    // A receiver set while the first word waits gets it.
    TarnSession* other = makeSession(2);
    other->setReceiver(nullptr);
    other->setFirstStatusWait(1000, 5);
    other->status(0x0007);
    other->setReceiver(&receiver);
    EXPECT_TRUE(receiver.waitFor("status 7"));
    other->destroyThread();
}

TEST_F(SessionStateTest, SubscriptionDataReachesTheSubscriberOfItsReference)
{
    RecordingSubscriber subscriber;
    ASSERT_EQ(session->subscribe(&subscriber, 100, 7, 0, 3), 0);
    session->subscriptionData(record(7, {0x1111, 0x2222, 0x3333}));
    ASSERT_TRUE(subscriber.changed.waitFor([&] { return subscriber.references.size() == 1; }));
    EXPECT_EQ(subscriber.references, std::vector<int>{7});
    EXPECT_EQ(subscriber.data, (std::vector<uint16_t>{0x1111, 0x2222, 0x3333}));

    // The status reference is a status word; a reference nobody subscribed is logged.
    session->subscriptionData(record(20, {0x0042}));
    EXPECT_TRUE(receiver.waitFor("status 66"));
    session->subscriptionData(record(9, {1}));
    ASSERT_EQ(session->stopSubscription(7), 0);
    session->subscriptionData(record(7, {1}));
    sync();
    EXPECT_TRUE(logged("Reference not found [reference: 9]."));
    EXPECT_TRUE(logged("Reference not found [reference: 7]."));
    EXPECT_EQ(subscriber.references.size(), 1u);
    EXPECT_EQ(records.getFreeCount(), 8u) << "every record goes back to its pool";

    // The move into the boot loader forgets the subscribers.
    ASSERT_EQ(session->subscribe(&subscriber, 100, 8, 0, 1), 0);
    layer.script({Reply::boot({0x2D, 0x03, 0x00, 0x03, 0x08, 0x00})});
    ASSERT_EQ(session->prepareLoadInBootMode(0), 0);
    session->subscriptionData(record(8, {1}));
    sync();
    EXPECT_TRUE(logged("Reference not found [reference: 8]."));
    EXPECT_EQ(records.getFreeCount(), 8u);
}

TEST_F(SessionStateTest, AttentionNoticesGoToTheReceiverOrAreClearedWithoutOne)
{
    session->notifyArqSet(0x0010);
    EXPECT_TRUE(receiver.waitFor("arq 16"));
    EXPECT_TRUE(layer.calls().empty());
    session->setReceiver(nullptr);
    session->notifyArqSet(0x0010);
    EXPECT_TRUE(layer.waitForCall("notifyArqCleared"));

    // callArqCallback asks with status 0 and reports whether the receiver handles the request.
    session->setReceiver(&receiver);
    EXPECT_EQ(session->getCallback(), &receiver);
    receiver.arqAnswer = 1;
    EXPECT_TRUE(session->callArqCallback());
    receiver.arqAnswer = 0;
    EXPECT_FALSE(session->callArqCallback());
    EXPECT_TRUE(receiver.waitFor("arq 0"));
}

TEST_F(SessionStateTest, AClosedSessionTellsItsReceiverOfTheDisconnectionAndEndsWhenTerminated)
{
    sync(0x0010); // an attention request is pending
    session->terminate(); // not disconnected yet: the caller's mistake is ignored
    session->closeSession();
    ASSERT_TRUE(layer.waitForCall("disconnectSession 2"));
    EXPECT_TRUE(logged("TarnSession: termination ignored, the device is not disconnected."));
    session->notifyArqSet(0x0010);
    session->deviceDisconnected();
    ASSERT_TRUE(receiver.waitFor("disconnect"));
    EXPECT_EQ(session->getActiveState(), TarnSession::WaitTerminate);
    EXPECT_EQ(receiver.calls(), (std::vector<std::string>{"status 0", "disconnect"}))
        << "status 0 clears the request before the disconnection";
    EXPECT_TRUE(logged("Device disconnected [type:0, id:0]"));
    const std::vector<std::string> calls = layer.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "notifyArqCleared"), 2) << "the notice while disconnecting, "
                                                                                "then status 0";
    session->terminate();
    expectDeleted();
    bool ended = false;
    for (const std::string& text : log.texts())
        ended = ended
                || (text.rfind("TarnSession (@", 0) == 0 && text.find(") is in Terminate state.") != std::string::npos);
    EXPECT_TRUE(ended);
}

TEST_F(SessionStateTest, WithoutAReceiverOrWhenTheConnectionFailsTheSessionEndsItself)
{
    session->setReceiver(nullptr);
    session->closeSession();
    session->deviceDisconnected();
    expectDeleted();

    layer.clearSent();
    session = makeSession(2);
    FakeTarnSessionLayer own;
    session->setSessionLayer(&own);
    session->deviceConnectFailed();
    ASSERT_TRUE(own.waitForCall("sessionDeleted"));
    session = nullptr;
}
