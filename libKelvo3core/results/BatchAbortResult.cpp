#include "results/BatchAbortResult.h"

SERIALIZABLE_TABLE_INSTANCE(BatchAbortResult)
