// The 21-byte numeric block of a removable accessory inside the battery-tool records: golden bytes of each field,
// the half-up rounding, the kept low bits, the signed reads, and a block written in place between guard bytes.

#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include "toolparams/RemovableAccessory.h"
#include "toolparams/RemovableAccessoryForBT.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Each test file of the program keeps its helpers in a namespace of its own (the files are compiled together).
namespace accessoryblocktest {

using Block = std::vector<uint8_t>;
const BTPartialFrameRemovableAcccessoryParamNumDataV32 kCodec;
constexpr uint8_t kGuard = 0xA5;

// The block written for the accessory, checked to stay between its guard bytes.
Block written(const RemovableAccessory& accessory)
{
    Block record(21 + 8, kGuard);
    EXPECT_TRUE(kCodec.buildRemovableAccessoryParamNumData(record.data() + 4, accessory));
    for (std::size_t i : {0u, 1u, 2u, 3u, 25u, 26u, 27u, 28u})
        EXPECT_EQ(record[i], kGuard) << "byte " << i << " outside the block";
    return Block(record.begin() + 4, record.begin() + 25);
}

Block bytes(const Block& block, std::size_t offset, std::size_t width)
{
    return Block(block.begin() + static_cast<std::ptrdiff_t>(offset),
                 block.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

RemovableAccessoryForBT readBack(const Block& block)
{
    RemovableAccessoryForBT accessory;
    EXPECT_EQ(kCodec.extractRemovableAccessoryParamNumData(accessory, block.data()), 0);
    return accessory;
}

TEST(AccessoryBlock, WritesEachFieldScaledRoundedHalfUpAndReadsItBackSigned)
{
    struct Case {
        std::string what;
        std::function<void(RemovableAccessory&)> set;
        std::size_t offset;
        Block golden;
        std::function<double(const RemovableAccessory&)> get;
        double readBack;
    };
    const std::vector<Case> cases = {
        {"gear ratio 3.5",
         [](RemovableAccessory& a) { a.setRGearRatio(3.5); },
         8,
         {0x00, 0x00, 0x88, 0xB8},
         [](const RemovableAccessory& a) { return a.getRGearRatio(); },
         3.5},
        {"calibration 1.0",
         [](RemovableAccessory& a) { a.setRCalibrationValueCoeff(1.0); },
         0,
         {0x00, 0x01, 0x00, 0x00},
         [](const RemovableAccessory& a) { return a.getRCalibrationValueCoeff(); },
         1.0},
        {"calibration -0.5",
         [](RemovableAccessory& a) { a.setRCalibrationValueCoeff(-0.5); },
         0,
         {0xFF, 0xFF, 0x80, 0x00},
         [](const RemovableAccessory& a) { return a.getRCalibrationValueCoeff(); },
         -0.5},
        {"torque/current factor -2.25",
         [](RemovableAccessory& a) { a.setRTorqueCurrentFactorCoeff(-2.25); },
         4,
         {0xFF, 0xFD, 0xC0, 0x00},
         [](const RemovableAccessory& a) { return a.getRTorqueCurrentFactorCoeff(); },
         -2.25},
        {"efficiency 0.85",
         [](RemovableAccessory& a) { a.setREfficiencyCoeff(0.85); },
         12,
         {0x21, 0x34},
         [](const RemovableAccessory& a) { return a.getREfficiencyCoeff(); },
         0.85},
        {"efficiency -0.5",
         [](RemovableAccessory& a) { a.setREfficiencyCoeff(-0.5); },
         12,
         {0xEC, 0x78},
         [](const RemovableAccessory& a) { return a.getREfficiencyCoeff(); },
         -0.5},
        {"input torque 12.34",
         [](RemovableAccessory& a) { a.setRMaxInputTorque(12.34); },
         14,
         {0x00, 0x7B},
         [](const RemovableAccessory& a) { return a.getRMaxInputTorque(); },
         12.3},
        {"input torque 12.25 (half up)",
         [](RemovableAccessory& a) { a.setRMaxInputTorque(12.25); },
         14,
         {0x00, 0x7B},
         [](const RemovableAccessory& a) { return a.getRMaxInputTorque(); },
         12.3},
        // Half up, not away from zero: -1.25 x 10 = -12.5 becomes -12.
        {"input torque -1.25 (half up)",
         [](RemovableAccessory& a) { a.setRMaxInputTorque(-1.25); },
         14,
         {0xFF, 0xF4},
         [](const RemovableAccessory& a) { return a.getRMaxInputTorque(); },
         -1.2},
        {"reindex speed 300 (low byte)",
         [](RemovableAccessory& a) { a.setRReindexMaxSpeed(300.0); },
         18,
         {44},
         [](const RemovableAccessory& a) { return a.getRReindexMaxSpeed(); },
         44.0},
        {"reindex speed 12.9 (truncated)",
         [](RemovableAccessory& a) { a.setRReindexMaxSpeed(12.9); },
         18,
         {12},
         [](const RemovableAccessory& a) { return a.getRReindexMaxSpeed(); },
         12.0},
        {"reindex torque 257 (low byte)",
         [](RemovableAccessory& a) { a.setUiReindexMaxTorque(257); },
         17,
         {1},
         [](const RemovableAccessory& a) { return static_cast<double>(a.getUiReindexMaxTorque()); },
         1.0},
        {"direction -1",
         [](RemovableAccessory& a) { a.setTRotationDirection(-1); },
         19,
         {0xFF},
         [](const RemovableAccessory& a) { return static_cast<double>(a.getTRotationDirection()); },
         -1.0},
        {"direction 2",
         [](RemovableAccessory& a) { a.setTRotationDirection(2); },
         19,
         {0x02},
         [](const RemovableAccessory& a) { return static_cast<double>(a.getTRotationDirection()); },
         2.0},
    };
    for (const Case& c : cases) {
        RemovableAccessory accessory;
        accessory.clear();
        c.set(accessory);
        const Block block = written(accessory);
        EXPECT_EQ(bytes(block, c.offset, c.golden.size()), c.golden) << c.what;
        EXPECT_EQ(c.get(readBack(block)), c.readBack) << c.what;
    }
}

TEST(AccessoryBlock, AWholeAccessoryGivesTheGoldenBlockAndTheSameValuesBack)
{
    RemovableAccessoryForBT accessory;
    accessory.setRCalibrationValueCoeff(1.5);
    accessory.setRTorqueCurrentFactorCoeff(0.75);
    accessory.setRGearRatio(3.5);
    accessory.setREfficiencyCoeff(0.9);
    accessory.setRMaxInputTorque(40.5);
    accessory.setBInverter(true);
    accessory.setUiReindexMaxTorque(200);
    accessory.setRReindexMaxSpeed(150.0);
    accessory.setTRotationDirection(-2);
    accessory.setBIsTubeNutAccessory(true);
    accessory.setSDescription("not in the block");
    accessory.setUiID(7);

    const Block golden = {0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x88,
                          0xB8, 0x23, 0x28, 0x01, 0x95, 0x01, 0xC8, 0x96, 0xFE, 0x01};
    const Block block = written(accessory);
    EXPECT_EQ(block, golden);

    // Every attribute of the block comes back; the others stay as the target had them.
    RemovableAccessoryForBT back;
    back.setSDescription("kept");
    back.setUiID(3);
    EXPECT_EQ(kCodec.extractRemovableAccessoryParamNumData(back, block.data()), 0);
    EXPECT_EQ(back.getRCalibrationValueCoeff(), 1.5);
    EXPECT_EQ(back.getRTorqueCurrentFactorCoeff(), 0.75);
    EXPECT_EQ(back.getRGearRatio(), 3.5);
    EXPECT_EQ(back.getREfficiencyCoeff(), 0.9);
    EXPECT_EQ(back.getRMaxInputTorque(), 40.5);
    EXPECT_TRUE(back.getBInverter());
    EXPECT_EQ(back.getUiReindexMaxTorque(), 200u);
    EXPECT_EQ(back.getRReindexMaxSpeed(), 150.0);
    EXPECT_EQ(back.getTRotationDirection(), -2);
    EXPECT_TRUE(back.getBIsTubeNutAccessory());
    EXPECT_EQ(back.getSDescription(), OMString("kept"));
    EXPECT_EQ(back.getUiID(), 3u);
}

TEST(AccessoryBlock, AnyNonZeroFlagByteReadsTrueAndWritingGivesZeroOrOne)
{
    for (uint8_t flag : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{0x80}, uint8_t{0xFF}}) {
        Block block(21, 0);
        block[16] = flag;
        block[20] = flag;
        const RemovableAccessoryForBT back = readBack(block);
        EXPECT_EQ(back.getBInverter(), flag != 0) << int(flag);
        EXPECT_EQ(back.getBIsTubeNutAccessory(), flag != 0) << int(flag);
        const Block again = written(back);
        EXPECT_EQ(again[16], flag != 0 ? 1 : 0);
        EXPECT_EQ(again[20], flag != 0 ? 1 : 0);
    }
    // The top bit of the 32- and 16-bit fields is a sign: a block from the tool with it set reads negative.
    Block block(21, 0);
    block[8] = 0x80;
    block[14] = 0x80;
    const RemovableAccessoryForBT back = readBack(block);
    EXPECT_EQ(back.getRGearRatio(), -2147483648.0 / 10000.0);
    EXPECT_EQ(back.getRMaxInputTorque(), -3276.8);
}

} // namespace accessoryblocktest
