#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOTightening.h"

#include <gtest/gtest.h>

using namespace assemblytest;

namespace {

// A tightening that records the events its statechart did not take.
class ObservedTightening : public AOTightening {
public:
    explicit ObservedTightening(Recorder& recorder) : m_recorder(recorder) {}
    void handleNotConsumed(IOxfEvent* event, NotConsumedReason) override
    {
        m_recorder.record("not consumed " + std::to_string(event->getId()));
    }

private:
    Recorder& m_recorder;
};

AOTightening* tighteningOn(int32_t unit)
{
    auto* tightening = new AOTightening();
    tightening->setIControllerId(1);
    tightening->setITightUnitId(unit);
    return tightening;
}

// A sequential group holding one tightening: the group is handed whole to the sequencer when started.
AOCplxSequential* blockOn(int32_t unit)
{
    auto* group = new AOCplxSequential();
    group->addChild(tighteningOn(unit));
    return group;
}

using OperationStatechart = OperationThread;

TEST_F(OperationStatechart, TighteningRunsThroughTheSequencerToDone)
{
    AOTightening* tightening = own(new ObservedTightening(recorder));
    EXPECT_EQ(tightening->getState(), AssemblyOperation::StateIdle);
    tightening->setItsAPRunner(&runner);
    ASSERT_TRUE(tightening->trStart());
    EXPECT_EQ(tightening->getState(), AssemblyOperation::StateRunning);
    EXPECT_EQ(tightening->getICompletionStatus(), AssemblyOperation::AO_RUNNING);
    EXPECT_EQ(tightening->getItsBatchDelegate(), &sequencer);
    EXPECT_EQ(sequencer.started(0), tightening);
    // A second start is not taken.
    EXPECT_FALSE(tightening->trStart());

    // Batch commands in Running reach the sequencer in order; then the sequencer reports done.
    tightening->sendIncrement();
    tightening->sendDecrementSpecifiedPset(7);
    tightening->sendResetBatchSpecified(8);
    tightening->sendResetNumberOfRetries();
    tightening->sendDone();
    ASSERT_TRUE(recorder.waitFor("apCompleted"));
    EXPECT_EQ(tightening->getState(), AssemblyOperation::StateDone);
    EXPECT_EQ(tightening->getICompletionStatus(), AssemblyOperation::AO_DONE);
    EXPECT_EQ(recorder.calls(), std::vector<std::string>({"start", "not consumed 31000", "increment", "decrementPset 7",
                                                          "resetBatch 8", "resetRetries", "apCompleted"}));
    // Done takes nothing more: an abort afterwards is not consumed.
    tightening->sendAbort(true, false);
    ASSERT_TRUE(recorder.waitFor("not consumed 7001"));
    EXPECT_EQ(tightening->getState(), AssemblyOperation::StateDone);
}

TEST_F(OperationStatechart, AStartThatCannotBeMadeEndsFailed)
{
    struct Case {
        const char* name;
        IAPRunner* runner;
        const char* message;
    };
    const Case cases[] = {
        {"no runner", nullptr, "APRunner relation not set"},
        {"no sequencer", &runnerWithoutSequencer, "sequencer not found iControllerId:1 iTightUnitId:4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AOTightening* tightening = own(tighteningOn(4));
        tightening->setItsAPRunner(c.runner);
        LogCapture log;
        EXPECT_FALSE(tightening->trStart());
        // The null transition has taken it from Running to Failed within the start.
        EXPECT_EQ(tightening->getState(), AssemblyOperation::StateFailed);
        EXPECT_TRUE(tightening->isStartFailed());
        EXPECT_EQ(tightening->getICompletionStatus(), AssemblyOperation::AO_FAILED);
        EXPECT_EQ(tightening->getIOverAllStatus(), AssemblyOperation::AO_OVERALL_FAILED);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
    ASSERT_TRUE(recorder.waitFor("apFailed", 1));
}

TEST_F(OperationStatechart, AbortEndsAbortedAndWinsARaceWithDone)
{
    // Without a sequencer an idle tightening answers its own abort.
    AOTightening* alone = own(new AOTightening());
    alone->setItsAPRunner(&runner);
    alone->sendAbort(false, true);
    ASSERT_TRUE(recorder.waitFor("apAborted"));
    EXPECT_EQ(alone->getState(), AssemblyOperation::StateAborted);
    EXPECT_EQ(alone->getICompletionStatus(), AssemblyOperation::AO_ABORTED);

    // With a sequencer the flags go to it; a done that arrives while aborting ends the operation aborted.
    AOTightening* tightening = own(new AOTightening());
    tightening->setItsAPRunner(&runner);
    ASSERT_TRUE(tightening->trStart());
    LogCapture log;
    tightening->sendAbort(true, false);
    tightening->sendDone();
    ASSERT_TRUE(recorder.waitFor("apAborted", 2));
    EXPECT_TRUE(log.contains("race condition done at same time as abort")) << log.text();
    EXPECT_EQ(tightening->getState(), AssemblyOperation::StateAborted);
    EXPECT_EQ(recorder.calls(), std::vector<std::string>({"apAborted", "start", "abort 10", "apAborted"}));
}

TEST_F(OperationStatechart, ParallelGroupCompletesOnlyAfterItsLastChild)
{
    auto* group = new AOCplxParallel();
    group->addChild(blockOn(1));
    group->addChild(blockOn(2));
    own(group);
    group->setItsAPRunner(&runner);
    ASSERT_TRUE(group->trStart());
    ASSERT_TRUE(recorder.waitFor("start", 2));
    sequencer.started(0)->sendDone();
    sequencer.started(1)->sendDone();
    ASSERT_TRUE(recorder.waitFor("apCompleted"));
    EXPECT_EQ(group->getState(), AssemblyOperation::StateDone);
    EXPECT_EQ(recorder.calls(), std::vector<std::string>({"start", "start", "apCompleted"}));
}

TEST_F(OperationStatechart, ParallelGroupFailsOnceEveryChildHasEnded)
{
    auto* group = new AOCplxParallel();
    group->addChild(blockOn(1));
    group->addChild(blockOn(2));
    own(group);
    group->setItsAPRunner(&runner);
    ASSERT_TRUE(group->trStart());
    ASSERT_TRUE(recorder.waitFor("start", 2));
    // The first child fails: the other, still running, is sent msgFailure and the group fails after it.
    sequencer.started(0)->sendFailure();
    ASSERT_TRUE(recorder.waitFor("apFailed"));
    EXPECT_EQ(group->getState(), AssemblyOperation::StateFailed);
    for (AssemblyOperation* child : group->getChildren())
        EXPECT_EQ(child->getICompletionStatus(), AssemblyOperation::AO_FAILED);
}

TEST_F(OperationStatechart, SequentialGroupStartsEachChildWhenThePreviousIsDone)
{
    auto* group = new AOCplxSequential();
    for (int32_t unit = 1; unit <= 3; ++unit)
        group->addChild(blockOn(unit));
    own(group);
    group->setItsAPRunner(&runner);
    const std::vector<AssemblyOperation*> children(group->getChildren().begin(), group->getChildren().end());
    ASSERT_TRUE(group->trStart());
    EXPECT_EQ(group->getItsCurrentOperation(), children[0]);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(recorder.waitFor("start", i + 1));
        EXPECT_EQ(sequencer.started(i), children[i]);
        sequencer.started(i)->sendDone();
    }
    ASSERT_TRUE(recorder.waitFor("apCompleted"));
    EXPECT_EQ(group->getState(), AssemblyOperation::StateDone);
    EXPECT_EQ(group->getICompletionStatus(), AssemblyOperation::AO_DONE);
}

TEST_F(OperationStatechart, SequentialGroupAbortedThroughItsCurrentChild)
{
    auto* group = new AOCplxSequential();
    group->addChild(blockOn(1));
    group->addChild(blockOn(2));
    own(group);
    group->setItsAPRunner(&runner);
    ASSERT_TRUE(group->trStart());
    ASSERT_TRUE(recorder.waitFor("start"));
    // The abort goes to the running child, which hands it to the sequencer; the sequencer answers aborted.
    group->sendAbort(true, true);
    ASSERT_TRUE(recorder.waitFor("abort 11"));
    sequencer.started(0)->sendAborted();
    ASSERT_TRUE(recorder.waitFor("apAborted"));
    EXPECT_EQ(group->getState(), AssemblyOperation::StateAborted);
    EXPECT_EQ(sequencer.started(1), nullptr);
}

TEST_F(OperationStatechart, GroupsOfTighteningsOnSeveralUnitsFailTheirStartInsteadOfRegroupingForever)
{
    auto* parallel = new AOCplxParallel();
    parallel->addChild(tighteningOn(1));
    parallel->addChild(tighteningOn(2));
    auto* sequential = new AOCplxSequential();
    sequential->addChild(tighteningOn(1));
    sequential->addChild(tighteningOn(2));
    // More tightenings on one unit than a sequencer takes at once.
    auto* oversized = new AOCplxParallel();
    oversized->setUiMaxGroupSize(2);
    for (int i = 0; i < 3; ++i)
        oversized->addChild(tighteningOn(1));
    for (AssemblyOperation* group :
         {static_cast<AssemblyOperation*>(parallel), static_cast<AssemblyOperation*>(sequential),
          static_cast<AssemblyOperation*>(oversized)}) {
        SCOPED_TRACE(group->getClassName().str());
        own(group);
        group->setItsAPRunner(&runner);
        LogCapture log;
        EXPECT_FALSE(group->trStart());
        EXPECT_TRUE(log.contains(group == sequential ? "first child could not start" : "children could not start"));
        EXPECT_EQ(group->getState(), AssemblyOperation::StateFailed);
        EXPECT_EQ(group->getNbChildren(), group == oversized ? 3 : 2);
    }
    EXPECT_EQ(sequencer.started(0), nullptr);
}

TEST_F(OperationStatechart, GroupOnOneUnitIsHandedWholeToTheSequencer)
{
    auto* group = new AOCplxParallel();
    group->addChild(tighteningOn(3));
    group->addChild(tighteningOn(3));
    own(group);
    group->setItsAPRunner(&runner);
    ASSERT_TRUE(group->trStart());
    EXPECT_EQ(sequencer.started(0), group);
    group->sendDecrement();
    group->sendDone();
    ASSERT_TRUE(recorder.waitFor("apCompleted"));
    EXPECT_EQ(recorder.calls(), std::vector<std::string>({"start", "decrement", "apCompleted"}));
}

} // namespace
