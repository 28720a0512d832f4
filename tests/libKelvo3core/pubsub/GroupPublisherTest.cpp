// Priority and group publishers and the assembly-process status published with acknowledgement: notification
// order by priority, groups by mode, the acknowledgement cycle (also across real threads), the independent
// copy handed to listeners, and the subscriber lists kept in step when either side goes.
#include "PubSubTestSupport.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOTightening.h"
#include "pubsub/SubscriptionForAPStatusWithAck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace pubsubtest;

constexpr Enum_TightUnitNotificationMode kMode2 = static_cast<Enum_TightUnitNotificationMode>(2);
constexpr Enum_TightUnitNotificationMode kMode0 = Enum_TU_NOTIFICATION_MODE_DEFAULT;

class TickGroupPublisher : public GenericGroupPublisher<ListenerOnTick, Enum_TightUnitNotificationMode, kMode0, 10> {
public:
    OMString getName() const override { return "TickGroupPublisher"; }
    void notify(int32_t tick)
    {
        lockPublisher();
        for (ListenerOnTick* listener : getItsSubscribers())
            listener->onTick(tick);
        unlockPublisher();
    }
    void onGroupSubscribe(ListenerOnTick*, Enum_TightUnitNotificationMode mode, int32_t priority) override
    {
        hooks.push_back("sub:" + std::to_string(mode) + ":" + std::to_string(priority));
    }
    void onGroupUnsubscribe(ListenerOnTick*, Enum_TightUnitNotificationMode mode) override
    {
        hooks.push_back("unsub:" + std::to_string(mode));
    }
    std::vector<std::string> hooks;
};

class TickPriorityPublisher : public GenericPublisherWithPriority<ListenerOnTick, 10> {
public:
    OMString getName() const override { return "TickPriorityPublisher"; }
};

TEST(GenericPublisherWithPriority, NotifiesByPriorityThenSubscriptionOrder)
{
    TickRecorder a("A", nullptr), b("B", nullptr), c("C", nullptr), d("D", nullptr);
    TickPriorityPublisher publisher;
    publisher.subscribe(&a, 10);
    publisher.subscribe(&b, 5);
    publisher.subscribe(&c, 10);
    publisher.subscribe(&d); // default priority 10, after the others of 10
    publisher.subscribe(&a, 1); // already there: priority stays
    EXPECT_EQ(texts(publisher.getSubscriberNames()), (std::vector<std::string>{"B", "A", "C", "D"}));
    EXPECT_EQ(a.getPublisherCount(), 1);
    publisher.unsubscribe(&a);
    EXPECT_EQ(texts(publisher.getSubscriberNames()), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(a.getPublisherCount(), 0);
}

TEST(GenericGroupPublisher, OnlyTheActiveModeIsNotifiedAndGroupsLiveWhileTheyHoldSomeone)
{
    Journal journal;
    TickRecorder a("A", &journal), b("B", &journal), c("C", &journal);
    TickGroupPublisher publisher;
    publisher.subscribe(&a); // mode 0, priority 10
    publisher.subscribe(&b, kMode2);
    publisher.subscribe(&c, kMode0, 3);
    publisher.subscribe(&b, kMode2, 1); // already in that group: nothing, no hook
    EXPECT_EQ(publisher.hooks, (std::vector<std::string>{"sub:0:10", "sub:2:10", "sub:0:3"}));
    EXPECT_TRUE(publisher.isSubscribed(&b, kMode2));
    EXPECT_FALSE(publisher.isSubscribed(&b, kMode0));
    EXPECT_EQ(b.getPublisherCount(), 1);
    journal.heard.clear();
    publisher.notify(1);
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"C:1", "A:1"}));

    publisher.hooks.clear();
    publisher.unsubscribe(&b, kMode0); // not in that group: hook all the same
    EXPECT_EQ(publisher.hooks, (std::vector<std::string>{"unsub:0"}));
    publisher.unsubscribe(&b, kMode2);
    EXPECT_FALSE(publisher.hasGroup(kMode2));
    EXPECT_EQ(b.getPublisherCount(), 0);
    publisher.subscribe(&b, kMode2);
    EXPECT_TRUE(publisher.hasGroup(kMode2));

    publisher.unsubscribe(&a);
    publisher.unsubscribe(&c);
    EXPECT_FALSE(publisher.hasGroup(kMode0));
    EXPECT_EQ(publisher.getSubscriberCount(), 0);
}

