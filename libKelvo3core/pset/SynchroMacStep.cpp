/*
 * Declares the stored attributes of the synchronisation step with their defaults, which the
 * constructor applies through resetToDefault: a wait of up to 10000 ms, no stop after it and no
 * holding of the final torque.
 */
#include "pset/SynchroMacStep.h"

void SynchroMacStep::declareTable(SerializableClassTable<SynchroMacStep>& table)
{
    table.name("SynchroMacStep")
        .attribute(100, "bHoldingFinalTorqueSynchro", &SynchroMacStep::bHoldingFinalTorqueSynchro, false)
        .attribute(101, "bStopAfterMaxWaitTime", &SynchroMacStep::bStopAfterMaxWaitTime, false)
        .attribute(102, "tSynchroSource", &SynchroMacStep::tSynchroSource, 0)
        .attribute(103, "uiHoldingFinalTorqueTimeMs", &SynchroMacStep::uiHoldingFinalTorqueTimeMs, 0u)
        .attribute(104, "uiMaxWaitTimeMs", &SynchroMacStep::uiMaxWaitTimeMs, 10000u);
}

SERIALIZABLE_TABLE_INSTANCE(SynchroMacStep)
