// SelfTapStep: the step that drives a self-tapping screw (kind 1): a motor control and a standard or
// advanced self-tap strategy owning a self-tap control.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/MotorCtrl.h"
#include "pset/SelfTapStrategy.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "serialization/SerializableOwnedPointer.h"

class MonitoringCondition;

class SelfTapStep : public SerializableTable<SelfTapStep, SpindleActionWithMotorCtrl> {
public:
    SelfTapStep() { resetToDefault(); }
    // An advanced strategy for kind 1, a standard one for any other kind, with a new self-tap control.
    explicit SelfTapStep(const int32_t& selfTapKind);
    SERIALIZABLE_TABLE_COPY(SelfTapStep)
    ~SelfTapStep() override = default;

    static void declareTable(SerializableClassTable<SelfTapStep>& table);

    // The strategy is also written as a link of the same name; reading the link back changes nothing.
    void serializeLinks(SerializerForLinks& s) const override;
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    SpindleAction* clone() const override { return new SelfTapStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return itsSelfTapStrategy.get(); }
    int32_t getStepParameterId() const override { return 108; }
    int32_t getStepKind() const override { return 1; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // The motor control, then the stop condition when there is a strategy.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsMotorCtrl; }

    SelfTapStrategy* getItsSelfTapStrategy() const { return itsSelfTapStrategy.get(); }
    // The step owns the strategy from now on; the one held before is deleted.
    void setItsSelfTapStrategy(SelfTapStrategy* s) { itsSelfTapStrategy.reset(s); }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);
    // The base ids, then the motor control (ids up to 225) and the self-tap control (from 226).
    using SpindleAction::find;
    bool find(const int32_t& id, double& value) const { return findRouted(id, value); }

protected:
    // Ids up to 225 to the motor control, higher ones to the self-tap control of the strategy.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    MotorCtrl itsMotorCtrl;
    SerializableOwnedPointer<SelfTapStrategy> itsSelfTapStrategy;
};

SERIALIZABLE_TABLE_EXTERN(SelfTapStep)
