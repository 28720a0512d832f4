#include "protocol/AssemblyProcessSelectedEventData.h"

void AssemblyProcessSelectedEventData::declareFields(ReplyFieldTable<AssemblyProcessSelectedEventData>& table)
{
    table.integer(&AssemblyProcessSelectedEventData::iAssemblyProcessId)
        .integer(&AssemblyProcessSelectedEventData::iUnitId);
}

FIELD_TABLE_REPLY_INSTANCE(AssemblyProcessSelectedEventData)
