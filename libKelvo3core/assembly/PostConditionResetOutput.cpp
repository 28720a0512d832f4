/*
 * Instantiates the serialization table for the reset-output post condition.
 */
#include "assembly/PostConditionResetOutput.h"

SERIALIZABLE_TABLE_INSTANCE(PostConditionResetOutput)
