#include "io/VarOutput.h"

SERIALIZABLE_TABLE_INSTANCE(VarOutput)
