// The tool's status register as the manager turns it into the live tool status (triggers, battery level) and the
// tightening-status events the client shows.
#include "ManagerFixture.h"

#include "toolparams/VELUStatus.h"

namespace managerstatustest {

class ManagerStatusTest : public ManagerFixture {
public:
    // The stack session is handed straight to the status callback without processConnect, so these
    // tests run without a session of the manager.
    ToolStackSession* tool = nullptr;
    void SetUp() override { tool = stackSession(0x8001); }
    void status(uint32_t word) { manager->statusCallback(tool, word); }
};

// Each value of the bits 0x3000 stands for a quarter of the charge. A falling or first reading
// shows the upper end of the quarter, a rising one the lower end: 0x1000 is 75 when emptying and
// 50 when charging, and 0x0000 reached from 0x1000 while charging is 75, not 100.
TEST_F(ManagerStatusTest, TheBatteryBandsFollowTheDirectionOfTheChange)
{
    struct Case {
        std::vector<uint32_t> registers;
        std::vector<uint32_t> levels;
    };
    const Case cases[] = {
        {{0x0000, 0x1000, 0x2000, 0x3000}, {100, 75, 50, 25}}, // emptying
        {{0x3000, 0x2000, 0x1000, 0x0000}, {25, 25, 50, 75}}, // charging
        {{0x1000, 0x0000}, {75, 75}},
    };
    for (const Case& c : cases) {
        // The level depends on the register before it, so every case starts with a new manager.
        // The bad data flag is cleared because registers are dropped while it is set.
        ManagerFixtureDetail::TestManager fresh(3);
        fresh.setBToolHasBadData(false);
        for (size_t i = 0; i < c.registers.size(); ++i) {
            fresh.statusCallback(tool, c.registers[i]);
            EXPECT_EQ(c.levels[i], fresh.getToolStatus().getUiBatteryLevel()) << i;
        }
    }
}

TEST_F(ManagerStatusTest, TheTighteningBitsReportTheirChangesInTheirOrder)
{
    status(0x0400 | 0x8000);
    status(0x0400);
    // The same word again changes no bit and must add no event.
    status(0x0400);
    // One word can end and start events: 0x0400 goes (2 0), then 0x0800 (5 1) and 0x0040 (22 1)
    // come.
    status(0x0040 | 0x0800);
    EXPECT_EQ((std::vector<std::string>{"reportTighteningStatus 2 1", "reportTighteningStatus 7 1",
                                        "reportTighteningStatus 7 0", "reportTighteningStatus 2 0",
                                        "reportTighteningStatus 5 1", "reportTighteningStatus 22 1"}),
              [&] {
                  // The callback also records other reports, such as the spindle status, so the
                  // events are filtered by their prefix.
                  std::vector<std::string> events;
                  for (const std::string& call : callback.calls())
                      if (call.rfind("reportTighteningStatus", 0) == 0)
                          events.push_back(call);
                  return events;
              }());
}

TEST_F(ManagerStatusTest, TheTriggerBitsSetTheLiveStatusAndAreReportedOncePerChange)
{
    // Reports made while the fixture set the manager up would spoil the count below.
    callback.clear();
    status(0x0001 | 0x0200 | 0x0080);
    status(0x0001 | 0x0200 | 0x0080);
    const VELUStatus live = manager->getToolStatus();
    EXPECT_TRUE(live.getBToolMainTriggerStart());
    EXPECT_TRUE(live.getBToolFrontTriggerStart());
    EXPECT_FALSE(live.getBToolDirectionTrigger());
    ASSERT_NE(nullptr, manager->getItsToolError());
    EXPECT_TRUE(manager->getItsToolError()->getBToolCommunicationError());
    // One report for the triggers, one for the first battery level.
    EXPECT_EQ(2, callback.count("reportSpindleStatus"));
    // The word replaces the previous state as a whole: the main trigger is released because its
    // bit is missing, not because of a release event.
    status(0x0100);
    EXPECT_TRUE(manager->getToolStatus().getBToolDirectionTrigger());
    EXPECT_FALSE(manager->getToolStatus().getBToolMainTriggerStart());
}

// Every register here carries 0x0400, which would be reported as event 2 if it got through; the
// last check shows that none did.
TEST_F(ManagerStatusTest, RegistersThatAreNotTheToolsAreDropped)
{
    manager->setBToolHasBadData(true);
    status(0x0400);
    EXPECT_EQ(1, logs.count(" Tool has bad Data"));
    manager->setBToolHasBadData(false);
    manager->processBTStatus(stackSession(0x8002), 0x0400);
    EXPECT_EQ(1, logs.count("DeviceType NOT TYPE_BATTERY_TOOL"));
    // A device type that is neither tool nor display is dropped without a record, so the single
    // null record below comes from the next call.
    manager->statusCallback(stackSession(0x8006), 0x0400);
    manager->statusCallback(nullptr, 0x0400);
    EXPECT_EQ(1, logs.count(" tarnsession is null !"));
    EXPECT_EQ(0, callback.count("reportTighteningStatus"));
}

TEST_F(ManagerStatusTest, ABitOutsideTheEventsConvertsToZero)
{
    // The refused bit is logged in decimal: 0x0100 is 256.
    EXPECT_EQ(0, manager->convertBTStatusRegister2TighteningStatus(0x0100));
    EXPECT_EQ(1, logs.count(" tStatusRegister(256) is out of range!"));
    EXPECT_EQ(22, manager->convertBTStatusRegister2TighteningStatus(0x0040));
}

TEST_F(ManagerStatusTest, CommunicationErrorsAreCountedByCode)
{
    // Codes 3 (twice) and 23 are counted. 30 and -1 fall outside the counters and must change none
    // of them, which the sum over all counters shows: 2 + 1 = 3.
    manager->commErrorCallback(3);
    manager->commErrorCallback(3);
    manager->commErrorCallback(23);
    manager->commErrorCallback(30);
    manager->commErrorCallback(-1);
    const auto counters = manager->getTCommErrorCounters();
    EXPECT_EQ(2u, counters[3]);
    EXPECT_EQ(1u, counters[23]);
    uint32_t total = 0;
    for (uint32_t counter : counters)
        total += counter;
    EXPECT_EQ(3u, total);
}

} // namespace managerstatustest
