// The layout tables of the program records, compared where two descriptions give one layout: the V32 step record
// (its own control and monitoring tables, the record's region table, the V40 tables two bytes further), the V40
// step record (its tables against the V32 ones and the explicit V32/V40 control listing), and the record heads.
#include "toolframes/BTFramePSetControlV32.h"
#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetMonitoringV32.h"
#include "toolframes/BTFramePSetMonitoringV40.h"
#include "toolframes/BTFramePSetMotorCtrlV32.h"
#include "toolframes/BTFramePSetMotorCtrlV40.h"
#include "toolframes/BTFramePSetStepV32.h"
#include "toolframes/BTFramePSetStepV40.h"
#include "toolframes/BTFramePSetStepV41.h"
#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTFramePSetV40.h"
#include "toolframes/BTFramePSetV41.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// One entry of a layout table in flat form: the first byte, the number of bytes and a name for
// failure messages. The functions below turn the nested layout structures into lists of these,
// always in the same order, so that two layouts can be compared index by index and checked for
// overlaps.
struct Field {
    std::string name;
    uint16_t offset;
    uint16_t width;
};
using Fields = std::vector<Field>;
// Marks a field that a layout does not have; it is not a position and must not enter offset
// arithmetic.
const uint16_t kAbsent = BTRecordFields::kAbsent;

// Lists the control fields that move between V32 and V40. The prevailing threshold is left out
// because it stays at 2 in both. The control kinds reuse the same bytes (torque target and angle
// target both start at 27 in V32), so this list must not go to expectDisjoint.
Fields controlFields(const BTControlLayout& l)
{
    return {{"torque target", l.torque.target, 2},
            {"torque abort torque", l.torque.abortTorque, 2},
            {"torque break-away", l.torque.breakAwayTorque, 2},
            {"torque abort angle", l.torque.abortAngle, 4},
            {"torque hold", l.torque.hold, 1},
            {"torque hold value", l.torque.holdValue, 2},
            {"torque hold time", l.torque.holdTime, 2},
            {"torque synchronisation", l.torque.synchronisation, 1},
            {"angle target", l.angle.target, 4},
            {"angle abort torque", l.angle.abortTorque, 2},
            {"angle torsion", l.angle.torsion, 2},
            {"angle torsion constant", l.angle.torsionConstant, 2},
            {"and/or target torque", l.torqueAngle.targetTorque, 2},
            {"and/or target angle", l.torqueAngle.targetAngle, 4},
            {"and abort torque", l.torqueAngle.abortTorque, 2},
            {"and abort angle", l.torqueAngle.abortAngle, 4},
            {"and/or hold", l.torqueAngle.hold, 1},
            {"and/or hold value", l.torqueAngle.holdValue, 2},
            {"and/or hold time", l.torqueAngle.holdTime, 2},
            {"and/or synchronisation", l.torqueAngle.synchronisation, 1},
            {"and/or torsion", l.torqueAngle.torsion, 2},
            {"and/or torsion constant", l.torqueAngle.torsionConstant, 2},
            {"prevailing constant", l.prevailing.constant, 2},
            {"prevailing offset", l.prevailing.offset, 1},
            {"prevailing result", l.prevailing.result, 1},
            {"prevailing offset value", l.prevailing.offsetValue, 1},
            {"prevailing abort max", l.prevailing.abortTorqueMax, 2},
            {"prevailing abort min", l.prevailing.abortTorqueMin, 2},
            {"prevailing window start", l.prevailing.windowStart, 4},
            {"prevailing window code", l.prevailing.windowCode, 1},
            {"prevailing window end", l.prevailing.windowEnd, 4},
            {"prevailing target", l.prevailing.target, 2},
            {"prevailing back angle 1", l.prevailing.backAngle1, 4},
            {"prevailing back angle 2", l.prevailing.backAngle2, 4},
            {"prevailing abort angle", l.prevailing.abortAngle, 4},
            {"torque monitoring mode", l.torqueMonitoringMode, 1}};
}

