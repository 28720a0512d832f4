#include "pset/EndMacStep.h"

SERIALIZABLE_TABLE_INSTANCE(EndMacStep)
