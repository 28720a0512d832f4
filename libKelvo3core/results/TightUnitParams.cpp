/*
 * Instantiates the serialization table support for the tightening unit's identity record.
 */
#include "results/TightUnitParams.h"

SERIALIZABLE_TABLE_INSTANCE(TightUnitParams)
