/*
 * Supplies the serialization table instance for the simple post-condition base.
 */
#include "assembly/PostConditionSimple.h"

SERIALIZABLE_TABLE_INSTANCE(PostConditionSimple)
