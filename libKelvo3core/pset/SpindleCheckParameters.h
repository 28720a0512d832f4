// SpindleCheckParameters: the PSet-wide torque check selection of a PSet.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class SpindleCheckParameters : public SerializableTable<SpindleCheckParameters, SerializableCompatiblePersistentItem> {
public:
    SpindleCheckParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SpindleCheckParameters)
    ~SpindleCheckParameters() override = default;

    static void declareTable(SerializableClassTable<SpindleCheckParameters>& table)
    {
        table.name("SpindleCheckParameters").attribute(1, "TorqueCheck", &SpindleCheckParameters::TorqueCheck, 0);
    }

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }

    MODEL_ATTRIBUTE(int32_t, TorqueCheck, TorqueCheck)
};

SERIALIZABLE_TABLE_EXTERN(SpindleCheckParameters)
