#include "protocol/ToolServiceLockStatusEventDataV4.h"

void ToolServiceLockStatusEventDataV4::declareTable(SerializableClassTable<ToolServiceLockStatusEventDataV4>& table)
{
    table.name("ToolServiceLockStatusEventDataV4")
        .attribute(1, "aBinarySerializedConfig", &ToolServiceLockStatusEventDataV4::aBinarySerializedConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(ToolServiceLockStatusEventDataV4)
