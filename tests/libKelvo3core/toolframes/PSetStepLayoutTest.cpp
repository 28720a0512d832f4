// The step-header and motor-control tables of the step layouts of 295 bytes (V42, V43, V47), 299 bytes (V53, V56)
// and 309 bytes (V62), compared with every description of them: each layout's own listing, the listings of the
// neighbouring layouts and the shift rules that derive one layout from another. Also: the fields of the step
// record's levels share no byte and lie inside it, and the reset and latch bytes the step builder writes are the
// monitoring table's.
#include "PSetMonitoringFields.h"

#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMonitoringV62.h"
#include "toolframes/BTFramePSetMotorCtrlV42.h"
#include "toolframes/BTFramePSetMotorCtrlV43.h"
#include "toolframes/BTFramePSetMotorCtrlV47.h"
#include "toolframes/BTFramePSetMotorCtrlV53.h"
#include "toolframes/BTFramePSetMotorCtrlV56.h"
#include "toolframes/BTFramePSetMotorCtrlV62.h"
#include "toolframes/BTFramePSetStepV42.h"
#include "toolframes/BTFramePSetStepV43.h"
#include "toolframes/BTFramePSetStepV47.h"
#include "toolframes/BTFramePSetStepV53.h"
#include "toolframes/BTFramePSetStepV56.h"
#include "toolframes/BTFramePSetStepV62.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named: the test programs are built in unity batches, where anonymous namespaces of several files meet.
namespace psetsteplayout {
const uint16_t kNo = BTRecordFields::kAbsent;

struct Layer {
    const char* name;
    const BTStepLayout& step;
    const BTMotorCtrlLayout& motor;
    const BTMonitoringLayout& monitoring;
};
const Layer& layer(size_t i)
{
    static const Layer layers[] = {
        {"V42", BTFramePSetStepV42::layout(), BTFramePSetMotorCtrlV42::layout(), BTFramePSetMonitoringV42::layout()},
        {"V43", BTFramePSetStepV43::layout(), BTFramePSetMotorCtrlV43::layout(), BTFramePSetMonitoringV43::layout()},
        {"V47", BTFramePSetStepV47::layout(), BTFramePSetMotorCtrlV47::layout(), BTFramePSetMonitoringV47::layout()},
        {"V53", BTFramePSetStepV53::layout(), BTFramePSetMotorCtrlV53::layout(), BTFramePSetMonitoringV53::layout()},
        {"V56", BTFramePSetStepV56::layout(), BTFramePSetMotorCtrlV56::layout(), BTFramePSetMonitoringV56::layout()},
        {"V62", BTFramePSetStepV62::layout(), BTFramePSetMotorCtrlV62::layout(), BTFramePSetMonitoringV62::layout()},
    };
    return layers[i];
}
const size_t kLayers = 6;

struct Field {
    std::string name;
    uint16_t offset;
    uint16_t width;
};
using Fields = std::vector<Field>;

// The motor-control fields the step builder's motor block writes (the jog block shares its bytes with the
// control block of the steps that have a strategy).
Fields motorFields(const BTMotorCtrlLayout& l, bool jog)
{
    Fields f = {{"speed-control code", l.speedControlCode, 1},
                {"hold downshift", l.holdDownshift, 1},
                {"transition", l.transitionCode, 1},
                {"external stop", l.externalStop, 1},
                {"external stop result", l.externalStopResult, 1},
                {"stage table", l.stageTable, 55}};
    if (jog) {
        const Fields block = {{"post-jog delay", l.postJogDelay, 2},      {"repetitions", l.repetitions, 2},
                              {"repetition delay", l.repetitionDelay, 2}, {"rotation angle", l.rotationAngle, 4},
                              {"stop torque", l.stopTorque, 2},           {"release threshold", l.releaseThreshold, 2}};
        f.insert(f.end(), block.begin(), block.end());
    }
    return f;
}

// The header fields of the step builder itself (the threshold word and the reset and latch bytes belong to the
// monitoring table and are compared with it).
Fields headerFields(const BTStepLayout& l)
{
    return {{"code", l.code, 1},
            {"second word", l.secondWord, 2},
            {"maximum time", l.maximumTime, 2},
            {"ergo stop", l.ergoStopTime, 2},
            {"reject on timeout", l.rejectOnTimeout, 1},
            {"continue on NOK", l.continueOnNok, 1},
            {"ignore NOK", l.ignoreNokForFinalReporting, 1},
            {"store results", l.storeResults, 1},
            {"post-step delay", l.postStepDelay, 2},
            {"pulse target", l.pulseTarget, 2},
            {"pulse block", l.pulseBlock, 12}};
}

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

// Every field of b at or after `from` in a lies shift bytes later; the others stay.
void expectMoved(const Fields& a, const Fields& b, uint16_t from, int shift)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].name);
        const int expected = a[i].offset == kNo ? kNo : a[i].offset + (a[i].offset >= from ? shift : 0);
        EXPECT_EQ(b[i].offset, expected);
    }
}

