/*
 * Checks how a machine parameter record is stored as text and loaded again, against golden files
 * and against texts changed one line at a time. Loading works on top of the record: a missing
 * string line or block leaves what was held, and an enumeration outside its open range is replaced
 * by a default and logged. A text that cannot be parsed gives -2 and leaves the record as it was.
 * Records are often compared by their stored text, so a difference shows only in what storing
 * writes.
 */
#include "LogCapture.h"
#include "ToolConfigTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace toolconfigtest;

namespace {

// The text with the first line that starts with "name : " given another value (or removed for null).
std::string withLine(std::string text, const std::string& name, const char* value)
{
    // The leading newline ties the match to the start of a line, so a longer name that ends in
    // this one is passed over. The first line of the text has no newline before it and cannot be
    // found this way.
    const std::string key = "\n" + name + " : ";
    const std::size_t at = text.find(key);
    EXPECT_NE(at, std::string::npos) << name;
    const std::size_t end = text.find('\n', at + 1);
    // The replaced span starts at the newline before the line and stops short of the one after it.
    // With null both the line and one newline go, so the neighbouring lines stay separate and no
    // blank line is left.
    text.replace(at, end - at, value == nullptr ? std::string() : key + value);
    return text;
}

} // namespace

TEST(LegacyParamFile, PopulatedRecordStoresTheGoldenText)
{
    MachineParam record;
    populate(record);
    EXPECT_EQ(storedText(record), readGolden("TightUnitParam.stored.txt"));

    // Read back into a default record and stored again: the same text, all forty entries included.
    MachineParam read;
    EXPECT_EQ(loadText(read, readGolden("TightUnitParam.stored.txt")), 0);
    EXPECT_EQ(read.getSMachineName(), "Line 4 / Station 2");
    // Index 39 is the last of the forty entries, so a load that stopped early would fail here.
    EXPECT_EQ(read.getItsSpindleParameter(39)->getUiTriggerSafetyTimeMs(), 539u);
    EXPECT_EQ(read.getItsSpindleParameter(39)->getItsReindexTubenutParam().getRIndexSpeed(), 49.5);
    EXPECT_EQ(storedText(read), readGolden("TightUnitParam.stored.txt"));

    // A copy holds the same values.
    MachineParam copy(record);
    EXPECT_EQ(storedText(copy), readGolden("TightUnitParam.stored.txt"));
    MachineParam assigned;
    assigned = read;
    EXPECT_EQ(storedText(assigned), readGolden("TightUnitParam.stored.txt"));
}

TEST(LegacyParamFile, LegacyFileWithOlderSpeedNameAndOutOfRangeValues)
{
    MachineParam expected;
    populate(expected);
    // The expected record starts from the populated values and then takes, field by field, what
    // the legacy text must lead to. Spindle entries 0 to 5 each stand for one deviation, so one
    // case cannot hide another.
    expected.setTMainPSetSelectionSource(SOURCE_HMI);
    expected.setTSecondaryLockOnReject(LCK_ON_NOK_DISABLED);
    expected.getItsSpindleParameter(0)->getItsReindexTubenutParam().setRIndexSpeed(25.0); // rIndexSpeed 0 ignored
    expected.getItsSpindleParameter(1)->getItsReindexTubenutParam().setRIndexSpeed(30.0); // the newer name wins
    expected.getItsSpindleParameter(2)->getItsReindexTubenutParam().setRBackwardMovementLimitation(15.0);
    expected.getItsSpindleParameter(3)->setUiTriggerSafetyTimeMs(1000);
    expected.getItsSpindleParameter(4)->setTTriggerConfig(TRIGGER_CONFIG_HANDLE);
    expected.getItsSpindleParameter(5)->getItsReindexTubenutParam().setTEnumIndexDirection(
        Enum_ROTATION_DIR_COUNTER_CLOCKWISE);

    MachineParam read;
    LogCapture log;
    EXPECT_EQ(loadText(read, readGolden("TightUnitParam.legacy.txt")), 0);
    // Comparing the whole stored text also proves that the fields not adjusted above kept their
    // populated values.
    EXPECT_EQ(storedText(read), storedText(expected));
    for (const char* message :
         {" Reading Error param : tMainPSetSelectionSource set to default value : SOURCE_HMI",
          " Reading Error param : tSecondaryLockOnReject set to default value : LCK_ON_NOK_DISABLED",
          " Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE",
          " Reading Error param : tEnumIndexDirection set to default value : Enum_ROTATION_DIR_COUNTER_CLOCKWISE"})
        EXPECT_TRUE(log.contains(message)) << message;
}

