// The monitoring builders of the later step layouts (V42 to V62) writing into a step record of their size: every
// monitoring kind at its fields in raw tool units and no byte besides, with and without the torque coefficient of
// the layouts that scale torques; the worked examples of the conversions (truncations, the torque-ratio factor,
// the current modes, low bits of a raw torque beyond 16 bits, pulses counts, the torque rates of a tool without
// raw angle steps); the refusals with their texts and the builder's own source name.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetMonitoringFields.h"

#include "BTSeedModel.h"

#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorque.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMonitoringV62.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// Runs the builders of six step layouts on zero-filled records and compares the bytes with values
// worked out from the same tool's conversions or given as literals. A record is filled by one or
// more build calls on a pass made from the fixture's tool, then read back at the offsets in the
// builder's own layout table. The tool is shared within a test, so a changed torque coefficient or
// gear ratio has to be in place before the expected values are worked out. A table offset moved by
// mistake would move the check along with it, which is why one block also reads fixed offsets.
struct Layout {
    std::shared_ptr<BTPSetMonitoringBuilder> builder;
    uint16_t stepSize;
};

// Pairs each builder with the length of its step record: 295 bytes up to V47, 299 for V53 and V56,
// 309 for V62. The length sizes the record and, in the first test, the map of claimed bytes, so it
// has to cover the layout's highest field. A layout added here is picked up by all three tests.
std::vector<Layout> laterLayouts()
{
    return {{std::make_shared<BTFramePSetMonitoringV42>(), 295}, {std::make_shared<BTFramePSetMonitoringV43>(), 295},
            {std::make_shared<BTFramePSetMonitoringV47>(), 295}, {std::make_shared<BTFramePSetMonitoringV53>(), 299},
            {std::make_shared<BTFramePSetMonitoringV56>(), 299}, {std::make_shared<BTFramePSetMonitoringV62>(), 309}};
}

// Cuts an expected value to what a field of the given width in bytes can hold, so that
// expectations can be kept at full size. 300 in one byte becomes 44, and a negative value wraps
// first, so -12 in two bytes becomes 0xFFF4.
uint32_t low(int64_t value, uint16_t width)
{
    // Width 4 is handled apart because its mask would need a shift by 32 bits, which is undefined
    // for a 32-bit unsigned. Width 2 gives (1 << 16) - 1 = 0xFFFF, width 1 gives 0xFF.
    return width == 4 ? static_cast<uint32_t>(value) : static_cast<uint32_t>(value) & ((1u << (8 * width)) - 1);
}

// Google Test creates the fixture anew for each test and the tool is a member held by value, so a
// coefficient or gear ratio set in one test does not carry over to the next.
class PSetMonitoringBuild : public testing::Test {
protected:
    PSetMonitoringBuild() : tool(BTSeedModel::batteryTool())
    {
        // The current-mode checks expect this 0.75 back as 750 in the factor field in mode 1, so
        // the two numbers have to change together.
        tool.getItsTorqueConfiguration().setRTorqueCurrentFactor(0.75);
    }

    ToolParameters tool;
};
} // namespace