TEST(PSetStepLayout, MotorControlTablesAgreeWithEveryListingAndShiftRule)
{
    // Columns: V42 (its own listing), V43 (the V47 positions without the release threshold), V47 and V53 (the
    // motor-control listing of those layouts), V56 (its own listing: one byte more at 23), V62 (its own listing).
    const struct {
        const char* name;
        uint16_t BTMotorCtrlLayout::*field;
        uint16_t at[kLayers];
    } listed[] = {
        {"speed-control code", &BTMotorCtrlLayout::speedControlCode, {1, 1, 1, 1, 1, 1}},
        {"hold downshift", &BTMotorCtrlLayout::holdDownshift, {18, 18, 18, 18, 18, 28}},
        {"transition code", &BTMotorCtrlLayout::transitionCode, {19, 19, 19, 19, 19, 29}},
        {"external stop", &BTMotorCtrlLayout::externalStop, {28, 28, 28, 29, 29, 39}},
        {"external stop result", &BTMotorCtrlLayout::externalStopResult, {29, 29, 29, 30, 30, 40}},
        {"post-jog delay", &BTMotorCtrlLayout::postJogDelay, {30, 30, 30, 31, 31, 41}},
        {"repetitions", &BTMotorCtrlLayout::repetitions, {32, 32, 32, 33, 33, 43}},
        {"repetition delay", &BTMotorCtrlLayout::repetitionDelay, {34, 34, 34, 35, 35, 45}},
        {"rotation angle", &BTMotorCtrlLayout::rotationAngle, {36, 36, 36, 37, 37, 47}},
        {"stop torque", &BTMotorCtrlLayout::stopTorque, {40, 40, 40, 41, 41, 51}},
        {"release threshold", &BTMotorCtrlLayout::releaseThreshold, {kNo, kNo, 42, 43, 43, 53}},
        {"stage table", &BTMotorCtrlLayout::stageTable, {96, 96, 96, 97, 97, 107}},
        {"previous step code", &BTMotorCtrlLayout::previousControlCode, {0, 0, 0, 0, 0, 0}},
        {"previous post-step delay", &BTMotorCtrlLayout::previousPostStepDelay, {14, 14, 14, 14, 14, 14}},
    };
    for (size_t v = 0; v < kLayers; ++v) {
        SCOPED_TRACE(layer(v).name);
        for (const auto& row : listed)
            EXPECT_EQ(layer(v).motor.*row.field, row.at[v]) << row.name;
        // Speed-control mode 3 from V43 on.
        EXPECT_EQ(layer(v).motor.hasSingleStageMode, v >= 1);
    }
    // The rules: V53 moves every V47 field from the external stop on one byte further (the release threshold
    // follows the stop torque), V62 every V56 field from 18 on ten bytes further, V56 is V53.
    expectMoved(motorFields(layer(2).motor, true), motorFields(layer(3).motor, true), 28, 1);
    expectMoved(motorFields(layer(4).motor, true), motorFields(layer(5).motor, true), 18, 10);
    expectMoved(motorFields(layer(3).motor, true), motorFields(layer(4).motor, true), 0, 0);
    EXPECT_EQ(layer(2).motor.releaseThreshold, layer(2).motor.stopTorque + 2);
}

