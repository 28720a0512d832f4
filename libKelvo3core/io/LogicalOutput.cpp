#include "io/LogicalOutput.h"

SERIALIZABLE_TABLE_INSTANCE(LogicalOutput)
