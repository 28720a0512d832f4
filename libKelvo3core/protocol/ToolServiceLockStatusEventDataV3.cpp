#include "protocol/ToolServiceLockStatusEventDataV3.h"

#include "protocol/EventFieldRows.h"

void ToolServiceLockStatusEventDataV3::declareFields(ReplyFieldTable<ToolServiceLockStatusEventDataV3>& table)
{
    typedef EventFieldRows<ToolServiceLockStatusEventDataV3> Rows;
    table.integer(&ToolServiceLockStatusEventDataV3::iToolId)
        .integer([](const ToolServiceLockStatusEventDataV3& o) { return static_cast<int32_t>(o.tService); },
                 [](ToolServiceLockStatusEventDataV3& o, const int32_t& v) {
                     o.tService = static_cast<Enum_Tool_Lock_Services>(v);
                 })
        .row(Rows::nonZeroFlag(&ToolServiceLockStatusEventDataV3::bToolLock));
}

FIELD_TABLE_REPLY_INSTANCE(ToolServiceLockStatusEventDataV3)
