// The monitoring tables of the later step layouts (V42 to V62) against the two descriptions that give each of them:
// the explicit listings (V40 and V53 side by side; V42 in full with the V56 places; V62 beside V56) and the shift
// rules stated between layouts (V42, V43, V47 one byte after V40; V56 from V42 by one byte from 23 and two from
// 167; V53 as V56; V62 ten bytes after V56; the angle threshold at 2 in all), and where the tables lie in their
// step records (the presence region with its reserved byte and the overall flags, the overall values, the end).
#include "PSetMonitoringFields.h"

#include "toolframes/BTFramePSetMonitoringV40.h"
#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMonitoringV62.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
const uint16_t A = BTRecordFields::kAbsent;

// Field by field: mine[i] is expected at rule(base[i]).
void expectMoved(const PSetMonitoringFields& base, const PSetMonitoringFields& mine,
                 const std::function<uint16_t(uint16_t)>& rule)
{
    ASSERT_EQ(base.size(), mine.size());
    for (size_t i = 0; i < base.size(); ++i) {
        SCOPED_TRACE(base[i].name);
        EXPECT_EQ(mine[i].offset, base[i].offset == A ? A : rule(base[i].offset));
    }
}

uint16_t plusOneButTheThreshold(uint16_t at)
{
    return at == 2 ? 2 : at + 1;
}
uint16_t plusTenButTheThreshold(uint16_t at)
{
    return at == 2 ? 2 : at + 10;
}
// From the 295-byte record to the 299-byte one: 2, 20, 21 and 22 stay, 23 to 166 one byte on, 167 on two.
uint16_t v42ToV56(uint16_t at)
{
    return at <= 22 ? at : (at <= 166 ? at + 1 : at + 2);
}
} // namespace

