// BatchResetNokCounter: the action result of a batch-counter operation without data (kind 8): the batch's NOK
// counter was reset. Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "results/ActionResult.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableTable.h"

class BatchResetNokCounter : public SerializableTable<BatchResetNokCounter, ActionResult> {
public:
    BatchResetNokCounter() = default;

    static void declareTable(SerializableClassTable<BatchResetNokCounter>& table)
    {
        table.name("BatchResetNokCounter");
    }

    int32_t getTypeResult() const override { return RESULT_KIND_BATCH_RESET_NOK_COUNTER; }
};

SERIALIZABLE_TABLE_EXTERN(BatchResetNokCounter)
