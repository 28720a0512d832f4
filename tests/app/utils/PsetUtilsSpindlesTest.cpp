/*
 * Checks the PsetUtils functions that read or create per-spindle blocks, the records a Cycle keeps
 * for its tool ids. The tests on whole PSets fill a Cycle through addBlock and compare the results
 * with the pointers addBlock returned, so they prove that the very same block is found and not a
 * copy. The others hand a block or tool parameters straight to the function. Null cycles, tools
 * without a block and empty tool lists are tried beside the normal cases.
 */
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PsetFixture.h"

#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilsspindlestest {
using namespace psetfixture;

TEST(PsetUtilsSpindles, CorruptionIsASecondBlockOfOneTool)
{
    Cycle corrupted;
    addBlock(corrupted, 3);
    addBlock(corrupted, 5);
    addBlock(corrupted, 3);
    // Set before the call, because the tool list searched for below is written to the log while
    // the check runs.
    LogLevelScope everything(Loggable::DEBUG1);
    {
        LogCapture log;
        EXPECT_TRUE(PsetUtils::checkPSetCorruption(&corrupted));
        // The blocks carry the ids 3, 5, 3, but the logged list names each id once: (3, 5). The
        // repeated 3 is what makes this cycle corrupted; the sound one has the same two ids
        // without a repeat.
        EXPECT_TRUE(log.contains(" qlCycleParameterPerSpindleToolId = (3, 5)")) << log.text();
    }
    Cycle sound;
    addBlock(sound, 3);
    addBlock(sound, 5);
    EXPECT_FALSE(PsetUtils::checkPSetCorruption(&sound));
    EXPECT_FALSE(PsetUtils::checkPSetCorruption(nullptr));
}

TEST(PsetUtilsSpindles, BlocksOfAGroupAndOfOneTool)
{
    Cycle pset;
    addBlock(pset, 3);
    CycleParameterPerSpindle* five = addBlock(pset, 5);
    CycleParameterPerSpindle* nine = addBlock(pset, 9);
    QMap<int, CycleParameterPerSpindle*> found;
    found.insert(1, nullptr); // emptied first
    // The group is asked for as 9, 5, yet a QMap is ordered by key. The keys therefore read 5, 9,
    // and getFirstMapValue yields the block of the smallest id, not of the first one requested.
    EXPECT_TRUE(PsetUtils::getAllCycleParameterPerSpindleForThisGroupOfTools(&pset, {9, 5}, found));
    EXPECT_EQ(found.keys(), (QList<int>{5, 9}));
    EXPECT_EQ(found.value(9), nine);
    EXPECT_EQ(PsetUtils::getFirstMapValue(found), five);
    // An empty group is a success with an empty map, whereas the null cycle below returns false.
    // Callers can tell "nothing asked for" from "nothing to search".
    EXPECT_TRUE(PsetUtils::getAllCycleParameterPerSpindleForThisGroupOfTools(&pset, {}, found));
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(PsetUtils::getFirstMapValue(found), nullptr);
    EXPECT_FALSE(PsetUtils::getAllCycleParameterPerSpindleForThisGroupOfTools(nullptr, {5}, found));

    EXPECT_EQ(PsetUtils::getCycleParameterPerSpindle(&pset, 9), nine);
    LogCapture log;
    EXPECT_EQ(PsetUtils::getCycleParameterPerSpindle(&pset, 4), nullptr);
    EXPECT_FALSE(log.contains("error")) << "a tool without a block is no error: " << log.text();
}

