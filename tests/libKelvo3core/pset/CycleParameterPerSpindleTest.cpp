// The parameters of one spindle: its stored form (golden markup, the tube-nut parameters as a composition and
// a link to it), its own copy of the tube-nut parameters, its equality, its user reset and its whole check.
#include "PsetBlockTestSupport.h"

#include "pset/CycleParameterPerSpindle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cycleparameterperspindletest {

using namespace psetblocktest;

namespace {

// A spindle with every kind of value away from its default and tube-nut parameters.
CycleParameterPerSpindle sampleSpindle()
{
    // The golden markup is compared with exactly these values, so a change here needs the same
    // change in the golden file. Other tests rely on them too, for instance on the tube-nut index
    // 17.
    CycleParameterPerSpindle spindle;
    spindle.setUiSpindleNumber(3);
    spindle.setTExternalStopPset(2);
    spindle.setBEnableEndFitting(true);
    spindle.getItsCalibrationFactorsParameters().setRTorqueCoefficient(1.05);
    // A fixed GUID, not a generated one, keeps the markup identical from run to run.
    spindle.getItsEndFittingGuid().setFromHexString("0123456789ABCDEF0123456789ABCDEF");
    spindle.getItsJogParametersPerSpindle().setBJogEnabled(true);
    spindle.getItsRehitMonitoringParameters().setRRehitTorque(7.5);
    spindle.getItsSocketRelaxationParameters().setRSpeed(120.0);
    spindle.getItsErgoStopParameters().setBErgoStopEnabled(true);
    spindle.getItsGyroMonitoringParameters().setRGyroAngleLimit(45.0);
    spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(24.0);
    spindle.getItsOverallAngleControl().setOverallAngleMode(2);
    spindle.getItsOverallTimeMonitoring().setRMaxOverallTime(12.5);
    spindle.getItsCurveParameters().setSComment("line 4");
    spindle.getItsCrossThreadPreventionParameters().setUiMinNbTurns(3);
    spindle.getItsEndPSetTime().setRAbortPSetTime(8.0);
    spindle.getItsVibration().setThresholdTorque(12.5);
    spindle.getItsVORTELMCParameters().setUiHeadPsetId(4);
    ReindexTubenutParam tubenut;
    tubenut.setUiIndexTorque(17);
    // The setter takes a copy, so passing the address of a local is fine although that local ends
    // with this function.
    spindle.setItsReindexTubenutParam(&tubenut);
    return spindle;
}

} // namespace

