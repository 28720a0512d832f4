// PrevailingStep: the step that measures or controls the prevailing torque (kind 4): a motor control and a
// forward, backward or control-torque prevailing strategy owning a prevailing control.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/MotorCtrl.h"
#include "pset/PrevailingStrategy.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "serialization/SerializableOwnedPointer.h"

class MonitoringCondition;

class PrevailingStep : public SerializableTable<PrevailingStep, SpindleActionWithMotorCtrl> {
public:
    PrevailingStep() { resetToDefault(); }
    // The strategy of that kind (setPrevailStrategy).
    explicit PrevailingStep(const int32_t& prevailingKind);
    SERIALIZABLE_TABLE_COPY(PrevailingStep)
    ~PrevailingStep() override = default;

    static void declareTable(SerializableClassTable<PrevailingStep>& table);

    // The strategy is also written as a link of the same name; reading the link back changes nothing.
    void serializeLinks(SerializerForLinks& s) const override;
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    SpindleAction* clone() const override { return new PrevailingStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return itsPrevailingStrategy.get(); }
    int32_t getStepParameterId() const override { return 107; }
    int32_t getStepKind() const override { return 4; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // The motor control (not for a digital wrench), then the stop condition; without a strategy only logged.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsMotorCtrl; }

    // 0 forward, 1 backward, 2 control torque: a new strategy of that class takes over the prevailing control
    // (a new one when there was no strategy). Any other kind: a new forward strategy with a new control.
    void setPrevailStrategy(const int32_t& prevailingKind);
    PrevailingStrategy* getItsPrevailingStrategy() const { return itsPrevailingStrategy.get(); }
    // The step owns the strategy from now on; the one held before is deleted.
    void setItsPrevailingStrategy(PrevailingStrategy* s) { itsPrevailingStrategy.reset(s); }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);
    // The base ids, then the motor control (ids up to 225) and the prevailing control (from 226); the
    // unsigned form truncates and keeps the low 32 bits.
    using SpindleAction::find;
    bool find(const int32_t& id, double& value) const { return findRouted(id, value); }
    bool find(const int32_t& id, uint32_t& value) const;

protected:
    // Ids up to 225 to the motor control, higher ones to the prevailing control of the strategy.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    MotorCtrl itsMotorCtrl;
    SerializableOwnedPointer<PrevailingStrategy> itsPrevailingStrategy;
};

SERIALIZABLE_TABLE_EXTERN(PrevailingStep)
