// MonitoringAngle: the angle window of a step: from the angle threshold (a torque) on, the angle turned must end between
// a minimum and a maximum. Every stop condition holds one.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringAngle : public SerializableTable<MonitoringAngle, MonitoringCondition> {
public:
    MonitoringAngle() { resetToDefault(); }
    // After reading, a condition under a prevailing strategy keeps no angle window.
    void unserializeAttributes(UnserializerForAttributes& u) override;
    // Clears the angle window when the owner's strategy is a prevailing one (what reading does).
    void clearAngleWindowUnderPrevailingStrategy();
    SERIALIZABLE_TABLE_COPY(MonitoringAngle)
    ~MonitoringAngle() override = default;

    static void declareTable(SerializableClassTable<MonitoringAngle>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringAngle(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_ANGLE; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringAngle& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rMaxAngle, RMaxAngle)
    MODEL_ATTRIBUTE(double, rMinAngle, RMinAngle)
    MODEL_ATTRIBUTE(bool, bAngleReset, BAngleReset)
    MODEL_ATTRIBUTE(bool, bLatchThreshold, BLatchThreshold)
    MODEL_ATTRIBUTE(double, rAngleThreshold, RAngleThreshold)
    MODEL_ATTRIBUTE(int32_t, tEnumAngleMonitoring, TEnumAngleMonitoring)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringAngle)
