#include "pset/LooseningStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(LooseningStrategy)
