// Publisher and subscriber of the observer base: both sides kept in step, the subscriber's publisher array
// growth and removal, subscription and notification order, and destruction in either order (also on two
// threads at once) without a dangling pointer on the surviving side.
#include "PubSubTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using namespace pubsubtest;

// The array starts with 20 places and grows only when an entry no longer fits: the 21st makes it 2
// * 20 + 1 = 41, the 42nd 2 * 41 + 1 = 83, and the 84th 2 * 83 + 1 = 167.
TEST(ISubscriber, PublisherArrayGrowsToTwiceTheCountPlusOne)
{
    Journal journal;
    TickRecorder listener("L", &journal);
    std::vector<std::unique_ptr<TickPublisher>> publishers;
    // Total subscriptions reached and the capacity expected then. The pairs 20 and 21, and 41 and
    // 42, lie on both sides of a growth.
    struct Step {
        int32_t subscriptions;
        int32_t capacity;
    } steps[] = {{0, 20}, {20, 20}, {21, 41}, {41, 41}, {42, 83}, {84, 167}};
    for (const Step& step : steps) {
        // Adds only the publishers still needed for this step. Each subscribes the listener once,
        // so the size of the vector equals the expected count.
        while (static_cast<int32_t>(publishers.size()) < step.subscriptions) {
            publishers.push_back(std::make_unique<TickPublisher>("P" + std::to_string(publishers.size())));
            publishers.back()->subscribe(&listener);
        }
        EXPECT_EQ(listener.getPublisherCount(), step.subscriptions);
        EXPECT_EQ(listener.getPublisherCapacity(), step.capacity) << step.subscriptions;
    }
    // Entries survive the growths in order.
    const std::vector<std::string> names = texts(listener.getPublisherNames());
    // Fatal, because the loop below reads the names by index.
    ASSERT_EQ(names.size(), 84u);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], "P" + std::to_string(i));
    // Empties the listener's array and gives it back its first size.
    listener.removeAllPublishers();
    EXPECT_EQ(listener.getPublisherCount(), 0);
    EXPECT_EQ(listener.getPublisherCapacity(), 20);
    // Also ends the publishers' side, with a listener that no longer has an entry for any of them.
    for (auto& publisher : publishers)
        publisher->unsubscribe(&listener);
}

// The gap is filled with the last entry instead of moving all the later ones up, so after a
// removal the array is no longer in subscription order.
TEST(ISubscriber, RemovingFromTheMiddleMovesTheLastEntryIntoItsPlace)
{
    TickRecorder listener("L", nullptr);
    TickPublisher p1("P1"), p2("P2"), p3("P3"), p4("P4"), p5("P5");
    for (TickPublisher* p : {&p1, &p2, &p3, &p4, &p5})
        p->subscribe(&listener);
    // P2 is in the second place and P5 is last, so P5 takes the second place while P3 and P4 stay.
    p2.unsubscribe(&listener);
    EXPECT_EQ(texts(listener.getPublisherNames()), (std::vector<std::string>{"P1", "P5", "P3", "P4"}));
    EXPECT_FALSE(listener.isSubscribedTo(&p2));
    EXPECT_TRUE(listener.isSubscribedTo(&p5));
}