// Presence bytes first (the count is returned), then the value fields.
Fields monitoringFields(const BTMonitoringLayout& l, size_t& presences)
{
    // Thirteen one-byte flags. The order matters twice: callers treat the indexes below presences
    // as flags, and expectShifted pairs entries by index.
    Fields f = {{"torque", l.torque.presence, 1},
                {"angle", l.angle.presence, 1},
                {"current", l.current.presence, 1},
                {"slip-off", l.slipOff.presence, 1},
                {"stick-slip", l.stickSlip.presence, 1},
                {"sensor torque", l.secondSensor.torquePresence, 1},
                {"sensor angle", l.secondSensor.anglePresence, 1},
                {"yield", l.yieldPoint.presence, 1},
                {"second part", l.secondPartAngle.presence, 1},
                {"time", l.time.presence, 1},
                {"rehit", l.rehit.presence, 1},
                {"ratio", l.torqueRatio.presence, 1},
                {"rundown", l.rundownAngle.presence, 1}};
    // Must be taken before the values are appended, or the value fields would be counted as flags
    // and held to the wrong region.
    presences = f.size();
    // Three fields are missing from this list on purpose of the comparison: the angle threshold
    // does not move, while the offset reset and the latch threshold are compared with the step
    // record's own entries in the monitoring test. A new monitoring field added here is covered by
    // the shift, region and overlap checks at once.
    const Fields values = {{"torque mode", l.torque.mode, 1},
                           {"torque min", l.torque.min, 2},
                           {"torque max", l.torque.max, 2},
                           {"angle mode", l.angle.mode, 1},
                           {"angle min", l.angle.min, 4},
                           {"angle max", l.angle.max, 4},
                           {"current monitoring", l.current.monitoring, 1},
                           {"current mode", l.current.mode, 1},
                           {"current min", l.current.min, 2},
                           {"current max", l.current.max, 2},
                           {"current factor", l.current.factor, 2},
                           {"current tolerance", l.current.tolerance, 2},
                           {"current threshold", l.current.threshold, 2},
                           {"slip threshold", l.slipOff.threshold, 2},
                           {"slip drop", l.slipOff.torqueDrop, 2},
                           {"slip angle", l.slipOff.angle, 4},
                           {"stick threshold", l.stickSlip.threshold, 2},
                           {"stick slips", l.stickSlip.slips, 2},
                           {"sensor torque mode", l.secondSensor.torqueMode, 1},
                           {"sensor torque tolerance", l.secondSensor.torqueTolerance, 2},
                           {"sensor angle mode", l.secondSensor.angleMode, 1},
                           {"sensor angle tolerance", l.secondSensor.angleTolerance, 4},
                           {"yield monitoring", l.yieldPoint.monitoring, 1},
                           {"yield ratio kind", l.yieldPoint.ratioKind, 1},
                           {"yield ratio", l.yieldPoint.ratio, 2},
                           {"yield samples", l.yieldPoint.samples, 2},
                           {"yield plastic angle", l.yieldPoint.plasticAngle, 4},
                           {"yield max rate", l.yieldPoint.maxTorqueRate, 2},
                           {"yield min rate", l.yieldPoint.minTorqueRate, 2},
                           {"second part min 1", l.secondPartAngle.min1, 4},
                           {"second part min 2", l.secondPartAngle.min2, 4},
                           {"second part max 1", l.secondPartAngle.max1, 4},
                           {"second part max 2", l.secondPartAngle.max2, 4},
                           {"second part cross-over", l.secondPartAngle.crossOverTorque, 2},
                           {"time min", l.time.min, 2},
                           {"time max", l.time.max, 2},
                           {"rehit threshold", l.rehit.threshold, 2},
                           {"rehit angle", l.rehit.angle, 4},
                           {"rehit torque", l.rehit.torque, 2},
                           {"ratio limit", l.torqueRatio.limit, 2},
                           {"rundown min", l.rundownAngle.min, 4},
                           {"rundown max", l.rundownAngle.max, 4},
                           {"rundown complete", l.rundownAngle.completeTorque, 2},
                           {"rundown threshold", l.rundownAngle.threshold, 2}};
    f.insert(f.end(), values.begin(), values.end());
    return f;
}

// The previous step's delay is not listed, since it stays at 13 in both layouts and would fail the
// shift check. The stage table counts as one field of 55 bytes, 5 times 11.
Fields motorFields(const BTMotorCtrlLayout& l)
{
    return {{"hold downshift", l.holdDownshift, 1},     {"transition", l.transitionCode, 1},
            {"external stop", l.externalStop, 1},       {"external stop result", l.externalStopResult, 1},
            {"post-jog delay", l.postJogDelay, 2},      {"repetitions", l.repetitions, 2},
            {"repetition delay", l.repetitionDelay, 2}, {"rotation angle", l.rotationAngle, 4},
            {"stop torque", l.stopTorque, 2},           {"stage table", l.stageTable, 55}};
}

