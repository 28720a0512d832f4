/*
 * Instantiates the serialization table for the lock-tool post condition.
 */
#include "assembly/PostConditionLockTool.h"

SERIALIZABLE_TABLE_INSTANCE(PostConditionLockTool)
