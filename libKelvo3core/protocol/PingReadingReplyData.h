// PingReadingReplyData: read reply carrying the outcome of a network ping that the controller ran.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class PingReadingReplyData : public SerializableTable<PingReadingReplyData, SerializedReplyData> {
public:
    PingReadingReplyData() { resetToDefault(); }
    ~PingReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(PingReadingReplyData)

    static void declareTable(SerializableClassTable<PingReadingReplyData>& table);

    MODEL_ATTRIBUTE(bool, bSuccess, BSuccess)
    MODEL_ATTRIBUTE(RhpString, sDisplayOutput, SDisplayOutput)
    MODEL_ATTRIBUTE(uint32_t, uiTimeMs, UiTimeMs)
};

SERIALIZABLE_TABLE_EXTERN(PingReadingReplyData)
