#include "pset/PrevailingStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(PrevailingStrategy)