// Unlike the subscriber's array, the publisher's list keeps its order after a removal, and
// notifications follow that order.
TEST(GenericPublisher, KeepsSubscriptionOrderAndBothSidesInStep)
{
    Journal journal;
    TickRecorder a("A", &journal), b("B", &journal), c("C", &journal), stranger("S", &journal);
    TickPublisher publisher;
    for (TickRecorder* r : {&a, &b, &c})
        publisher.subscribe(r);
    publisher.subscribe(&a); // twice: nothing at all, not even the hook
    // Three hooks for four calls: the repeated subscription of A did not run it.
    EXPECT_EQ(publisher.subscribeHooks, 3);
    EXPECT_EQ(publisher.getSubscriberCount(), 3);
    EXPECT_EQ(a.getPublisherCount(), 1);
    EXPECT_EQ(texts(publisher.getSubscriberNames()), (std::vector<std::string>{"A", "B", "C"}));

    publisher.unsubscribe(&stranger); // never subscribed: both sides unchanged
    EXPECT_EQ(publisher.getSubscriberCount(), 3);
    EXPECT_EQ(stranger.getPublisherCount(), 0);

    publisher.unsubscribe(&a);
    EXPECT_EQ(a.getPublisherCount(), 0);
    // Coming back puts A at the end and not in its old first place.
    publisher.subscribe(&a);
    EXPECT_EQ(texts(publisher.getSubscriberNames()), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(texts(a.getPublisherNames()), (std::vector<std::string>{"TickPublisher"}));

    // Cleared so that the comparison sees the ticks of this one notification only.
    journal.heard.clear();
    publisher.notify(7);
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"B:7", "C:7", "A:7"}));
}

TEST(GenericPublisher, NotificationWithoutSubscribersCallsNothing)
{
    TickPublisher publisher;
    publisher.notify(1);
    EXPECT_EQ(publisher.getSubscriberCount(), 0);
    EXPECT_TRUE(publisher.getSubscriberNames().isEmpty());
}

