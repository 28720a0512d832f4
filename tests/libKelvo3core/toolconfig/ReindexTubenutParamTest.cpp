/*
 * Pins how ReindexTubenutParam is stored, checked and turned into a drive block. The storage test
 * passes one object through the forms that serializationForms lists, then reads a markup text with
 * one field cut out. The check test changes at most two values of a fresh object and compares the
 * returned mask, the report and the log. The block test compares convert with golden files that
 * goldenBytes turns into raw bytes, so a change of the block layout needs new golden files.
 */
#include "LogCapture.h"
#include "SerializationForms.h"
#include "ToolConfigTestSupport.h"

#include "base/RhpBinary.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using toolconfigtest::Finding;
using toolconfigtest::findingsOf;
using toolconfigtest::makeCheckTool;

namespace {
// A cabled tool with a tube nut (ratio and efficiency 1, so the limits stay the tool's): index torque up to
// 30 %, index speed up to 100 rpm.
ToolParameters tubeNutTool()
{
    ToolParameters tool = makeCheckTool(3);
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tool.getItsToolAccessoryConfiguration().setRGearRatio(1.0);
    tool.getItsToolAccessoryConfiguration().setREfficiencyCoeff(1.0);
    tool.getItsToolAccessoryConfiguration().setRMaxTorque(100.0);
    // This 30 and the 100 rpm below are the upper bounds that the check cases expect; 31 % and
    // 100.01 rpm lie just beyond them. The block test converts with the same tool.
    tool.getItsToolAccessoryConfiguration().setUiIndexTorque(30);
    tool.getItsToolAccessoryConfiguration().setRIndexSpeed(100.0);
    return tool;
}

// The bytes of a golden file that holds one word a line in hexadecimal, as the bytes stand in the buffer.
std::string goldenBytes(const std::string& name)
{
    std::string bytes;
    std::istringstream lines(toolconfigtest::readGolden(name));
    std::string line;
    // Two digits make one byte: 0000001E gives 00 00 00 1E. The inner condition drops a lone last
    // character, such as the carriage return of a Windows line end.
    while (std::getline(lines, line))
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            bytes += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string bytesOf(const RhpBinary& block)
{
    // The length is passed because a string built from the pointer alone would end at the first
    // zero byte.
    return std::string(reinterpret_cast<const char*>(block.getData()), block.getLength());
}
} // namespace

TEST(ReindexTubenutParam, DirectionsAreUncheckedInTheStoredForms)
{
    SerializerFactoryScope factory;
    ReindexTubenutParam param;
    param.setTEnumIndexDirection(static_cast<Enum_ROTATION_DIR>(-7));
    param.setTReindexationDir(static_cast<Enum_REINDEXATION_DIR>(9));
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(serializationTypeText(type));
        ReindexTubenutParam read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, param, read));
        EXPECT_EQ(read.getTEnumIndexDirection(), -7);
        EXPECT_EQ(read.getTReindexationDir(), 9);
        EXPECT_EQ(log.text(), "");
    }

    // A stored object without the index direction reads back with 1 after the reset.
    RhpString text;
    ASSERT_TRUE(param.serialize(text, SERIALIZATION_MARKUP));
    std::string markup = text.str();
    const std::size_t at = markup.find("tEnumIndexDirection");
    ASSERT_NE(at, std::string::npos);
    // Cuts from the field's name through the end of its line, which relies on the markup keeping
    // the whole field on one line.
    markup.erase(at, markup.find('\n', at) - at + 1);
    ReindexTubenutParam read;
    // The preset 3 makes sure that the 1 read back is no leftover: unserialize has to reset the
    // field before it applies the text.
    read.setTEnumIndexDirection(static_cast<Enum_ROTATION_DIR>(3));
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(read.unserialize(RhpString(markup), detect));
    EXPECT_EQ(read.getTEnumIndexDirection(), Enum_ROTATION_DIR_COUNTER_CLOCKWISE);
    EXPECT_EQ(read.getTReindexationDir(), 9);
}

