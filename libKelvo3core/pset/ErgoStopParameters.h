// ErgoStopParameters: the ergonomic stop of a spindle's program: whether it is on and the time the last
// tightening step takes for it.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class ErgoStopParameters : public SerializableTable<ErgoStopParameters, SerializableCompatiblePersistentItem> {
public:
    ErgoStopParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ErgoStopParameters)
    ~ErgoStopParameters() override = default;

    static void declareTable(SerializableClassTable<ErgoStopParameters>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // Only when the ergo stop is on: refused for the winch tool (the time is then not tested), else the time
    // within 0.01..1 (warning outside 0.1..0.5). The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(bool, bErgoStopEnabled, BErgoStopEnabled)
    MODEL_ATTRIBUTE(double, rErgoStopTime, RErgoStopTime)
};

SERIALIZABLE_TABLE_EXTERN(ErgoStopParameters)
