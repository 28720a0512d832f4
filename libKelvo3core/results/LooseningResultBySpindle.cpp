/*
 * Instantiates the serialization table of LooseningResultBySpindle, which the header declares
 * extern.
 */
#include "results/LooseningResultBySpindle.h"

SERIALIZABLE_TABLE_INSTANCE(LooseningResultBySpindle)
