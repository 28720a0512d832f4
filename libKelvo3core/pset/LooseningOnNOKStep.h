// LooseningOnNOKStep: the loosening run after a NOK tightening (kind 5), driven by a jog motor control.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/JogMotorCtrl.h"
#include "pset/SpindleActionWithMotorCtrl.h"

#include <memory>

class LooseningOnNOKStep : public SerializableTable<LooseningOnNOKStep, SpindleActionWithMotorCtrl> {
public:
    LooseningOnNOKStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(LooseningOnNOKStep)
    ~LooseningOnNOKStep() override = default;

    static void declareTable(SerializableClassTable<LooseningOnNOKStep>& table);

    // Defaults, the motor control of step kind 5.
    void resetToDefault() override;
    // The motor control is written under its own class name, "JogMotorCtrl"; stored steps that name it
    // "MotorCtrl" are read into it as well. The readers fill an object of the stored class only, so such a
    // one is read into a MotorCtrl of its own, handed back through unserializeFillMap, whose values go to
    // the step's motor control; the step keeps it until the read is done (the reader refers to it till then).
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;
    bool unserializeFillMap(const OMString& sCompName, Serializable* object) override;
    void unserializeIsDone() override;

    SpindleAction* clone() const override { return new LooseningOnNOKStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return nullptr; }
    int32_t getStepParameterId() const override { return 105; }
    int32_t getStepKind() const override { return 5; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // Refused on a tool with a tube nut, else the motor control's jog check.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsMotorCtrl; }

    JogMotorCtrl* getItsMotorCtrl() { return &itsMotorCtrl; }

protected:
    // Ids up to 225 to the jog motor control; nothing above.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    JogMotorCtrl itsMotorCtrl;
    std::unique_ptr<MotorCtrl> itsMotorCtrlRead;
};

SERIALIZABLE_TABLE_EXTERN(LooseningOnNOKStep)
