#include "results/BatchResetResult.h"

SERIALIZABLE_TABLE_INSTANCE(BatchResetResult)