TEST(CycleParameterPerSpindle, MarkupMatchesTheGoldenAndReadsBack)
{
    registerPackages();
    SerializerFactoryScope factory; // made before the capture: making it logs
    const CycleParameterPerSpindle spindle = sampleSpindle();
    const std::string text = markupOf(spindle);
    // The whole text is compared, so a change in the order, names or number format of the stored
    // values shows up here even if reading would still accept it.
    EXPECT_EQ(text, readFile(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/CycleParameterPerSpindle.markup.txt"));
    CycleParameterPerSpindle read;
    LogCapture log;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(log.text(), "");
    EXPECT_TRUE(read == spindle);
    // A pointer comparison inside operator== could hide a lost link, so the tube-nut object is
    // checked directly. The assertion stops the test before a null pointer would be dereferenced.
    ASSERT_NE(read.getItsReindexTubenutParam(), nullptr);
    EXPECT_EQ(read.getItsReindexTubenutParam()->getUiIndexTorque(), 17u);
}

TEST(CycleParameterPerSpindle, TubenutParametersAreOwnedAndRoundTripInEveryForm)
{
    registerPackages();
    SerializerFactoryScope factory; // made before the capture: making it logs
    const CycleParameterPerSpindle with = sampleSpindle();
    // Differs from the other spindle by the tube-nut parameters alone, so any difference found
    // between the two comes from that link.
    CycleParameterPerSpindle without = sampleSpindle();
    without.setItsReindexTubenutParam(nullptr);
    // With no tube-nut parameters the markup leaves the element out altogether instead of writing
    // an empty one.
    EXPECT_EQ(markupOf(without).find("itsReindexTubenutParam>"), std::string::npos);
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(static_cast<int>(type));
        for (const CycleParameterPerSpindle* stored : std::vector<const CycleParameterPerSpindle*>{&with, &without}) {
            CycleParameterPerSpindle read;
            // The target starts with tube-nut parameters on purpose. Without that, reading the
            // spindle that has none would pass even if the reader left an old link in place.
            read.setItsReindexTubenutParam(with.getItsReindexTubenutParam()); // the reset before reading drops it
            LogCapture log;
            ASSERT_TRUE(roundTrip(type, *stored, read));
            EXPECT_EQ(log.text(), "");
            EXPECT_TRUE(read == *stored);
            EXPECT_EQ(read.getItsReindexTubenutParam() == nullptr, stored == &without);
        }
    }

    // Assignment gives the target a copy of its own, or takes its copy away.
    CycleParameterPerSpindle target = without;
    EXPECT_TRUE(target != with);
    target = with;
    ASSERT_NE(target.getItsReindexTubenutParam(), nullptr);
    EXPECT_NE(target.getItsReindexTubenutParam(), with.getItsReindexTubenutParam());
    EXPECT_TRUE(target == with);
    // The spindle is const, but its getter hands out a pointer to a modifiable object, so the
    // source can still be changed. The target keeps 17, which proves a deep copy. The source holds
    // 18 from here on, and the setter check at the end counts on it.
    with.getItsReindexTubenutParam()->setUiIndexTorque(18);
    EXPECT_EQ(target.getItsReindexTubenutParam()->getUiIndexTorque(), 17u);
    EXPECT_TRUE(target != with);
    // Assigning from a spindle without the parameters must remove the target's copy; leaving it
    // would make the two unequal after an assignment.
    target = without;
    EXPECT_EQ(target.getItsReindexTubenutParam(), nullptr);

    // The setter copies too, and taking the spindle's own object back changes nothing.
    target.setItsReindexTubenutParam(with.getItsReindexTubenutParam());
    ReindexTubenutParam* own = target.getItsReindexTubenutParam();
    // Passing the object the spindle already holds is the risky case for a copying setter: one
    // that deleted its old copy first would then read freed memory. The address must stay the same
    // and the value 18 must survive.
    target.setItsReindexTubenutParam(own);
    EXPECT_EQ(target.getItsReindexTubenutParam(), own);
    EXPECT_EQ(own->getUiIndexTorque(), 18u);
}

TEST(CycleParameterPerSpindle, EqualitySeesTheSpindleNumberAndEveryBlock)
{
    const CycleParameterPerSpindle base = sampleSpindle();
    // Each change touches one value, so a block that operator== forgot would be named by the
    // trace. The GUID rows call generate() to get a value that differs from the base.
    const std::vector<std::pair<const char*, std::function<void(CycleParameterPerSpindle&)>>> changes = {
        {"spindle number", [](CycleParameterPerSpindle& s) { s.setUiSpindleNumber(4); }},
        {"jog", [](CycleParameterPerSpindle& s) { s.getItsJogParametersPerSpindle().setRSpeed(1.0); }},
        {"removable accessory", [](CycleParameterPerSpindle& s) { s.getItsRemovableAccessoryGuid().generate(); }},
        {"head GUID",
         [](CycleParameterPerSpindle& s) { s.getItsVORTELMCParameters().getItsVORTELMHeadGuid()->generate(); }},
        {"a NaN is never equal",
         [](CycleParameterPerSpindle& s) { s.getItsEndPSetTime().setREndPSetTime(std::nan("")); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        CycleParameterPerSpindle changed = base;
        // Checked before the change, so that an inequality afterwards can't come from a fault in
        // copying the base.
        EXPECT_TRUE(changed == base);
        change.second(changed);
        EXPECT_TRUE(changed != base);
    }
}

TEST(CycleParameterPerSpindle, UserResetDiffersFromANewSet)
{
    CycleParameterPerSpindle spindle = sampleSpindle();
    // A copy taken before the reset, to show below that the end fitting GUID survives it while the
    // flag that enables the end fitting is cleared.
    const UniqueIdentifier endFitting = spindle.getItsEndFittingGuid();
    spindle.restoreDefaults();
    // The reset leaves -1 here, whereas a newly constructed set has 0. The two states must not be
    // treated as interchangeable.
    EXPECT_EQ(spindle.getTExternalStopPset(), -1);
    EXPECT_EQ(CycleParameterPerSpindle().getTExternalStopPset(), 0);
    EXPECT_EQ(spindle.getUiSpindleNumber(), 0u);
    EXPECT_FALSE(spindle.getBEnableEndFitting());
    EXPECT_EQ(spindle.getItsReindexTubenutParam(), nullptr);
    EXPECT_TRUE(spindle.getItsEndFittingGuid() == endFitting);
    // Still on, as sampleSpindle() set it: the reset doesn't switch the jog off.
    EXPECT_TRUE(spindle.getItsJogParametersPerSpindle().getBJogEnabled());
    EXPECT_EQ(spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit(), 50.0);
    // The default comment is one space, not an empty string, so a test for emptiness would not
    // recognise it.
    EXPECT_EQ(spindle.getItsCurveParameters().getSComment(), OMString(" "));
    EXPECT_EQ(spindle.getItsSocketRelaxationParameters().getRReleaseTimeout(), 0.0);
    EXPECT_EQ(spindle.getItsVORTELMCParameters().getUiHeadPsetId(), 1u);
}

TEST(CycleParameterPerSpindle, CheckRunsEveryBlockAndTheExclusiveOptions)
{
    const ToolParameters tool = toolWith(20.0);
    struct Case {
        const char* what;
        bool rehit;
        bool crossThread;
        bool reportOk;
        int32_t result;
        std::vector<Entry> entries;
    };
    // The entries are compared in the order in which the check reports them, not sorted by
    // parameter id: 11600 and 11601 come before 11501. Reordering the blocks in the check would
    // break this test.
    const std::vector<Entry> defaults = {
        {0, 10000, 0.5, 2},    {0, 10001, 1, 99}, {0, 10002, 0, 4}, {0, 10102, 1, 300}, {0, 10600, 0, 20},
        {0, 10601, 0, 999999}, {0, 11600, 0, 99}, {0, 11601, 0, 5}, {0, 11501, 0, 100}, {0, 11701, 1, 6}};
    // Rehit and cross-thread prevention each pass alone; together they give 0x20 as the result and
    // one entry with the same code. Passing entries are left out when they are not asked for, but
    // a failing one is reported all the same, as the second row shows.
    const Case cases[] = {
        {"a new set: the passing entries of the blocks that are on", false, false, true, 0, defaults},
        {"rehit and cross-thread prevention: exclusive, even without passing entries",
         true,
         true,
         false,
         0x20,
         {{0x20, 10900, -1, -1}}},
        {"rehit alone", true, false, false, 0, {}},
        {"cross-thread prevention alone", false, true, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CycleParameterPerSpindle spindle;
        spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(c.reportOk ? 999999.0 : 20.0);
        spindle.getItsCurveParameters().setRStartTorque(c.reportOk ? 0.0 : 1.0);
        spindle.getItsRehitMonitoringParameters().setBRehitEnabled(c.rehit);
        spindle.getItsRehitMonitoringParameters().setRRehitTorque(10.0);
        spindle.getItsCrossThreadPreventionParameters().setBCrossThreadPreventionEnabled(c.crossThread);
        LogLevelScope level(3);
        LogCapture log;
        CheckReport report;
        EXPECT_EQ(spindle.check(tool, report, c.reportOk), c.result);
        std::vector<Entry> entries = entriesOf(report);
        // The entry for 10101 is left out of the comparison, and the others keep their order. With
        // passing entries switched off nothing is removed, so an unexpected 10101 would fail
        // there.
        if (c.reportOk)
            entries.erase(
                std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.parameterId == 10101; }),
                entries.end());
        EXPECT_EQ(entries, c.entries);
        // Both sides are booleans: the message must appear in the conflicting case and must stay
        // away in the other three.
        EXPECT_EQ(
            log.contains("Rehit and CrossThreadPrevention are selected, but these options are exclusive each other"),
            c.result == 0x20);
    }
}

} // namespace cycleparameterperspindletest
