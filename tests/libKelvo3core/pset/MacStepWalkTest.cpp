// The program order of a PSet's macro steps: which rotation step runs last, jumps that loop, and end and
// synchronisation steps met by the walk itself, which must end it or be passed over rather than stall it.
#include "PsetTestSupport.h"

#include "pset/EndMacStep.h"
#include "pset/JumpMacStep.h"
#include "pset/MacStepWalk.h"
#include "pset/RotationMacStep.h"
#include "pset/SynchroMacStep.h"

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace macstepwalktest {

using namespace psettest;

namespace {

// Letters for the steps: R rotation, J<n> jump to step number n (counted from 1), E end, S synchronisation,
// A a step of the action-on-NOK kind, - a missing step.
class ActionOnNokStand : public SerializableTable<ActionOnNokStand, MacStep> {
public:
    ActionOnNokStand() { resetToDefault(); }
    static void declareTable(SerializableClassTable<ActionOnNokStand>& table) { table.name("ActionOnNokStand"); }
    MacStep* clone() const override { return new ActionOnNokStand(); }
    int32_t getMacStepType() const override { return 1; }
};

struct Program {
    std::vector<std::unique_ptr<MacStep>> steps;
    explicit Program(const std::vector<std::string>& letters)
    {
        for (const std::string& l : letters) {
            if (l == "R")
                steps.emplace_back(new RotationMacStep());
            else if (l == "E")
                steps.emplace_back(new EndMacStep());
            else if (l == "S")
                steps.emplace_back(new SynchroMacStep());
            else if (l == "A")
                steps.emplace_back(new ActionOnNokStand());
            else if (l[0] == 'J') {
                auto* jump = new JumpMacStep();
                jump->setUiStepNumber(static_cast<uint32_t>(std::stoul(l.substr(1))));
                steps.emplace_back(jump);
            } else
                steps.emplace_back(nullptr);
        }
    }
    MacStepWalk::LastExecuted walk() const
    {
        return MacStepWalk::lastExecutedRotation(static_cast<uint32_t>(steps.size()),
                                                 [this](uint32_t p) { return steps.at(p).get(); });
    }
};

} // namespace

TEST(MacStepWalk, LastExecutedRotationStep)
{
    registerPackages();
    struct Case {
        std::vector<std::string> program;
        int32_t position;
        bool loops;
    };
    const Case cases[] = {
        {{}, -1, false},
        {{"R"}, 0, false},
        {{"R", "R", "E"}, 1, false},
        {{"R", "A", "E"}, 0, false},
        {{"R", "R", "A"}, 1, false},
        {{"J3", "R", "R", "E"}, 2, false},
        {{"R", "J4", "R", "R"}, 3, false},
        {{"R", "J1"}, -1, true}, // backwards
        {{"R", "J2"}, -1, true}, // to itself
        {{"R", "J0"}, -1, true}, // 0 counts as backwards
        {{"R", "J9", "R"}, -1, false}, // beyond the last step
        {{"R", "-", "R"}, -1, false},
        // End and synchronisation steps met by the walk: an end ends it with the last rotation step passed,
        // a synchronisation step is passed over.
        {{"E"}, -1, false},
        {{"S"}, -1, false},
        {{"S", "R"}, 1, false},
        {{"S", "S", "R", "E"}, 2, false},
        {{"R", "S"}, 0, false},
        {{"R", "S", "E"}, 0, false},
        {{"R", "S", "R"}, 2, false},
        {{"R", "A", "S", "R", "E"}, 3, false},
        {{"R", "J4", "R", "E", "R"}, 0, false}, // the jump lands on the end
        {{"J2", "E", "R"}, -1, false},
        {{"J2", "S", "R"}, 2, false},
        {{"R", "S", "J1"}, -1, true},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const std::string& l : c.program)
            text += l + " ";
        SCOPED_TRACE(text);
        const Program program(c.program);
        const MacStepWalk::LastExecuted last = program.walk();
        EXPECT_EQ(last.position, c.position);
        EXPECT_EQ(last.loopsOnJump, c.loops);
    }
}

TEST(MacStepWalk, JumpTargetsFollowTheStepsTheyDesignate)
{
    registerPackages();
    struct Case {
        uint32_t target;
        std::vector<int32_t> newKeyOfOldKey;
        bool kept;
        uint32_t after;
    };
    const Case cases[] = {
        {3, {0, 1, 2}, true, 3}, // nothing moved
        {3, {0, -1, 1}, true, 2}, // step 2 erased: the target moves up
        {1, {2, 0, 1}, true, 3}, // the first step moved to the end
        {2, {0, -1, 1}, false, 2}, // the target itself was erased: left as it was
        {0, {0, 1}, true, 0}, // no step designated
        {5, {0, 1}, true, 5}, // beyond the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        JumpMacStep jump;
        jump.setUiStepNumber(c.target);
        EXPECT_EQ(jump.remapJumpTarget(c.newKeyOfOldKey), c.kept);
        EXPECT_EQ(jump.getUiStepNumber(), c.after);
    }
    // Steps that designate none are left alone.
    RotationMacStep rotation;
    EXPECT_TRUE(rotation.remapJumpTarget({-1}));
}

} // namespace macstepwalktest
