// ControlYieldPoint: the stop condition that ends a step at the yield point, given as a yield ratio in percent
// (kind 5); additional monitoring conditions are linked to it by (possibly decorated) class name.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/ControlGenericTorqueRate.h"

class ControlYieldPoint : public SerializableTable<ControlYieldPoint, ControlGenericTorqueRate> {
public:
    ControlYieldPoint() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlYieldPoint)
    ~ControlYieldPoint() override = default;

    static void declareTable(SerializableClassTable<ControlYieldPoint>& table);

    int32_t getType() const override { return 5; }
    StopCondition* clone() const override { return new ControlYieldPoint(*this); }
    // Accepts a derived class; compares the rows of this class and those below it.
    bool isIdentical(const StopCondition* other) const override { return identicalAs(*this, other); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // The yield ratio, then (unless the flags hold a code above 0x1FFF) the common part and the monitorings.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    // Appends a new additional monitoring condition of the first class whose name occurs in className.
    void newLink(const OMString& className, const OMString& roleName);

protected:
    // 433 and 441.
    ConditionParameter familyParameterById(int32_t id) const override;

public:
    MODEL_ATTRIBUTE(uint32_t, uiYieldRatio, UiYieldRatio)
};

SERIALIZABLE_TABLE_EXTERN(ControlYieldPoint)
