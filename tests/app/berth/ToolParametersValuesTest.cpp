// The store of tool parameter sets: ownership (a copy per id, the caller's object untouched), removal leaving a
// null entry, the stored pointer handed back unchanged, and the questions answered without an instance.
#include "berth/ToolParametersValues.h"

#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

namespace toolparametersvaluestest {
namespace {

class ToolParametersValuesTest : public ::testing::Test {
protected:
    void SetUp() override { ToolParametersValues::deleteInstance(); }
    void TearDown() override { ToolParametersValues::deleteInstance(); }

    static ToolParameters pulseTool(double maximumSpeed)
    {
        ToolParameters parameters;
        parameters.getItsToolCharacteristics().setIsPulseSupported(true);
        parameters.getItsToolCharacteristics().setRToolMaximumSpeed(maximumSpeed);
        return parameters;
    }
};

TEST_F(ToolParametersValuesTest, QuestionsWithoutAnInstanceOrEntryAreFalseAndCreateNothing)
{
    EXPECT_FALSE(ToolParametersValues::isPulseTool(1));
    EXPECT_FALSE(ToolParametersValues::isZarkoTool(1));
    ToolParametersValues* store = ToolParametersValues::getInstance();
    EXPECT_EQ(store, ToolParametersValues::getInstance());
    EXPECT_TRUE(store->getToolParametersMap().isEmpty());
    EXPECT_FALSE(ToolParametersValues::isPulseTool(1));
    EXPECT_EQ(nullptr, store->getToolParameters(1));
    EXPECT_EQ(0.0, store->getToolMaximumSpeed(1));
}

TEST_F(ToolParametersValuesTest, TheStoreKeepsACopyOfItsOwn)
{
    ToolParametersValues* store = ToolParametersValues::getInstance();
    ToolParameters tool = pulseTool(1200.0);
    store->setToolParameters(4, &tool);
    ToolParameters* stored = store->getToolParameters(4);
    ASSERT_NE(nullptr, stored);
    EXPECT_NE(&tool, stored);
    EXPECT_TRUE(ToolParametersValues::isPulseTool(4));
    const double speed = store->getToolMaximumSpeed(4);
    EXPECT_EQ(tool.getToolMaximumSpeed(), speed);
    EXPECT_GT(speed, 0.0);

    // Later changes to the caller's object do not reach the store; the stored pointer itself changes nothing.
    tool.getItsToolCharacteristics().setIsPulseSupported(false);
    EXPECT_TRUE(ToolParametersValues::isPulseTool(4));
    store->setToolParameters(4, stored);
    EXPECT_EQ(stored, store->getToolParameters(4));

    // Another object replaces the copy.
    store->setToolParameters(4, &tool);
    EXPECT_FALSE(ToolParametersValues::isPulseTool(4));
    EXPECT_EQ(1, store->getToolParametersMap().size());
}

TEST_F(ToolParametersValuesTest, RemovalAndNullLeaveANullEntry)
{
    ToolParametersValues* store = ToolParametersValues::getInstance();
    store->setToolParameters(2, nullptr);
    EXPECT_FALSE(store->getToolParametersMap().contains(2));

    ToolParameters tool = pulseTool(900.0);
    store->setToolParameters(2, &tool);
    store->setToolParameters(2, nullptr);
    ASSERT_TRUE(store->getToolParametersMap().contains(2));
    EXPECT_EQ(nullptr, store->getToolParameters(2));
    EXPECT_FALSE(ToolParametersValues::isPulseTool(2));
    EXPECT_EQ(0.0, store->getToolMaximumSpeed(2));

    store->setToolParameters(3, &tool);
    store->removeToolParameters(3);
    store->removeToolParameters(3);
    store->removeToolParameters(8);
    EXPECT_EQ((QList<int>{2, 3}), store->getToolParametersMap().keys());
    EXPECT_EQ(nullptr, store->getToolParameters(3));
}

} // namespace
} // namespace toolparametersvaluestest
