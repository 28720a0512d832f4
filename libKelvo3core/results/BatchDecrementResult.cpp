#include "results/BatchDecrementResult.h"

SERIALIZABLE_TABLE_INSTANCE(BatchDecrementResult)