// One object that is two listeners: two subscriber parts (each its own array), one name.
class ListenerOnTock : public ISubscriber {
public:
    // A second callback type, so that one object can listen to two publishers of different types.
    virtual void onTock() = 0;
};
class TockPublisher : public GenericPublisher<ListenerOnTock> {
public:
    OMString getName() const override { return "TockPublisher"; }
};
// ISubscriber is inherited once through each listener interface and not virtually, so there are
// two of them. Code that wants one has to say through which interface.
class TwoListeners : public ListenerOnTick, public ListenerOnTock {
public:
    // A single override serves both subscriber parts, so both publishers list the same name.
    OMString getName() const override { return "TwoListeners"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onTick(int32_t) override {}
    void onTock() override {}
};

// Each publisher takes the part that fits its listener type, and the entries of one part do not
// show in the other.
TEST(GenericPublisher, TwoListenerInterfacesHaveTwoSubscriberPartsAndOneName)
{
    TickPublisher ticks;
    TockPublisher tocks;
    {
        // Destroyed at the end of the inner block while both publishers live on. Both parts have
        // to sign off, or one list would keep a pointer to a dead object.
        TwoListeners both;
        ticks.subscribe(&both);
        tocks.subscribe(&both);
        EXPECT_EQ(static_cast<ListenerOnTick&>(both).getPublisherCount(), 1);
        EXPECT_EQ(texts(static_cast<ListenerOnTock&>(both).getPublisherNames()),
                  (std::vector<std::string>{"TockPublisher"}));
        EXPECT_EQ(texts(ticks.getSubscriberNames()), (std::vector<std::string>{"TwoListeners"}));
        EXPECT_EQ(texts(tocks.getSubscriberNames()), (std::vector<std::string>{"TwoListeners"}));
    }
    EXPECT_EQ(ticks.getSubscriberCount(), 0);
    EXPECT_EQ(tocks.getSubscriberCount(), 0);
}

// Runs both orders of destruction. The second publisher and the neighbour show that only the links
// of the destroyed object go, not those of the survivors.
TEST(GenericPublisher, EitherSideMayGoFirst)
{
    for (const bool publisherFirst : {true, false}) {
        auto publisher = std::make_unique<TickPublisher>();
        auto other = std::make_unique<TickPublisher>("Other");
        auto listener = std::make_unique<TickRecorder>("L", nullptr);
        auto neighbour = std::make_unique<TickRecorder>("N", nullptr);
        publisher->subscribe(listener.get());
        publisher->subscribe(neighbour.get());
        other->subscribe(listener.get());
        if (publisherFirst) {
            // The publisher has to remove itself from both subscribers; the listener keeps its
            // entry for the other one.
            publisher.reset();
            EXPECT_EQ(texts(listener->getPublisherNames()), (std::vector<std::string>{"Other"}));
            EXPECT_EQ(neighbour->getPublisherCount(), 0);
        } else {
            // The listener has to leave both publishers, and the neighbour stays subscribed.
            listener.reset();
            EXPECT_EQ(texts(publisher->getSubscriberNames()), (std::vector<std::string>{"N"}));
            EXPECT_EQ(other->getSubscriberCount(), 0);
            // Would call into the deleted listener if its entry were still in the list.
            publisher->notify(3); // reaches only the neighbour
        }
    }
}

// Subscribing, unsubscribing and notifying at the same time must neither lose nor double an entry.
TEST(GenericPublisher, SubscribersOnManyThreadsAndNotificationsOnTheNotifyingThread)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 30;
    Journal journal;
    TickPublisher publisher;
    std::vector<std::unique_ptr<TickRecorder>> listeners;
    // 4 * 30 = 120 listeners, created before the threads start, so the vector itself does not
    // change while it is shared.
    for (int i = 0; i < kThreads * kPerThread; ++i)
        listeners.push_back(std::make_unique<TickRecorder>("L" + std::to_string(i), nullptr));
    std::atomic<bool> done{false};
    // Notifies without a pause until the workers have finished, so the list is read while it
    // changes.
    std::thread notifier([&] {
        while (!done)
            publisher.notify(0);
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // Each worker handles its own 30 listeners, from t * 30 on; only the publisher is shared.
        // t is captured by value because the loop goes on counting.
        workers.emplace_back([&, t] {
            // From the second round on the odd listeners are still subscribed, so each round also
            // tests a repeated subscription.
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < kPerThread; ++i)
                    publisher.subscribe(listeners[static_cast<size_t>(t * kPerThread + i)].get());
                for (int i = 0; i < kPerThread; i += 2)
                    publisher.unsubscribe(listeners[static_cast<size_t>(t * kPerThread + i)].get());
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // Set only after the workers have been joined, so the notifier runs through all their rounds.
    done = true;
    notifier.join();
    // Half of each worker's listeners remain: 15 of 30, and 60 in all. 30 is even, so the odd
    // positions within a worker are also the odd indexes i below.
    EXPECT_EQ(publisher.getSubscriberCount(), kThreads * kPerThread / 2);
    for (int i = 0; i < kThreads * kPerThread; ++i)
        EXPECT_EQ(listeners[static_cast<size_t>(i)]->getPublisherCount(), i % 2) << i;

    // A notification made on another thread runs on that thread, once per subscriber, in order.
    TickRecorder first("first", &journal), second("second", &journal);
    TickPublisher small;
    small.subscribe(&first);
    small.subscribe(&second);
    journal.heard.clear();
    journal.threads.clear();
    std::thread::id notifyingThread;
    // Joined at once, so the id and the journal can be read below without a lock.
    std::thread([&] {
        notifyingThread = std::this_thread::get_id();
        small.notify(9);
    }).join();
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"first:9", "second:9"}));
    ASSERT_EQ(journal.threads.size(), 2u);
    EXPECT_EQ(journal.threads[0], notifyingThread);
    EXPECT_EQ(journal.threads[1], notifyingThread);
}

// Both destructors try to undo the same link at once. It is repeated 200 times because the order
// in which they meet differs from run to run.
TEST(GenericPublisher, PairsDestroyedOnTwoThreadsAtOnceLeaveNoDanglingPointer)
{
    for (int round = 0; round < 200; ++round) {
        auto* publisher = new TickPublisher();
        auto* listener = new TickRecorder("L", nullptr);
        // Linked to the listener only. It outlives both, and its empty list shows that the
        // listener signed off completely.
        TickPublisher witness("Witness");
        publisher->subscribe(listener);
        witness.subscribe(listener);
        // Start signal: each thread counts itself in and spins until both are there, so the two
        // deletions begin as close together as possible.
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
        // Fatal, so the test stops at the first round that leaves an entry behind.
        ASSERT_EQ(witness.getSubscriberCount(), 0);
    }
}

} // namespace
