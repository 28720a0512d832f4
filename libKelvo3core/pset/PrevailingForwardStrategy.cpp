#include "pset/PrevailingForwardStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(PrevailingForwardStrategy)