// The step record's own time and angle limits, kept apart from the monitorings: two one-byte
// switches and 17 bytes of values. These sizes match the two gaps the V32 monitorings must leave,
// 160 to 161 and 261 to 277.
Fields overallFields(const BTStepLayout::Overall& o)
{
    return {{"time on", o.timeOn, 1},
            {"angle on", o.angleOn, 1},
            {"time threshold", o.timeThreshold, 2},
            {"min time", o.minTime, 2},
            {"max time", o.maxTime, 2},
            {"angle mode", o.angleMode, 1},
            {"angle threshold", o.angleThreshold, 2},
            {"min angle", o.minAngle, 4},
            {"max angle", o.maxAngle, 4}};
}

// Every field of b lies shift bytes after the same field of a.
void expectShifted(const Fields& a, const Fields& b, int shift)
{
    // The loop indexes both lists with one counter, so unequal lengths have to end the helper
    // first. An ASSERT leaves only this function; the calling test runs on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].name);
        // An absent mark plus a shift means nothing, so a field missing from a stops the
        // comparison here. A field at 27 with a shift of 2 must be at 29 in b.
        ASSERT_NE(a[i].offset, kAbsent);
        EXPECT_EQ(b[i].offset, a[i].offset + shift);
    }
}

// No two fields share a byte, and every field lies inside the record.
void expectDisjoint(const Fields& fields, uint16_t size)
{
    // One entry per byte of the record, holding the name of the field that claimed it; an empty
    // name means the byte is still free.
    std::vector<std::string> owner(size);
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        // Has to come before the loop, because owner is indexed without a bounds check. A field
        // may end exactly at size: four bytes at 288 fit a record of 292.
        ASSERT_LE(f.offset + f.width, size);
        for (uint16_t b = f.offset; b < f.offset + f.width; ++b) {
            // A clash is reported and the loop goes on, so one run shows all the shared bytes. The
            // later field then takes over the entry and is the one named in a further clash.
            EXPECT_TRUE(owner[b].empty()) << "byte " << b << " also held by " << owner[b];
            owner[b] = f.name;
        }
    }
}
} // namespace

