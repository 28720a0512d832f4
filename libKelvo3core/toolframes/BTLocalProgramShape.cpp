#include "toolframes/BTLocalProgramShape.h"

#include "conditions/StopCondition.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/TighteningStep.h"

#include <string>

BTLocalProgramShape::BTLocalProgramShape(const Loggable& logger, const char* file, const char* method)
    : itsLogger(logger), itsFile(file), itsMethod(method)
{
}

bool BTLocalProgramShape::refuse(const OMString& message) const
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        itsLogger.log(Loggable::ERROR, itsFile, __LINE__, true, itsMethod, message);
    return false;
}

bool BTLocalProgramShape::findStep(const Cycle& program, int32_t spindleNumber)
{
    itsStep = nullptr;
    itsStopCondition = nullptr;
    itsKind = -1;
    auto* rotation = dynamic_cast<RotationMacStep*>(program.getMacStep(0));
    if (rotation == nullptr)
        return refuse("RotationMacStep is NULL");
    IdBroche* entry = rotation->getIdBrocheOfSpindle(spindleNumber);
    if (entry == nullptr)
        return refuse("IdBroche is NULL");
    SpindleAction* action = entry->getItsSpindleAction();
    if (action == nullptr)
        return refuse("SpindleAction is NULL");
    auto* step = action->getStepKind() == 0 ? dynamic_cast<TighteningStep*>(action) : nullptr;
    if (step == nullptr)
        return refuse("Not a TighteningStep");
    // The strategy is a part of the step, so only its stop condition can be missing.
    StopCondition* condition = step->getItsTighteningStrategy()->getItsStopCondition();
    if (condition == nullptr)
        return refuse("StopCondition is NULL");
    const int32_t kind = condition->getType();
    if (kind != kTorqueControl && kind != kAngleControl)
        return refuse("Unexpected StopCondition: " + std::to_string(kind));
    itsStep = step;
    itsStopCondition = condition;
    itsKind = kind;
    return true;
}

bool BTLocalProgramShape::findSpindle(const Cycle& program, int32_t spindleNumber)
{
    itsSpindle = spindleNumber < 0 ? nullptr
                                   : program.getCycleParameterPerSpindle(static_cast<uint32_t>(spindleNumber));
    if (itsSpindle == nullptr)
        return refuse("CycleParameterPerSpindle is NULL");
    return true;
}
