#include "conditions/ControlTorqueANDAngle.h"

ConditionParameter ControlTorqueANDAngle::ownParameterById(int32_t id) const
{
    if (id == 400 || id == 401)
        return StopCondition::ownParameterById(id);
    return TorqueAngleControl<ControlTorqueANDAngle>::ownParameterById(id);
}

SERIALIZABLE_TABLE_INSTANCE(ControlTorqueANDAngle)
