// The monitorings inside the program records of the later versions (V42 to V62): each record carries the
// monitoring table of its step layout (V57 that of V56) in every step record, and converts the monitorings'
// torques with the tool's torque coefficient where its step builders scale torques (V56, V57, V62) and without it
// elsewhere (V42 to V53); angles, times and truncated values never.
#include "LogLevelScope.h"
#include "PSetFixture.h"
#include "PSetMonitoringFields.h"

#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringTime.h"
#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMonitoringV62.h"
#include "toolframes/BTFramePSetV42.h"
#include "toolframes/BTFramePSetV43.h"
#include "toolframes/BTFramePSetV47.h"
#include "toolframes/BTFramePSetV53.h"
#include "toolframes/BTFramePSetV56.h"
#include "toolframes/BTFramePSetV62.h"
#include "toolframes/BTFramePsetV57.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// Builds one two-step program with each record version and reads the monitoring fields back from
// the bytes, at the offsets of the separately named monitoring table rather than those of the
// record's own copy. The program and the tool are set up once before the loop and go unchanged
// into each build, so differences between versions come from the codecs alone. Expected values are
// computed with the tool's own conversions, with the torque coefficient multiplied in where the
// row says so.
struct RecordCase {
    const char* name;
    std::shared_ptr<BTFramePSet> codec;
    const BTProgramLayout& layout;
    const BTMonitoringLayout& monitoring;
    bool scalesMonitoringTorque;
};

// The test framework makes a new object for each test, so the program, spindle, run reverse and
// tool of the fixture start fresh and can be changed freely.
class PSetMonitoringRecord : public testing::Test, public PSetFixture {};
} // namespace

TEST_F(PSetMonitoringRecord, EveryRecordCarriesItsMonitoringTableAndScalesTorquesWhereItsBuildersDo)
{
    const RecordCase cases[] = {
        {"V42", std::make_shared<BTFramePSetV42>(), BTFramePSetV42::layout(), BTFramePSetMonitoringV42::layout(),
         false},
        {"V43", std::make_shared<BTFramePSetV43>(), BTFramePSetV43::layout(), BTFramePSetMonitoringV43::layout(),
         false},
        {"V47", std::make_shared<BTFramePSetV47>(), BTFramePSetV47::layout(), BTFramePSetMonitoringV47::layout(),
         false},
        {"V53", std::make_shared<BTFramePSetV53>(), BTFramePSetV53::layout(), BTFramePSetMonitoringV53::layout(),
         false},
        {"V56", std::make_shared<BTFramePSetV56>(), BTFramePSetV56::layout(), BTFramePSetMonitoringV56::layout(), true},
        {"V57", std::make_shared<BTFramePsetV57>(), BTFramePsetV57::layout(), BTFramePSetMonitoringV56::layout(), true},
        {"V62", std::make_shared<BTFramePSetV62>(), BTFramePSetV62::layout(), BTFramePSetMonitoringV62::layout(), true},
    };
    // Two tightening steps, the second with further monitorings.
    tightening(0);
    // Leads into the second step, so what is set through this pointer has to appear in the step
    // record at index 1 and not in the one at index 0.
    StopCondition* condition = tightening(0, 12.0)->getItsTighteningStrategy()->getItsStopCondition();
    condition->getItsMonitoringTorque()->setRMinTorque(4.0);
    auto* rehit = new MonitoringRehit();
    rehit->setRRehitThreshold(0.8);
    rehit->setRRehitAngle(12.0);
    rehit->setRRehitTorque(1.9);
    auto* slip = new MonitoringSlipOff();
    slip->setRSlipOffAngleThreshold(2.2);
    slip->setRTorqueDrop(-2.9);
    auto* time = new MonitoringTime();
    time->setRMinTime(0.3);
    condition->addItsAdditionalMonitoringCondition(rehit);
    condition->addItsAdditionalMonitoringCondition(slip);
    condition->addItsAdditionalMonitoringCondition(time);
    // A coefficient other than 1 is needed to tell the two groups of versions apart; with 1 both
    // would give the same raw torques.
    tool.setTorqueCoefficient(2.0);

    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record's copy of its layout's monitoring table.
        EXPECT_STREQ(c.layout.monitoring.file, c.monitoring.file);
        // Both lists come from the same function, so they have equal length and index i is the
        // same field in both.
        const PSetMonitoringFields mine = monitoringFieldsOf(c.layout.monitoring);
        const PSetMonitoringFields named = monitoringFieldsOf(c.monitoring);
        for (size_t i = 0; i < mine.size(); ++i)
            EXPECT_EQ(mine[i].offset, named[i].offset) << mine[i].name;

        RhpBinary out;
        LogLevelScope level(Loggable::CRITICAL);
        // Asserted, like the size below, because the reads that follow index into the bytes and
        // need a complete record.
        ASSERT_EQ(c.codec->build(out, program, runReverse, spindle, tool), 0);
        const std::vector<uint8_t> f = bytesOf(out);
        ASSERT_EQ(f.size(), c.layout.size);
        const BTMonitoringLayout& m = c.monitoring;
        const double k = c.scalesMonitoringTorque ? 2.0 : 1.0;
        // The coefficient is applied before the conversion and the result is cut to the 16 bits of
        // the field: 4.0 is converted as 8.0 where the version scales and as 4.0 where it does
        // not.
        const auto tq = [&](double value) { return tool.getVELUTorqueAsUInt(value * k) & 0xFFFFu; };
        const auto at = [&](uint16_t offset, uint32_t width) { return be(f, c.layout.stepAt(1) + offset, width); };
        // No maximum is set in this test; 1.1 times the 12.0 given to tightening() is expected, so
        // 13.2 without the coefficient and 26.4 with it.
        EXPECT_EQ(at(m.torque.max, 2), tq(12.0 * 1.1));
        EXPECT_EQ(at(m.torque.min, 2), tq(4.0));
        EXPECT_EQ(at(m.rehit.threshold, 2), tq(0.8));
        EXPECT_EQ(at(m.rehit.torque, 2), tq(1.9));
        EXPECT_EQ(at(m.slipOff.threshold, 2), tq(2.2));
        EXPECT_EQ(at(m.angle.max, 4), static_cast<uint32_t>(tool.getVELUAngle(100.0)));
        EXPECT_EQ(at(m.rehit.angle, 4), static_cast<uint32_t>(tool.getVELUAngle(12.0)));
        // -2.9 is cut toward zero to -2, which is 0xFFFE in 16 bits. Rounding would give 0xFFFD,
        // and applying the coefficient would give -5.8, cut to -5 and stored as 0xFFFB.
        EXPECT_EQ(at(m.slipOff.torqueDrop, 2), 0xFFFEu);
        EXPECT_EQ(at(m.time.min, 2), static_cast<uint32_t>(tool.getVELUTime(0.3)));
        for (const uint16_t presence :
             {m.torque.presence, m.angle.presence, m.rehit.presence, m.slipOff.presence, m.time.presence})
            EXPECT_EQ(at(presence, 1), 1u) << presence;
        // No current monitoring was added to the condition, so its presence byte has to stay 0
        // beside the five that are set.
        EXPECT_EQ(at(m.current.presence, 1), 0u);
        // The first step has none of the further monitorings.
        EXPECT_EQ(be(f, c.layout.stepAt(0) + m.rehit.presence, 1), 0u);
        EXPECT_EQ(be(f, c.layout.stepAt(0) + m.torque.presence, 1), 1u);
    }
}
