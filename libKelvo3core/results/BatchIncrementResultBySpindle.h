// BatchIncrementResultBySpindle: the operation count of one spindle when the batch counter was incremented.
// The spindle is stored in 16 bits. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class BatchIncrementResultBySpindle
    : public SerializableTable<BatchIncrementResultBySpindle, SerializableCompatiblePersistentItem> {
public:
    BatchIncrementResultBySpindle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(BatchIncrementResultBySpindle)

    static void declareTable(SerializableClassTable<BatchIncrementResultBySpindle>& table)
    {
        table.name("BatchIncrementResultBySpindle")
            .narrow<uint16_t>(1, "uiSpindleID", &BatchIncrementResultBySpindle::uiSpindleID, 0u)
            .attribute(2, "uiOperationCount", &BatchIncrementResultBySpindle::uiOperationCount, 0u);
    }

    MODEL_ATTRIBUTE(uint32_t, uiOperationCount, UiOperationCount)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleID, UiSpindleID)
};

SERIALIZABLE_TABLE_EXTERN(BatchIncrementResultBySpindle)
