// The session's construction and teardown: the identification taken from the callback, the records of a missing
// callback, logger and time-measurement manager, the manager log lines, the owned frame adapter.
#include "SessionFixture.h"

#include "toolframes/BatteryToolAPIAdapter.h"

namespace sessionconstructiontest {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession;

// Adds nothing to the fixture; each test creates its own session, since the arguments given to
// createSession are what the tests vary.
class SessionConstructionTest : public SessionFixture {};

TEST_F(SessionConstructionTest, TakesTheIdentificationAndLogsTheMissingMeasurementManager)
{
    // The two numbers differ from each other and from 0, so a swapped or skipped field shows. The
    // 4 returns in the [TU:4] prefix.
    callback.tuNumber = 4;
    callback.toolId = 19;
    Session& s = createSession(&managerLog, &callback, &device);
    EXPECT_EQ(s.getMTUNumber(), 4);
    EXPECT_EQ(s.getMToolId(), 19);
    EXPECT_EQ(s.getMSessionNumber(), 42);
    EXPECT_EQ(s.getItsIBatteryToolManagerCallBack(), &callback);
    EXPECT_EQ(s.getMAlpRefPath(), OMString(folder.path() + "/"));
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the record opens with this prefix; what follows the "|L" is left open.
    EXPECT_EQ(logs.find("pITimeMeasurementMgr is NULL").rfind("[TU:4]BatteryToolManagerTarnSession|L", 0), 0u);
    // Callback and logger are both given here, so the measurement manager is the single missing
    // part.
    EXPECT_EQ(logs.count("is NULL"), 1);
    EXPECT_EQ(managerLog.count("constructor BatteryToolManagerTarnSession, this="), 1);
    EXPECT_EQ(s.getTimeMeasure(BatteryToolManagerTarnSession::measureSetAP), nullptr);

    // From here on s refers to a destroyed session, so only the logs are examined. The count of 1
    // also shows that neither getTimeMeasure nor the destructor repeats the record.
    destroySession();
    EXPECT_EQ(logs.count("pITimeMeasurementMgr is NULL !"), 1);
    EXPECT_EQ(managerLog.count("destructor BatteryToolManagerTarnSession, this="), 1);
}

TEST_F(SessionConstructionTest, WithoutCallbackOrLoggerLogsThemWithUnitZero)
{
    Session& s = createSession(nullptr, nullptr, nullptr);
    EXPECT_EQ(s.getMTUNumber(), 0);
    EXPECT_EQ(s.getMToolId(), 0);
    EXPECT_EQ(s.getMSessionNumber(), 0);
    EXPECT_EQ(logs.find("pIBatteryToolManagerCallBack is NULL").rfind("[TU:0]BatteryToolManagerTarnSession|L", 0), 0u);
    EXPECT_NE(logs.find("pIBatteryToolManagerCallBack is NULL").find("|BatteryToolManagerTarnSession|"),
              std::string::npos);
    EXPECT_TRUE(logs.contains("pIBatteryToolTarnDeviceManagerLogger is NULL"));
    // The session was given no logger, so even the constructor line must be absent from the
    // manager log.
    EXPECT_TRUE(managerLog.lines().empty());
}

TEST_F(SessionConstructionTest, InitialAttributes)
{
    Session& s = createSession(&managerLog, &callback, &device);
    EXPECT_FALSE(s.getBDisconnecting());
    EXPECT_TRUE(s.getBParametersToRead());
    EXPECT_TRUE(s.getBQuickStopState());
    EXPECT_EQ(s.getTPsetAnalysisResult(), 3);
    EXPECT_EQ(s.getUiMaxReadSize(), 30000u);
    EXPECT_EQ(s.getIKeepOnlyLastCorruptedCurve(), 1);
    EXPECT_EQ(s.getIKeepOnlyLastCorruptedResult(), 1);
    // The stamp follows the clock, hence a tolerance of 60 seconds instead of an exact value.
    EXPECT_NEAR(s.getIDumpTimeStamp(), static_cast<int32_t>(std::time(nullptr)), 60);
    // Index -1 lies below any array, so the getter has to answer false there without touching the
    // storage.
    for (int index : {-1, 0, 25, 26})
        EXPECT_FALSE(s.getBArraySpindleStatus(index)) << index;
    s.setBArraySpindleStatus(25, true);
    EXPECT_TRUE(s.getBArraySpindleStatus(25));
    s.resetBArraySpindleStatus();
    EXPECT_FALSE(s.getBArraySpindleStatus(25));
    EXPECT_EQ(s.getItsBatteryToolAPIAdapter(), nullptr);
}

TEST_F(SessionConstructionTest, ReplacingTheAdapterServesTheNewVersion)
{
    Session& s = createSession(&managerLog, &callback, &device);
    s.instanciateBatteryToolAPIAdapter(41);
    // The second call finds the adapter for 41 and replaces it. The deletion is therefore logged
    // once, but the instantiation twice.
    s.instanciateBatteryToolAPIAdapter(56);
    ASSERT_NE(s.getItsBatteryToolAPIAdapter(), nullptr);
    EXPECT_EQ(s.getItsBatteryToolAPIAdapter()->getTAPIVersion(), 56u);
    EXPECT_EQ(logs.count("itsBatteryToolAPIAdapter was already instanciated, deletion..."), 1);
    EXPECT_EQ(logs.count("Instanciate API "), 2);
    EXPECT_TRUE(logs.contains("Instanciate API 56"));
}

} // namespace sessionconstructiontest
