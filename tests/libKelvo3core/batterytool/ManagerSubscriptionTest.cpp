// The stack's notifications and status flags: a battery tool's notification reaches its session with the same
// reference, words and count; a null stack session, another device type or a missing session drop it with one
// record; status flags of tools and displays go to the status processing; subscriptions start with the manager
// as the receiver.
#include "RemoteTestSupport.h"

namespace managersubscriptiontest {

using remotetestsupport::recordsOf;

class ManagerSubscriptionTest : public ManagerFixture {
public:
    int sessionNotifications(RecordingSession* session) const
    {
        int n = 0;
        for (const std::string& call : session->calls())
            n += call.compare(0, 20, "subscriptionCallback") == 0;
        return n;
    }
};

TEST_F(ManagerSubscriptionTest, ABatteryToolsNotificationReachesItsSessionUnchanged)
{
    ToolStackSession* stack = stackSession(0x8001);
    manager->processConnect(stack);
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    const uint16_t words[] = {0x0102, 7, 0xffff};
    manager->subscriptionCallback(stack, 87, words, 3);
    std::vector<std::string> calls = session->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("subscriptionCallback 87 3 258 7 65535", calls.back());
    // The stack's own buffer is left as it was.
    EXPECT_EQ(0x0102, words[0]);
}

TEST_F(ManagerSubscriptionTest, DroppedNotificationsAreLoggedOnce)
{
    struct Case {
        const char* name;
        bool nullSession;
        uint16_t type;
        bool connected;
        const char* message;
    };
    const Case cases[] = {
        {"null stack session", true, 0x8001, true, " pTarnSession is null !"},
        {"other battery tool type", false, 0x8005, true, " DEVICE TYPE UNKNOW Type device detected"},
        {"tool display", false, 0x8002, true, " DEVICE TYPE UNKNOW Type device detected"},
        {"no session", false, 0x8001, false, " TYPE_BATTERY_TOOL ItsBatteryToolManagerTarnSession is NULL !"},
    };
    const uint16_t words[] = {1, 2};
    for (const Case& c : cases) {
        if (c.connected && current() == nullptr)
            manager->processConnect(stackSession(0x8001));
        if (!c.connected && current() != nullptr)
            manager->deleteBatteryToolTarnSession();
        RecordingSession* session = current();
        const int before = session != nullptr ? sessionNotifications(session) : 0;
        logs.clear();
        manager->subscriptionCallback(c.nullSession ? nullptr : stackSession(c.type), 87, words, 2);
        EXPECT_EQ(1, recordsOf(logs, "subscriptionCallback", c.message)) << c.name;
        if (session != nullptr) {
            EXPECT_EQ(before, sessionNotifications(session)) << c.name;
        }
    }
}

TEST_F(ManagerSubscriptionTest, StatusFlagsOfToolsAndDisplaysGoToTheStatusProcessing)
{
    manager->statusCallback(nullptr, 0);
    EXPECT_EQ(1, recordsOf(logs, "statusCallback", " tarnsession is null !"));
    // The display reaches the status processing, which ignores it; another type goes nowhere.
    manager->statusCallback(stackSession(0x8002), 0x0400);
    EXPECT_EQ(1, recordsOf(logs, "processBTStatus", "DeviceType NOT TYPE_BATTERY_TOOL"));
    logs.clear();
    manager->statusCallback(stackSession(0x8005), 0x0400);
    EXPECT_TRUE(logs.records().empty());
}

TEST_F(ManagerSubscriptionTest, SubscriptionsStartWithTheManagerAsReceiver)
{
    EXPECT_EQ(1, manager->startSubscription());
    EXPECT_EQ(1, recordsOf(logs, "startSubscription", "No BatteryToolManagerTarnSession"));
    manager->processConnect(stackSession(0x8001));
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(37, manager->startSubscription());
    EXPECT_EQ(static_cast<TarnStackSpecificationPkg::ITarnSubscriptionCallback*>(manager.get()),
              session->subscriptionReceiver.load());
    EXPECT_EQ(37, manager->stopSubscription());
}

} // namespace managersubscriptiontest