TEST(PsetUtilsSpindles, NewBlockTakesTheToolDefaultsOnlyForTsIdMinusOne)
{
    ToolParameters tool = psetfixture::tool(1000, 40);
    const CycleParameterPerSpindle defaults;
    // The first argument decides whether tool defaults are applied. With 4 the torque limit stays
    // that of a default-constructed block although a tool is passed. The caller owns the new
    // block, hence the unique_ptr.
    std::unique_ptr<CycleParameterPerSpindle> plain(PsetUtils::createNewCycleParameterPerSpindle(4, 0, 7, &tool, 0));
    EXPECT_EQ(plain->getUiSpindleNumber(), 7u);
    EXPECT_EQ(plain->getItsMeasurementControl().getRRemoveFastenerTorqueLimit(),
              defaults.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());

    std::unique_ptr<CycleParameterPerSpindle> fromTool(
        PsetUtils::createNewCycleParameterPerSpindle(-1, 0, 2, &tool, 0));
    MeasurementControl expected;
    // The expected limit comes from the same setDefault call on a separate object, so no number
    // has to be kept in step with the tool defaults.
    expected.setDefault(tool, false);
    EXPECT_EQ(fromTool->getUiSpindleNumber(), 2u);
    EXPECT_EQ(fromTool->getItsMeasurementControl().getRRemoveFastenerTorqueLimit(),
              expected.getRRemoveFastenerTorqueLimit());
    // With -1 but no tool the block is still created and keeps its constructor values.
    std::unique_ptr<CycleParameterPerSpindle> noTool(
        PsetUtils::createNewCycleParameterPerSpindle(-1, 0, 2, nullptr, 0));
    EXPECT_EQ(noTool->getItsMeasurementControl().getRRemoveFastenerTorqueLimit(),
              defaults.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
}

TEST(PsetUtilsSpindles, OptionTestsOverTheBlocks)
{
    Cycle pset;
    CycleParameterPerSpindle* three = addBlock(pset, 3);
    CycleParameterPerSpindle* five = addBlock(pset, 5);
    EXPECT_FALSE(PsetUtils::isJogEnabled(&pset));
    EXPECT_FALSE(PsetUtils::isSocketRelaxationEnabled(&pset));
    // The options are spread over two blocks: a test over the whole PSet has to look past the
    // first block, and a test for given tools must not pick up an option of the other tool.
    three->getItsErgoStopParameters().setBErgoStopEnabled(true);
    five->getItsSocketRelaxationParameters().setBSocketRelaxationEnabled(true);
    five->getItsJogParametersPerSpindle().setBJogEnabled(true);
    EXPECT_TRUE(PsetUtils::isJogEnabled(&pset));
    EXPECT_TRUE(PsetUtils::isSocketRelaxationEnabled(&pset));
    EXPECT_TRUE(PsetUtils::isSocketRelaxationEnabledForTools(&pset, {5}));
    EXPECT_FALSE(PsetUtils::isSocketRelaxationEnabledForTools(&pset, {3}));
    // Tool 9 has no block. That does not spoil the answer, since tool 3 in the same list has the
    // option.
    EXPECT_TRUE(PsetUtils::isErgoStopEnabledForTools(&pset, {3, 9}));
    EXPECT_FALSE(PsetUtils::isErgoStopEnabledForTools(&pset, {5})) << "the ergo stop belongs to tool 3";
    EXPECT_FALSE(PsetUtils::isJogEnabled(nullptr));
    EXPECT_FALSE(PsetUtils::isErgoStopEnabledForTools(nullptr, {3}));
}

TEST(PsetUtilsSpindles, TubeNutIndexUnlessTheSpindleHasARemovableAccessory)
{
    ToolParameters tubeNut;
    tubeNut.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tubeNut.getItsToolAccessoryConfiguration().setRIndexSpeed(45.5);
    tubeNut.getItsToolAccessoryConfiguration().setUiIndexTorque(3);
    CycleParameterPerSpindle block;
    double speed = -1;
    int torque = -1;
    EXPECT_TRUE(PsetUtils::getTubeNutIndexParameters(speed, torque, &tubeNut, &block));
    EXPECT_EQ(speed, 45.5);
    EXPECT_EQ(torque, 3);

    // One nonzero part of the guid is enough for the spindle to count as having an accessory. The
    // outputs are reset to -1 first, to show that a false result leaves both untouched.
    block.getItsRemovableAccessoryGuid().setPart1(0x1234);
    speed = -1;
    torque = -1;
    EXPECT_FALSE(PsetUtils::getTubeNutIndexParameters(speed, torque, &tubeNut, &block));
    EXPECT_EQ(speed, -1);
    EXPECT_EQ(torque, -1);

    ToolParameters plain;
    CycleParameterPerSpindle bare;
    EXPECT_FALSE(PsetUtils::getTubeNutIndexParameters(speed, torque, &plain, &bare));
}

} // namespace psetutilsspindlestest
