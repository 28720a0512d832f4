// AngleTransducer: the raw calibration of a tool's angle sensor (sine and cosine channel offsets, vector
// length limits, units per revolution), stored as the tool gives them. Loading merges into what the record
// holds (the reset before reading does nothing); clear sets every value to 0. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class AngleTransducer : public SerializableTable<AngleTransducer, SerializableCompatiblePersistentItem> {
public:
    AngleTransducer() { classTable().reset(*this); }
    ~AngleTransducer() override = default;

    static void declareTable(SerializableClassTable<AngleTransducer>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    virtual void clear();
    // "AngleTransducer" and one "  <name> : <value>" line per value.
    OMString dump() const;

    MODEL_ATTRIBUTE(uint16_t, usCosineOffset, UsCosineOffset)
    MODEL_ATTRIBUTE(uint16_t, usCosineOffsetMax, UsCosineOffsetMax)
    MODEL_ATTRIBUTE(uint16_t, usMaxVectorLength, UsMaxVectorLength)
    MODEL_ATTRIBUTE(uint16_t, usMinVectorLength, UsMinVectorLength)
    MODEL_ATTRIBUTE(uint16_t, usSineOffset, UsSineOffset)
    MODEL_ATTRIBUTE(uint16_t, usSineOffsetMax, UsSineOffsetMax)
    MODEL_ATTRIBUTE(uint16_t, usUnitPerRevolution, UsUnitPerRevolution)
};

SERIALIZABLE_TABLE_EXTERN(AngleTransducer)
