// VORTELMCParameters: the head check of the multi-head tool family in a spindle's program: whether it is on,
// the PSet id of the head (1 to 6) and the head's GUID.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class VORTELMCParameters : public SerializableTable<VORTELMCParameters, SerializableCompatiblePersistentItem> {
public:
    VORTELMCParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(VORTELMCParameters)
    ~VORTELMCParameters() override = default;

    static void declareTable(SerializableClassTable<VORTELMCParameters>& table);

    // The defaults a user's reset gives back: a new block's values; the head's GUID is kept.
    void restoreDefaults();
    // The head's PSet id within 1..6, whether the check is on or not: a finding is reported as the tool not
    // able to run it and answered as a torque-range error. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    UniqueIdentifier* getItsVORTELMHeadGuid() { return &itsVORTELMHeadGuid; }
    const UniqueIdentifier* getItsVORTELMHeadGuid() const { return &itsVORTELMHeadGuid; }

    MODEL_ATTRIBUTE(bool, bHeadCheckEnabled, BHeadCheckEnabled)
    MODEL_ATTRIBUTE(uint32_t, uiHeadPsetId, UiHeadPsetId)

private:
    UniqueIdentifier itsVORTELMHeadGuid;
};

SERIALIZABLE_TABLE_EXTERN(VORTELMCParameters)
