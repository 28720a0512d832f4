#include "assembly/StartConditionSimple.h"

SERIALIZABLE_TABLE_INSTANCE(StartConditionSimple)
