/*
 * Holds the SERIALIZABLE_TABLE_INSTANCE line matching SERIALIZABLE_TABLE_EXTERN in the header.
 */
#include "pset/SelfTapStrategy.h"

SERIALIZABLE_TABLE_INSTANCE(SelfTapStrategy)