// Builds all monitorings into one record and then accounts for every byte: one that belongs to a
// field has to carry that field's value, one that belongs to none has to be 0. Sharing the record
// also exposes a builder that writes over the field of another kind. The minimum and maximum of
// each kind differ, so that swapped limits do not go unnoticed.
TEST_F(PSetMonitoringBuild, EveryMonitoringLandsAtItsFieldsInRawUnitsAndNowhereElse)
{
    MonitoringTorque torque;
    torque.setBOffsetReset(true);
    torque.setBTorqueReset(true);
    torque.setTEnumTorqueMonitoring(2);
    torque.setRMinTorque(3.0);
    torque.setRMaxTorque(12.0);
    MonitoringAngle angle;
    angle.setRAngleThreshold(1.5);
    angle.setBAngleReset(true);
    angle.setBLatchThreshold(true);
    angle.setTEnumAngleMonitoring(1);
    angle.setRMinAngle(10.0);
    angle.setRMaxAngle(100.0);
    MonitoringCurrent current;
    current.setTEnumCurrentMonitoring(1);
    current.setTEnumCurrentMode(0);
    current.setRMinCurrent(2.5);
    current.setRMaxCurrent(7.5);
    current.setRCurrentTolerance(4.0); // mode 0 leaves the tolerance field
    MonitoringSlipOff slip;
    slip.setRSlipOffAngleThreshold(2.2);
    // Only the whole part is kept, so 12.9 is expected as 12; the yield ratio 45.7 and the sample
    // number 8.9 are likewise expected as 45 and 8. None of the three is scaled by the torque
    // coefficient.
    slip.setRTorqueDrop(12.9);
    slip.setRSlipOffAngle(33.0);
    MonitoringStickSlip stick;
    stick.setRStickSlipMonitoringThreshold(4.4);
    stick.setINbSlips(5);
    MonitoringYieldPoint yield;
    yield.setTEnumYieldPointMonitoring(2);
    yield.setTEnumYieldRatio(1);
    yield.setRYieldRatio(45.7);
    yield.setRTorqueRateSamplesNb(8.9);
    yield.setRTargetPlasticAngle(55.0);
    yield.setRAbortMaxTorqueRate(9.0);
    yield.setRAbortMinTorqueRate(1.1);
    Monitoring2ndPartAngle part;
    part.setRMinAngle1(21.0);
    part.setRMinAngle2(22.0);
    part.setRMaxAngle1(23.0);
    part.setRMaxAngle2(24.0);
    part.setRCrossOverTorque(6.6);
    Monitoring2ndSensor sensor;
    // This one mode is expected in two fields, the torque mode and the angle mode of the sensor.
    // The tolerances convert differently: 0.7 as a torque, which follows the coefficient, and 7.0
    // as an angle, which does not.
    sensor.setEMode(3);
    sensor.setRTorqueConsistencyTolerance(0.7);
    sensor.setRAngleConsistencyTolerance(7.0);
    MonitoringTime time;
    time.setRMinTime(0.3);
    time.setRMaxTime(1.7);
    MonitoringRehit rehit;
    rehit.setRRehitThreshold(0.8);
    rehit.setRRehitAngle(12.0);
    rehit.setRRehitTorque(1.9);
    MonitoringTorqueRatio ratio;
    // The limit is written in hundredths with the rest cut off: 1.257 * 100 = 125.7 gives 125,
    // with or without the coefficient.
    ratio.setRTorqueRatioLimit(1.257);
    MonitoringRundownAngle rundown;
    rundown.setRRundownMinAngle(40.0);
    rundown.setRRundownMaxAngle(400.0);
    rundown.setRRundownCompleteTorque(2.6);
    rundown.setRRundownAngleThreshold(0.6);
    MonitoringPulses pulses;
    pulses.setMinNbPulses(300); // the low 8 bits: 44
    pulses.setMaxNbPulses(7);

    // Without the coefficient, and with a coefficient of 2 on a pass that scales torques: only the torques (and
    // the torque part of the yield rates) double.
    for (const bool scaled : {false, true}) {
        tool.setTorqueCoefficient(scaled ? 2.0 : 1.0);
        const double k = scaled ? 2.0 : 1.0;
        // Scales before converting, since doubling the converted number can be off by a step. With
        // 100 Nm at 122880, 12 Nm is 14745.6 and 24 Nm is 29491.2; a whole number made from the
        // first and then doubled cannot give 29491.
        const auto tq = [&](double value) { return static_cast<int64_t>(tool.getVELUTorqueAsUInt(value * k)); };
        const auto an = [&](double value) { return static_cast<int64_t>(tool.getVELUAngle(value)); };
        // A rate is the raw torque divided by the raw angle of one degree, in unsigned whole
        // numbers, so the remainder is dropped. The coefficient reaches it through the torque
        // alone. One degree has to be at least one raw step here, or this would divide by zero.
        const auto rate = [&](double value) {
            return static_cast<int64_t>(static_cast<uint32_t>(tq(value)) / static_cast<uint32_t>(an(1.0)));
        };
        // Keyed by the field names of the layout's table, because the check below looks each field
        // up by name. A name that is not found counts as a presence byte with value 1, so a new
        // value field needs an entry here. Values are kept uncut; low() trims them to the field's
        // width.
        std::map<std::string, int64_t> expected = {{"angle threshold", tq(1.5)},
                                                   {"offset reset", 1},
                                                   {"torque reset", 1},
                                                   {"angle reset", 1},
                                                   {"latch threshold", 1},
                                                   {"torque mode", 2},
                                                   {"torque min", tq(3.0)},
                                                   {"torque max", tq(12.0)},
                                                   {"angle mode", 1},
                                                   {"angle min", an(10.0)},
                                                   {"angle max", an(100.0)},
                                                   {"current monitoring", 1},
                                                   {"current mode", 0},
                                                   {"current min", tool.getVELUCurrent(2.5)},
                                                   {"current max", tool.getVELUCurrent(7.5)},
                                                   {"current factor", 0},
                                                   {"current tolerance", 0},
                                                   {"current threshold", 0},
                                                   {"slip threshold", tq(2.2)},
                                                   {"slip drop", 12},
                                                   {"slip angle", an(33.0)},
                                                   {"stick threshold", tq(4.4)},
                                                   {"stick slips", 5},
                                                   {"sensor torque mode", 3},
                                                   {"sensor torque tolerance", tq(0.7)},
                                                   {"yield monitoring", 2},
                                                   {"yield ratio kind", 1},
                                                   {"yield ratio", 45},
                                                   {"yield samples", 8},
                                                   {"yield plastic angle", an(55.0)},
                                                   {"yield max rate", rate(9.0)},
                                                   {"yield min rate", rate(1.1)},
                                                   {"second part min 1", an(21.0)},
                                                   {"second part min 2", an(22.0)},
                                                   {"second part max 1", an(23.0)},
                                                   {"second part max 2", an(24.0)},
                                                   {"second part cross-over", tq(6.6)},
                                                   {"sensor angle mode", 3},
                                                   {"sensor angle tolerance", an(7.0)},
                                                   {"time min", tool.getVELUTime(0.3)},
                                                   {"time max", tool.getVELUTime(1.7)},
                                                   {"rehit threshold", tq(0.8)},
                                                   {"rehit angle", an(12.0)},
                                                   {"rehit torque", tq(1.9)},
                                                   {"ratio limit", 125},
                                                   {"rundown min", an(40.0)},
                                                   {"rundown max", an(400.0)},
                                                   {"rundown complete", tq(2.6)},
                                                   {"rundown threshold", tq(0.6)},
                                                   {"pulses min", 44},
                                                   {"pulses max", 7}};
        // Guards against conversions that flatten everything to one number: with equal raw values
        // for 3 and 12, swapped limits would go unseen. In the same way a rate of 0 could not be
        // told from a field that was never written.
        ASSERT_NE(tq(12.0), tq(3.0));
        ASSERT_NE(rate(1.1), 0);
        for (const Layout& l : laterLayouts()) {
            const BTPSetMonitoringBuilder& b = *l.builder;
            SCOPED_TRACE(std::string(b.getLayout().file) + (scaled ? " scaled" : ""));
            // A new record for each layout and each round, so that a byte left by an earlier build
            // cannot pass for one written now.
            PSetMonitoringStep step(l.stepSize);
            BTProgramPass pass(tool, scaled);
            EXPECT_TRUE(b.buildMonitoringAngle(pass, step.fields, angle));
            EXPECT_TRUE(b.buildMonitoringTorque(pass, step.fields, torque));
            EXPECT_TRUE(b.buildMonitoringCurrent(pass, step.fields, current));
            EXPECT_TRUE(b.buildMonitoringSlipOff(pass, step.fields, slip));
            EXPECT_TRUE(b.buildMonitoringStickSlip(pass, step.fields, stick));
            EXPECT_TRUE(b.buildMonitoringYieldPoint(pass, step.fields, yield));
            EXPECT_TRUE(b.buildMonitoring2ndPartAngle(pass, step.fields, part));
            EXPECT_TRUE(b.buildMonitoring2ndSensor(pass, step.fields, sensor));
            EXPECT_TRUE(b.buildMonitoringTime(pass, step.fields, time));
            EXPECT_TRUE(b.buildMonitoringRehit(pass, step.fields, rehit));
            EXPECT_TRUE(b.buildMonitoringTorqueRatio(pass, step.fields, ratio));
            EXPECT_TRUE(b.buildMonitoringRundownAngle(pass, step.fields, rundown));
            // For a layout without pulses the && stops before the build call and both sides are
            // false. With pulses the build has to return true.
            EXPECT_EQ(b.hasPulses() && b.buildMonitoringPulses(pass, step.fields, pulses), b.hasPulses());
            // Marks the bytes claimed by some field of the layout; what stays unmarked is checked
            // for 0 at the end.
            std::vector<bool> held(l.stepSize, false);
            for (const PSetMonitoringField& f : monitoringFieldsOf(b.getLayout())) {
                // A layout lists fields it does not have with this marker instead of an offset. It
                // has to be skipped before the read and before the marking, as it is no position
                // in the record.
                if (f.offset == BTRecordFields::kAbsent)
                    continue;
                SCOPED_TRACE(f.name);
                const auto value = expected.find(f.name);
                // Presence bytes are 1.
                EXPECT_EQ(step.be(f.offset, f.width), low(value == expected.end() ? 1 : value->second, f.width));
                for (uint16_t at = f.offset; at < f.offset + f.width; ++at)
                    held[at] = true;
            }
            // Catches writes outside the listed fields, such as a value stored wider than its
            // field that spills into an unclaimed byte.
            for (uint16_t at = 0; at < l.stepSize; ++at) {
                EXPECT_TRUE(held[at] || step.bytes[at] == 0) << "byte " << at;
            }
        }
    }
}

