/*
 * Instantiates the serialization table for the repeat post condition.
 */
#include "assembly/PostConditionRepeat.h"

SERIALIZABLE_TABLE_INSTANCE(PostConditionRepeat)
