/*
 * Describes the class for serialization: a single attribute, eMode, under index 0.
 */
#include "access/AccessControlConfig.h"

void AccessControlConfig::declareTable(SerializableClassTable<AccessControlConfig>& table)
{
    table.name("AccessControlConfig").attribute(0, "eMode", &AccessControlConfig::eMode, 0);
}

SERIALIZABLE_TABLE_INSTANCE(AccessControlConfig)
