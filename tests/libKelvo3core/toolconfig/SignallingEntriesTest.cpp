#include "UnitPartTestSupport.h"

#include "toolconfig/BTBuzzerConfig.h"
#include "toolconfig/CableToolBuzzerConfig.h"
#include "toolconfig/VibratorConfig.h"

#include <gtest/gtest.h>

using namespace unitparttest;

namespace {

struct BuzzerDefaults {
    int32_t resultType;
    bool enabled;
    uint32_t count;
    int32_t beepType;
    int32_t frequency;
};
const BuzzerDefaults kBuzzerDefaults[] = {
    {0, false, 0, 0, 1}, {1, false, 0, 0, 1}, {2, true, 1, 1, 0}, {3, false, 0, 0, 1}, {99, false, 0, 0, 1}};

template <typename Entry>
void expectBuzzer(const Entry& entry, const BuzzerDefaults& expected)
{
    EXPECT_EQ(entry.getTBuzzerResultType(), expected.resultType);
    EXPECT_EQ(entry.getBIsEntryEnabled(), expected.enabled);
    EXPECT_EQ(entry.getUiBuzzerBeepCount(), expected.count);
    EXPECT_EQ(entry.getTBuzzerBeepType(), expected.beepType);
    EXPECT_EQ(entry.getTBuzzerBeepFreq(), expected.frequency);
}

} // namespace

TEST(BuzzerConfig, PerTypeDefaultsOfBothEntryClassesAndOfTheReset)
{
    for (const BuzzerDefaults& expected : kBuzzerDefaults) {
        SCOPED_TRACE(expected.resultType);
        expectBuzzer(BTBuzzerConfig(expected.resultType), expected);
        expectBuzzer(CableToolBuzzerConfig(expected.resultType), expected);
        // setDefaultForResultType overwrites whatever the entry held.
        CableToolBuzzerConfig entry(2);
        entry.setUiBuzzerBeepCount(5);
        entry.setTBuzzerBeepType(3);
        entry.setBIsEntryEnabled(!expected.enabled);
        entry.setDefaultForResultType(expected.resultType);
        expectBuzzer(entry, expected);
    }
    // A new entry, and one reset before reading, is the entry of result type 0.
    expectBuzzer(BTBuzzerConfig(), kBuzzerDefaults[0]);
    BTBuzzerConfig reset(2);
    reset.resetToDefault();
    expectBuzzer(reset, kBuzzerDefaults[0]);
}

TEST(BuzzerConfig, EqualityAndAssignmentSeeEveryAttributeAcrossTheTwoClasses)
{
    BTBuzzerConfig battery(2);
    CableToolBuzzerConfig cabled(2);
    EXPECT_TRUE(battery == cabled);
    struct Change {
        const char* name;
        void (*apply)(BuzzerConfig&);
    };
    const Change kChanges[] = {{"bIsEntryEnabled", [](BuzzerConfig& e) { e.setBIsEntryEnabled(false); }},
                               {"tBuzzerResultType", [](BuzzerConfig& e) { e.setTBuzzerResultType(3); }},
                               {"uiBuzzerBeepCount", [](BuzzerConfig& e) { e.setUiBuzzerBeepCount(4); }},
                               {"tBuzzerBeepType", [](BuzzerConfig& e) { e.setTBuzzerBeepType(1000); }},
                               {"tBuzzerBeepFreq", [](BuzzerConfig& e) { e.setTBuzzerBeepFreq(7); }}};
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        CableToolBuzzerConfig changed(2);
        change.apply(changed);
        EXPECT_TRUE(battery != changed);
        BTBuzzerConfig copy(1);
        copy = changed; // across the classes: every attribute, the result type included
        EXPECT_TRUE(copy == changed);
        EXPECT_TRUE(BTBuzzerConfig(copy) == changed);
    }
}

TEST(VibratorConfig, PerTypeDefaultsEqualityAndAssignment)
{
    const VibratorConfig first(1), second(2);
    EXPECT_TRUE(first.getBVibratorEnabled());
    EXPECT_EQ(first.getUiVibrationCount(), 1u);
    EXPECT_EQ(first.getTVibrationType(), 1);
    EXPECT_FALSE(second.getBVibratorEnabled());
    EXPECT_EQ(second.getUiVibrationCount(), 0u);
    EXPECT_EQ(second.getTVibrationType(), 0);
    EXPECT_EQ(second.getTVibratorResultType(), 2);
    EXPECT_TRUE(VibratorConfig() == VibratorConfig(0));

    VibratorConfig counted(1);
    counted.setUiVibrationCount(2);
    EXPECT_TRUE(counted != first);
    VibratorConfig copy(2);
    copy = counted;
    EXPECT_TRUE(copy == counted);
    EXPECT_EQ(copy.getTVibratorResultType(), 1);
}

TEST(SignallingEntries, EnumerationsAreTakenAsStoredInEveryForm)
{
    CableToolBuzzerConfig buzzer(3);
    buzzer.setTBuzzerBeepType(1000);
    buzzer.setTBuzzerBeepFreq(-9);
    forEveryForm(buzzer, [&](const CableToolBuzzerConfig& read, const std::string& log) {
        EXPECT_TRUE(read == buzzer);
        EXPECT_EQ(read.getTBuzzerBeepType(), 1000);
        EXPECT_EQ(log, "");
    });
    VibratorConfig vibrator(1);
    vibrator.setTVibratorResultType(-4);
    vibrator.setTVibrationType(77);
    forEveryForm(vibrator, [&](const VibratorConfig& read, const std::string& log) {
        EXPECT_TRUE(read == vibrator);
        EXPECT_EQ(read.getTVibratorResultType(), -4);
        EXPECT_EQ(log, "");
    });
}