TEST(GenericGroupPublisher, SubscribeAllCopiesModesAndPrioritiesAndUnsubscribeAllTakesThemBack)
{
    TickRecorder a("A", nullptr), b("B", nullptr), c("C", nullptr);
    TickGroupPublisher source, target;
    source.subscribe(&a, kMode2, 7);
    source.subscribe(&b, kMode0, 20);
    source.subscribe(&c, kMode0, 4);
    target.subscribeAll(&source);
    EXPECT_EQ(target.hooks, (std::vector<std::string>{"sub:0:4", "sub:0:20", "sub:2:7"}));
    EXPECT_EQ(texts(target.getSubscriberNames()), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(target.isSubscribed(&a, kMode2));
    EXPECT_EQ(texts(a.getPublisherNames()), (std::vector<std::string>{"TickGroupPublisher", "TickGroupPublisher"}));
    target.unsubscribeAll(&source);
    EXPECT_FALSE(target.hasGroup(kMode0));
    EXPECT_FALSE(target.hasGroup(kMode2));
    EXPECT_EQ(a.getPublisherCount(), 1); // the source only
}

TEST(GenericGroupPublisher, EitherSideMayGoFirst)
{
    for (const bool publisherFirst : {true, false}) {
        auto publisher = std::make_unique<TickGroupPublisher>();
        auto listener = std::make_unique<TickRecorder>("L", nullptr);
        TickRecorder neighbour("N", nullptr);
        publisher->subscribe(listener.get(), kMode0, 5);
        publisher->subscribe(listener.get(), kMode2, 5);
        publisher->subscribe(&neighbour, kMode2);
        EXPECT_EQ(listener->getPublisherCount(), 1);
        if (publisherFirst) {
            publisher.reset();
            EXPECT_EQ(listener->getPublisherCount(), 0);
            EXPECT_EQ(neighbour.getPublisherCount(), 0);
        } else {
            listener.reset();
            EXPECT_FALSE(publisher->hasGroup(kMode0));
            EXPECT_TRUE(publisher->hasGroup(kMode2));
            EXPECT_EQ(publisher->getSubscriberCount(), 0);
            publisher->unsubscribe(&neighbour, kMode2);
            EXPECT_FALSE(publisher->hasGroup(kMode2));
        }
    }
}

// ---- Assembly-process status with acknowledgement -------------------------------------------------------

struct Delivery {
    uint32_t apId;
    int32_t unit;
    int32_t eventCode;
};

class StatusListener : public ListenerForAPStatusWithAck {
public:
    explicit StatusListener(std::string name, bool ackAtOnce = false) : m_name(std::move(name)), m_ack(ackAtOnce) {}
    OMString getName() const override { return m_name.c_str(); }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onAPStatus(AssemblyProcess& process, int32_t unit, int32_t& eventCode) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back(Delivery{process.getUiId(), unit, eventCode});
        if (order != nullptr)
            order->add(m_name);
        if (onCopy)
            onCopy(process);
        if (m_ack)
            acknowledge();
    }
    std::vector<uint32_t> ids()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<uint32_t> out;
        for (const Delivery& d : received)
            out.push_back(d.apId);
        return out;
    }
    std::mutex mutex;
    std::vector<Delivery> received;
    Journal* order = nullptr;
    std::function<void(AssemblyProcess&)> onCopy;

private:
    std::string m_name;
    bool m_ack;
};

AssemblyProcess process(uint32_t id)
{
    AssemblyProcess p;
    p.setUiId(id);
    return p;
}

