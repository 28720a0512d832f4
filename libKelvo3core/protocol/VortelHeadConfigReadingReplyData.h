// VortelHeadConfigReadingReplyData: read reply carrying one head of a Vortel multi-head tool, binary-serialised.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class VortelHeadConfigReadingReplyData
    : public SerializableTable<VortelHeadConfigReadingReplyData, SerializedReplyData> {
public:
    VortelHeadConfigReadingReplyData() { resetToDefault(); }
    ~VortelHeadConfigReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(VortelHeadConfigReadingReplyData)

    static void declareTable(SerializableClassTable<VortelHeadConfigReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getMBinarySerializedVortelHead() { return mBinarySerializedVortelHead; }
    const RhpBinary& getMBinarySerializedVortelHead() const { return mBinarySerializedVortelHead; }
    void setMBinarySerializedVortelHead(const RhpBinary& value) { mBinarySerializedVortelHead = value; }

private:
    RhpBinary mBinarySerializedVortelHead;
};

SERIALIZABLE_TABLE_EXTERN(VortelHeadConfigReadingReplyData)
