// The control tables of the step layouts V42 to V62, each against two descriptions of its layout: the explicit
// listing of every field by layout, and the rules by which the layouts are said to differ from one another
// (V42 one byte after V40, V43 prevailing one byte before V53, V53 as V56, V56 one byte after V47, V62 ten bytes
// after V56). Also where the controls meet the monitoring tables: the torque-mode byte they override and the
// maximum angle they read are the monitoring table's own fields.
#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetControlV42.h"
#include "toolframes/BTFramePSetControlV43.h"
#include "toolframes/BTFramePSetControlV47.h"
#include "toolframes/BTFramePSetControlV53.h"
#include "toolframes/BTFramePSetControlV56.h"
#include "toolframes/BTFramePSetControlV62.h"
#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMonitoringV62.h"
#include "toolframes/BTFramePSetStrategyV42.h"
#include "toolframes/BTFramePSetStrategyV43.h"
#include "toolframes/BTFramePSetStrategyV47.h"
#include "toolframes/BTFramePSetStrategyV53.h"
#include "toolframes/BTFramePSetStrategyV56.h"
#include "toolframes/BTFramePSetStrategyV62.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// Named: the test program is built in unity batches, where another file's helpers may share these names.
namespace psetcontrollayout {
namespace {
const uint16_t A = BTRecordFields::kAbsent;

struct Layout {
    int version;
    const BTControlLayout& control;
    const BTMonitoringLayout& monitoring;
    uint32_t stepSize;
};

const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> all = {
        {42, BTFramePSetControlV42::layout(), BTFramePSetMonitoringV42::layout(), 295},
        {43, BTFramePSetControlV43::layout(), BTFramePSetMonitoringV43::layout(), 295},
        {47, BTFramePSetControlV47::layout(), BTFramePSetMonitoringV47::layout(), 295},
        {53, BTFramePSetControlV53::layout(), BTFramePSetMonitoringV53::layout(), 299},
        {56, BTFramePSetControlV56::layout(), BTFramePSetMonitoringV56::layout(), 299},
        {62, BTFramePSetControlV62::layout(), BTFramePSetMonitoringV62::layout(), 309},
    };
    return all;
}

const BTControlLayout& controlOf(int version)
{
    if (version == 40)
        return BTFramePSetControlV40::layout();
    for (const Layout& l : layouts())
        if (l.version == version)
            return l.control;
    throw std::runtime_error("no layout " + std::to_string(version));
}

// One field of the control table: its name, width, the accessor, and whether it is one of the two that keep their
// place in every layout (the code byte and the prevailing threshold).
struct Field {
    const char* name;
    uint16_t width;
    uint16_t (*of)(const BTControlLayout&);
    bool fixed;
    bool prevailing;
};
#define FIELD(name, width, member, fixed, prevailing) \
    Field \
    { \
        name, width, [](const BTControlLayout& l) -> uint16_t { return l.member; }, fixed, prevailing \
    }

const std::vector<Field>& fields()
{
    static const std::vector<Field> all = {
        FIELD("step code", 1, code, true, false),
        FIELD("prevailing threshold", 2, prevailing.threshold, true, true),
        FIELD("ResetNbPulses", 1, resetNbPulses, false, false),
        FIELD("torque target", 2, torque.target, false, false),
        FIELD("torque abort torque", 2, torque.abortTorque, false, false),
        FIELD("torque breakaway", 2, torque.breakAwayTorque, false, false),
        FIELD("torque abort angle", 4, torque.abortAngle, false, false),
        FIELD("torque hold", 1, torque.hold, false, false),
        FIELD("torque hold value", 2, torque.holdValue, false, false),
        FIELD("torque hold time", 2, torque.holdTime, false, false),
        FIELD("torque synchronisation", 1, torque.synchronisation, false, false),
        FIELD("angle target", 4, angle.target, false, false),
        FIELD("angle abort torque", 2, angle.abortTorque, false, false),
        FIELD("angle torque rate", 2, angle.torsion, false, false),
        FIELD("angle constant 1000", 2, angle.torsionConstant, false, false),
        FIELD("and/or target torque", 2, torqueAngle.targetTorque, false, false),
        FIELD("and/or target angle", 4, torqueAngle.targetAngle, false, false),
        FIELD("and abort torque", 2, torqueAngle.abortTorque, false, false),
        FIELD("and abort angle", 4, torqueAngle.abortAngle, false, false),
        FIELD("and/or hold", 1, torqueAngle.hold, false, false),
        FIELD("and/or hold value", 2, torqueAngle.holdValue, false, false),
        FIELD("and/or hold time", 2, torqueAngle.holdTime, false, false),
        FIELD("and/or synchronisation", 1, torqueAngle.synchronisation, false, false),
        FIELD("and/or torque rate", 2, torqueAngle.torsion, false, false),
        FIELD("and/or constant 1000", 2, torqueAngle.torsionConstant, false, false),
        FIELD("prevailing constant", 2, prevailing.constant, false, true),
        FIELD("prevailing offset kind", 1, prevailing.offset, false, true),
        FIELD("prevailing result mode", 1, prevailing.result, false, true),
        FIELD("prevailing offset value", 1, prevailing.offsetValue, false, true),
        FIELD("prevailing offset level type", 1, prevailing.offsetLevelType, false, true),
        FIELD("prevailing window start", 4, prevailing.windowStart, false, true),
        FIELD("prevailing window code", 1, prevailing.windowCode, false, true),
        FIELD("prevailing window end", 4, prevailing.windowEnd, false, true),
        FIELD("prevailing abort torque max", 2, prevailing.abortTorqueMax, false, true),
        FIELD("prevailing abort torque min", 2, prevailing.abortTorqueMin, false, true),
        FIELD("prevailing target torque", 2, prevailing.target, false, true),
        FIELD("prevailing back angle 1", 4, prevailing.backAngle1, false, true),
        FIELD("prevailing back angle 2", 4, prevailing.backAngle2, false, true),
        FIELD("prevailing abort angle", 4, prevailing.abortAngle, false, true),
        FIELD("torque-monitoring mode override", 1, torqueMonitoringMode, false, false),
    };
    return all;
}
#undef FIELD

uint16_t moved(uint16_t offset, int by)
{
    return offset == A ? A : static_cast<uint16_t>(offset + by);
}
} // namespace

