#include "toolconfig/CableToolBuzzerConfig.h"

SERIALIZABLE_TABLE_INSTANCE(CableToolBuzzerConfig)