TEST(PSetMonitoringLayout, TablesAgreeWithTheListingsOfBothDescriptions)
{
    const struct {
        const char* name;
        uint16_t v40, v42, v53, v56, v62;
    } listed[] = {
        {"torque", 150, 151, 152, 152, 162},
        {"angle", 151, 152, 153, 153, 163},
        {"current", 152, 153, 154, 154, 164},
        {"slip-off", 153, 154, 155, 155, 165},
        {"stick-slip", 154, 155, 156, 156, 166},
        {"sensor torque", 155, 156, 157, 157, 167},
        {"yield", 156, 157, 158, 158, 168},
        {"second part", 158, 159, 160, 160, 170},
        {"sensor angle", 159, 160, 161, 161, 171},
        {"time", 160, 161, 162, 162, 172},
        {"rehit", 161, 162, 163, 163, 173},
        {"ratio", 164, 165, 166, 166, 176},
        {"rundown", 165, 166, 167, 167, 177},
        {"angle threshold", 2, 2, 2, 2, 2},
        {"offset reset", 19, 20, 20, 20, 30},
        {"torque reset", 20, 21, 21, 21, 31},
        {"angle reset", 21, 22, 22, 22, 32},
        {"latch threshold", 22, 23, 24, 24, 34},
        {"torque mode", 166, 167, 169, 169, 179},
        {"torque min", 167, 168, 170, 170, 180},
        {"torque max", 169, 170, 172, 172, 182},
        {"angle mode", 171, 172, 174, 174, 184},
        {"angle min", 172, 173, 175, 175, 185},
        {"angle max", 176, 177, 179, 179, 189},
        {"current monitoring", 180, 181, 183, 183, 193},
        {"current mode", 181, 182, 184, 184, 194},
        {"current min", 182, 183, 185, 185, 195},
        {"current max", 184, 185, 187, 187, 197},
        {"current factor", 186, 187, 189, 189, 199},
        {"current tolerance", 188, 189, 191, 191, 201},
        {"current threshold", 190, 191, 193, 193, 203},
        {"slip threshold", 192, 193, 195, 195, 205},
        {"slip drop", 194, 195, 197, 197, 207},
        {"slip angle", 196, 197, 199, 199, 209},
        {"stick threshold", 200, 201, 203, 203, 213},
        {"stick slips", 202, 203, 205, 205, 215},
        {"sensor torque mode", 204, 205, 207, 207, 217},
        {"sensor torque tolerance", 205, 206, 208, 208, 218},
        {"yield monitoring", 207, 208, 210, 210, 220},
        {"yield ratio kind", 208, 209, 211, 211, 221},
        {"yield ratio", 209, 210, 212, 212, 222},
        {"yield samples", 211, 212, 214, 214, 224},
        {"yield plastic angle", 213, 214, 216, 216, 226},
        {"yield max rate", 217, 218, 220, 220, 230},
        {"yield min rate", 219, 220, 222, 222, 232},
        {"second part min 1", 228, 229, 231, 231, 241},
        {"second part min 2", 232, 233, 235, 235, 245},
        {"second part max 1", 236, 237, 239, 239, 249},
        {"second part max 2", 240, 241, 243, 243, 253},
        {"second part cross-over", 244, 245, 247, 247, 257},
        {"sensor angle mode", 246, 247, 249, 249, 259},
        {"sensor angle tolerance", 247, 248, 250, 250, 260},
        {"time min", 251, 252, 254, 254, 264},
        {"time max", 253, 254, 256, 256, 266},
        {"rehit threshold", 255, 256, 258, 258, 268},
        {"rehit angle", 257, 258, 260, 260, 270},
        {"rehit torque", 261, 262, 264, 264, 274},
        {"ratio limit", 280, 281, 283, 283, 293},
        {"rundown min", 282, 283, 285, 285, 295},
        {"rundown max", 286, 287, 289, 289, 299},
        {"rundown complete", 290, 291, 293, 293, 303},
        {"rundown threshold", 292, 293, 295, 295, 305},
        {"pulses", A, A, 168, 168, 178},
        {"pulses min", A, A, 297, 297, 307},
        {"pulses max", A, A, 298, 298, 308},
    };
    const PSetMonitoringFields v40 = monitoringFieldsOf(BTFramePSetMonitoringV40::layout());
    const PSetMonitoringFields v42 = monitoringFieldsOf(BTFramePSetMonitoringV42::layout());
    const PSetMonitoringFields v53 = monitoringFieldsOf(BTFramePSetMonitoringV53::layout());
    const PSetMonitoringFields v56 = monitoringFieldsOf(BTFramePSetMonitoringV56::layout());
    const PSetMonitoringFields v62 = monitoringFieldsOf(BTFramePSetMonitoringV62::layout());
    ASSERT_EQ(v42.size(), sizeof listed / sizeof listed[0]);
    for (size_t i = 0; i < v42.size(); ++i) {
        SCOPED_TRACE(listed[i].name);
        ASSERT_EQ(v42[i].name, listed[i].name);
        EXPECT_EQ(v40[i].offset, listed[i].v40);
        EXPECT_EQ(v42[i].offset, listed[i].v42);
        EXPECT_EQ(v53[i].offset, listed[i].v53);
        EXPECT_EQ(v56[i].offset, listed[i].v56);
        EXPECT_EQ(v62[i].offset, listed[i].v62);
    }

    // The rules between layouts, over the fields the earlier layout has (the pulses fields are new in V53/V56).
    const auto withoutPulses = [](PSetMonitoringFields f) {
        f.resize(f.size() - 3);
        return f;
    };
    expectMoved(v40, v42, plusOneButTheThreshold);
    expectMoved(withoutPulses(v42), withoutPulses(v56), v42ToV56);
    expectMoved(v56, v62, plusTenButTheThreshold);
    // The classes that share a table keep it field for field under their own source name.
    const struct {
        const BTMonitoringLayout& mine;
        const BTMonitoringLayout& same;
        const char* file;
    } shared[] = {
        {BTFramePSetMonitoringV43::layout(), BTFramePSetMonitoringV42::layout(), "BTFramePSetMonitoringV43.cpp"},
        {BTFramePSetMonitoringV47::layout(), BTFramePSetMonitoringV42::layout(), "BTFramePSetMonitoringV47.cpp"},
        {BTFramePSetMonitoringV56::layout(), BTFramePSetMonitoringV53::layout(), "BTFramePSetMonitoringV56.cpp"}};
    for (const auto& s : shared) {
        SCOPED_TRACE(s.file);
        EXPECT_STREQ(s.mine.file, s.file);
        expectMoved(monitoringFieldsOf(s.same), monitoringFieldsOf(s.mine), [](uint16_t at) { return at; });
    }
    EXPECT_STREQ(BTFramePSetMonitoringV42::layout().file, "BTFramePSetMonitoringV42.cpp");
    EXPECT_STREQ(BTFramePSetMonitoringV53::layout().file, "BTFramePSetMonitoringV53.cpp");
    EXPECT_STREQ(BTFramePSetMonitoringV62::layout().file, "BTFramePSetMonitoringV62.cpp");
    EXPECT_FALSE(BTFramePSetMonitoringV42().hasPulses() || BTFramePSetMonitoringV43().hasPulses()
                 || BTFramePSetMonitoringV47().hasPulses());
    EXPECT_TRUE(BTFramePSetMonitoringV53().hasPulses() && BTFramePSetMonitoringV56().hasPulses()
                && BTFramePSetMonitoringV62().hasPulses());
}

