// MotorCtrl: the motor control of a step of a tightening program: speed, time to reach it, external stop and
// rotation direction, with the range check of these values against a tool. Base of the jog and tightening
// motor controls; itself the motor control of the self-tap, loosening and prevailing steps.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "conditions/CheckTest.h"
#include "conditions/ConditionParameter.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>
#include <vector>

class CheckReport;
class CycleParameterPerSpindle;
class ToolParameters;

class MotorCtrl : public SerializableTable<MotorCtrl, SerializableCompatiblePersistentItem> {
public:
    MotorCtrl() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MotorCtrl)
    ~MotorCtrl() override = default;

    static void declareTable(SerializableClassTable<MotorCtrl>& table);

    // 3 for this class, 2 for a jog motor control, 0 for a tightening motor control.
    virtual int32_t getTypeMotorCtrl() const { return 3; }

    // The common check: speed (unless skipped), transition time (unless skipped) and, on a tool with a tube
    // nut, the rotation direction. Codes are ORed into result; entries carry the step kind as step type.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk, bool skipSpeed, bool skipTransitionTime) const;
    // Defaults derived from the tool; the flag has no effect here. The step kind is kept.
    virtual void setDefault(const ToolParameters& tool, bool flag);

    // Same class, the five stored values equal (doubles exactly) and the same step kind.
    virtual bool isIdentical(const MotorCtrl* other) const;
    // The comparison of the motor controls is isIdentical: the step kind is no stored value, and the derived
    // classes compare what their own rules say.
    bool operator==(const MotorCtrl& other) const { return isIdentical(&other); }
    bool operator!=(const MotorCtrl& other) const { return !isIdentical(&other); }

    // One value's tests against up to four bounds (a NaN bound is not tested): above the error maximum, above
    // the warning maximum, below the error minimum, below the warning minimum.
    struct Bounds {
        double errorMin;
        double warningMin;
        double warningMax;
        double errorMax;
        int32_t errorCode;
        int32_t warningCode;
    };
    static std::vector<CheckTest> boundTests(const Bounds& b);

    // ---- Values by parameter id -------------------------------------------------------------------------------
    // Reads the value of that id (204 speed, 205 transition time, 206 external stop up to 5, 207 direction up
    // to 4, 219 external stop result up to 2, and the ids of the derived classes); false, value untouched, for
    // another id or an enumeration beyond its bound. The unsigned form truncates and keeps the low 32 bits.
    bool find(const int32_t& id, double& value) const;
    bool find(const int32_t& id, uint32_t& value) const;
    // Writes it, without bounds; another id is logged ("unable to find <id>") and answers false.
    bool findAndSet(const int32_t& id, const double& value);
    bool findAndSet(const int32_t& id, const int32_t& value);
    bool findAndSet(const int32_t& id, const uint32_t& value);

protected:
    // The value of that id, none for an id the class does not serve; a derived class answers its own ids
    // and hands the others to its base.
    virtual ConditionParameter parameterById(int32_t id) const;
    // The five stored values equal.
    bool commonValuesEqual(const MotorCtrl& other) const;

public:
    MODEL_ATTRIBUTE(double, rSpeed, RSpeed)
    MODEL_ATTRIBUTE(double, rTransitionTime, RTransitionTime)
    MODEL_ATTRIBUTE(int32_t, tEnumExternalStop, TEnumExternalStop)
    MODEL_ATTRIBUTE(int32_t, tEnumExternalStopResult, TEnumExternalStopResult)
    MODEL_ATTRIBUTE(int32_t, tEnumRotationDirection, TEnumRotationDirection)
    // The kind of the step that owns this motor control (-1: none given); never stored.
    MODEL_ATTRIBUTE(int32_t, tEnumSpindleAction, TEnumSpindleAction)
};

SERIALIZABLE_TABLE_EXTERN(MotorCtrl)
