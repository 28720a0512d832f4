// CrossThreadPreventionParameters: the cross-thread prevention of a spindle's program: whether it is on and
// the minimum number of turns, 1 to 99.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class CrossThreadPreventionParameters
    : public SerializableTable<CrossThreadPreventionParameters, SerializableCompatiblePersistentItem> {
public:
    CrossThreadPreventionParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(CrossThreadPreventionParameters)
    ~CrossThreadPreventionParameters() override = default;

    static void declareTable(SerializableClassTable<CrossThreadPreventionParameters>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // Only when the prevention is on: the number of turns within 1..99. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(bool, bCrossThreadPreventionEnabled, BCrossThreadPreventionEnabled)
    MODEL_ATTRIBUTE(uint32_t, uiMinNbTurns, UiMinNbTurns)
};

SERIALIZABLE_TABLE_EXTERN(CrossThreadPreventionParameters)