TEST(PSetStepLayout, StepHeaderAndOverallTablesAgreeWithEveryListing)
{
    // The header listing of the later layouts (V47, V53, V62 columns; V42 and V43 at the V47 positions, V56 at
    // the V53 ones), V42's own header listing, and the reset and latch bytes of V62's ten-byte shift.
    const struct {
        const char* name;
        uint16_t BTStepLayout::*field;
        uint16_t at[kLayers];
    } header[] = {
        {"code", &BTStepLayout::code, {0, 0, 0, 0, 0, 0}},
        {"threshold", &BTStepLayout::threshold, {2, 2, 2, 2, 2, 2}},
        {"second word", &BTStepLayout::secondWord, {4, 4, 4, 4, 4, 4}},
        {"maximum time", &BTStepLayout::maximumTime, {6, 6, 6, 6, 6, 6}},
        {"ergo stop", &BTStepLayout::ergoStopTime, {8, 8, 8, 8, 8, 8}},
        {"reject on timeout", &BTStepLayout::rejectOnTimeout, {10, 10, 10, 10, 10, 10}},
        {"continue on NOK", &BTStepLayout::continueOnNok, {11, 11, 11, 11, 11, 11}},
        {"ignore NOK", &BTStepLayout::ignoreNokForFinalReporting, {12, 12, 12, 12, 12, 12}},
        {"store results", &BTStepLayout::storeResults, {13, 13, 13, 13, 13, 13}},
        {"post-step delay", &BTStepLayout::postStepDelay, {14, 14, 14, 14, 14, 14}},
        {"pulse target", &BTStepLayout::pulseTarget, {16, 16, 16, 16, 16, kNo}},
        {"pulse block", &BTStepLayout::pulseBlock, {kNo, kNo, kNo, kNo, kNo, 16}},
        {"offset reset", &BTStepLayout::offsetReset, {20, 20, 20, 20, 20, 30}},
        {"torque reset", &BTStepLayout::torqueReset, {21, 21, 21, 21, 21, 31}},
        {"angle reset", &BTStepLayout::angleReset, {22, 22, 22, 22, 22, 32}},
        {"latch threshold", &BTStepLayout::latchThreshold, {23, 23, 23, 24, 24, 34}},
    };
    // The per-spindle fields of every step record (the record descriptions of 42 to 57 and of 62).
    const uint16_t overall[][kLayers] = {
        {163, 163, 163, 164, 164, 174}, {164, 164, 164, 165, 165, 175}, {264, 264, 264, 266, 266, 276},
        {266, 266, 266, 268, 268, 278}, {268, 268, 268, 270, 270, 280}, {270, 270, 270, 272, 272, 282},
        {271, 271, 271, 273, 273, 283}, {273, 273, 273, 275, 275, 285}, {277, 277, 277, 279, 279, 289}};
    const uint16_t sizes[kLayers] = {295, 295, 295, 299, 299, 309};
    for (size_t v = 0; v < kLayers; ++v) {
        const BTStepLayout& s = layer(v).step;
        SCOPED_TRACE(layer(v).name);
        for (const auto& row : header)
            EXPECT_EQ(s.*row.field, row.at[v]) << row.name;
        const Fields o = overallFields(s.overall);
        for (size_t i = 0; i < o.size(); ++i)
            EXPECT_EQ(o[i].offset, overall[i][v]) << o[i].name;
        EXPECT_EQ(s.size, sizes[v]);
        // Loosening steps carry the pulse fields from V43 on; jog steps never carry a rehit monitoring here;
        // external-tool steps are built in every one of these layouts.
        EXPECT_EQ(s.loosensWithPulse, v >= 1);
        EXPECT_FALSE(s.writesJogRehit);
        EXPECT_TRUE(s.buildsExternalTool);
    }
    // V62: the V56 table with every field from 18 on ten bytes further, the twelve pulse bytes at 16.
    const BTStepLayout& v56 = layer(4).step;
    const BTStepLayout& v62 = layer(5).step;
    const uint16_t BTStepLayout::*moved[] = {&BTStepLayout::offsetReset, &BTStepLayout::torqueReset,
                                             &BTStepLayout::angleReset, &BTStepLayout::latchThreshold};
    for (auto field : moved)
        EXPECT_EQ(v62.*field, v56.*field + 10);
    EXPECT_EQ(v62.pulseBlock, v56.pulseTarget);
    expectMoved(overallFields(v56.overall), overallFields(v62.overall), 18, 10);
}

TEST(PSetStepLayout, LevelsShareNoByteOfTheStepRecordAndResetBytesAreTheMonitorings)
{
    for (size_t v = 0; v < kLayers; ++v) {
        const Layer& l = layer(v);
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.step.threshold, l.monitoring.angle.threshold);
        EXPECT_EQ(l.step.offsetReset, l.monitoring.torque.offsetReset);
        EXPECT_EQ(l.step.torqueReset, l.monitoring.torque.torqueReset);
        EXPECT_EQ(l.step.angleReset, l.monitoring.angle.angleReset);
        EXPECT_EQ(l.step.latchThreshold, l.monitoring.angle.latchThreshold);

        Fields all = headerFields(l.step);
        for (const Fields& more : {motorFields(l.motor, true), overallFields(l.step.overall)})
            all.insert(all.end(), more.begin(), more.end());
        for (const PSetMonitoringField& m : monitoringFieldsOf(l.monitoring))
            all.push_back({"monitoring " + m.name, m.offset, m.width});
        std::vector<std::string> owner(l.step.size);
        for (const Field& f : all) {
            if (f.offset == kNo)
                continue;
            SCOPED_TRACE(f.name);
            ASSERT_LE(f.offset + f.width, l.step.size);
            for (uint16_t b = f.offset; b < f.offset + f.width; ++b) {
                EXPECT_TRUE(owner[b].empty()) << "byte " << b << " also held by " << owner[b];
                owner[b] = f.name;
            }
        }
    }
}

} // namespace psetsteplayout
