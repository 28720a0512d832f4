// The tightening-unit configuration record of every layout: golden records of one unit per version, round trips,
// the curve counts (kept counts, then their sums), the scanner and buzzer fields, the refusals of build and the
// sizes extract accepts.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolconfig/BTBuzzerConfig.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/ToolConfig.h"
#include "toolframes/BTFrameTUConfigV32.h"
#include "toolframes/BTFrameTUConfigV33.h"
#include "toolframes/BTFrameTUConfigV35.h"
#include "toolframes/BTFrameTUConfigV36.h"
#include "toolframes/BTFrameTUConfigV44.h"
#include "toolframes/BTFrameTUConfigV46.h"
#include "toolframes/BTFrameTUConfigV48.h"
#include "toolframes/BTFrameTUConfigV57.h"
#include "toolframes/BTFrameTUConfigV58.h"
#include "toolframes/BTFrameTUConfigV59.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace unitconfigtest {

constexpr TYPE_TU kBatteryUnit = static_cast<TYPE_TU>(2);

std::vector<uint8_t> contentOf(const RhpBinary& buffer)
{
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength());
}

std::unique_ptr<BTFrameTUConfig> codecOf(int version)
{
    switch (version) {
    case 32:
        return std::make_unique<BTFrameTUConfigV32>();
    case 33:
        return std::make_unique<BTFrameTUConfigV33>();
    case 35:
        return std::make_unique<BTFrameTUConfigV35>();
    case 36:
        return std::make_unique<BTFrameTUConfigV36>();
    case 44:
        return std::make_unique<BTFrameTUConfigV44>();
    case 46:
        return std::make_unique<BTFrameTUConfigV46>();
    case 48:
        return std::make_unique<BTFrameTUConfigV48>();
    case 57:
        return std::make_unique<BTFrameTUConfigV57>();
    case 58:
        return std::make_unique<BTFrameTUConfigV58>();
    default:
        return std::make_unique<BTFrameTUConfigV59>();
    }
}

struct Golden {
    int version;
    std::vector<uint8_t> record;
};

// The sample unit's record per version, byte by byte from the layout table.
const Golden kGolden[] = {
    {32, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x01, 0x01, 0x01, 0x05, 0x02,
          0x01, 0x12, 0x34, 0x00, 0x06, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03}},
    {33, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x01, 0x01, 0x01, 0x05, 0x02, 0x01,
          0x12, 0x34, 0x06, 0x07, 0x08, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0x00}},
    {35, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x01, 0x01, 0x01, 0x05, 0x02, 0x01, 0x12,
          0x34, 0x06, 0x07, 0x08, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x00}},
    {36, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0A, 0x05, 0x01, 0x01, 0x05, 0x02, 0x01, 0x12,
          0x34, 0x06, 0x07, 0x08, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06}},
    {44, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0A, 0x05, 0x01, 0x01, 0x05, 0x02, 0x01, 0x12, 0x34,
          0x06, 0x07, 0x08, 0x01, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06, 0x00}},
    {46, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0F, 0x0F, 0x01, 0x01, 0x05, 0x02, 0x01, 0x12, 0x34,
          0x06, 0x07, 0x08, 0x01, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06, 0x00}},
    {48, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0F, 0x0F, 0x01, 0x03, 0x01, 0x02,
          0x00, 0x01, 0x00, 0x04, 0x02, 0x03, 0x01, 0x05, 0x02, 0x01, 0x12, 0x34, 0x06, 0x07,
          0x08, 0x01, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06}},
    {57, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0F, 0x0F, 0x01, 0x03, 0x01, 0x02, 0x00,
          0x01, 0x00, 0x04, 0x02, 0x03, 0x01, 0x05, 0x02, 0x01, 0x12, 0x34, 0x06, 0x07, 0x08, 0x01,
          0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06, 0x01, 0x00}},
    {58, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0F, 0x0F, 0x01, 0x03, 0x01, 0x02, 0x00,
          0x01, 0x00, 0x04, 0x02, 0x03, 0x01, 0x05, 0x02, 0x01, 0x12, 0x34, 0x01, 0x06, 0x07, 0x08,
          0x01, 0x01, 0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06, 0x01}},
    {59, {0x01, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01, 0x04, 0x0F, 0x0F, 0x01, 0x03, 0x01, 0x02, 0x00, 0x01,
          0x00, 0x04, 0x02, 0x03, 0x01, 0x05, 0x02, 0x01, 0x12, 0x34, 0x01, 0x06, 0x07, 0x08, 0x01, 0x01,
          0x01, 0x09, 0x01, 0x02, 0x01, 0x02, 0x03, 0xFA, 0x19, 0x05, 0x06, 0x01, 0x01, 0x00}},
};

