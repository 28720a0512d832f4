#include "toolframes/BTProgramPass.h"

#include "toolparams/ToolParameters.h"

BTProgramPass::BTProgramPass(const ToolParameters& tool, bool scalesTorque)
    : BTProgramPass(tool, scalesTorque, scalesTorque)
{
}

BTProgramPass::BTProgramPass(const ToolParameters& tool, bool scalesProgramTorque, bool scalesStepTorque)
    : itsTool(tool),
      itsTorqueFactor(scalesStepTorque ? tool.getTorqueCoefficient() : 1.0),
      itsProgramTorqueFactor(scalesProgramTorque ? tool.getTorqueCoefficient() : 1.0)
{
}

void BTProgramPass::reset()
{
    itsPreviousStep = BTFieldCodec();
    itsPreviousRotationDirection = -1;
}

int64_t BTProgramPass::torque(double value) const
{
    return itsTool.getVELUTorqueAsUInt(value * itsTorqueFactor);
}
int64_t BTProgramPass::programTorque(double value) const
{
    return itsTool.getVELUTorqueAsUInt(value * itsProgramTorqueFactor);
}
int64_t BTProgramPass::angle(double degrees) const
{
    return itsTool.getVELUAngle(degrees);
}
int64_t BTProgramPass::time(double seconds) const
{
    return itsTool.getVELUTime(seconds);
}
int64_t BTProgramPass::speed(double rpm) const
{
    return itsTool.getVELUSpeed(rpm);
}
int64_t BTProgramPass::current(double amperes) const
{
    return itsTool.getVELUCurrent(amperes);
}
int64_t BTProgramPass::torqueRate(double value) const
{
    return itsTool.getVELUTorqueRateAsInt(value);
}
