// The manager's statechart: not started, starting, idle after the null transition, terminated by shutdown, which
// returns only once the statechart has terminated and the manager's thread has ended; events it does not handle
// change nothing, in the manager or in the session.
#include "RemoteTestSupport.h"

#include "batterytool/msgDeleteBatteryToolTarnSession.h"
#include "batterytool/msgWaitForAResult.h"

namespace managerstatecharttest {

using remotetestsupport::eventually;
using Manager = ManagerFixture::Manager;

class ManagerStatechartTest : public ManagerFixture {
public:
    std::vector<int32_t> state() const
    {
        return {manager->getTopState(), manager->getActiveSubState(), manager->getActiveLeaf()};
    }
};

TEST_F(ManagerStatechartTest, StartsIdleAfterTheNullTransitionAndShutdownWaitsForTheEnd)
{
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), state());
    ASSERT_TRUE(manager->startBehavior());
    EXPECT_TRUE(eventually([&] { return state() == std::vector<int32_t>{1, 2, 2}; }));
    // Events the statechart does not handle leave it idle.
    manager->send(new BatteryToolTarnDeviceManagerImplementationPkg::msgWaitForAResult());
    manager->send(new BatteryToolTarnDeviceManagerImplementationPkg::msgDeleteBatteryToolTarnSession());
    manager->shutdown(false);
    // Terminated before shutdown returned: the sub-state is none, the leaf stays where it was.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 2}), state());
    EXPECT_FALSE(logs.contains("did not terminate"));
    // A second shutdown has nothing left to end.
    manager->shutdown(false);
    EXPECT_EQ((std::vector<int32_t>{1, 0, 2}), state());
}

TEST_F(ManagerStatechartTest, AShutdownWithoutStartEndsAtOnce)
{
    manager->shutdown(false);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), state());
    EXPECT_FALSE(logs.contains("did not terminate"));
}

TEST_F(ManagerStatechartTest, TheUnusedEventsDoNotMoveTheSessionsWatch)
{
    manager->processConnect(stackSession(0x8001));
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    ASSERT_TRUE(eventually([&] { return session->getResultWatchState() == Session::watchIdle; }));
    session->send(new BatteryToolTarnDeviceManagerImplementationPkg::msgWaitForAResult());
    session->send(new BatteryToolTarnDeviceManagerImplementationPkg::msgDeleteBatteryToolTarnSession());
    // A start queued behind them is the first event that moves the watch.
    session->answer = 0;
    ASSERT_EQ(0, manager->startLoopWaitingForAResult());
    EXPECT_TRUE(eventually([&] { return session->getResultWatchState() == Session::watchWaiting; }));
}

} // namespace managerstatecharttest
