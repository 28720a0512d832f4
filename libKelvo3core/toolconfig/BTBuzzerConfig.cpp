#include "toolconfig/BTBuzzerConfig.h"

SERIALIZABLE_TABLE_INSTANCE(BTBuzzerConfig)