TEST(PSetControlLayout, EveryFieldLiesWhereTheListingByLayoutPutsIt)
{
    // The listing of every field by layout (V42, V43 to 46, V47 to 52 and V56 to 61; V62 from the V62 record's
    // own listing), with the V53 column of the V53 controls' listing.
    struct Row {
        const char* name;
        uint16_t at[6]; // 42, 43, 47, 53, 56, 62
    };
    const Row listing[] = {
        {"step code", {0, 0, 0, 0, 0, 0}},
        {"prevailing threshold", {2, 2, 2, 2, 2, 2}},
        {"ResetNbPulses", {A, A, A, 23, 23, 33}},
        {"torque target", {30, 30, 30, 31, 31, 41}},
        {"torque abort torque", {32, 32, 32, 33, 33, 43}},
        {"torque breakaway", {34, 34, 34, 35, 35, 45}},
        {"torque abort angle", {36, 36, 36, 37, 37, 47}},
        {"torque hold", {40, 40, 40, 41, 41, 51}},
        {"torque hold value", {41, 41, 41, 42, 42, 52}},
        {"torque hold time", {43, 43, 43, 44, 44, 54}},
        {"torque synchronisation", {45, 45, 45, 46, 46, 56}},
        {"angle target", {30, 30, 30, 31, 31, 41}},
        {"angle abort torque", {34, 34, 34, 35, 35, 45}},
        {"angle torque rate", {36, 36, 36, 37, 37, 47}},
        {"angle constant 1000", {38, 38, 38, 39, 39, 49}},
        {"and/or target torque", {30, 30, 30, 31, 31, 41}},
        {"and/or target angle", {32, 32, 32, 33, 33, 43}},
        {"and abort torque", {36, 36, 36, 37, 37, 47}},
        {"and abort angle", {38, 38, 38, 39, 39, 49}},
        {"and/or hold", {42, 42, 42, 43, 43, 53}},
        {"and/or hold value", {43, 43, 43, 44, 44, 54}},
        {"and/or hold time", {45, 45, 45, 46, 46, 56}},
        {"and/or synchronisation", {47, 47, 47, 48, 48, 58}},
        {"and/or torque rate", {48, 48, 48, 49, 49, 59}},
        {"and/or constant 1000", {50, 50, 50, 51, 51, 61}},
        {"prevailing constant", {30, 30, 30, 31, 31, 41}},
        {"prevailing offset kind", {32, 32, 32, 33, 33, 43}},
        {"prevailing result mode", {33, 33, 33, 34, 34, 44}},
        {"prevailing offset value", {34, 34, 34, 35, 35, 45}},
        {"prevailing offset level type", {A, 35, 35, 36, 36, 46}},
        {"prevailing window start", {35, 36, 36, 37, 37, 47}},
        {"prevailing window code", {39, 40, 40, 41, 41, 51}},
        {"prevailing window end", {40, 41, 41, 42, 42, 52}},
        {"prevailing abort torque max", {44, 45, 45, 46, 46, 56}},
        {"prevailing abort torque min", {46, 47, 47, 48, 48, 58}},
        {"prevailing target torque", {48, 49, 49, 50, 50, 60}},
        {"prevailing back angle 1", {50, 51, 51, 52, 52, 62}},
        {"prevailing back angle 2", {54, 55, 55, 56, 56, 66}},
        {"prevailing abort angle", {58, 59, 59, 60, 60, 70}},
        {"torque-monitoring mode override", {167, 167, 167, 169, 169, 179}},
    };
    ASSERT_EQ(std::size(listing), fields().size());
    for (size_t f = 0; f < fields().size(); ++f) {
        const Field& field = fields()[f];
        ASSERT_EQ(std::string(listing[f].name), field.name);
        for (size_t v = 0; v < layouts().size(); ++v) {
            const Layout& l = layouts()[v];
            SCOPED_TRACE(testing::Message() << "V" << l.version << " " << field.name);
            const uint16_t at = field.of(l.control);
            EXPECT_EQ(at, listing[f].at[v]);
            if (at != A) {
                EXPECT_LE(at + field.width, l.stepSize);
            }
        }
    }
}

