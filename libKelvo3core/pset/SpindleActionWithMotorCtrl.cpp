/*
 * Scales a tool's pulse full speed, plain or squared, by a percentage in whole numbers. With full
 * speed 200 and 50 percent, the results are 100 and 20000.
 */
#include "pset/SpindleActionWithMotorCtrl.h"

#include "toolparams/ToolParameters.h"

uint32_t SpindleActionWithMotorCtrl::getPulseSpeedSquareScaled(uint32_t percent, const ToolParameters& tool)
{
    if (!tool.isPulseSupported())
        return 0;
    const uint32_t full = tool.getItsToolCharacteristics().getItsMotorParameters().getPulseFullSpeed();
    return full * full * percent / 100;
}

uint32_t SpindleActionWithMotorCtrl::getPulseSpeedScaled(uint32_t percent, const ToolParameters& tool)
{
    if (!tool.isPulseSupported())
        return 0;
    // Multiplying before dividing keeps the fraction until the end: 33 percent of 50 gives 1650 /
    // 100 = 16.
    return percent * tool.getItsToolCharacteristics().getItsMotorParameters().getPulseFullSpeed() / 100;
}

SERIALIZABLE_TABLE_INSTANCE(SpindleActionWithMotorCtrl)
