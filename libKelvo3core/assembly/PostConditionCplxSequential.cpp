/*
 * Instantiates the serialization table for the sequential group declared in the header.
 */
#include "assembly/PostConditionCplxSequential.h"

SERIALIZABLE_TABLE_INSTANCE(PostConditionCplxSequential)
