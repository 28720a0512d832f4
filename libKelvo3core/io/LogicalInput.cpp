#include "io/LogicalInput.h"

SERIALIZABLE_TABLE_INSTANCE(LogicalInput)
