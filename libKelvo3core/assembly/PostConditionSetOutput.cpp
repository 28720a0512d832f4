/*
 * Supplies the serialization table instance for the set-output post condition.
 */
#include "assembly/PostConditionSetOutput.h"

SERIALIZABLE_TABLE_INSTANCE(PostConditionSetOutput)