TEST_F(PSetMonitoringBuild, WorkedExamplesOfTheConversions)
{
    // The value written for one monitoring in every later layout, the field taken from the layout's table.
    using Field = uint16_t (*)(const BTMonitoringLayout&);
    // Each row names an input, the field to look at and the 16 bits expected there. Truncation
    // goes toward zero: -2.9 becomes -2, stored as 0xFFFE, where rounding down would give -3 and
    // 0xFFFD. 40000.7 becomes 40000, which is 0x9C40. The lambdas capture nothing, so they convert
    // to the plain function pointer Field.
    const struct {
        const char* name;
        double value;
        Field field;
        uint32_t written;
    } cases[] = {
        {"torque drop 12.9", 12.9, [](const BTMonitoringLayout& l) { return l.slipOff.torqueDrop; }, 12},
        {"torque drop -12.9", -12.9, [](const BTMonitoringLayout& l) { return l.slipOff.torqueDrop; }, 0xFFF4},
        {"torque drop -2.9", -2.9, [](const BTMonitoringLayout& l) { return l.slipOff.torqueDrop; }, 0xFFFE},
        // Beyond the signed 16 bits: the low 16 bits, as every 16-bit field keeps them.
        {"torque drop 40000.7", 40000.7, [](const BTMonitoringLayout& l) { return l.slipOff.torqueDrop; }, 0x9C40},
        {"ratio 1.239", 1.239, [](const BTMonitoringLayout& l) { return l.torqueRatio.limit; }, 123},
        {"ratio 1.257", 1.257, [](const BTMonitoringLayout& l) { return l.torqueRatio.limit; }, 0x007D},
        // 100 Nm is raw 122880 (0x1E000) on this tool (beyond the 16 bits of the field): the low 16 bits.
        {"raw torque beyond 16 bits", 0.0, [](const BTMonitoringLayout& l) { return l.torque.max; }, 0xE000},
    };
    const double beyond = 100.0;
    // The last row rests on this number: 122880 - 65536 = 57344, which is 0xE000. If the seed
    // tool's conversion changes, the test stops here instead of failing later with a puzzling
    // field value.
    ASSERT_EQ(tool.getVELUTorqueAsUInt(beyond), 122880u);
    for (const Layout& l : laterLayouts()) {
        const BTPSetMonitoringBuilder& b = *l.builder;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(b.getLayout().file) + " " + c.name);
            PSetMonitoringStep step(l.stepSize);
            BTProgramPass pass(tool, false);
            MonitoringSlipOff slip;
            // The row's value goes into both the torque drop and the ratio limit, while the
            // maximum torque is 100 Nm in every row. Only the field picked by the row is compared,
            // so the 0.0 of the raw torque row has no part in its result.
            slip.setRTorqueDrop(c.value);
            MonitoringTorqueRatio ratio;
            ratio.setRTorqueRatioLimit(c.value);
            MonitoringTorque torque;
            torque.setRMaxTorque(beyond);
            b.buildMonitoringSlipOff(pass, step.fields, slip);
            b.buildMonitoringTorqueRatio(pass, step.fields, ratio);
            b.buildMonitoringTorque(pass, step.fields, torque);
            EXPECT_EQ(step.be(c.field(b.getLayout()), 2), c.written);
        }

        // The current modes: mode 1 leaves the minimum and maximum current; mode 0 the tolerance.
        SCOPED_TRACE(b.getLayout().file);
        const BTMonitoringLayout::Current& at = b.getLayout().current;
        // All four settings are given in both modes, so a 0 in a field shows that the mode left it
        // out and not that there was nothing to write.
        for (const int32_t mode : {0, 1}) {
            SCOPED_TRACE(mode);
            PSetMonitoringStep step(l.stepSize);
            BTProgramPass pass(tool, false);
            MonitoringCurrent current;
            current.setTEnumCurrentMode(mode);
            current.setRMinCurrent(2.0);
            current.setRMaxCurrent(3.0);
            current.setRCurrentThreshold(4.0);
            current.setRCurrentTolerance(5.0);
            EXPECT_TRUE(b.buildMonitoringCurrent(pass, step.fields, current));
            EXPECT_EQ(step.be(at.mode, 1), static_cast<uint32_t>(mode));
            EXPECT_EQ(step.be(at.min, 2), mode == 0 ? low(tool.getVELUCurrent(2.0), 2) : 0u);
            EXPECT_EQ(step.be(at.max, 2), mode == 0 ? low(tool.getVELUCurrent(3.0), 2) : 0u);
            // The factor comes from the tool and not from the monitoring: the fixture's 0.75
            // appears in thousandths, 0.75 * 1000 = 750.
            EXPECT_EQ(step.be(at.factor, 2), mode == 0 ? 0u : 750u);
            // Threshold and tolerance belong to the current monitoring but are converted as
            // torques, unlike the minimum and maximum, which use the current conversion.
            EXPECT_EQ(step.be(at.threshold, 2), mode == 0 ? 0u : low(tool.getVELUTorqueAsUInt(4.0), 2));
            EXPECT_EQ(step.be(at.tolerance, 2), mode == 0 ? 0u : low(tool.getVELUTorqueAsUInt(5.0), 2));
        }
    }
    // A tool whose degree is no raw angle step (gear 0): the yield-point torque rates are 0 and the build goes on.
    tool.getItsToolCharacteristics().setRGearRatio(0.0);
    ASSERT_EQ(tool.getVELUAngle(1.0), 0);
    for (const Layout& l : laterLayouts()) {
        SCOPED_TRACE(l.builder->getLayout().file);
        PSetMonitoringStep step(l.stepSize);
        BTProgramPass pass(tool, false);
        MonitoringYieldPoint yield;
        // Both rates are given as nonzero torques, so the zeros expected below come from the
        // missing angle steps and not from empty input.
        yield.setRAbortMaxTorqueRate(9.0);
        yield.setRAbortMinTorqueRate(1.0);
        EXPECT_TRUE(l.builder->buildMonitoringYieldPoint(pass, step.fields, yield));
        EXPECT_EQ(step.be(l.builder->getLayout().yieldPoint.maxTorqueRate, 2), 0u);
        EXPECT_EQ(step.be(l.builder->getLayout().yieldPoint.minTorqueRate, 2), 0u);
        // The presence byte tells this case from a refusal that wrote nothing: the yield point is
        // in the record, only its rates are 0.
        EXPECT_EQ(step.be(l.builder->getLayout().yieldPoint.presence, 1), 1u);
    }
    // Gives the tool a usable angle conversion again, since the block below makes its pass from
    // the same tool.
    tool.getItsToolCharacteristics().setRGearRatio(1.5);

    // The listed places of the examples in the 295-byte record.
    PSetMonitoringStep step(295);
    BTProgramPass pass(tool, false);
    MonitoringSlipOff slip;
    slip.setRTorqueDrop(-2.9);
    MonitoringTorqueRatio ratio;
    ratio.setRTorqueRatioLimit(1.257);
    BTFramePSetMonitoringV42 v42;
    v42.buildMonitoringSlipOff(pass, step.fields, slip);
    v42.buildMonitoringTorqueRatio(pass, step.fields, ratio);
    // Literal offsets, so a changed entry in the V42 table fails here even though the checks above
    // would follow it. Bytes 195 and 196 hold -2 as 0xFFFE, bytes 281 and 282 hold 125 as 0x007D.
    EXPECT_EQ(step.be(195, 2), 0xFFFEu);
    EXPECT_EQ(step.be(281, 2), 0x007Du);
}

