// CycleFactory: the abstract factory of PSets: builds a new Cycle from a target torque, a tool, a table index,
// a spindle number and a description. SimpleCycleFactory is its implementation.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class Cycle;
class ToolParameters;

class CycleFactory {
public:
    CycleFactory() = default;
    virtual ~CycleFactory() = default;

    // A new PSet owned by the caller, or null when the request is refused.
    virtual Cycle* createCycle(double targetTorque, const ToolParameters& tool, uint32_t tableIndex,
                               int32_t spindleNumber, const OMString& description)
        = 0;

    int32_t getIFactoryId() const { return iFactoryId; }
    void setIFactoryId(int32_t value) { iFactoryId = value; }

private:
    int32_t iFactoryId = 0;
};
