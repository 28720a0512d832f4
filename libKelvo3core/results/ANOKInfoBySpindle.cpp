#include "results/ANOKInfoBySpindle.h"

SERIALIZABLE_TABLE_INSTANCE(ANOKInfoBySpindle)