// A battery unit with a distinct value in every field the records carry; its tool has the unit's id.
struct SampleUnit {
    TUConfig unit{3, kBatteryUnit};
    ToolConfig* tool = nullptr;

    SampleUnit()
    {
        unit.setBAbortRunningAPWhenAnotherAPRequested(true);
        unit.setBExecuteIdentifierAction(false);
        unit.setBStoreIdentifierInResult(true);
        unit.setBStoreNonTighteningResults(true);
        unit.setTLockOnReject(static_cast<LCK_ON_NOK>(2));
        unit.setTPSetSelectionSource(static_cast<SOURCE_AP>(3));
        unit.setTRunningMode(static_cast<Enum_TU_RUNNING_MODE>(1));
        unit.setTRunReverseMode(static_cast<Enum_RUN_REVERS>(4));
        unit.setUiCurveOkStack(10);
        unit.setUiCurveNokStack(5);
        unit.setCurveEnabled(true);
        unit.setUiMaxCurveSamplePoint(0x0506);
        unit.setBWaitAckResult(true);
        TUConfigBT* part = unit.getItsTUConfigBT();
        part->setBSoundEnabled(true);
        part->setBTighteningOfflineProhibited(true);
        part->setTTorqueUnit(static_cast<TORK_UNIT>(5));
        part->setTToolNetworkSenderPower(2);
        part->setTWorkingMode(1);
        part->setUiDisplayMode(0x1234);
        part->setBDisplayModuleEnable(true);
        part->setIToolPowerSavingMode(6);
        part->setIToolPowerOffTime(7);
        part->setIToolDisplayStandbyTime(8);
        part->setBBlockIfResultFifoFull(true);
        part->setBBlockIfCurveFifoFull(true);
        part->setTSpeedUnit(static_cast<SPEED_UNIT>(1));
        part->setTLanguage(static_cast<LANG>(9));
        part->setBAutoAdaptivePSet(true);
        part->setTBatteryAllowedMode(2);
        part->setBPulsePrevailingControlModeAllowed(true);
        setBuzzer(*part, 1, true, 3, 1, 2);
        setBuzzer(*part, 2, false, 5, 5, 5);
        setBuzzer(*part, 3, true, 4, 2, 3);
        tool = unit.newItsToolConfig();
        tool->setUiToolId(3);
        tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(1));
        tool->setUiTriggerSafetyTimeMs(0x0203);
        ScannerConfig* scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(25);
        scanner->setBStartWithScanButton(true);
        scanner->setBStartWithScanInputEvent(false);
        scanner->setBStartWithHandleTrigger(false);
        scanner->setBStartWithFrontTrigger(true);
        scanner->setBStartWithFunctionTrigger(true);
        scanner->setBStartWithMiddleCourseTrigger(false);
    }

    static void setBuzzer(TUConfigBT& part, int32_t type, bool enabled, uint32_t count, int32_t beep, int32_t freq)
    {
        BTBuzzerConfig* entry = part.newItsBTBuzzerConfig(type);
        entry->setBIsEntryEnabled(enabled);
        entry->setUiBuzzerBeepCount(count);
        entry->setTBuzzerBeepType(beep);
        entry->setTBuzzerBeepFreq(freq);
    }
};

