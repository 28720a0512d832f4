// SpindleAction: a step of a tightening program, what one spindle does during one macro step: the values every
// step has, their check against a tool, their access by parameter id, and the operations each step kind gives.
// Abstract base of the eleven step kinds.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class Strategy;
class ToolParameters;

class SpindleAction : public SerializableTable<SpindleAction, SerializableCompatiblePersistentItem> {
public:
    ~SpindleAction() override = default;

    static void declareTable(SerializableClassTable<SpindleAction>& table);

    // Every base value from other but the number of the macro step.
    void copy(const SpindleAction& other);
    // The common check: post-step delay, maximum time, pulse amplitude and ramp on a pulse tool, then the
    // kind's own checks. Codes are ORed into codes; one entry per finding (and per passed value when reportOk).
    virtual void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                       CheckReport& report, bool reportOk);
    virtual SpindleAction* clone() const = 0;
    virtual bool getSynchronisation() const = 0;
    virtual Strategy* getStrategy() = 0;
    // The parameter id that stands for the step kind (104 to 120).
    virtual int32_t getStepParameterId() const = 0;
    // 0 tightening, 1 self-tap, 2 loosening, 3 jog, 4 prevailing, 5 loosening on NOK, 6 socket release,
    // 7 vibration on NOK, 8 external tool, 9 brake, 10 residual torque/angle.
    virtual int32_t getStepKind() const = 0;
    // The base defaults; the pulse values for a pulse tool (true), else cleared unless kept (keepPulseValues).
    virtual bool setDefault(const ToolParameters& tool, bool keepPulseValues);
    // Same class and equal stored and unstored values, owned parts included (doubles exactly).
    virtual bool isIdentical(const SpindleAction* other) const;
    virtual void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                           int32_t& codes, CheckReport& report, bool reportOk)
        = 0;

    // The pulse control mode as the battery-tool frames code it: 2 for mode 1, else 1; codes 1 and 2 back.
    int32_t getPulseControlModeCode() const { return tPulseControlMode == 1 ? 2 : 1; }
    void setPulseControlModeFromCode(int32_t code);
    // The pulse amplitude truncated, halved and rounded up.
    double getHalfPulseAmplitude() const;

    // A base value by parameter id: true when the id is a base one (a pulse mode above 1 is not found).
    bool find(const int32_t& id, double& value) const;
    bool find(const int32_t& id, int32_t& value) const;
    // Writes a base value by parameter id (a flag is set by any value but 0; 114 is refused).
    bool findAndSet(const int32_t& id, const double& value);
    bool findAndSet(const int32_t& id, const int32_t& value);
    bool findAndSet(const int32_t& id, const uint32_t& value);

    // ---- Parameters by id through the step's parts ------------------------------------------------------------
    // The last parameter id of the motor controls: the parts hand lower ids to the motor control and higher
    // ones to the strategy's stop condition.
    static constexpr int32_t kLastMotorCtrlId = 225;
    // The base ids, then the kind's own ids and parts: what a rotation step reads and writes for a spindle.
    bool findRouted(const int32_t& id, double& value) const { return find(id, value) || findInParts(id, value); }
    bool findAndSetRouted(const int32_t& id, const double& value)
    {
        return findAndSet(id, value) || findAndSetInParts(id, value);
    }
    // Reading without a macro step: as findRouted, but nothing for the external-tool and residual steps (kinds
    // 8 and 10). The unsigned form truncates and keeps the low 32 bits (-1 gives 4294967295).
    bool getParameterValue(const int32_t& id, double& value) const;
    bool getParameterValue(const int32_t& id, uint32_t& value) const;
    // The step's second-sensor monitoring watches the additional sensor: parameter 500 read and not 0.
    bool isUsingAdditionalSensor() const;
    // The last rule of the common check: a step using the additional sensor on a battery tool or on a tool
    // without one is an error finding (0x20000, parameter 500); otherwise nothing is reported.
    void checkToolAdaptedToSpindleActionRegardingAdditionalSensor(const ToolParameters& tool, int32_t& codes,
                                                                  CheckReport& report, bool reportOk);

protected:
    // The kind's own ids and parts, after the base ids: false (value untouched) for an id none of them serves.
    virtual bool findInParts(const int32_t& id, double& value) const
    {
        (void)id;
        (void)value;
        return false;
    }
    virtual bool findAndSetInParts(const int32_t& id, const double& value)
    {
        (void)id;
        (void)value;
        return false;
    }

    SpindleAction() = default;
    // On a tool with a tube nut: logs message (when given) at ERROR, adds the refusal entry of the step kind
    // and ORs 0x2000 into codes; true when refused.
    bool refusedWithTubeNut(const ToolParameters& tool, int32_t& codes, CheckReport& report, const char* file,
                            const char* method, const char* message);

public:
    MODEL_ATTRIBUTE(bool, bContinueOnNok, BContinueOnNok)
    MODEL_ATTRIBUTE(bool, bIgnoreNokForFinalReporting, BIgnoreNokForFinalReporting)
    MODEL_ATTRIBUTE(bool, bRejectOnTimeout, BRejectOnTimeout)
    MODEL_ATTRIBUTE(bool, bStoreResults, BStoreResults)
    MODEL_ATTRIBUTE(double, rErgoStopTime, RErgoStopTime)
    MODEL_ATTRIBUTE(double, rMaximumTime, RMaximumTime)
    MODEL_ATTRIBUTE(double, rPostStepDelay, RPostStepDelay)
    MODEL_ATTRIBUTE(double, rPulseAmplitude, RPulseAmplitude)
    MODEL_ATTRIBUTE(int32_t, tPulseControlMode, TPulseControlMode)
    MODEL_ATTRIBUTE(uint32_t, uiNumOfTheStep, UiNumOfTheStep)
    MODEL_ATTRIBUTE(uint32_t, uiPulseAmplitudeRampDuration, UiPulseAmplitudeRampDuration)
};

SERIALIZABLE_TABLE_EXTERN(SpindleAction)
