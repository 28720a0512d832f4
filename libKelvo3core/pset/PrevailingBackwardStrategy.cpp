#include "pset/PrevailingBackwardStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(PrevailingBackwardStrategy)
