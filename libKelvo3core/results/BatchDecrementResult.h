// BatchDecrementResult: the action result of a batch-counter operation without data (kind 4): the batch
// counter was decremented. Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "results/ActionResult.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableTable.h"

class BatchDecrementResult : public SerializableTable<BatchDecrementResult, ActionResult> {
public:
    BatchDecrementResult() = default;

    static void declareTable(SerializableClassTable<BatchDecrementResult>& table)
    {
        table.name("BatchDecrementResult");
    }

    int32_t getTypeResult() const override { return RESULT_KIND_BATCH_DECREMENT; }
};

SERIALIZABLE_TABLE_EXTERN(BatchDecrementResult)