// Checks the control tables in two ways. The listing pins absolute offsets, which would catch both
// tables being wrong by the same amount; the shift check then covers the moving fields as a whole,
// whether or not they have a row in the listing.
TEST(PSetLayout, ControlTablesAgreeWithTheExplicitListingAndTheTwoByteShift)
{
    const BTControlLayout& v32 = BTFramePSetControlV32::layout();
    const BTControlLayout& v40 = BTFramePSetControlV40::layout();
    // The explicit V32 / V40 listing of the controls' fields (the V40 program record's description).
    const struct {
        const char* name;
        // The first pair holds the expected numbers and the second pair what the layout tables
        // say. Rows are filled by position, so a new row needs the V32 value before the V40 value
        // in both pairs.
        uint16_t v32, v40, mine32, mine40;
    } listed[] = {
        {"torque target", 27, 29, v32.torque.target, v40.torque.target},
        {"torque abort angle", 33, 35, v32.torque.abortAngle, v40.torque.abortAngle},
        {"torque hold", 37, 39, v32.torque.hold, v40.torque.hold},
        {"torque hold value", 38, 40, v32.torque.holdValue, v40.torque.holdValue},
        {"torque hold time", 40, 42, v32.torque.holdTime, v40.torque.holdTime},
        {"torque synchronisation", 42, 44, v32.torque.synchronisation, v40.torque.synchronisation},
        {"loosening abort torque", 29, 31, v32.torque.abortTorque, v40.torque.abortTorque},
        {"loosening break-away", 31, 33, v32.torque.breakAwayTorque, v40.torque.breakAwayTorque},
        {"torque monitoring mode", 164, 166, v32.torqueMonitoringMode, v40.torqueMonitoringMode},
        {"angle target", 27, 29, v32.angle.target, v40.angle.target},
        {"angle abort torque", 31, 33, v32.angle.abortTorque, v40.angle.abortTorque},
        {"angle torsion", 33, 35, v32.angle.torsion, v40.angle.torsion},
        {"angle torsion constant", 35, 37, v32.angle.torsionConstant, v40.angle.torsionConstant},
        {"and target torque", 27, 29, v32.torqueAngle.targetTorque, v40.torqueAngle.targetTorque},
        {"and target angle", 29, 31, v32.torqueAngle.targetAngle, v40.torqueAngle.targetAngle},
        {"and abort torque", 33, 35, v32.torqueAngle.abortTorque, v40.torqueAngle.abortTorque},
        {"and abort angle", 35, 37, v32.torqueAngle.abortAngle, v40.torqueAngle.abortAngle},
        {"and hold", 39, 41, v32.torqueAngle.hold, v40.torqueAngle.hold},
        {"and hold value", 40, 42, v32.torqueAngle.holdValue, v40.torqueAngle.holdValue},
        {"and hold time", 42, 44, v32.torqueAngle.holdTime, v40.torqueAngle.holdTime},
        {"and synchronisation", 44, 46, v32.torqueAngle.synchronisation, v40.torqueAngle.synchronisation},
        {"and torsion", 45, 47, v32.torqueAngle.torsion, v40.torqueAngle.torsion},
        {"and torsion constant", 47, 49, v32.torqueAngle.torsionConstant, v40.torqueAngle.torsionConstant},
        {"prevailing threshold", 2, 2, v32.prevailing.threshold, v40.prevailing.threshold},
        {"prevailing constant", 27, 29, v32.prevailing.constant, v40.prevailing.constant},
        {"prevailing offset", 29, 31, v32.prevailing.offset, v40.prevailing.offset},
        {"prevailing result", 30, 32, v32.prevailing.result, v40.prevailing.result},
        {"prevailing offset value", 31, 33, v32.prevailing.offsetValue, v40.prevailing.offsetValue},
        {"prevailing abort max", 41, 43, v32.prevailing.abortTorqueMax, v40.prevailing.abortTorqueMax},
        {"prevailing abort min", 43, 45, v32.prevailing.abortTorqueMin, v40.prevailing.abortTorqueMin},
        {"window start", 32, 34, v32.prevailing.windowStart, v40.prevailing.windowStart},
        {"window code", 36, 38, v32.prevailing.windowCode, v40.prevailing.windowCode},
        {"window end", 37, 39, v32.prevailing.windowEnd, v40.prevailing.windowEnd},
        {"prevailing target", 45, 47, v32.prevailing.target, v40.prevailing.target},
        {"back angle 1", 47, 49, v32.prevailing.backAngle1, v40.prevailing.backAngle1},
        {"back angle 2", 51, 53, v32.prevailing.backAngle2, v40.prevailing.backAngle2},
        {"prevailing abort angle", 55, 57, v32.prevailing.abortAngle, v40.prevailing.abortAngle},
    };
    // EXPECT lets the loop finish, so all wrong rows show in one run, each with its name from the
    // trace.
    for (const auto& l : listed) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.mine32, l.v32);
        EXPECT_EQ(l.mine40, l.v40);
    }
    // The newer layouts' rule: V32 every field two bytes before V40.
    expectShifted(controlFields(v32), controlFields(v40), 2);
    // The control table holds its own copy of the angle monitoring's maximum position. The two
    // must agree, or the same limit would have two places in one record.
    EXPECT_EQ(v32.monitoringMaxAngle, BTFramePSetMonitoringV32::layout().angle.max);
    EXPECT_EQ(v40.monitoringMaxAngle, BTFramePSetMonitoringV40::layout().angle.max);
    // V32 has no place for this field, which is also why controlFields leaves it out.
    EXPECT_EQ(v32.prevailing.offsetLevelType, kAbsent);
    // The flags are joined with OR, so the check passes only if both layouts have them off.
    EXPECT_FALSE(v32.roundsLooseningAngleLimit || v40.roundsLooseningAngleLimit);
    EXPECT_FALSE(v32.displaysPrevailingNok || v40.displaysPrevailingNok);
}