TEST(PSetControlLayout, EveryLayoutDiffersFromItsNeighboursAsTheirRulesSay)
{
    // to = from moved by `by`, for the fields the rule names (all, the prevailing ones, the rest, or the control
    // blocks without the torque-mode byte, which that rule places on its own); the code byte and the prevailing
    // threshold never move.
    enum Which { kAll, kPrevailing, kOthers, kBlocks };
    const struct {
        int from, to, by;
        Which which;
    } rules[] = {
        {40, 42, 1, kAll}, // every field one byte after V40
        {42, 43, 0, kOthers}, // V43 as V42 but the prevailing control
        {53, 43, -1, kPrevailing}, // whose fields lie one byte before their V53 places
        {43, 47, 0, kAll}, // V47 as V43 (but the loosening angle limit)
        {47, 56, 1, kBlocks}, // the control area one byte later in V56 (its mode byte at 169, listed)
        {56, 53, 0, kAll}, // V53 as V56 (without the torque coefficient)
        {56, 62, 10, kAll}, // every field ten bytes later in V62
    };
    for (const auto& r : rules) {
        for (const Field& field : fields()) {
            if ((r.which == kPrevailing && !field.prevailing) || (r.which == kOthers && field.prevailing)
                || (r.which == kBlocks && std::string(field.name) == "torque-monitoring mode override"))
                continue;
            // The fields a layout adds (ResetNbPulses from V53, the offset level type from V43) have no place
            // in the earlier layout to move from.
            const uint16_t from = field.of(controlOf(r.from));
            if (from == A && r.by != 0)
                continue;
            SCOPED_TRACE(testing::Message() << "V" << r.from << " -> V" << r.to << " " << field.name);
            EXPECT_EQ(field.of(controlOf(r.to)), field.fixed ? from : moved(from, r.by));
        }
    }
}

TEST(PSetControlLayout, RulesFileNamesAndMonitoringFieldsOfEachLayout)
{
    const struct {
        int version;
        bool displaysPrevailingNok, roundsLooseningAngleLimit;
        const char* file;
    } expected[] = {
        {42, true, false, "BTFramePSetControlV42.cpp"}, {43, true, false, "BTFramePSetControlV43.cpp"},
        {47, true, true, "BTFramePSetControlV47.cpp"},  {53, true, true, "BTFramePSetControlV53.cpp"},
        {56, true, true, "BTFramePSetControlV56.cpp"},  {62, true, true, "BTFramePSetControlV62.cpp"},
    };
    const BTFramePSetStrategyV42 s42;
    const BTFramePSetStrategyV43 s43;
    const BTFramePSetStrategyV47 s47;
    const BTFramePSetStrategyV53 s53;
    const BTFramePSetStrategyV56 s56;
    const BTFramePSetStrategyV62 s62;
    const BTPSetStrategyBuilder* strategies[] = {&s42, &s43, &s47, &s53, &s56, &s62};
    for (size_t v = 0; v < layouts().size(); ++v) {
        const Layout& l = layouts()[v];
        SCOPED_TRACE(l.version);
        EXPECT_EQ(l.control.displaysPrevailingNok, expected[v].displaysPrevailingNok);
        EXPECT_EQ(l.control.roundsLooseningAngleLimit, expected[v].roundsLooseningAngleLimit);
        EXPECT_STREQ(l.control.file, expected[v].file);
        // The named strategy builder reaches this layout's control and monitoring tables.
        EXPECT_EQ(&strategies[v]->getControl().getLayout(), &l.control);
        EXPECT_EQ(&strategies[v]->getControl().getMonitoring().getLayout(), &l.monitoring);
        // The torque-mode byte the loosening and prevailing controls override, and the maximum angle the loosening
        // limit is taken from, are the monitoring table's fields; the maximum written once more goes to its place.
        EXPECT_EQ(l.control.torqueMonitoringMode, l.monitoring.torque.mode);
        EXPECT_EQ(l.control.monitoringMaxAngle, l.monitoring.angle.max);
        if (l.control.angleMaxRewrite != A) {
            EXPECT_EQ(l.control.angleMaxRewrite, l.monitoring.angle.max);
        }
    }
}
} // namespace psetcontrollayout
