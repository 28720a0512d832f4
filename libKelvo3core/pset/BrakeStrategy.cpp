#include "pset/BrakeStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(BrakeStrategy)
