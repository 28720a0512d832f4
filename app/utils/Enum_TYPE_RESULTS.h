// Enum_TYPE_RESULTS: the kind of a result (a tightening, a loosening or a change of the batch).
#pragma once

enum Enum_TYPE_RESULTS {
    TYPE_RESULT_TIGHTENING = 1,
    TYPE_RESULT_LOOSENING = 2,
    TYPE_RESULT_BATCH_INCREMENT = 3,
    TYPE_RESULT_BATCH_DECREMENT = 4,
    TYPE_RESULT_BATCH_ABORT = 5,
    TYPE_RESULT_BATCH_RESET = 6,
};