TEST(UnitConfigTest, GoldenRecordsPerVersion)
{
    for (const Golden& golden : kGolden) {
        SCOPED_TRACE(golden.version);
        SampleUnit sample;
        ASSERT_EQ(sample.unit.getEffectiveCurveOkStack(), 10u);
        RhpBinary buffer(reinterpret_cast<const uint8_t*>("\xEE"), 1);
        ASSERT_TRUE(codecOf(golden.version)->build(buffer, sample.unit));
        std::vector<uint8_t> expected = {0xEE};
        expected.insert(expected.end(), golden.record.begin(), golden.record.end());
        EXPECT_EQ(contentOf(buffer), expected);
    }
}

// Read back into a unit without tools or battery part: everything the record carries comes back (the function
// trigger and the prevailing-mode switch too), and rebuilding gives the same record, except that the sums of the
// later layouts come back as both counts.
TEST(UnitConfigTest, RoundTripsFromVersion36)
{
    for (const Golden& golden : kGolden) {
        if (golden.version < 36)
            continue;
        SCOPED_TRACE(golden.version);
        auto codec = codecOf(golden.version);
        TUConfig back(3, static_cast<TYPE_TU>(0));
        ASSERT_EQ(codec->extract(RhpBinary(golden.record.data(), static_cast<uint32_t>(golden.record.size())), back),
                  0);
        EXPECT_EQ(back.getTTypeTU(), 2);
        ASSERT_NE(back.getItsTUConfigBT(), nullptr);
        ToolConfig* tool = back.getItsToolConfig(3);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->getTTypeTool(), 2);
        ASSERT_NE(tool->getItsScannerConfig(), nullptr);
        EXPECT_EQ(tool->getItsScannerConfig()->getUiMaxScanTime(), 25u);
        EXPECT_TRUE(tool->getItsScannerConfig()->getBStartWithFunctionTrigger());
        EXPECT_TRUE(back.isCurveEnabled());
        const bool sums = golden.version >= 46;
        EXPECT_EQ(back.getUiCurveOkStack(), sums ? 15u : 10u);
        EXPECT_EQ(back.getUiCurveNokStack(), sums ? 15u : 5u);

        RhpBinary again;
        ASSERT_TRUE(codec->build(again, back));
        std::vector<uint8_t> expected = golden.record;
        if (sums)
            expected[8] = expected[9] = 30;
        EXPECT_EQ(contentOf(again), expected);
    }
}

TEST(UnitConfigTest, CurveCountsScannerAndBuzzers)
{
    // Curve storage off: both bytes 0; reading 0 and 0 turns it off and clears both counts.
    SampleUnit off;
    off.unit.setCurveEnabled(false);
    RhpBinary buffer;
    ASSERT_TRUE(BTFrameTUConfigV36().build(buffer, off.unit));
    EXPECT_EQ(buffer.getData()[8], 0);
    EXPECT_EQ(buffer.getData()[9], 0);
    SampleUnit sample;
    ASSERT_EQ(BTFrameTUConfigV36().extract(buffer, sample.unit), 0);
    EXPECT_FALSE(sample.unit.isCurveEnabled());
    EXPECT_EQ(sample.unit.getUiCurveOkStack(), 0u);
    EXPECT_EQ(sample.unit.getUiCurveNokStack(), 0u);

    // A count of 0 keeps its byte 0 in the sum layouts.
    SampleUnit noNok;
    noNok.unit.setUiCurveNokStack(0);
    RhpBinary v59;
    ASSERT_TRUE(BTFrameTUConfigV59().build(v59, noNok.unit));
    EXPECT_EQ(v59.getData()[8], 10);
    EXPECT_EQ(v59.getData()[9], 0);

    // A tool without scanner gets the default one (3 s, scan button only) when a layout carries the scanner.
    SampleUnit bare;
    bare.tool->deleteItsScannerConfig();
    RhpBinary v35;
    ASSERT_TRUE(BTFrameTUConfigV35().build(v35, bare.unit));
    ASSERT_NE(bare.tool->getItsScannerConfig(), nullptr);
    EXPECT_EQ(v35.getData()[27], 30);
    EXPECT_EQ(v35.getData()[28], 0x01);

    // A count byte of 0 disables the entry and keeps the type and frequency; enumeration bytes read signed.
    std::vector<uint8_t> record = kGolden[6].record; // V48
    ASSERT_EQ(kGolden[6].version, 48);
    record[14] = 0;
    record[15] = 6;
    record[16] = 7;
    record[21] = 0xFF;
    SampleUnit target;
    ASSERT_EQ(BTFrameTUConfigV48().extract(RhpBinary(record.data(), 42), target.unit), 0);
    const BTBuzzerConfig* second = target.unit.getItsTUConfigBT()->getItsBTBuzzerConfig(2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->getBIsEntryEnabled());
    EXPECT_EQ(second->getTBuzzerBeepType(), 6);
    EXPECT_EQ(second->getTBuzzerBeepFreq(), 7);
    EXPECT_EQ(target.unit.getItsTUConfigBT()->getTTorqueUnit(), -1);
}

