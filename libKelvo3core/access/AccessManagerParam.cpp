/*
 * Binds each of the three settings to a number, a stored name and a default: empty text, and zero
 * for both bytes.
 */
#include "access/AccessManagerParam.h"

void AccessManagerParam::declareTable(SerializableClassTable<AccessManagerParam>& table)
{
    table.name("AccessManager")
        .attribute(0, "sAccessText", &AccessManagerParam::sAccessText, "")
        .attribute(1, "ucAccessMode", &AccessManagerParam::ucAccessMode, 0)
        .attribute(2, "ucAccessLevel", &AccessManagerParam::ucAccessLevel, 0);
}

SERIALIZABLE_TABLE_INSTANCE(AccessManagerParam)
