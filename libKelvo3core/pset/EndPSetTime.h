// EndPSetTime: the end time (0 to 5) and the abort time (0 to 99) of a spindle's program.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class EndPSetTime : public SerializableTable<EndPSetTime, SerializableCompatiblePersistentItem> {
public:
    EndPSetTime() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(EndPSetTime)
    ~EndPSetTime() override = default;

    static void declareTable(SerializableClassTable<EndPSetTime>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // The times as they stand (no rounding): abort within 0..99 (warning above 30), end within 0..5. The OR
    // of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(double, rAbortPSetTime, RAbortPSetTime)
    MODEL_ATTRIBUTE(double, rEndPSetTime, REndPSetTime)
};

SERIALIZABLE_TABLE_EXTERN(EndPSetTime)