TEST(PSetMonitoringLayout, TablesFillTheirRegionsOfTheStepRecordUpToItsEnd)
{
    // Per layout: the step record size, the reserved presence byte, the record's overall flags (two bytes) and
    // overall values (17 bytes) that lie among the monitoring fields.
    const struct {
        const BTMonitoringLayout& layout;
        uint16_t stepSize, reserved, overallFlags, overallValues;
    } cases[] = {{BTFramePSetMonitoringV42::layout(), 295, 158, 163, 264},
                 {BTFramePSetMonitoringV43::layout(), 295, 158, 163, 264},
                 {BTFramePSetMonitoringV47::layout(), 295, 158, 163, 264},
                 {BTFramePSetMonitoringV53::layout(), 299, 159, 164, 266},
                 {BTFramePSetMonitoringV56::layout(), 299, 159, 164, 266},
                 {BTFramePSetMonitoringV62::layout(), 309, 169, 174, 276}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.file);
        PSetMonitoringFields fields = monitoringFieldsOf(c.layout);
        const auto absent = [](const PSetMonitoringField& f) { return f.offset == A; };
        fields.erase(std::remove_if(fields.begin(), fields.end(), absent), fields.end());
        fields.push_back({"overall flags", c.overallFlags, 2});
        fields.push_back({"overall values", c.overallValues, 17});
        std::vector<std::string> owner(c.stepSize);
        uint16_t end = 0;
        for (const PSetMonitoringField& f : fields) {
            SCOPED_TRACE(f.name);
            ASSERT_LE(f.offset + f.width, c.stepSize);
            end = std::max<uint16_t>(end, f.offset + f.width);
            for (uint16_t b = f.offset; b < f.offset + f.width; ++b) {
                EXPECT_TRUE(owner[b].empty()) << "byte " << b << " also held by " << owner[b];
                owner[b] = f.name;
            }
        }
        // The last field ends with the step record.
        EXPECT_EQ(end, c.stepSize);
        // The presence bytes, the reserved byte and the overall flags make one run of bytes without a gap.
        const uint16_t first = c.layout.torque.presence;
        const uint16_t last = c.layout.pulses.presence != A ? c.layout.pulses.presence : c.layout.rundownAngle.presence;
        EXPECT_TRUE(owner[c.reserved].empty());
        for (uint16_t b = first; b <= last; ++b) {
            EXPECT_TRUE(b == c.reserved || !owner[b].empty()) << "byte " << b;
        }
        EXPECT_EQ(last - first + 1, c.layout.pulses.presence != A ? 17 : 16);
    }
}
