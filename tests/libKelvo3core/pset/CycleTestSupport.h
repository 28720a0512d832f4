// Helpers of the PSet tests: a populated PSet (two spindle sets, two tool groups, a rotation step whose step
// object two spindles share, an action on NOK linked to a tool group, a jump, a loosening step, a
// synchronisation and an end) and the comments of its steps in key order.
#pragma once

#include "PsetTestSupport.h"

#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "pset/JumpMacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SynchroMacStep.h"

#include <string>
#include <vector>

namespace psettest {

inline GroupOfTools* toolGroup(const char* name, std::initializer_list<uint32_t> tools)
{
    auto* group = new GroupOfTools();
    group->setSName(name);
    group->setListOfTools(OMList<uint32_t>(tools));
    return group;
}

inline RotationMacStep* rotationStep(const char* comment, const char* spindles, uint32_t stepKind, int32_t argument)
{
    auto* step = new RotationMacStep();
    step->setSComment(comment);
    step->setSEnabledSpindle(spindles);
    EXPECT_TRUE(step->createSpindleAction(spindles, stepKind, argument));
    return step;
}

// Steps "tighten" (spindles 1 and 2 share a torque tightening), "nok" (linked to the group "rear", jump ids 1
// and 4), "jump" (to step 1), "loosen" (spindle 1), "synchro", "end".
inline void populate(Cycle& pset)
{
    pset.setIId(12);
    pset.setSDescription("Pset 12");
    pset.setTLastChangeDate(TimeValue(600));
    pset.setTTypeTU(1);
    pset.setBEnabled(false);
    pset.getItsUniqueId().setFromHexString("00112233445566778899AABBCCDDEEFF");
    pset.getItsJogParameters().setRPostJogDelay(0.5);
    pset.getItsSpindleCheckParameters().setTorqueCheck(1);
    for (uint32_t spindle : {1u, 2u}) {
        auto* set = new CycleParameterPerSpindle();
        set->setUiSpindleNumber(spindle);
        set->getItsMeasurementControl().setRCycleStartTorque(0.5 * spindle);
        pset.addItsCycleParameterPerSpindle(set);
    }
    pset.addItsGroupOfTools(toolGroup("front", {1, 2}));
    GroupOfTools* rear = toolGroup("rear", {3});
    pset.addItsGroupOfTools(rear);

    pset.addItsMacStep(rotationStep("tighten", "1,2", 0, 0));
    auto* nok = new ActionOnNOKMacStep();
    nok->setSComment("nok");
    nok->setUiNumberOfTests(2);
    nok->setOnFirstTest_uiJumpStepId(1);
    nok->setOnLastTest_uiJumpStepId(4);
    nok->newItsActOnNOKParametersPerSpin()->setUiSpindleNumber(1);
    nok->getItsANOKGroupList()->newItsANOKGroup()->addItsGroupOfTools(rear);
    pset.addItsMacStep(nok);
    auto* jump = new JumpMacStep();
    jump->setSComment("jump");
    jump->setUiStepNumber(1);
    pset.addItsMacStep(jump);
    pset.addItsMacStep(rotationStep("loosen", "1", 2, 0));
    auto* synchro = new SynchroMacStep();
    synchro->setSComment("synchro");
    pset.addItsMacStep(synchro);
    auto* end = new EndMacStep();
    end->setSComment("end");
    pset.addItsMacStep(end);
}

inline std::vector<std::string> commentsOf(const Cycle& pset)
{
    std::vector<std::string> comments;
    for (const auto& entry : pset.getItsMacStep()) {
        EXPECT_EQ(entry.second->getNumOfTheStep(), entry.first);
        comments.push_back(entry.second->getSComment().str());
    }
    return comments;
}

} // namespace psettest
