// JogParameters: the PSet-wide jog setting of a PSet: the delay after a jog.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class JogParameters : public SerializableTable<JogParameters, SerializableCompatiblePersistentItem> {
public:
    JogParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(JogParameters)
    ~JogParameters() override = default;

    static void declareTable(SerializableClassTable<JogParameters>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // The delay within 0..99 (warning above 0.5). The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(double, rPostJogDelay, RPostJogDelay)
};

SERIALIZABLE_TABLE_EXTERN(JogParameters)