TEST(SubscriptionForAPStatusWithAck, PlainSubscribeDoesNothingAndTheLockIsTheFirstRWMutex)
{
    SubscriptionForAPStatusWithAck publisher;
    StatusListener listener("L");
    publisher.subscribe(&listener);
    EXPECT_EQ(publisher.getSubscriberCount(), 0);
    publisher.subscribe(&listener, 10);
    publisher.unsubscribe(&listener);
    EXPECT_EQ(publisher.getSubscriberCount(), 1);
    EXPECT_TRUE(publisher.isUsingRWMutex());
    EXPECT_EQ(texts(listener.getPublisherNames()), (std::vector<std::string>{"SubscriptionForAPStatusWithAck"}));
    publisher.unsubscribe(&listener, kMode0);
    EXPECT_EQ(listener.getPublisherCount(), 0);
}

TEST(SubscriptionForAPStatusWithAck, UnacknowledgedListenersWaitAndThenReceiveOnlyTheLatest)
{
    struct Case {
        const char* name;
        int publications; // published before the acknowledgement
        std::vector<uint32_t> beforeAck; // what the listener heard by then
        std::vector<uint32_t> afterResend; // after acknowledge + sendPendingStatus
    } cases[] = {
        {"one publication", 1, {1}, {1}},
        {"two in a row", 2, {1}, {1, 2}},
        {"three in a row: the middle one is never seen", 3, {1}, {1, 3}},
    };
    for (const Case& c : cases) {
        SubscriptionForAPStatusWithAck publisher;
        StatusListener listener("L");
        publisher.subscribe(&listener, kMode0);
        for (int i = 1; i <= c.publications; ++i)
            publisher.publishAPStatus(process(static_cast<uint32_t>(i)), 4, 30 + i);
        EXPECT_EQ(listener.ids(), c.beforeAck) << c.name;
        EXPECT_TRUE(listener.isAwaitingAck()) << c.name;
        listener.acknowledge();
        publisher.sendPendingStatus();
        EXPECT_EQ(listener.ids(), c.afterResend) << c.name;
        EXPECT_EQ(listener.received.back().unit, 4);
        EXPECT_EQ(listener.received.back().eventCode, 30 + c.publications) << c.name;
        publisher.sendPendingStatus(); // nothing pending any more
        EXPECT_EQ(listener.ids(), c.afterResend) << c.name;
    }
}

