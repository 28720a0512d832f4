// MonitoringCondition: base of the monitoring classes, each a window or a watch that a step of a tightening
// program keeps while it runs. Holds the link to the owning stop condition and the check context: ten values
// that the owner places before each check (in memory only: never stored, not part of equality).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "conditions/ConditionParameter.h"
#include "conditions/Enum_MonitoringCondition.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class StopCondition;
class ToolParameters;

class MonitoringCondition : public SerializableTable<MonitoringCondition, SerializableCompatiblePersistentItem> {
public:
    ~MonitoringCondition() override;

    static void declareTable(SerializableClassTable<MonitoringCondition>& table);

    // Tests the attributes against the tool and the check context; adds entries to report and ORs their codes
    // into result.
    virtual void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                       CheckReport& report, bool reportOk)
        = 0;
    // A new condition of the same class with the same attributes and context, without owner.
    virtual MonitoringCondition* clone() const = 0;
    virtual Enum_MonitoringCondition getType() const = 0;
    // The attributes set to the defaults for that tool (the flag is passed down by the owner, unused here).
    virtual void setDefault(const ToolParameters& tool, bool flag) = 0;
    // True for the same object, or another of the same class whose stored attributes are all equal (numbers
    // compared exactly); the check context is not compared: it only holds what the owner placed for its
    // last check.
    virtual bool isIdentical(const MonitoringCondition* other) const;
    bool isDifferent(const MonitoringCondition* other) const { return !isIdentical(other); }

    // The attribute of that parameter id (none for an id the class does not serve; an enumeration beyond
    // the values it may be read with answers none as well).
    virtual ConditionParameter parameterById(int32_t id) const;
    // The value of that parameter id, converted; false (value untouched) when the class does not answer it.
    bool getParameterValueById(const int32_t& id, double& value) const { return parameterById(id).read(value); }
    bool getParameterValueById(const int32_t& id, int32_t& value) const { return parameterById(id).read(value); }

    StopCondition* getItsStopCondition() const { return itsStopCondition; }
    // Joins owner's list of additional monitoring conditions (leaving the previous owner's); null unlinks.
    void setItsStopCondition(StopCondition* owner);
    // Leaves the current owner's list and stores the link.
    void _setItsStopCondition(StopCondition* owner);
    // Stores the link only.
    void __setItsStopCondition(StopCondition* owner) { itsStopCondition = owner; }
    void _clearItsStopCondition() { itsStopCondition = nullptr; }

    // The owner's step kind, control kind and strategy kind; -1 without owner.
    int32_t getStepType() const;
    int32_t getStopConditionType() const;
    int32_t getStrategyType() const;

    MODEL_ATTRIBUTE(double, rCtxAbortAngle, RCtxAbortAngle)
    MODEL_ATTRIBUTE(double, rCtxAbortTorque, RCtxAbortTorque)
    MODEL_ATTRIBUTE(double, rCtxAbortTorqueMax, RCtxAbortTorqueMax)
    MODEL_ATTRIBUTE(double, rCtxAbortTorqueMin, RCtxAbortTorqueMin)
    MODEL_ATTRIBUTE(double, rCtxAngleThreshold, RCtxAngleThreshold)
    MODEL_ATTRIBUTE(double, rCtxBreakAwayTorque, RCtxBreakAwayTorque)
    MODEL_ATTRIBUTE(double, rCtxMaxTorque, RCtxMaxTorque)
    MODEL_ATTRIBUTE(double, rCtxMinTorque, RCtxMinTorque)
    MODEL_ATTRIBUTE(double, rCtxTargetAngle, RCtxTargetAngle)
    MODEL_ATTRIBUTE(double, rCtxTargetTorque, RCtxTargetTorque)

protected:
    MonitoringCondition() = default;

    // A check that has no owner to judge against: ORs the code of a step the tool cannot run into result
    // and logs the two texts under methodLabel; true when that happened.
    bool refuseWithoutOwner(const char* fileLabel, const char* methodLabel, int32_t& result) const;

private:
    StopCondition* itsStopCondition = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(MonitoringCondition)
