// The session's small operations: the reference word order, the trigger flags, the BCD dates, the partial
// counters, the spindle state text, the LED and termination events it queues to itself and the manager log.
#include "SessionFixture.h"

#include "batterytool/evActivateLed.h"
#include "batterytool/evTerminate.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/ToolTriggerConfiguration.h"

namespace sessionsmalloperationstest {

using BatteryToolTarnDeviceManagerImplementationPkg::evActivateLed;

class SessionSmallOperationsTest : public SessionFixture {};

TEST_F(SessionSmallOperationsTest, WordOrderByReferenceName)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> converted;
    };
    const Case cases[] = {
        {"ToolMaxTorque", {0x7B, 0x00}, {0x7B, 0x00}},
        {"Standby delay", {0x01, 0x02}, {0x01, 0x02}},
        {"PulsePrevailingThreshold", {0x01, 0x02}, {0x01, 0x02}},
        {"GearRatio", {0x00, 0x01, 0x86, 0xA0}, {0x01, 0x00, 0xA0, 0x86}},
        {"standby delay", {0x01, 0x02}, {0x02, 0x01}},
        {"Command", {0x01, 0x02, 0x03}, {0x02, 0x01, 0x03}},
        {"Command", {}, {}},
    };
    Session& s = createSession(&managerLog, &callback, &device);
    for (const Case& c : cases)
        for (bool toWrite : {false, true}) {
            OctetData data(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
            s.convertReferenceByteOrder(c.name, data, toWrite);
            EXPECT_EQ(bytesOf(data), c.converted) << c.name << " " << toWrite;
        }
}

TEST_F(SessionSmallOperationsTest, TriggerFlagsBothWays)
{
    Session& s = createSession(&managerLog, &callback, &device);
    const ToolTriggerConfiguration& trigger = s.getToolParameters().getItsToolTriggerConfiguration();
    s.setTriggerFlags(0x0005);
    EXPECT_TRUE(trigger.getIsToolEquippedOfAHandleTrigger());
    EXPECT_FALSE(trigger.getIsToolEquippedOfAFrontTrigger());
    EXPECT_TRUE(trigger.getIsToolEquippedOfAPushStart());
    EXPECT_FALSE(trigger.getIsToolEquippedOfASafetyTriggerGuard());
    for (uint16_t flags : {0x0000, 0x0005, 0x000A, 0xFFFF}) {
        s.setTriggerFlags(flags);
        EXPECT_EQ(s.getTriggerConfigurationWord(), flags & 0xF) << flags;
    }
}

TEST_F(SessionSmallOperationsTest, BCDDatesAndPartialCounters)
{
    Session& s = createSession(&managerLog, &callback, &device);
    const uint8_t bytes[] = {0x15, 0x03, 0x20, 0x21, 0x31, 0x12, 0x19, 0x99};
    const OctetData data(bytes, sizeof bytes);
    const std::pair<uint32_t, const char*> dates[] = {{0, "15/03/2021"}, {1, "31/12/1999"}, {2, ""}};
    for (const auto& d : dates) {
        OMString text("old");
        s.getBCDDate(data, d.first, text);
        EXPECT_EQ(text, OMString(d.second)) << d.first;
    }

    for (uint32_t i = 0; i < 3; ++i)
        s.getToolParameters().getItsMaintenanceAlarm(i)->setUiPartialCounter(100 + i);
    EXPECT_EQ(s.getToolPartialCounter(0), 100u);
    EXPECT_EQ(s.getToolPartialCounter(2), 102u);
    EXPECT_EQ(s.getToolPartialCounter(3), 0u);

    const uint8_t range[] = {7, 7, 7, 8};
    EXPECT_FALSE(s.isByteRangeDifferent(range, 7, 3, false));
    EXPECT_TRUE(s.isByteRangeDifferent(range, 7, 4, false));
}

TEST_F(SessionSmallOperationsTest, SpindleStateText)
{
    Session& s = createSession(&managerLog, &callback, &device);
    const std::string flags = "    bTubeNut                =false\n    bRehitAdded             =false\n"
                              "    bRunning                =false\n    bAcceptedForActionOnNok =false\n"
                              "    bIsInvolved             =false\n    bCurveStarted           =false\n"
                              "    bPrgFinished            =false\n    bPrgReport              =false\n"
                              "    List of status with true value in bArraySpindleStatus :\n";
    EXPECT_EQ(s.dumpSpindleState().str(), "    mToolId              =7\n    bQuickStopState       =true\n"
                                          "    bToolConnected        =false\n    bSendingPSet   \t\t=false\n"
                                          "    bPSetGenerated  \t\t=false\n    bCheckToolVsPsetDone=false\n"
                                          "    tCheckToolVsPset    = Enum_ERROR_NO\n"
                                              + flags + "      No true value found\n");
    s.setTCheckToolVsPset((1u << 0) | (1u << 16));
    s.setBArraySpindleStatus(2, true);
    s.setBArraySpindleStatus(25, true);
    const std::string text = s.dumpSpindleState().str();
    EXPECT_NE(text.find("    tCheckToolVsPset    = 65537 (Enum_ERROR_WARNING_TORQUE, Enum_ERROR_CRITICAL_JUMP, )\n"),
              std::string::npos);
    EXPECT_NE(text.find(flags + "      Enum_SPINDLE_STATE_RUNNING\n      Enum value 25\n"), std::string::npos);
}

TEST_F(SessionSmallOperationsTest, LedRequestsCarryTheirWords)
{
    evActivateLed* set = evActivateLed::makeSetLed(3, 2, 50, 400);
    EXPECT_EQ(set->getId(), 24807);
    EXPECT_EQ(set->getWord(0), 0u);
    EXPECT_EQ(set->getWord(1), 3u);
    EXPECT_EQ(set->getUInt64(2), 2u | (50ull << 32));
    EXPECT_EQ(set->getWord(4), 400u);
    evActivateLed* flash = evActivateLed::makeFlashTool(1, 2.5, 60, 3, 80);
    EXPECT_EQ(flash->getWord(0), 1u);
    EXPECT_EQ(flash->getDouble(2), 2.5);
    EXPECT_EQ(flash->getWord(4), 60u);
    EXPECT_EQ(flash->getWord(6), 80u);
    EXPECT_EQ(flash->getWord(7), 0u);
    EXPECT_EQ(flash->getWord(8), 0u);
    delete set;
    delete flash;
    EXPECT_EQ(BatteryToolTarnDeviceManagerImplementationPkg::evTerminate().getId(), 24801);
}

TEST_F(SessionSmallOperationsTest, ManagerLogOnlyWithALogger)
{
    Session& s = createSession(&managerLog, &callback, &device);
    s.logToManager("Send TUConfig");
    EXPECT_EQ(managerLog.lines().back(), "Send TUConfig");
    Session& bare = createSession(nullptr, &callback, &device);
    bare.logToManager("nothing");
    EXPECT_FALSE(managerLog.contains("nothing"));
}

} // namespace sessionsmalloperationstest