TEST(LegacyParamFile, CheckedLinesKeepTheOpenRangeAndFallBackWithTheirTexts)
{
    // Both bounds lie outside the kept range: a value is kept when lower < value < upper. With -1
    // and 7, as for tRunReverseMode, 0 to 6 are kept, while -1 and 7 themselves turn into the
    // fallback 0 and log the message.
    struct Case {
        const char* line;
        int32_t lower, upper, fallback;
        const char* message;
    };
    // The messages are spelled out because they follow no single pattern: some start with a blank,
    // and tMainLockOnReject is reported as Enum_LockOnRejectMode. tEnumIndexDirection is the one
    // row with the lower bound -2, so it keeps -1.
    const std::vector<Case> cases = {
        {"tRunReverseMode", -1, 7, 0,
         "Reading Error param : tRunReverseMode set to default value : Enum_RUN_REVERS_ALTERNATE"},
        {"tMainLockOnReject", -1, 6, 0,
         " Reading Error param : Enum_LockOnRejectMode set to default value : LCK_ON_NOK_DISABLED"},
        {"tMainPSetSelectionSource", -1, 15, 1,
         " Reading Error param : tMainPSetSelectionSource set to default value : SOURCE_HMI"},
        {"tMainRunningMode", -1, 2, 0,
         " Reading Error param : tMainRunningMode set to default value : Enum_TU_RUNNING_MODE_PSET"},
        {"tSecondaryLockOnReject", -1, 6, 0,
         " Reading Error param : tSecondaryLockOnReject set to default value : LCK_ON_NOK_DISABLED"},
        {"tSecondaryPSetSelectionSource", -1, 15, 1,
         "Reading Error param : tSecondaryPSetSelectionSource set to default value : SOURCE_HMI"},
        {"tSecondaryRunningMode", -1, 2, 0,
         "Reading Error param : Enum_TightUnitRunningMode set to default value : Enum_TU_RUNNING_MODE_PSET"},
        {"tEnableFrontLight", -1, 3, 0,
         " Reading Error param : tEnableFrontLight set to default value : CHECK_BOX_DISABLED"},
        {"tEnableVibrationOnNok", -1, 3, 0,
         " Reading Error param : tEnableVibrationOnNok set to default value : CHECK_BOX_DISABLED"},
        {"tTriggerConfig", -1, 6, 1,
         " Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE"},
        {"tEnumIndexDirection", -2, 5, 1,
         " Reading Error param : tEnumIndexDirection set to default value : Enum_ROTATION_DIR_COUNTER_CLOCKWISE"},
        {"tReindexationDir", -1, 2, 0,
         " Reading Error param : tReindexationDir set to default value : Enum_REINDEXATION_DIR_BWD"},
    };
    MachineParam defaults;
    // Each case changes one line of this default text, so whatever differs after the load comes
    // from that line.
    const std::string base = storedText(defaults);
    // The value of the line as read (the first occurrence: the unit's, or the first spindle entry's).
    auto valueAfterLoading = [&base](const Case& c, const char* value, std::string& log) {
        MachineParam read;
        LogCapture capture;
        EXPECT_EQ(loadText(read, withLine(base, c.line, value)), 0);
        // Taken before the record is stored again, so the text holds messages from the load alone.
        log = capture.text();
        const std::string text = storedText(read);
        std::smatch match;
        // The optional minus is needed for tEnumIndexDirection, whose lowest kept value is -1. The
        // match refers into text, so text has to stay alive until the number is taken from it.
        EXPECT_TRUE(std::regex_search(text, match, std::regex("\n" + std::string(c.line) + " : (-?[0-9]+)")));
        return std::stoi(match[1]);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string log;
        // The outermost values still inside the range: 0 and 5 for the bounds -1 and 6.
        for (int32_t kept : {c.lower + 1, c.upper - 1}) {
            EXPECT_EQ(valueAfterLoading(c, std::to_string(kept).c_str(), log), kept);
            // Searching without the leading blank finds both spellings of the message.
            EXPECT_EQ(log.find("Reading Error param"), std::string::npos);
        }
        for (int32_t refused : {c.lower, c.upper}) {
            EXPECT_EQ(valueAfterLoading(c, std::to_string(refused).c_str(), log), c.fallback);
            EXPECT_NE(log.find(c.message), std::string::npos) << log;
        }
        // Without the line: the default, silently.
        EXPECT_EQ(valueAfterLoading(c, nullptr, log), c.fallback);
        EXPECT_EQ(log.find("Reading Error param"), std::string::npos);
    }
}

