#include "sysconfig/WorkgroupConfiguration.h"

SERIALIZABLE_TABLE_INSTANCE(WorkgroupConfiguration)
