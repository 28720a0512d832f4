// SpindleActionWithMotorCtrl: abstract base of the step kinds that own a motor control.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/SpindleAction.h"

class MotorCtrl;

class SpindleActionWithMotorCtrl : public SerializableTable<SpindleActionWithMotorCtrl, SpindleAction> {
public:
    ~SpindleActionWithMotorCtrl() override = default;

    static void declareTable(SerializableClassTable<SpindleActionWithMotorCtrl>& table)
    {
        table.name("SpindleActionWithMotorCtrl");
    }

    // The motor control the step holds.
    virtual MotorCtrl* getMotorCtrl() = 0;

    // The tool's pulse full speed squared times percent / 100, and percent times it / 100, in whole numbers;
    // 0 for a tool without pulse mode.
    static uint32_t getPulseSpeedSquareScaled(uint32_t percent, const ToolParameters& tool);
    static uint32_t getPulseSpeedScaled(uint32_t percent, const ToolParameters& tool);

protected:
    SpindleActionWithMotorCtrl() = default;
};

SERIALIZABLE_TABLE_EXTERN(SpindleActionWithMotorCtrl)