TEST(LegacyParamFile, MissingLinesAndBlocksKeepWhatTheRecordHeld)
{
    MachineParam populated;
    populate(populated);
    const std::string golden = readGolden("TightUnitParam.stored.txt");

    // No spindle block: the forty entries keep their values; no run-reverse item: it keeps its values.
    std::string text = golden;
    // The cut runs from the run-reverse block to the closing tag of the record, so the spindle
    // block in between goes with it.
    const std::size_t from = text.find("<itsRunReverseParam>");
    const std::size_t to = text.find("</TightUnitParam>");
    text.erase(from, to - from);
    MachineParam record;
    populate(record);
    // Set after populate, so finding 77 and 5 after the load shows that these values were left
    // alone and not filled in again.
    record.getItsSpindleParameter(7)->setUiTriggerSafetyTimeMs(77);
    record.getItsRunReverseParam().setIMaxNumberOfTurns(5);
    EXPECT_EQ(loadText(record, withLine(text, "sComment", nullptr)), 0);
    // The sComment line was taken out as well, so this is the text the record held before the
    // load.
    EXPECT_EQ(record.getSComment(), "Rear axle");
    EXPECT_EQ(record.getItsSpindleParameter(7)->getUiTriggerSafetyTimeMs(), 77u);
    EXPECT_EQ(record.getItsRunReverseParam().getIMaxNumberOfTurns(), 5);

    // Booleans: anything but "true" reads as false.
    MachineParam flags;
    // The comparison is case-sensitive: TRUE in capitals counts as false, and the load still
    // returns 0.
    EXPECT_EQ(loadText(flags, withLine(golden, "bMainSpindleTestsOnCycleStart", "TRUE")), 0);
    EXPECT_FALSE(flags.getBMainSpindleTestsOnCycleStart());
}

TEST(LegacyParamFile, LoadThatCannotStartOrIsNestedChangesNothing)
{
    MachineParam populated;
    populate(populated);
    const std::string before = storedText(populated);
    MachineParam defaults;
    const std::string other = storedText(defaults);

    // A nested mode reads nothing.
    EXPECT_EQ(loadText(populated, other, 2), 0);
    // The nested call returns 0 although it read nothing, so a result of 0 alone does not tell
    // that the record was filled.
    EXPECT_EQ(storedText(populated), before);

    struct Case {
        std::string text;
        int result;
        const char* message;
    };
    // The first text starts correctly but never closes its tags. Its sComment line would show up
    // in the record if values were applied before the whole text had been parsed.
    const std::vector<Case> cases = {
        {"<ConfigFile>\n__Ident : 0\n<TightUnitParam>\nsComment : x\n", -2, "Parse error"},
        {"not a parameter file", -2, "Parse error"},
        {"", -2, "Parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(loadText(populated, c.text), c.result);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        // All cases share one record, so each failure has to leave it intact for the next one.
        EXPECT_EQ(storedText(populated), before);
    }
    // The buffer is usable again after a failure.
    EXPECT_EQ(loadText(populated, other), 0);
    // The text is that of a default record, so a full load overwrites the populated values.
    EXPECT_EQ(storedText(populated), other);
}

TEST(LegacyParamFile, RunReversePresets)
{
    RunReverseParam param;
    param.applyPSetSourcePreset();
    EXPECT_TRUE(param.tableEquals(RunReverseParam()));
    // The presets are applied one after another to the same object, so initDefaults at the end has
    // to undo both the angle and the turns values.
    param.applyAnglePreset();
    EXPECT_EQ(param.getRMinAngle(), 3.0);
    EXPECT_EQ(param.getRMinTorque(), 1.0);
    param.applyTurnsPreset();
    EXPECT_EQ(param.getIMaxNumberOfTurns(), 180);
    param.initDefaults();
    EXPECT_TRUE(param.tableEquals(RunReverseParam()));
}
