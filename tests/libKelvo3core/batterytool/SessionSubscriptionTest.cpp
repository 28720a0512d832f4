#include "SessionFixture.h"

#include "batterytool/BTSessionSubscriptionPlan.h"

#include <string>
#include <tuple>
#include <vector>

namespace sessionsubscriptiontest {

namespace {

using Session = SessionFixture::Session;
using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionSubscriptionPlan;

// A stack session that records the subscription requests and refuses those of one reference.
class SubscribingDevice : public FakeToolDevice {
public:
    std::vector<std::tuple<int, int, int>> subscribed; // reference, words, request parameter
    std::vector<int> stopped;
    int refused = -1;

    uint8_t subscribe(TarnStackSpecificationPkg::ITarnSubscriptionCallback*, uint16_t parameter, uint8_t reference,
                      uint16_t, uint16_t words) override
    {
        subscribed.emplace_back(reference, words, parameter);
        return reference == refused ? 1 : 0;
    }
    uint8_t stopSubscription(uint8_t reference) override
    {
        stopped.push_back(reference);
        return reference == refused ? 1 : 0;
    }
};

// Records what reaches the handlers of the status, result and selection notifications.
class ForwardingSpy : public SessionFixtureDetail::Session {
public:
    using SessionFixtureDetail::Session::BatteryToolManagerTarnSession;
    std::vector<std::pair<int, std::vector<uint8_t>>> forwarded;

private:
    void forwardNotification(uint8_t reference, const uint8_t* data, uint16_t wordCount) override
    {
        forwarded.emplace_back(reference, std::vector<uint8_t>(data, data + 2 * wordCount));
    }
};

std::vector<std::tuple<int, int, int>> standing(uint8_t level)
{
    std::vector<std::tuple<int, int, int>> out;
    for (const BTSessionSubscriptionPlan::Step& step : BTSessionSubscriptionPlan::standingSet(level))
        out.emplace_back(step.reference, step.words, step.parameter);
    return out;
}

std::vector<int> withdrawn(uint8_t level)
{
    std::vector<int> out;
    for (const BTSessionSubscriptionPlan::Step& step : BTSessionSubscriptionPlan::withdrawalSet(level))
        out.push_back(step.reference);
    return out;
}

} // namespace

class SessionSubscriptionTest : public SessionFixture {};

TEST(SessionSubscriptionPlan, StandingSetByLevel)
{
    using T = std::tuple<int, int, int>;
    const std::vector<T> head = {T{20, 0, 0}, T{22, 6, 10}, T{82, 1, 10}, T{83, 1, 10}, T{86, 1, 10}, T{87, 61, 10}};
    const std::vector<T> tail = {T{161, 9, 10}, T{162, 14, 10}, T{164, 27, 100}};
    struct Case {
        uint8_t level;
        T seventh;
        bool identifier;
    };
    const Case cases[] = {
        {0x30, T{158, 2, 10}, false},
        {0x32, T{158, 2, 10}, false},
        {0x33, T{158, 4, 10}, false},
        {0x34, T{158, 4, 10}, false},
        {0x35, T{158, 4, 10}, true},
        {0x41, T{158, 4, 10}, true},
        {0x42, T{167, 3, 10}, true},
        {0x45, T{167, 3, 10}, true},
        {0x46, T{167, 4, 10}, true},
        {0x62, T{167, 4, 10}, true},
        // Compared as a signed byte: above 0x7F is below every threshold.
        {0x90, T{158, 2, 10}, false},
    };
    for (const Case& c : cases) {
        std::vector<T> expected = head;
        expected.push_back(c.seventh);
        expected.insert(expected.end(), tail.begin(), tail.end());
        if (c.identifier)
            expected.push_back(T{180, 122, 100});
        EXPECT_EQ(expected, standing(c.level)) << std::hex << int(c.level);
        std::vector<int> stops = {20, 22, 82, 83, 86, 87, std::get<0>(c.seventh), 161, 162, 164};
        if (c.identifier)
            stops.push_back(180);
        EXPECT_EQ(stops, withdrawn(c.level)) << std::hex << int(c.level);
    }
    EXPECT_EQ(2u, BTSessionSubscriptionPlan::toolEventsOfInterest(0x45).getCount());
    EXPECT_EQ(3u, BTSessionSubscriptionPlan::toolEventsOfInterest(0x46).getCount());
    EXPECT_EQ(2, BTSessionSubscriptionPlan::toolEventsOfInterest(0x46).getLast());
}

TEST_F(SessionSubscriptionTest, StartEndsAtTheStatusStepOfTheStack)
{
    SubscribingDevice stack;
    Session& s = createSession(&managerLog, &callback, &stack);
    s.setMApplicationVersionLevel(0x56);
    logs.clear();
    EXPECT_EQ(1, s.startSubscription(nullptr));
    EXPECT_EQ(std::vector<std::string>{" status subscription failure."}, logs.messages());
    EXPECT_TRUE(stack.subscribed.empty());
}

TEST_F(SessionSubscriptionTest, StopWithdrawsInOrderUntilTheFirstRefusal)
{
    SubscribingDevice stack;
    Session& s = createSession(&managerLog, &callback, &stack);
    s.setMApplicationVersionLevel(0x46);
    logs.clear();
    EXPECT_EQ(0, s.stopSubscription());
    EXPECT_EQ((std::vector<int>{20, 22, 82, 83, 86, 87, 167, 161, 162, 164, 180}), stack.stopped);
    EXPECT_TRUE(logs.messages().empty());

    stack.stopped.clear();
    stack.refused = 87;
    EXPECT_EQ(1, s.stopSubscription());
    EXPECT_EQ((std::vector<int>{20, 22, 82, 83, 86, 87}), stack.stopped);
    EXPECT_EQ(std::vector<std::string>{" locks subscription failure."}, logs.messages());
}

TEST_F(SessionSubscriptionTest, LiveResultSubscription)
{
    SubscribingDevice stack;
    Session& s = createSession(&managerLog, &callback, &stack);
    logs.clear();
    // No adapter.
    EXPECT_EQ(1, s.startLiveResultSubscription(nullptr));
    EXPECT_EQ(1, s.stopLiveResultSubscription());
    EXPECT_EQ(2, logs.count("itsBatteryToolAPIAdapter is NULL"));
    // A version without live results: 12, silently.
    logs.clear();
    s.instanciateBatteryToolAPIAdapter(33);
    logs.clear();
    EXPECT_EQ(12, s.startLiveResultSubscription(nullptr));
    EXPECT_EQ(12, s.stopLiveResultSubscription());
    EXPECT_TRUE(logs.messages().empty());
    EXPECT_TRUE(stack.subscribed.empty());

    s.instanciateBatteryToolAPIAdapter(56);
    logs.clear();
    EXPECT_EQ(0, s.startLiveResultSubscription(nullptr));
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{166, 11, 10}}), stack.subscribed);
    EXPECT_EQ(0, s.stopLiveResultSubscription());
    EXPECT_EQ(std::vector<int>{166}, stack.stopped);
    stack.refused = 166;
    EXPECT_EQ(1, s.startLiveResultSubscription(nullptr));
    EXPECT_EQ(1, s.stopLiveResultSubscription());
    EXPECT_EQ((std::vector<std::string>{" live result event subscription failure.",
                                        " live result event unsubscription failure."}),
              logs.messages());
}

