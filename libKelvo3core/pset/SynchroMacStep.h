// SynchroMacStep: the macro step where the spindles wait for one another: the synchronisation source, the
// longest wait and whether to stop after it, and the holding of the final torque meanwhile.
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "pset/MacStep.h"

class SynchroMacStep : public SerializableTable<SynchroMacStep, MacStep> {
public:
    SynchroMacStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SynchroMacStep)
    ~SynchroMacStep() override = default;

    static void declareTable(SerializableClassTable<SynchroMacStep>& table);

    MacStep* clone() const override { return new SynchroMacStep(*this); }
    int32_t getMacStepType() const override { return 4; }

    MODEL_ATTRIBUTE(bool, bHoldingFinalTorqueSynchro, BHoldingFinalTorqueSynchro)
    MODEL_ATTRIBUTE(bool, bStopAfterMaxWaitTime, BStopAfterMaxWaitTime)
    // 0 by default; the program editor makes synchronisation steps with 1.
    MODEL_ATTRIBUTE(int32_t, tSynchroSource, TSynchroSource)
    MODEL_ATTRIBUTE(uint32_t, uiHoldingFinalTorqueTimeMs, UiHoldingFinalTorqueTimeMs)
    MODEL_ATTRIBUTE(uint32_t, uiMaxWaitTimeMs, UiMaxWaitTimeMs)
};

SERIALIZABLE_TABLE_EXTERN(SynchroMacStep)
