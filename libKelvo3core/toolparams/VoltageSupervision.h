// VoltageSupervision: a tool's stand-by delay. Loading merges into what the record holds (the reset before
// reading does nothing); clear sets the delay to 0.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class VoltageSupervision : public SerializableTable<VoltageSupervision, SerializableCompatiblePersistentItem> {
public:
    VoltageSupervision() { classTable().reset(*this); }
    ~VoltageSupervision() override = default;
    SERIALIZABLE_TABLE_COPY(VoltageSupervision)

    static void declareTable(SerializableClassTable<VoltageSupervision>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // The delay 0.
    void clear() { classTable().reset(*this); }
    // "VoltageSupervision" and the line of the delay.
    OMString dump() const;

    // Held as 32 bits despite its prefix.
    MODEL_ATTRIBUTE(uint32_t, usStandbyDelay, UsStandbyDelay)
};

SERIALIZABLE_TABLE_EXTERN(VoltageSupervision)
