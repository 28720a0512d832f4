// The per-spindle record of an action on NOK: the loosening checks against a tool (worked examples and the
// bounds after rounding), the NOK criteria on a spindle's step result, and the stored form.
#include "PsetTestSupport.h"

#include "pset/ActOnNOKParametersPerSpin.h"
#include "results/SpindleActionResult.h"

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace actonnokparametersperspintest {

using namespace psettest;

namespace {

// A record whose loosening passes on the cabled tool of 1000 (speed) and 50 (torque).
ActOnNOKParametersPerSpin passingRecord()
{
    // The values sit inside the bounds that the loosening cases use: angle 30 is below 65535,
    // speed 100 lies between 0.01 and 1000, and time 0.4 lies strictly between 0.2 and 2, so it
    // does not even warn. Each case then changes one value, and whatever the check returns comes
    // from that value alone.
    ActOnNOKParametersPerSpin record;
    record.setRRunReverseAngle(30.0);
    record.setRRunReverseSpeed(100.0);
    record.setRRunReverseTransitionTime(0.4);
    return record;
}

// Builds a cabled tool whose angle limit is 65535 instead of 99999. Either mark is enough by
// itself, the tool family 6 or the explicit flag, so byFamily selects which one is set and the
// cases cover both routes.
ToolParameters sixteenBitTool(bool byFamily)
{
    ToolParameters tool = toolOf(Kind::Cabled);
    if (byFamily)
        tool.getItsToolCharacteristics().setTToolFamily(6);
    else
        tool.getItsToolCharacteristics().setIsLimitedTo16BitValues(true);
    return tool;
}

} // namespace

// Values are rounded before they are compared, the angle to one decimal, the speed to two and the
// time to three. So an angle of 65535.04 becomes 65535.0 and passes, while 65535.06 becomes
// 65535.1 and fails, and the message shows the rounded value. The pairs of cases on either side of
// a bound pin this down.
TEST(ActOnNOKParametersPerSpin, LooseningChecks)
{
    registerPackages();
    const ToolParameters cabled = toolOf(Kind::Cabled, 1000, 50);
    const ToolParameters battery = toolOf(Kind::Battery, 1000, 50);
    struct Case {
        const char* what;
        std::function<void(ActOnNOKParametersPerSpin&)> change;
        ToolParameters tool;
        int32_t parameterId;
        // The whole return value of the check. The two unchanged values pass and add nothing, so
        // it equals the code in the entry.
        int32_t result;
        Entry entry; // the entry of that parameter (code 0 when it passes)
        const char* logged; // the whole message (ERROR for an error code, else WARNING), or "" for none
    };
    // These helpers return a setter for one value. The inner lambda captures v by copy because it
    // runs in the loop below, long after the helper's own parameter has gone.
    auto angle = [](double v) { return [v](ActOnNOKParametersPerSpin& r) { r.setRRunReverseAngle(v); }; };
    auto speed = [](double v) { return [v](ActOnNOKParametersPerSpin& r) { r.setRRunReverseSpeed(v); }; };
    auto time = [](double v) { return [v](ActOnNOKParametersPerSpin& r) { r.setRRunReverseTransitionTime(v); }; };
    // The time has two ranges. Outside 0.05 to 600, or 0.05 to 99 on the battery tool, it is an
    // error; within that range, a time of 0.2 or less, or of 2 or more, gives warning 8. The entry
    // carries the bounds of the range that decided: 600 on the cabled tool reports 0.2 to 2, but
    // 600.001 reports 0.05 to 600. An error replaces the warning, so 99.5 on the battery tool
    // yields 0x1000 alone.
    const Case cases[] = {
        {"angle 99999 on a 16-bit family",
         angle(99999),
         sixteenBitTool(true),
         201,
         0x200,
         {0x200, 201, 0, 65535, -1},
         "RotationAngle : 99999 should be <= 65535"},
        {"angle 65535.04 on a 16-bit tool", angle(65535.04), sixteenBitTool(false), 201, 0, {0, 201, 0, 65535, -1}, ""},
        {"angle 65535.06 on a 16-bit tool",
         angle(65535.06),
         sixteenBitTool(false),
         201,
         0x200,
         {0x200, 201, 0, 65535, -1},
         "RotationAngle : 65535.1 should be <= 65535"},
        {"angle 99999 elsewhere", angle(99999), cabled, 201, 0, {0, 201, 0, 99999, -1}, ""},
        {"angle -0.01 rounds to 0", angle(-0.01), cabled, 201, 0, {0, 201, 0, 99999, -1}, ""},
        {"angle -0.1",
         angle(-0.1),
         cabled,
         201,
         0x200,
         {0x200, 201, 0, 99999, -1},
         "RotationAngle : -0.1 should be >= 0"},
        {"speed at the tool's maximum", speed(1000), cabled, 204, 0, {0, 204, 0.01, 1000, -1}, ""},
        {"speed 1000.004 rounds to the maximum", speed(1000.004), cabled, 204, 0, {0, 204, 0.01, 1000, -1}, ""},
        {"speed 1000.006",
         speed(1000.006),
         cabled,
         204,
         0x800,
         {0x800, 204, 0.01, 1000, -1},
         "Speed : 1000.01 should be <= 1000"},
        {"speed 0.009 rounds to 0.01", speed(0.009), cabled, 204, 0, {0, 204, 0.01, 1000, -1}, ""},
        {"speed 0.004 rounds to 0",
         speed(0.004),
         cabled,
         204,
         0x800,
         {0x800, 204, 0.01, 1000, -1},
         "Speed : 0 should be >= 0.01"},
        {"time 2 warns", time(2), cabled, 205, 8, {8, 205, 0.2, 2, -1}, "TransitionTime : 2 should be <= 2"},
        {"time 1.9994 rounds below 2", time(1.9994), cabled, 205, 0, {0, 205, 0.05, 600, -1}, ""},
        {"time 0.2 warns", time(0.2), cabled, 205, 8, {8, 205, 0.2, 2, -1}, "TransitionTime : 0.2 should be >= 0.2"},
        {"time 0.2006 rounds above 0.2", time(0.2006), cabled, 205, 0, {0, 205, 0.05, 600, -1}, ""},
        {"time 0.05 only warns",
         time(0.05),
         cabled,
         205,
         8,
         {8, 205, 0.2, 2, -1},
         "TransitionTime : 0.05 should be >= 0.2"},
        {"time 0.0494 rounds below 0.05",
         time(0.0494),
         cabled,
         205,
         0x1000,
         {0x1000, 205, 0.05, 600, -1},
         "TransitionTime : 0.049 should be >= 0.05"},
        {"time 600 on a cabled tool only warns",
         time(600),
         cabled,
         205,
         8,
         {8, 205, 0.2, 2, -1},
         "TransitionTime : 600 should be <= 2"},
        {"time 600.001",
         time(600.001),
         cabled,
         205,
         0x1000,
         {0x1000, 205, 0.05, 600, -1},
         "TransitionTime : 600.001 should be <= 600"},
        {"time 99.5 on a battery tool",
         time(99.5),
         battery,
         205,
         0x1000,
         {0x1000, 205, 0.05, 99, -1},
         "TransitionTime : 99.5 should be <= 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActOnNOKParametersPerSpin record = passingRecord();
        c.change(record);
        CheckReport report;
        // Level 3 lets warnings through as well as errors; at level 2 the cases that expect a
        // WARNING line would find no text. The level and the capture must both be in place before
        // the check runs.
        LogLevelScope level(3);
        LogCapture log;
        const int32_t result = record.check(c.tool, report, true);
        const std::string text = log.text();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(entriesOf(report).size(), 3u) << "one entry per value when passes are reported";
        // Comparing with a list of one entry also proves that a time which only warns is not
        // reported a second time as passed.
        EXPECT_EQ(entriesOf(report, c.parameterId), std::vector<Entry>{c.entry});
        if (*c.logged != '\0') {
            // Codes from 32 upwards count as errors. Here 8 is a warning, while 0x200, 0x800 and
            // 0x1000 are errors.
            const std::string level = c.result >= 32 ? "ERROR" : "WARNING";
            // Searching backwards from position 0 can match only at the start, so this requires
            // the log to begin with the level and the class name.
            EXPECT_EQ(text.rfind(level + " | ActOnNOKParametersPerSpin|", 0), 0u) << text;
            // The closing line break pins the end of the message; without it, an expected "<=
            // 65535" would also match a longer number.
            EXPECT_NE(text.find(std::string("|check|") + c.logged + "\n"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

TEST(ActOnNOKParametersPerSpin, PassesAreReportedOnlyWhenAskedAndLogsFollowTheLevel)
{
    registerPackages();
    const ToolParameters tool = toolOf(Kind::Cabled, 1000, 50);
    CheckReport quiet;
    // With the last argument false, the three passing values leave no entry at all, where the
    // cases above found three.
    EXPECT_EQ(passingRecord().check(tool, quiet, false), 0);
    EXPECT_TRUE(entriesOf(quiet).empty());

    // A default record: speed 0 fails; at level 2 the error is logged, the warning of a time of 2 is not.
    ActOnNOKParametersPerSpin record;
    record.setRRunReverseTransitionTime(2.0);
    CheckReport report;
    LogLevelScope level(2);
    LogCapture log;
    // Codes of several values are combined bit by bit, so the speed error 0x800 and the time
    // warning 8 give 0x808.
    EXPECT_EQ(record.check(tool, report, false), 0x800 | 8);
    const std::string text = log.text();
    EXPECT_NE(text.find("Speed : 0 should be >= 0.01"), std::string::npos) << text;
    EXPECT_EQ(text.find("TransitionTime"), std::string::npos) << text;
    // The log level affects only the log: the unlogged warning still has its entry. Entries follow
    // the order speed, then time, and the passing angle is absent because passes were not asked
    // for.
    EXPECT_EQ(entriesOf(report), (std::vector<Entry>{{0x800, 204, 0.01, 1000, -1}, {8, 205, 0.2, 2, -1}}));
}

// A criterion makes the result NOK only if it is chosen and its own trend matches, 1 for low and 3
// for high. With torque low chosen, a torque trend of 1 fails but 3 passes, and an unknown trend
// of -1 does not fail angle high.
TEST(ActOnNOKParametersPerSpin, SpindleResultCriteria)
{
    registerPackages();
    struct Case {
        const char* what;
        std::function<void(ActOnNOKParametersPerSpin&)> choose;
        int32_t torque, angle, rate; // trends of the step result
        // Counts only when the step report is chosen; the first case passes with a NOK step and
        // all trends high.
        bool stepOk;
        bool ok;
    };
    const auto none = [](ActOnNOKParametersPerSpin&) {};
    const Case cases[] = {
        {"nothing chosen: a NOK step is still ok", none, 3, 3, 3, false, true},
        {"step report chosen", [](auto& r) { r.setBStepReport(true); }, 2, 2, 2, false, false},
        {"step report chosen, step ok", [](auto& r) { r.setBStepReport(true); }, 2, 2, 2, true, true},
        {"torque low", [](auto& r) { r.setBTorqueMin(true); }, 1, 2, 2, true, false},
        {"torque low chosen, trend high", [](auto& r) { r.setBTorqueMin(true); }, 3, 2, 2, true, true},
        {"torque high", [](auto& r) { r.setBTorqueMax(true); }, 3, 2, 2, true, false},
        {"angle low", [](auto& r) { r.setBAngleMin(true); }, 2, 1, 2, true, false},
        {"angle high", [](auto& r) { r.setBAngleMax(true); }, 2, 3, 2, true, false},
        {"angle high chosen, unknown trend", [](auto& r) { r.setBAngleMax(true); }, 2, -1, 2, true, true},
        {"rate low", [](auto& r) { r.setBTorqueRateMin(true); }, 2, 2, 1, true, false},
        {"rate high", [](auto& r) { r.setBTorqueRateMax(true); }, 2, 2, 3, true, false},
        {"rate high chosen, torque high", [](auto& r) { r.setBTorqueRateMax(true); }, 3, 2, 2, true, true},
        {"yield point never decides", [](auto& r) { r.setBYieldPointDetected(true); }, 3, 3, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, so that no criterion chosen by an earlier one carries
        // over.
        ActOnNOKParametersPerSpin record;
        c.choose(record);
        SpindleActionResult result;
        // All three trends are set each time, which lets a case show that a criterion ignores the
        // others: rate high stays ok while the torque trend is 3.
        result.getItsSpindleActionTrend().setTEnumTorqueTrend(c.torque);
        result.getItsSpindleActionTrend().setTEnumAngleTrend(c.angle);
        result.getItsSpindleActionTrend().setTEnumTorqueRateTrend(c.rate);
        EXPECT_EQ(record.isSpindleResultOk(c.stepOk, result), c.ok);
    }
}

TEST(ActOnNOKParametersPerSpin, StoredForm)
{
    registerPackages();
    ActOnNOKParametersPerSpin record;
    // The defaults are checked before any setter runs. The partly stored record further down
    // relies on them too.
    EXPECT_DOUBLE_EQ(record.getRRunReverseTransitionTime(), 0.4);
    EXPECT_EQ(record.getTEnumRunReverseRotationDirection(), ActOnNOKParametersPerSpin::kCounterClockwise);
    record.setBAngleMax(true);
    record.setBTorqueRateMin(true);
    record.setRRunReverseAngle(360.5);
    record.setRRunReverseSpeed(120.25);
    record.setRRunReverseTransitionTime(0.15);
    record.setTEnumRunReverseRotationDirection(ActOnNOKParametersPerSpin::kClockwise);
    record.setUiSpindleNumber(4);
    const std::string golden = goldenText("ActOnNOKParametersPerSpin.markup.txt");
    // Stops the test here if no golden text could be obtained, since the comparison and the
    // reading below both depend on it.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(record), golden);
    ActOnNOKParametersPerSpin read;
    // Reads the golden text, not the text just written, so writing and reading are each held to
    // the stored form and matching mistakes in both cannot cancel out.
    ASSERT_TRUE(readMarkup(golden, read));
    EXPECT_TRUE(read == record);

    // Absent attributes keep the defaults; a direction is read as it stands.
    const std::string stored = "<DefaultName>\n__Ident : 0\n<ActOnNOKParametersPerSpin>\n"
                               "tEnumRunReverseRotationDirection : 7\nuiSpindleNumber : 2\n"
                               "</ActOnNOKParametersPerSpin>\n</DefaultName>\n";
    ActOnNOKParametersPerSpin partial;
    ASSERT_TRUE(readMarkup(stored, partial));
    // Starts from a default record and sets just the two stored attributes, so the comparison also
    // covers the values that the text leaves out.
    ActOnNOKParametersPerSpin expected;
    expected.setTEnumRunReverseRotationDirection(7);
    expected.setUiSpindleNumber(2);
    EXPECT_TRUE(partial == expected);
}

} // namespace actonnokparametersperspintest
