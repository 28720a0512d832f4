// BatchAbortResult: the action result of a batch-counter operation without data (kind 5): the batch was aborted.
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "results/ActionResult.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableTable.h"

class BatchAbortResult : public SerializableTable<BatchAbortResult, ActionResult> {
public:
    BatchAbortResult() = default;

    static void declareTable(SerializableClassTable<BatchAbortResult>& table) { table.name("BatchAbortResult"); }

    int32_t getTypeResult() const override { return RESULT_KIND_BATCH_ABORT; }
};

SERIALIZABLE_TABLE_EXTERN(BatchAbortResult)