// Checks the monitoring tables against each other, against the step record's entries for the same
// bytes, and against the regions reserved for them. The overlap check at the end puts monitorings
// and overall limits together, because both lie in one step record.
TEST(PSetLayout, MonitoringTablesLieInTheRegionsOfTheStepRecord)
{
    // Both calls below set this to the same count, as it depends on the list and not on the
    // layout.
    size_t presences = 0;
    const Fields v32 = monitoringFields(BTFramePSetMonitoringV32::layout(), presences);
    const Fields v40 = monitoringFields(BTFramePSetMonitoringV40::layout(), presences);
    // V40: every V32 byte from 15 on two bytes further (the angle threshold at 2 stays).
    expectShifted(v32, v40, 2);
    // Offset 2 is also where the control tables put the prevailing threshold, so the two fields
    // name the same place in the step record and have to move together if it ever changes.
    EXPECT_EQ(BTFramePSetMonitoringV32::layout().angle.threshold, 2);
    EXPECT_EQ(BTFramePSetMonitoringV40::layout().angle.threshold, 2);
    const BTStepLayout& s32 = BTFramePSetStepV32::layout();
    // The monitoring table and the step table each describe these two positions; a change in one
    // has to be made in the other.
    EXPECT_EQ(BTFramePSetMonitoringV32::layout().torque.offsetReset, s32.offsetReset);
    EXPECT_EQ(BTFramePSetMonitoringV32::layout().angle.latchThreshold, s32.latchThreshold);
    // The V32 region table: presence bytes 148 to 163 but the record's own 160 and 161; values 164 to 291 but
    // the record's own 261 to 277.
    for (size_t i = 0; i < v32.size(); ++i) {
        SCOPED_TRACE(v32[i].name);
        const uint16_t at = v32[i].offset;
        // Flags are one byte wide, so testing the start is enough. Without 160 and 161 the region
        // has 14 bytes for the 13 flags.
        if (i < presences) {
            EXPECT_TRUE(at >= 148 && at <= 163 && at != 160 && at != 161);
        } else {
            EXPECT_GE(at, 164);
            // Compares the first byte after the field, so 292 means that the last byte used is
            // 291.
            EXPECT_LE(at + v32[i].width, 292);
            // A field must end before the record's own block or start after it. Four bytes at 257
            // end at 261 and pass; four bytes at 259 would reach into the block and fail.
            EXPECT_TRUE(at + v32[i].width <= 261 || at > 277);
        }
    }
    // Monitoring and overall fields go into one list, since checking them separately would not
    // show a clash between the two groups.
    Fields all32 = v32;
    const Fields overall = overallFields(s32.overall);
    all32.insert(all32.end(), overall.begin(), overall.end());
    expectDisjoint(all32, s32.size);
    // The V40 check is done on its own positions and its own record size, so it does not rest on
    // the V32 result.
    Fields all40 = v40;
    const Fields overall40 = overallFields(BTFramePSetStepV40::layout().overall);
    all40.insert(all40.end(), overall40.begin(), overall40.end());
    expectDisjoint(all40, BTFramePSetStepV40::layout().size);
    // The overall limits follow the same two-byte rule as the monitorings around them; if only one
    // group moved, they could run into each other.
    expectShifted(overall, overall40, 2);
}

// Covers the remaining parts of a step record: the motor-control fields, the header positions
// around the inserted pulse target, and the switches that tell the three step layouts apart.
TEST(PSetLayout, MotorControlAndStepHeaderTablesAgreeWithTheRecordLayouts)
{
    const BTMotorCtrlLayout& m32 = BTFramePSetMotorCtrlV32::layout();
    const BTMotorCtrlLayout& m40 = BTFramePSetMotorCtrlV40::layout();
    expectShifted(motorFields(m32), motorFields(m40), 2);
    // Offset 13 lies ahead of byte 15, where V40 inserts its two bytes, so this field keeps its
    // place.
    EXPECT_EQ(m32.previousPostStepDelay, 13);
    EXPECT_EQ(m40.previousPostStepDelay, 13);
    // V32: the motor-control block at 93 to 147, the jog values inside the stop-condition block 27 to 58.
    EXPECT_EQ(m32.stageTable, 93);
    // The table's end, 93 + 55 = 148, is the first byte of the monitorings' presence flags, so the
    // table cannot grow without moving them.
    EXPECT_EQ(m32.stageTable + 5 * 11, 148);
    for (const Field& f : motorFields(m32)) {
        // Fields before 27 belong to the step's head and the stage table has its own block, so
        // both are skipped. What remains must end by 59, where the V32 prevailing abort angle
        // (four bytes at 55) ends too.
        if (f.name != "stage table" && f.offset >= 27) {
            EXPECT_LE(f.offset + f.width, 59) << f.name;
        }
    }

    const BTStepLayout& s32 = BTFramePSetStepV32::layout();
    const BTStepLayout& s40 = BTFramePSetStepV40::layout();
    const BTStepLayout& s41 = BTFramePSetStepV41::layout();
    EXPECT_EQ(s32.pulseTarget, kAbsent);
    // This field is the cause of the two-byte shift: it takes bytes 15 and 16 in V40, and V32 has
    // no such field.
    EXPECT_EQ(s40.pulseTarget, 15);
    EXPECT_EQ(s40.offsetReset, s32.offsetReset + 2);
    EXPECT_EQ(s40.latchThreshold, s32.latchThreshold + 2);
    // The delay does not move, unlike the offset reset and the latch threshold above.
    EXPECT_EQ(s40.postStepDelay, s32.postStepDelay);
    EXPECT_TRUE(s32.writesJogRehit);
    // Writing the jog rehit is limited to V32; both later layouts must have it off.
    EXPECT_FALSE(s40.writesJogRehit || s41.writesJogRehit);
    EXPECT_FALSE(s32.buildsExternalTool || s40.buildsExternalTool);
    // Only V41 builds the external tool step, and it does so within a step record of the same size
    // as V40's.
    EXPECT_TRUE(s41.buildsExternalTool);
    EXPECT_EQ(s41.size, s40.size);
}

