// ExternalToolStep: a tightening done by an external tool (kind 8), whose OK and NOK signals come from inputs:
// for each signal its input source (215 to 224) and signal type (1 or 2); 0 and -1 stand for unset. A
// tightening strategy of step kind 8 owns the stop condition.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/SpindleAction.h"
#include "pset/TighteningStrategy.h"

class MonitoringCondition;

class ExternalToolStep : public SerializableTable<ExternalToolStep, SpindleAction> {
public:
    ExternalToolStep() { resetToDefault(); }
    // The stop condition of that kind (0 torque, 1 angle, 2 torque or angle, 3 torque and angle, 5 yield
    // point; a torque control for any other kind).
    explicit ExternalToolStep(const int32_t& stopConditionKind);
    SERIALIZABLE_TABLE_COPY(ExternalToolStep)
    ~ExternalToolStep() override = default;

    static void declareTable(SerializableClassTable<ExternalToolStep>& table);

    SpindleAction* clone() const override { return new ExternalToolStep(*this); }
    bool getSynchronisation() const override { return itsTighteningStrategy.getSynchronisation(); }
    Strategy* getStrategy() override { return &itsTighteningStrategy; }
    int32_t getStepParameterId() const override { return 117; }
    int32_t getStepKind() const override { return 8; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // The stop condition's check.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;

    TighteningStrategy* getItsTighteningStrategy() { return &itsTighteningStrategy; }
    int32_t getStopConditionType() const { return itsTighteningStrategy.getStopConditionType(); }
    // Handed to the strategy's stop condition; nothing for null.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);

    // A value outside its range (other than the unset value) is logged and replaced by the unset value.
    void setTTighteningOKInputSource(const int32_t& value);
    void setTTighteningOKSignalType(const int32_t& value);
    void setTTighteningNOKInputSource(const int32_t& value);
    void setTTighteningNOKSignalType(const int32_t& value);
    int32_t getTTighteningNOKInputSource() const { return tTighteningNOKInputSource; }
    int32_t getTTighteningNOKSignalType() const { return tTighteningNOKSignalType; }
    int32_t getTTighteningOKInputSource() const { return tTighteningOKInputSource; }
    int32_t getTTighteningOKSignalType() const { return tTighteningOKSignalType; }

protected:
    // 150 to 153 the input sources and signal types (written through their setters), every other id to the
    // strategy.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    int32_t validSource(int32_t value, const char* text, const char* method) const;
    int32_t validSignal(int32_t value, const char* text, const char* method) const;

    TighteningStrategy itsTighteningStrategy{8};
    int32_t tTighteningNOKInputSource = 0;
    int32_t tTighteningNOKSignalType = -1;
    int32_t tTighteningOKInputSource = 0;
    int32_t tTighteningOKSignalType = -1;
};

SERIALIZABLE_TABLE_EXTERN(ExternalToolStep)