TEST_F(SessionSubscriptionTest, WithoutStackSessionEveryOperationAnswersOne)
{
    Session& s = createSession(&managerLog, &callback, nullptr);
    s.instanciateBatteryToolAPIAdapter(56);
    logs.clear();
    EXPECT_EQ(1, s.startSubscription(nullptr));
    EXPECT_EQ(1, s.stopSubscription());
    EXPECT_EQ(1, s.startLiveResultSubscription(nullptr));
    EXPECT_EQ(1, s.stopLiveResultSubscription());
    EXPECT_EQ(4, logs.count("No TarnSession"));
}

TEST_F(SessionSubscriptionTest, NotificationsReachTheirHandlersInTheToolsByteOrder)
{
    ForwardingSpy spy(nullptr, &managerLog, &callback, &device, 1, OMString(folder.path() + "/"), nullptr);
    for (uint8_t reference : {22, 158, 161, 162, 166}) {
        std::vector<uint16_t> words = {0x1234, 0x00FF};
        spy.subscriptionCallback(reference, words.data(), 2);
    }
    ASSERT_EQ(5u, spy.forwarded.size());
    const std::vector<uint8_t> bytes = {0x12, 0x34, 0x00, 0xFF};
    for (const auto& entry : spy.forwarded)
        EXPECT_EQ(bytes, entry.second) << entry.first;
    EXPECT_EQ(166, spy.forwarded.back().first);
}

} // namespace sessionsubscriptiontest
