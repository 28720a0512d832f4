/*
 * Exercises the parameters that loosening and tightening steps share through SpindleAction. A
 * table of setters is run through check for several tools, and the report entries, the collected
 * code bits and the log are compared. The same parameters are then written and read by number, and
 * a last test covers defaults, frame codes, comparison and copying. Those last two tests reuse
 * their steps from one expectation to the next, so there the order of statements matters.
 */
#include "PsetTestSupport.h"

#include "pset/LooseningStep.h"
#include "pset/TighteningStep.h"

#include <functional>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace spindleactiontest {

using namespace psettest;

namespace {

// Whatever else check reports for a loosening step is dropped here, so a case lists only delay,
// maximum time, amplitude and ramp duration, in reported order.
std::vector<Entry> baseEntries(const CheckReport& report)
{
    std::vector<Entry> kept;
    for (const Entry& e : entriesOf(report)) {
        if (e.parameterId == 113 || e.parameterId == 100 || e.parameterId == 116 || e.parameterId == 121)
            kept.push_back(e);
    }
    return kept;
}

} // namespace

TEST(SpindleAction, TheCommonCheckOfEveryStep)
{
    registerPackages();
    typedef std::function<void(SpindleAction&)> Setter;
    struct Case {
        const char* name;
        ToolParameters tool;
        Setter set;
        std::vector<Entry> entries; // reportOk, step kind 2
        const char* logged;
    };
    const ToolParameters cabled = toolOf(Kind::Cabled);
    const ToolParameters battery = toolOf(Kind::Battery);
    const ToolParameters pulse = pulseTool(toolOf(Kind::Cabled), 20);
    // An entry reads as code, parameter id, lower bound, upper bound and step kind. Code 0 marks a
    // value that passed.
    const Entry delayOk{0, 113, 0, 600, 2}, timeOk{0, 100, 0, 600, 2}, amplitudeOk{0, 116, 1, 100, 2};
    auto time = [](double v) { return Setter([v](SpindleAction& s) { s.setRMaximumTime(v); }); };
    auto delay = [](double v) { return Setter([v](SpindleAction& s) { s.setRPostStepDelay(v); }); };
    auto amplitude = [](double v) { return Setter([v](SpindleAction& s) { s.setRPulseAmplitude(v); }); };
    // Both values are needed, because the duration is judged only with the mode on: ramp(0, 0)
    // yields no entry for 121, although 0 is below the minimum of 2.
    auto ramp = [](int32_t mode, uint32_t v) {
        return Setter([=](SpindleAction& s) {
            s.findAndSet(122, mode);
            s.setUiPulseAmplitudeRampDuration(v);
        });
    };
    // Time and ramp duration each have an outer and an inner range. A time of 4.9 lies within 0 to
    // 600 but below 5 and gets code 1 with the range 5 to 600, while -1 gets 0x100 with 0 to 600.
    // A ramp of 30 lies within 2 to 50 but above 25 and gets code 1, while 51 gets 0x200000. The
    // amplitude loses its fraction before it is compared: 0.4 is logged as 0 and fails, 100.4
    // passes the limit of 100.
    const Case cases[] = {
        {"defaults", cabled, time(10), {delayOk, timeOk}, ""},
        // Rounded to three decimals first: 4.9999999 is 5, 4.9994 is 4.999.
        {"time 4.9999999", cabled, time(4.9999999), {delayOk, timeOk}, ""},
        {"time 4.9994", cabled, time(4.9994), {delayOk, {1, 100, 5, 600, 2}}, "MaximumTime: 4.999 should be >= 5"},
        {"time 4.9", cabled, time(4.9), {delayOk, {1, 100, 5, 600, 2}}, "MaximumTime: 4.9 should be >= 5"},
        {"time 5", cabled, time(5), {delayOk, timeOk}, ""},
        {"time 600.0000001", cabled, time(600.0000001), {delayOk, timeOk}, ""},
        {"time 600.001",
         cabled,
         time(600.001),
         {delayOk, {0x100, 100, 0, 600, 2}},
         "MaximumTime: 600.001 should be <= 600"},
        {"time below 0", cabled, time(-1), {delayOk, {0x100, 100, 0, 600, 2}}, "MaximumTime: -1 should be >= 0"},
        {"battery delay 100",
         battery,
         delay(100),
         {{0x1000, 113, 0, 99, 2}, {0, 100, 0, 99, 2}},
         "PostStepDelay: 100 should be <= 99"},
        {"delay below 0",
         cabled,
         delay(-0.001),
         {{0x1000, 113, 0, 600, 2}, timeOk},
         "PostStepDelay: -0.001 should be >= 0"},
        {"amplitude 0.4",
         pulse,
         amplitude(0.4),
         {delayOk, timeOk, {0x200000, 116, 1, 100, 2}},
         "PulseAmplitude: 0 should be >= 1"},
        {"amplitude 100.4", pulse, amplitude(100.4), {delayOk, timeOk, amplitudeOk}, ""},
        {"amplitude 101", pulse, amplitude(101), {delayOk, timeOk, {0x200000, 116, 1, 100, 2}}, ""},
        {"mode 0 skips the ramp", pulse, ramp(0, 0), {delayOk, timeOk, amplitudeOk}, ""},
        {"ramp 30",
         pulse,
         ramp(1, 30),
         {delayOk, timeOk, amplitudeOk, {1, 121, 10, 25, 2}},
         "uiPulseAmplitudeRampDuration: 30 should be <= 25"},
        {"ramp 51",
         pulse,
         ramp(1, 51),
         {delayOk, timeOk, amplitudeOk, {0x200000, 121, 2, 50, 2}},
         "uiPulseAmplitudeRampDuration : 51 should be <= 50"},
        {"ramp 1",
         pulse,
         ramp(1, 1),
         {delayOk, timeOk, amplitudeOk, {0x200000, 121, 2, 50, 2}},
         "uiPulseAmplitudeRampDuration : 1 should be >= 2"},
        {"ramp 9",
         pulse,
         ramp(1, 9),
         {delayOk, timeOk, amplitudeOk, {1, 121, 10, 25, 2}},
         "uiPulseAmplitudeRampDuration : 9 should be => 10"},
        {"ramp 15", pulse, ramp(1, 15), {delayOk, timeOk, amplitudeOk, {0, 121, 2, 50, 2}}, ""},
        {"no pulse rules without pulse mode", cabled, ramp(1, 100), {delayOk, timeOk}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LooseningStep step(0);
        step.getMotorCtrl()->setTEnumRotationDirection(0);
        c.set(step);
        CheckReport report;
        // A bit set beforehand shows that check adds its codes to the caller's value instead of
        // overwriting it.
        int32_t codes = 0x40000000;
        LogLevelScope level(3);
        LogCapture log;
        step.check(c.tool, spindleWith(40), codes, report, true);
        EXPECT_EQ(baseEntries(report), c.entries);
        // Only the bits of the listed entries are tested, since entries dropped by baseEntries may
        // have added bits of their own.
        for (const Entry& e : c.entries)
            EXPECT_EQ(codes & e.code, e.code);
        EXPECT_EQ(codes & 0x40000000, 0x40000000);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

TEST(SpindleAction, ParametersById)
{
    TighteningStep step;
    struct Case {
        int32_t id;
        double written;
        double read;
        std::function<double(const SpindleAction&)> member;
    };
    // A double written by number takes on the member's type. For a flag, anything but 0 is true,
    // so -3.0 reads back as 1; for a whole number the fraction is cut off, so 20.7 becomes 20.
    const Case cases[] = {
        {100, 12.5, 12.5, [](const SpindleAction& s) { return s.getRMaximumTime(); }},
        {101, 0.25, 0.25, [](const SpindleAction& s) { return s.getRErgoStopTime(); }},
        {102, 0.0, 0.0, [](const SpindleAction& s) { return s.getBRejectOnTimeout() ? 1.0 : 0.0; }},
        {103, -3.0, 1.0, [](const SpindleAction& s) { return s.getBContinueOnNok() ? 1.0 : 0.0; }},
        {113, 2.5, 2.5, [](const SpindleAction& s) { return s.getRPostStepDelay(); }},
        {115, 0.0, 0.0, [](const SpindleAction& s) { return s.getBStoreResults() ? 1.0 : 0.0; }},
        {116, 80.0, 80.0, [](const SpindleAction& s) { return s.getRPulseAmplitude(); }},
        {118, 2.0, 1.0, [](const SpindleAction& s) { return s.getBIgnoreNokForFinalReporting() ? 1.0 : 0.0; }},
        {121, 20.7, 20.0, [](const SpindleAction& s) { return s.getUiPulseAmplitudeRampDuration(); }},
        {122, 1.9, 1.0, [](const SpindleAction& s) { return s.getTPulseControlMode(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(step.findAndSet(c.id, c.written));
        EXPECT_DOUBLE_EQ(c.member(step), c.read);
        // No case reads back -7, so a find that returned true without storing a value would be
        // noticed.
        double value = -7.0;
        EXPECT_TRUE(step.find(c.id, value));
        EXPECT_DOUBLE_EQ(value, c.read);
    }
    int32_t whole = -7;
    // Relies on the first case, which left 12.5 in parameter 100; the integer form cuts it to 12.
    EXPECT_TRUE(step.find(100, whole));
    EXPECT_EQ(whole, 12);
    step.setUiNumOfTheStep(4);
    EXPECT_FALSE(step.findAndSet(114, 9.0)) << "the step number is the macro step's";
    double value = 0.0;
    EXPECT_TRUE(step.find(114, value));
    EXPECT_DOUBLE_EQ(value, 4.0);
    // The integer form accepts mode 2, yet find then refuses to read it and leaves the caller's
    // variable untouched at -7.
    EXPECT_TRUE(step.findAndSet(122, 2));
    value = -7.0;
    EXPECT_FALSE(step.find(122, value));
    EXPECT_DOUBLE_EQ(value, -7.0);
    EXPECT_FALSE(step.find(112, value));
    EXPECT_FALSE(step.findAndSet(119, 1.0));
}

TEST(SpindleAction, DefaultsCodesComparisonAndCopy)
{
    registerPackages();
    LooseningStep step;
    step.setRPulseAmplitude(80);
    step.setBContinueOnNok(true);
    step.setRMaximumTime(3);
    // With true as the second argument the amplitude of 80 survives, while the flag and the time
    // are reset. With false the amplitude and ramp become 0 and 0 on the plain cabled tool, 100
    // and 15 on the pulse tool.
    EXPECT_TRUE(step.setDefault(toolOf(Kind::Cabled), true));
    EXPECT_DOUBLE_EQ(step.getRPulseAmplitude(), 80) << "kept";
    EXPECT_FALSE(step.getBContinueOnNok());
    EXPECT_DOUBLE_EQ(step.getRMaximumTime(), 10);
    EXPECT_FALSE(step.setDefault(toolOf(Kind::Cabled), false));
    EXPECT_DOUBLE_EQ(step.getRPulseAmplitude(), 0);
    EXPECT_EQ(step.getUiPulseAmplitudeRampDuration(), 0u);
    EXPECT_TRUE(step.setDefault(pulseTool(toolOf(Kind::Cabled), 10), false));
    EXPECT_DOUBLE_EQ(step.getRPulseAmplitude(), 100);
    EXPECT_EQ(step.getUiPulseAmplitudeRampDuration(), 15u);

    // Frame codes of the pulse mode and the half amplitude.
    EXPECT_EQ(step.getPulseControlModeCode(), 1);
    step.setPulseControlModeFromCode(2);
    EXPECT_EQ(step.getTPulseControlMode(), 1);
    EXPECT_EQ(step.getPulseControlModeCode(), 2);
    step.setPulseControlModeFromCode(3);
    EXPECT_EQ(step.getTPulseControlMode(), 1);
    step.setPulseControlModeFromCode(1);
    EXPECT_EQ(step.getTPulseControlMode(), 0);
    // The halves fit dropping the fraction and then rounding a half up: 99 gives 49.5 and so 50, 1
    // gives 0.5 and so 1, and 100.9 counts as 100.
    for (auto [amplitude, half] : {std::pair{99.0, 50.0}, {100.0, 50.0}, {100.9, 50.0}, {1.0, 1.0}, {0.0, 0.0}}) {
        step.setRPulseAmplitude(amplitude);
        EXPECT_DOUBLE_EQ(step.getHalfPulseAmplitude(), half) << amplitude;
    }

    // The step number makes two steps differ; copy keeps the receiver's number, assignment takes it.
    LooseningStep a, b;
    b.setUiNumOfTheStep(3);
    b.setRPostStepDelay(1.5);
    EXPECT_FALSE(a.isIdentical(&b));
    a.copy(b);
    EXPECT_EQ(a.getUiNumOfTheStep(), 0u);
    EXPECT_DOUBLE_EQ(a.getRPostStepDelay(), 1.5);
    EXPECT_FALSE(a.isIdentical(&b));
    a = b;
    EXPECT_TRUE(a.isIdentical(&b));
    EXPECT_TRUE(a == b);
    b.setRMaximumTime(std::numeric_limits<double>::quiet_NaN());
    a = b;
    EXPECT_FALSE(a.isIdentical(&b)) << "a NaN equals nothing";
    // The step holds a NaN by now, so comparing its members with themselves would fail; being the
    // same object has to be enough.
    EXPECT_TRUE(a.isIdentical(&a));
    EXPECT_FALSE(a.isIdentical(nullptr));
}

} // namespace spindleactiontest
