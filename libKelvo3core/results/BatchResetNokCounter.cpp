#include "results/BatchResetNokCounter.h"

SERIALIZABLE_TABLE_INSTANCE(BatchResetNokCounter)
