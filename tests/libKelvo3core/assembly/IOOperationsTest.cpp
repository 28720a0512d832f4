#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AOCplxParallel.h"
#include "assembly/AOResetOutput.h"
#include "assembly/AOSenseInput.h"
#include "assembly/AOSetOutput.h"
#include "assembly/AssemblyOperationFactory.h"
#include "io/IIOCommandAPI.h"

#include <gtest/gtest.h>

#include <memory>

using namespace assemblytest;

namespace {

// An IO command interface that records every command; installed for the scope.
class RecordingIOCommands : public IIOCommandAPI {
public:
    explicit RecordingIOCommands(Recorder& recorder) : m_recorder(recorder) { IIOCommandAPI::setInstance(this); }
    ~RecordingIOCommands() override { IIOCommandAPI::setInstance(nullptr); }
    int32_t setOutputEvent(int32_t& event, uint32_t unit, uint32_t spindle, int32_t state) override
    {
        m_recorder.record("output " + std::to_string(event) + " " + std::to_string(unit) + " " + std::to_string(spindle)
                          + " " + std::to_string(state));
        return 0;
    }

private:
    Recorder& m_recorder;
};

TEST(IOOperations, DefaultsTextsAndFactory)
{
    const struct {
        int32_t code;
        const char* className;
        const char* text;
    } cases[] = {
        {6, "AOSetOutput", "[Set O:134; TU:0; Sp:0]"},
        {7, "AOResetOutput", "[Reset O:134; TU:0; S:0]"},
        {8, "AOSenseInput", "[I:85; TU-Sp:0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<AssemblyOperation> made(createAssemblyOperation(c.code));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getClassName(), OMString(c.className));
        EXPECT_EQ(made->getTClassType(), c.code);
        EXPECT_EQ(made->toString(), OMString(c.text));
        EXPECT_EQ(made->countPsetUsage(0), 0);
        std::unique_ptr<AssemblyOperation> clone(made->clone());
        EXPECT_TRUE(clone->isEqual(made.get()));
    }
    AOSetOutput set;
    set.setEOutputEvent(140);
    set.setUiTightUnitId(2);
    set.setUiSpindleId(3);
    EXPECT_EQ(set.toString(), OMString("[Set O:140; TU:2; Sp:3]"));
    std::unique_ptr<AssemblyOperation> clone(set.clone());
    EXPECT_NE(clone.get(), &set);
    EXPECT_TRUE(clone->isEqual(&set));
    AOResetOutput reset;
    reset.setEOutputEvent(140);
    reset.setUiTightUnitId(2);
    reset.setUiSpindleId(3);
    EXPECT_FALSE(reset.isEqual(&set));
    EXPECT_FALSE(set.isEqual(&reset));
}

TEST(IOOperations, EventCodesAreCheckedWhenRead)
{
    const struct {
        bool output;
        int32_t written;
        int32_t read;
    } cases[] = {{true, 389, 134}, {true, 388, 388},  {true, 0, 0}, {true, -1, 134},
                 {false, 272, 85}, {false, 271, 271}, {false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.output ? "output " : "input ") << c.written);
        LogCapture log;
        int32_t read = 0;
        if (c.output) {
            AOSetOutput source, target;
            source.setEOutputEvent(c.written);
            ASSERT_TRUE(readMarkup(markupOf(source), target));
            read = target.getEOutputEvent();
        } else {
            AOSenseInput source, target;
            source.setEInputEvent(c.written);
            ASSERT_TRUE(readMarkup(markupOf(source), target));
            read = target.getEInputEvent();
        }
        EXPECT_EQ(read, c.read);
        const char* message = c.output
                                  ? "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0"
                                  : "Reading Error param : eInputEvent set to default value : IO_IN_EXTERNAL_AP_BIT_0";
        EXPECT_EQ(log.contains(message), c.read != c.written) << log.text();
    }
}

using IOOperationRuns = OperationThread;

TEST_F(IOOperationRuns, OutputOperationsCommandTheirOutputAndComplete)
{
    RecordingIOCommands commands(recorder);
    auto* set = new AOSetOutput();
    set->setEOutputEvent(140);
    set->setUiTightUnitId(2);
    set->setUiSpindleId(3);
    auto* reset = new AOResetOutput();
    reset->setEOutputEvent(141);
    std::size_t completed = 0;
    for (AssemblyOperation* operation :
         {static_cast<AssemblyOperation*>(set), static_cast<AssemblyOperation*>(reset)}) {
        own(operation);
        operation->setItsAPRunner(&runner);
        EXPECT_TRUE(operation->trStart());
        ASSERT_TRUE(recorder.waitFor("apCompleted", ++completed));
    }
    // Each reports its status at the start and when done, around its one output command.
    EXPECT_EQ(recorder.calls(),
              std::vector<std::string>({"status 10", "output 140 2 3 1", "status 10", "apCompleted", "status 12",
                                        "output 141 0 0 0", "status 12", "apCompleted"}));
    for (AssemblyOperation* operation :
         {static_cast<AssemblyOperation*>(set), static_cast<AssemblyOperation*>(reset)}) {
        EXPECT_EQ(operation->getState(), AssemblyOperation::StateDone);
        EXPECT_EQ(operation->getICompletionStatus(), 3);
        EXPECT_EQ(operation->getIOverAllStatus(), 1);
    }
}

TEST_F(IOOperationRuns, WithoutAnIOCommandInterfaceTheOutputStepIsSkipped)
{
    ASSERT_EQ(IIOCommandAPI::getInstance(), nullptr);
    AOSetOutput* set = own(new AOSetOutput());
    set->setItsAPRunner(&runner);
    EXPECT_TRUE(set->trStart());
    ASSERT_TRUE(recorder.waitFor("apCompleted"));
    EXPECT_EQ(recorder.calls(), std::vector<std::string>({"status 10", "status 10", "apCompleted"}));
}

TEST_F(IOOperationRuns, SenseInputWaitsForItsInput)
{
    const struct {
        int32_t event, unit, id, state;
        bool taken;
    } changes[] = {{85, 7, 0, 1, true}, {85, 0, 1, 1, false}, {85, 0, 0, 0, false}, {86, 0, 0, 1, false}};
    for (const auto& c : changes) {
        AOSenseInput idle;
        EXPECT_EQ(idle.inputStateChanged(c.event, c.unit, c.id, c.state), c.taken);
    }

    auto* group = new AOCplxParallel();
    auto* sense = new AOSenseInput();
    sense->setEInputEvent(90);
    sense->setUiSpindleOrTUId(2);
    group->addChild(sense);
    own(group);
    group->setItsAPRunner(&runner);
    // An input change before the start answers true, but Idle does not take the queued msgDone.
    EXPECT_TRUE(sense->inputStateChanged(90, 0, 2, 1));
    ASSERT_TRUE(drain());
    ASSERT_TRUE(group->trStart());
    EXPECT_EQ(sense->getState(), AssemblyOperation::StateRunning);
    // The group passes the change to its running child.
    EXPECT_FALSE(group->inputStateChanged(90, 0, 3, 1));
    EXPECT_TRUE(group->inputStateChanged(90, 0, 2, 1));
    ASSERT_TRUE(recorder.waitFor("apCompleted"));
    EXPECT_EQ(sense->getState(), AssemblyOperation::StateDone);
    EXPECT_EQ(sense->getIOverAllStatus(), 1);
    EXPECT_EQ(recorder.calls(), std::vector<std::string>({"status 11", "status 11", "apCompleted"}));
}

} // namespace
