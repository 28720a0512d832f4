// BatchResetResult: the action result of a batch-counter operation without data (kind 6): the batch was reset.
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "results/ActionResult.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableTable.h"

class BatchResetResult : public SerializableTable<BatchResetResult, ActionResult> {
public:
    BatchResetResult() = default;

    static void declareTable(SerializableClassTable<BatchResetResult>& table) { table.name("BatchResetResult"); }

    int32_t getTypeResult() const override { return RESULT_KIND_BATCH_RESET; }
};

SERIALIZABLE_TABLE_EXTERN(BatchResetResult)