TEST(ReindexTubenutParam, CheckFindsEachValueOutsideItsBounds)
{
    struct Case {
        const char* label;
        bool tubeNut;
        std::function<void(ReindexTubenutParam&)> change;
        std::vector<Finding> findings;
        const char* message;
    };
    // A finding holds the code, the parameter id and the lower and upper bound. Without a tube nut
    // the maxima are 0 while the minima stay 1, so no torque or speed can pass. A value that
    // breaks both bounds, such as speed 0.5, still gives one finding.
    const std::vector<Case> cases = {
        {"defaults with a tube nut", true, [](ReindexTubenutParam&) {}, {}, ""},
        {"no tube nut: torque and speed above a maximum of 0",
         false,
         [](ReindexTubenutParam&) {},
         {{256, 700, 1.0, 0.0}, {2048, 701, 1.0, 0.0}},
         "IndexTorque : 5 % should be <= 0"},
        {"no tube nut: values below 1 fail the minimum",
         false,
         [](ReindexTubenutParam& p) {
             p.setUiIndexTorque(0);
             p.setRIndexSpeed(0.5);
         },
         {{256, 700, 1.0, 0.0}, {2048, 701, 1.0, 0.0}},
         "IndexSpeed : 0.5 should be >= 1"},
        {"index torque above the tool's",
         true,
         [](ReindexTubenutParam& p) { p.setUiIndexTorque(31); },
         {{256, 700, 1.0, 30.0}},
         "IndexTorque : 31 % should be <= 30"},
        {"index speed above the tool's",
         true,
         [](ReindexTubenutParam& p) { p.setRIndexSpeed(100.01); },
         {{2048, 701, 1.0, 100.0}},
         "IndexSpeed : 100.01 Rpm should be <= 100"},
        {"forward torque limitation above 100",
         true,
         [](ReindexTubenutParam& p) { p.setUiPercentageTorqueLimitationInFwdDir(101); },
         {{256, 706, 0.0, 100.0}},
         "PercentageTorqueLimitationInFwdDir : 101 % should be <= 100"},
        {"backward below forward",
         true,
         [](ReindexTubenutParam& p) {
             // The forward limit serves as the lower bound of the backward one, so 5 against 10
             // fails with the bounds 10 to 360. A forward limit of 361 lifts that bound above 360,
             // and the default backward value fails along with it.
             p.setRBackwardMovementLimitation(5);
             p.setRForwardMovementLimitation(10);
         },
         {{512, 703, 10.0, 360.0}},
         "BackwardMovementLimitation: 5 % should be >= 10"},
        {"forward above 360 drags the backward minimum",
         true,
         [](ReindexTubenutParam& p) { p.setRForwardMovementLimitation(361); },
         {{512, 703, 361.0, 360.0}, {512, 704, 0.0, 360.0}},
         "ForwardMovementLimitationOverRef : 361 % should be <= 360"},
        {"negative forward: backward minimum 0",
         true,
         [](ReindexTubenutParam& p) { p.setRForwardMovementLimitation(-2); },
         {{512, 704, 0.0, 360.0}},
         "ForwardMovementLimitationOverRef: -2 % should be >= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolParameters tool = c.tubeNut ? tubeNutTool() : makeCheckTool(3);
        ReindexTubenutParam param;
        c.change(param);
        CheckReport report;
        LogCapture log;
        // The mask is the OR of the codes: 256 and 2048 give 2304, but two findings of 512 stay
        // 512, so only the report tells those apart.
        uint16_t expectedMask = 0;
        for (const Finding& f : c.findings)
            expectedMask = static_cast<uint16_t>(expectedMask | std::get<0>(f));
        EXPECT_EQ(param.check(tool, report), expectedMask);
        // Vectors compare element by element, so a case must list its findings in the order in
        // which check adds them.
        EXPECT_EQ(findingsOf(report), c.findings);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        if (!c.findings.empty()) {
            EXPECT_TRUE(log.contains("|ReindexTubenutParam::check()|")) << log.text();
        }
    }
}

TEST(ReindexTubenutParam, DriveBlockInBothByteOrdersAndAnUnknownOrderRefused)
{
    const ToolParameters tool = tubeNutTool();
    ReindexTubenutParam param;
    // A direction other than 0 gives the run without direction, further down, something to clear
    // in word 30.
    param.setTReindexationDir(static_cast<Enum_REINDEXATION_DIR>(1));
    struct Case {
        int32_t byteOrder;
        bool noDirection;
        const char* golden;
    };
    for (const Case& c :
         {Case{1, false, "ReindexDriveBlock.big.hex"}, Case{2, false, "ReindexDriveBlock.little.hex"}}) {
        SCOPED_TRACE(c.golden);
        RhpBinary block;
        block.append("AB", 2);
        EXPECT_EQ(param.convert(tool, c.byteOrder, c.noDirection, block), 0u);
        EXPECT_EQ(bytesOf(block), "AB" + goldenBytes(c.golden)) << "appended after what the buffer held";
    }
    // Without the reindexing direction, word 30 is 0.
    RhpBinary block;
    EXPECT_EQ(param.convert(tool, 1, true, block), 0u);
    std::string expected = goldenBytes("ReindexDriveBlock.big.hex");
    // Word 30 starts at byte 120, and its lowest byte in big-endian order is byte 123. Clearing
    // that byte is enough because direction 1 fits in it.
    expected[30 * 4 + 3] = 0;
    EXPECT_EQ(bytesOf(block), expected);

    // Only 1 (big-endian) and 2 (little-endian) are accepted. For other values the status is
    // 0x8000 and the buffer stays empty.
    for (const int32_t byteOrder : {0, 3, -1}) {
        SCOPED_TRACE(byteOrder);
        RhpBinary refused;
        LogCapture log;
        EXPECT_EQ(param.convert(tool, byteOrder, false, refused), 0x8000u);
        EXPECT_EQ(refused.getLength(), 0u);
        EXPECT_TRUE(log.contains("|ReindexTubenutParam::convert()|Endianness Undefined : cannot convert "))
            << log.text();
    }
}