TEST(SubscriptionForAPStatusWithAck, ListenersAreServedByPriorityAndAckInsideTheCallReceivesEachStatus)
{
    Journal order;
    SubscriptionForAPStatusWithAck publisher;
    StatusListener eager("eager", true), slow("slow"), first("first", true), elsewhere("elsewhere", true);
    for (StatusListener* l : {&eager, &slow, &first, &elsewhere})
        l->order = &order;
    publisher.subscribe(&eager, 10);
    publisher.subscribe(&slow, kMode0, 20);
    publisher.subscribe(&first, kMode0, 1);
    publisher.subscribe(&elsewhere, kMode2, 1); // another mode: never served
    for (uint32_t id = 1; id <= 3; ++id)
        publisher.publishAPStatus(process(id), 1, 0);
    EXPECT_EQ(order.heard, (std::vector<std::string>{"first", "eager", "slow", "first", "eager", "first", "eager"}));
    EXPECT_EQ(eager.ids(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(slow.ids(), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(elsewhere.received.empty());

    // Joining a group again starts afresh: the waiting status is dropped.
    publisher.unsubscribe(&slow, kMode0);
    publisher.subscribe(&slow, kMode0, 20);
    EXPECT_FALSE(slow.isPending());
    EXPECT_FALSE(slow.isAwaitingAck());
    publisher.sendPendingStatus();
    EXPECT_EQ(slow.ids(), (std::vector<uint32_t>{1}));
}

TEST(SubscriptionForAPStatusWithAck, StoresWithoutSubscribersAndHandsOutAnIndependentCopy)
{
    AssemblyProcess source = process(12);
    auto* root = new AOCplxSequential();
    auto* t1 = new AOTightening();
    auto* t2 = new AOTightening();
    root->addChild(t1);
    root->addChild(t2);
    source.setItsAssemblyOperation(root);
    root->setOperationId(1);
    t1->setOperationId(2);
    t2->setOperationId(3);
    root->setItsLastOperation(t2);

    SubscriptionForAPStatusWithAck publisher;
    publisher.publishAPStatus(source, 2, 5);
    EXPECT_EQ(publisher.getItsAPStatus().getUiId(), 12u);
    ASSERT_NE(publisher.getItsAPStatus().getItsAssemblyOperation(), nullptr);
    const AssemblyOperation* storedLast = publisher.getItsAPStatus().getItsAssemblyOperation()->getItsLastOperation();
    ASSERT_NE(storedLast, nullptr);
    EXPECT_NE(storedLast, t2);
    EXPECT_EQ(storedLast->getOperationId(), 3);

    StatusListener listener("L");
    listener.onCopy = [&](AssemblyProcess& copy) {
        AssemblyOperation* copyRoot = copy.getItsAssemblyOperation();
        ASSERT_NE(copyRoot, nullptr);
        EXPECT_NE(copyRoot, publisher.getItsAPStatus().getItsAssemblyOperation());
        ASSERT_NE(copyRoot->getItsLastOperation(), nullptr);
        EXPECT_EQ(copyRoot->getItsLastOperation(), copyRoot->getOperationById(3));
        copy.setUiId(99); // changes nothing in the publisher
    };
    publisher.subscribe(&listener, 10);
    publisher.sendPendingStatus(); // a fresh subscriber has nothing pending
    EXPECT_TRUE(listener.received.empty());
    publisher.publishAPStatus(source, 2, 5);
    ASSERT_EQ(listener.ids(), (std::vector<uint32_t>{12}));
    EXPECT_EQ(publisher.getItsAPStatus().getUiId(), 12u);
}

TEST(SubscriptionForAPStatusWithAck, AcknowledgingOnAnotherThreadAlwaysEndsOnTheLatestStatus)
{
    constexpr uint32_t kPublications = 300;
    SubscriptionForAPStatusWithAck publisher;
    StatusListener listener("L");
    publisher.subscribe(&listener, kMode0);
    std::atomic<bool> done{false};
    std::thread acknowledger([&] {
        while (!done) {
            listener.acknowledge();
            publisher.sendPendingStatus();
        }
    });
    std::thread producer([&] {
        for (uint32_t id = 1; id <= kPublications; ++id)
            publisher.publishAPStatus(process(id), 1, static_cast<int32_t>(id));
    });
    producer.join();
    done = true;
    acknowledger.join();
    listener.acknowledge();
    publisher.sendPendingStatus();
    const std::vector<uint32_t> ids = listener.ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 1u);
    EXPECT_EQ(ids.back(), kPublications);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1], ids[i]) << "delivered twice or out of order at " << i;
}

// A priority or group publisher and a subscriber destroyed on two threads at once: the subscriber's destructor
// detaches from the publisher while the publisher's destructors already run, and neither keeps the other.
TEST(GroupPublisher, PairsDestroyedOnTwoThreadsAtOnceLeaveNoDanglingPointer)
{
    const std::vector<std::pair<const char*, std::function<IPublisher*(ListenerOnTick*)>>> kinds = {
        {"priority",
         [](ListenerOnTick* listener) -> IPublisher* {
             auto* publisher = new TickPriorityPublisher();
             publisher->subscribe(listener, 3);
             return publisher;
         }},
        {"group",
         [](ListenerOnTick* listener) -> IPublisher* {
             auto* publisher = new TickGroupPublisher();
             publisher->subscribe(listener, kMode2, 3);
             publisher->subscribe(listener);
             return publisher;
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first);
        for (int round = 0; round < 100; ++round) {
            auto* listener = new TickRecorder("L", nullptr);
            IPublisher* publisher = kind.second(listener);
            TickPublisher witness("Witness");
            witness.subscribe(listener);
            std::atomic<int> ready{0};
            std::thread a([&] {
                ++ready;
                while (ready < 2) {}
                delete publisher;
            });
            std::thread b([&] {
                ++ready;
                while (ready < 2) {}
                delete listener;
            });
            a.join();
            b.join();
            ASSERT_EQ(witness.getSubscriberCount(), 0);
        }
    }
}

} // namespace