// Checks that a program record has no gap or overlap between its parts: head, ten steps of fixed
// size, closing block, checksum. It then compares the V32 and V40 heads field by field.
TEST(PSetLayout, RecordsPlaceTheirStepsBlockAndCrcEndToEnd)
{
    const struct {
        const BTProgramLayout& layout;
        // Expected values in the order of the rows below. For V32, 96 + 10 * 292 = 3016 starts the
        // block and 3016 + 16 = 3032 the checksum, leaving two bytes up to 3034. For V40, 98 + 10
        // * 294 = 3038, then 3038 + 20 = 3058 and the end at 3060.
        uint16_t size, steps, stepSize, block, blockSize;
    } cases[] = {{BTFramePSetV32::layout(), 3034, 96, 292, 3016, 16},
                 {BTFramePSetV40::layout(), 3060, 98, 294, 3038, 20},
                 {BTFramePSetV41::layout(), 3060, 98, 294, 3038, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(c.layout.size, c.size);
        EXPECT_EQ(c.layout.steps, c.steps);
        EXPECT_EQ(c.layout.step.size, c.stepSize);
        // Steps count from 0, so index 10 is the position just after the last of ten steps, where
        // the block has to begin. A changed step size or step start that leaves the block where it
        // was fails here.
        EXPECT_EQ(c.layout.stepAt(10), c.block);
        EXPECT_EQ(c.layout.block, c.block);
        // The checksum position is computed by crc(), so this ties it to the block's size; a
        // larger block must push the checksum back by as much.
        EXPECT_EQ(c.layout.block + c.layout.blockSize, c.layout.crc());
        EXPECT_EQ(c.layout.blockSize, c.blockSize);
    }
    // V40 keeps the V32 head up to the bandwidth and moves what follows it by the pulse threshold's two bytes.
    const BTProgramLayout& a = BTFramePSetV32::layout();
    const BTProgramLayout& b = BTFramePSetV40::layout();
    // These thirteen positions must be equal in both heads. The two arrays are paired by index and
    // the loop takes its length from this one, so a new field goes into both at the same place.
    const uint16_t kept32[] = {a.psetGuid,           a.lastChangeDate,  a.psetNumber,       a.description,
                               a.calibrationValue,   a.accessoryNumber, a.accessoryGuid,    a.stepCount,
                               a.lastSpindleProgram, a.externalStop,    a.cycleStartTorque, a.removeFastenerLimit,
                               a.bandwidth};
    const uint16_t kept40[] = {b.psetGuid,           b.lastChangeDate,  b.psetNumber,       b.description,
                               b.calibrationValue,   b.accessoryNumber, b.accessoryGuid,    b.stepCount,
                               b.lastSpindleProgram, b.externalStop,    b.cycleStartTorque, b.removeFastenerLimit,
                               b.bandwidth};
    for (size_t i = 0; i < sizeof kept32 / sizeof kept32[0]; ++i)
        EXPECT_EQ(kept32[i], kept40[i]) << i;
    // V32 has no pulse threshold. V40 puts it at 89, and its two bytes explain why the fields
    // checked next, and the first step (96 against 98), lie two further on.
    EXPECT_EQ(a.pulseThreshold, kAbsent);
    EXPECT_EQ(b.pulseThreshold, 89);
    EXPECT_EQ(b.curveStartTorque, a.curveStartTorque + 2);
    EXPECT_EQ(b.curveTime, a.curveTime + 2);
    EXPECT_EQ(b.rejectOnCycleAbort, a.rejectOnCycleAbort + 2);
    // The run-reverse part differs in the same way: V32 has no pulse threshold there, while V40
    // has one at 15 with the amplitude two bytes after it.
    EXPECT_EQ(a.runReverse.pulseThreshold, kAbsent);
    EXPECT_EQ(b.runReverse.pulseThreshold, 15);
    EXPECT_EQ(b.runReverse.pulseAmplitude, 17);
}
