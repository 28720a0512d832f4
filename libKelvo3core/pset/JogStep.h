// JogStep: the jog of a spindle (kind 3): a jog motor control, an optional rehit monitoring and the sensor
// source of the second-sensor monitoring.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringRehit.h"
#include "pset/JogMotorCtrl.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "serialization/SerializableOwnedPointer.h"

class JogStep : public SerializableTable<JogStep, SpindleActionWithMotorCtrl> {
public:
    JogStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(JogStep)
    ~JogStep() override = default;

    static void declareTable(SerializableClassTable<JogStep>& table);

    // Defaults, the motor control of step kind 3, no rehit monitoring.
    void resetToDefault() override;
    // The rehit monitoring is also written as a link of the same name; reading the link back changes nothing.
    void serializeLinks(SerializerForLinks& s) const override;
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    SpindleAction* clone() const override { return new JogStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return nullptr; }
    int32_t getStepParameterId() const override { return 104; }
    int32_t getStepKind() const override { return 3; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // Refused on a tool with a tube nut, else the motor control's jog check (the rehit monitoring is not checked).
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsJogMotorCtrl; }

    JogMotorCtrl* getItsJogMotorCtrl() { return &itsJogMotorCtrl; }
    MonitoringRehit* getItsMonitoringRehit() const { return itsMonitoringRehit.get(); }
    // The step owns the monitoring from now on; the one held before is deleted.
    void setItsMonitoringRehit(MonitoringRehit* m) { itsMonitoringRehit.reset(m); }

    // The base ids, then ids up to 225 to the motor control and 563 to the sensor source (a value truncated
    // toward zero); false for any other id. Ints and unsigned values are written as the double they make.
    bool findAndSet(const int32_t& id, const double& value) { return findAndSetRouted(id, value); }
    bool findAndSet(const int32_t& id, const int32_t& value) { return findAndSetRouted(id, value); }
    bool findAndSet(const int32_t& id, const uint32_t& value) { return findAndSetRouted(id, value); }

    // The sensor source of the second-sensor monitoring (-1: not set); never stored.
    MODEL_ATTRIBUTE(int32_t, eSource, ESource)

protected:
    // Ids up to 225 to the jog motor control; 563 the sensor source, read only once it is set (not -1).
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    JogMotorCtrl itsJogMotorCtrl;
    SerializableOwnedPointer<MonitoringRehit> itsMonitoringRehit;
};

SERIALIZABLE_TABLE_EXTERN(JogStep)
