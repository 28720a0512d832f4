#include "sysconfig/GeneralEthParam.h"

SERIALIZABLE_TABLE_INSTANCE(GeneralEthParam)
