/*
 * Gives the serialization table of this strategy its one instance.
 */
#include "pset/SelfTapAdvancedStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(SelfTapAdvancedStrategy)
