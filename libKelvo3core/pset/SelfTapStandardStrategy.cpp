/*
 * Holds the one instance of this strategy's serialization table.
 */
#include "pset/SelfTapStandardStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(SelfTapStandardStrategy)
