/*
 * Instantiates the serialization table of a class written wholly in its header.
 */
#include "pset/SpindleCheckParameters.h"

SERIALIZABLE_TABLE_INSTANCE(SpindleCheckParameters)