// Checks three things for each refusal: the false result, the logged text with the layout's own
// file name and the method name, and the state of the record afterwards. The two refusals differ
// in the last point, as the first leaves bytes behind and the second none.
TEST_F(PSetMonitoringBuild, RefusalsLogTheirTextUnderTheBuildersSourceName)
{
    for (const Layout& l : laterLayouts()) {
        const BTPSetMonitoringBuilder& b = *l.builder;
        const std::string file = b.getLayout().file;
        SCOPED_TRACE(file);
        LogLevelScope level(Loggable::ERROR);
        {
            // Current mode 2: refused after its presence, kind and mode bytes.
            PSetMonitoringStep step(l.stepSize);
            BTProgramPass pass(tool, false);
            MonitoringCurrent current;
            current.setTEnumCurrentMonitoring(1);
            // Modes 0 and 1 are the ones built above; 2 takes the refusing path. The bytes written
            // up to that point are not taken back, so a caller that gets false holds a partly
            // filled record.
            current.setTEnumCurrentMode(2);
            LogCapture log;
            EXPECT_FALSE(b.buildMonitoringCurrent(pass, step.fields, current));
            EXPECT_TRUE(log.contains("Unexpected current mode=2")) << log.text();
            EXPECT_TRUE(log.contains(file) && log.contains("buildMonitoringCurrent")) << log.text();
            const BTMonitoringLayout::Current& at = b.getLayout().current;
            EXPECT_EQ(step.be(at.presence, 1), 1u);
            EXPECT_EQ(step.be(at.monitoring, 1), 1u);
            EXPECT_EQ(step.be(at.mode, 1), 2u);
        }
        {
            // Torque rate: refused, nothing written.
            PSetMonitoringStep step(l.stepSize);
            BTProgramPass pass(tool, false);
            LogCapture log;
            // A default-constructed monitoring is enough, because the refusal does not depend on
            // its settings.
            EXPECT_FALSE(b.buildMonitoringTorqueRate(pass, step.fields, MonitoringTorqueRate()));
            EXPECT_TRUE(log.contains("Torque rate monitoring is not yet implemented")) << log.text();
            EXPECT_TRUE(log.contains(file) && log.contains("buildMonitoringTorqueRate")) << log.text();
            // Compares the whole record, so that even a presence byte set before the refusal would
            // fail.
            EXPECT_EQ(step.bytes, std::vector<uint8_t>(l.stepSize, 0));
        }
    }
}
