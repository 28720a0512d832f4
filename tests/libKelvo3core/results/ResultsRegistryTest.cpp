#include "LogCapture.h"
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

namespace {

// Every class of the result model with the records it stores, made here so that each is registered.
template <typename... T> std::vector<OMString> classNames()
{
    return {T().getClassName()...};
}

std::unique_ptr<Serializable> create(const OMString& name)
{
    return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
}

} // namespace

TEST(ResultsRegistry, EveryClassRoundTripsThroughEveryForm)
{
    const std::vector<OMString> names =
        classNames<Result, TightCode, LooseningResult, BatchIncrementResult, BatchDecrementResult, BatchAbortResult,
                   BatchResetResult, BatchResetNokCounter, LooseningResultBySpindle, BatchIncrementResultBySpindle,
                   TighteningResult, TighteningResultBySpindle, TighteningResultByStep, TighteningStepResultBySpindle,
                   SpindleActionResult, SpindleActionTrend, RunReverseReport, SpindleParams, LedState,
                   TightUnitParams, ANOKInfoBySpindle, VWXMLProcessInfos, VWXMLSpindleDatas, RunReverseParam,
                   ToolError, DriveError, SocketUsed, SocketsCollection, SocketsByAddr, UniqueIdentifier>();
    EXPECT_EQ(names.size(), 30u);
    TimeZone zone("UTC");
    for (const OMString& name : names) {
        SCOPED_TRACE(name.str());
        const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(name);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->ops, nullptr);
        EXPECT_TRUE(entry->ops->check());
        std::unique_ptr<Serializable> filled = create(name);
        ASSERT_NE(filled, nullptr);
        std::unique_ptr<Serializable> fresh = create(name);
        fresh->resetToDefault();
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *fresh)) << "constructor defaults";

        SerializableTreeOperations::fillTree(*filled, 23);
        const bool hasData = dynamic_cast<ActionResult*>(filled.get()) == nullptr ||
                             static_cast<ActionResult*>(filled.get())->getTypeResult() <= RESULT_KIND_BATCH_INCREMENT;
        EXPECT_EQ(SerializableTreeOperations::treesEqual(*filled, *fresh), !hasData) << "generated values";
        for (Enum_SerializationType type : storedForms()) {
            std::unique_ptr<Serializable> read = create(name);
            LogCapture log;
            ASSERT_TRUE(roundTrip(*filled, *read, type)) << serializationTypeText(type);
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << serializationTypeText(type);
            EXPECT_EQ(log.text(), "") << serializationTypeText(type);
        }
        std::unique_ptr<Serializable> clone = create(name);
        SerializableTreeOperations::copyTree(*clone, *filled);
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *clone)) << "clone";
        // Reset gives the defaults back (a step keeps its ids and the socket collection is emptied).
        clone->resetToDefault();
        if (name != "TighteningResultByStep") {
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*clone, *fresh)) << "reset";
        }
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