// What build refuses: a unit that is no battery-tool unit, a unit without its own tool, and a scan time whose
// tenths do not fit their byte (30 s would go out as 44); nothing is appended.
TEST(UnitConfigTest, BuildRefusals)
{
    struct Case {
        const char* what;
        void (*spoil)(SampleUnit&);
        const char* message;
        int firstVersion; // the layouts from this one refuse; earlier ones build
    };
    const Case cases[] = {
        {"cabled unit", [](SampleUnit& s) { s.unit.setTTypeTU(static_cast<TYPE_TU>(1)); },
         "aTUConfig is not a BT TU Config", 32},
        {"no tool of the unit's id", [](SampleUnit& s) { s.tool->setUiToolId(4); },
         "ToolConfig is not a BT TU ToolConfig", 32},
        {"scan time 26", [](SampleUnit& s) { s.tool->getItsScannerConfig()->setUiMaxScanTime(26); }, "uiMaxScanTime",
         35},
        {"scan time 30", [](SampleUnit& s) { s.tool->getItsScannerConfig()->setUiMaxScanTime(30); }, "uiMaxScanTime",
         35},
    };
    for (const Case& c : cases) {
        for (const Golden& golden : kGolden) {
            SCOPED_TRACE(std::string(c.what) + " V" + std::to_string(golden.version));
            SampleUnit sample;
            c.spoil(sample);
            LogCapture log;
            RhpBinary buffer(reinterpret_cast<const uint8_t*>("\xEE"), 1);
            const bool built = codecOf(golden.version)->build(buffer, sample.unit);
            if (golden.version < c.firstVersion) {
                EXPECT_TRUE(built);
                continue;
            }
            EXPECT_FALSE(built);
            EXPECT_EQ(buffer.getLength(), 1u);
            EXPECT_TRUE(log.contains(c.message));
        }
    }
}

// Only a record of the version's own size is read; the unit is untouched otherwise. V32 to V35 do not read.
TEST(UnitConfigTest, ExtractSizesAndHostileRecords)
{
    std::mt19937 random(54);
    std::vector<uint8_t> junk(64);
    for (uint8_t& b : junk)
        b = static_cast<uint8_t>(random());
    for (const Golden& golden : kGolden) {
        SCOPED_TRACE(golden.version);
        auto codec = codecOf(golden.version);
        const uint32_t size = static_cast<uint32_t>(golden.record.size());
        for (uint32_t length : {0u, size - 1, size, size + 1, 64u}) {
            SampleUnit sample;
            LogCapture log;
            const int32_t status = codec->extract(RhpBinary(junk.data(), length), sample.unit);
            if (golden.version < 36) {
                EXPECT_EQ(status, 12);
                EXPECT_EQ(sample.unit.getUiCurveOkStack(), 10u);
                continue;
            }
            if (length == size) {
                EXPECT_EQ(status, 0);
                continue;
            }
            EXPECT_EQ(status, 8);
            EXPECT_TRUE(log.contains("Incorrect data size ! BufferSize=" + std::to_string(length)));
            EXPECT_EQ(sample.unit.getUiCurveOkStack(), 10u);
            EXPECT_EQ(sample.unit.getItsTUConfigBT()->getUiDisplayMode(), 0x1234u);
        }
    }
}

} // namespace unitconfigtest
