/*
 * Instantiates the serialization table of LedState, which the header declares extern.
 */
#include "results/LedState.h"

SERIALIZABLE_TABLE_INSTANCE(LedState)
