#include "LogCapture.h"
#include "RegistryRoundTrip.h"
#include "ResultsTestSupport.h"

#include "identifiers/SocketUsed.h"
#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/BatchResetNokCounter.h"
#include "results/BatchResetResult.h"
#include "results/LooseningResult.h"
#include "serialization/SerializableClassOps.h"
#include "toolconfig/RunReverseParam.h"
#include "toolparams/VWXMLSpindleDatas.h"

#include <gtest/gtest.h>

#include <memory>

using namespace resultstest;

using registrytest::RegistryCheck;

TEST(ResultsRegistry, EveryClassRoundTripsThroughEveryForm)
{
    // Every class of the result model with the records it stores, made here so that each is registered.
    const std::vector<OMString> names = registrytest::classNames<
        Result, TightCode, LooseningResult, BatchIncrementResult, BatchDecrementResult, BatchAbortResult,
        BatchResetResult, BatchResetNokCounter, LooseningResultBySpindle, BatchIncrementResultBySpindle,
        TighteningResult, TighteningResultBySpindle, TighteningResultByStep, TighteningStepResultBySpindle,
        SpindleActionResult, SpindleActionTrend, RunReverseReport, SpindleParams, LedState, TightUnitParams,
        ANOKInfoBySpindle, VWXMLProcessInfos, VWXMLSpindleDatas, RunReverseParam, ToolError, DriveError, SocketUsed,
        SocketsCollection, SocketsByAddr, UniqueIdentifier>();
    EXPECT_EQ(names.size(), 30u);
    TimeZone zone("UTC");
    for (const OMString& name : names) {
        registrytest::expectRegisteredClassRoundTrips(name, 23, [&name](const Serializable& filled) {
            RegistryCheck check;
            // An action result past the batch increments stores nothing of its own.
            const auto* action = dynamic_cast<const ActionResult*>(&filled);
            check.generatedDiffers = action == nullptr || action->getTypeResult() <= RESULT_KIND_BATCH_INCREMENT;
            // A step keeps its ids through a reset.
            check.resetGivesDefaults = name != "TighteningResultByStep";
            return check;
        });
    }
}

TEST(ResultsRegistry, GeneratedTighteningKeepsItsLinksThroughCopiesAndReads)
{
    // Generated trees until the action result is a tightening, and a generated tightening in a result.
    Result generated;
    for (uint32_t seed = 1; generated.getTighteningResult() == nullptr && seed < 50; ++seed)
        SerializableTreeOperations::fillTree(generated, seed);
    Result made;
    made.newItsTighteningResult();
    SerializableTreeOperations::fillTree(*made.getTighteningResult(), 9);
    for (const Result* source : {&generated, &made}) {
        ASSERT_NE(source->getTighteningResult(), nullptr);
        EXPECT_GT(source->getTighteningResult()->getTighteningResultByStepCount(), 0u);
        EXPECT_GT(source->getTighteningResult()->getLastExecutedStepResultCount(), 0u);
        expectConsistentLinks(*source->getTighteningResult());
        Result copy;
        SerializableTreeOperations::copyTree(copy, *source);
        expectConsistentLinks(*copy.getTighteningResult());
        for (Enum_SerializationType type : storedForms()) {
            Result read;
            ASSERT_TRUE(roundTrip(*source, read, type));
            expectConsistentLinks(*read.getTighteningResult());
            EXPECT_TRUE(read == *source);
        }
    }
}
