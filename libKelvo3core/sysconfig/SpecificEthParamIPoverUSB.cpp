#include "sysconfig/SpecificEthParamIPoverUSB.h"

SERIALIZABLE_TABLE_INSTANCE(SpecificEthParamIPoverUSB)
