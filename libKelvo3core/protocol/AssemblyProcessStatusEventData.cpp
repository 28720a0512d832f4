#include "protocol/AssemblyProcessStatusEventData.h"

void AssemblyProcessStatusEventData::declareFields(ReplyFieldTable<AssemblyProcessStatusEventData>& table)
{
    table.integer(&AssemblyProcessStatusEventData::iUnitId).text(&AssemblyProcessStatusEventData::sAssemblyProcess);
}

FIELD_TABLE_REPLY_INSTANCE(AssemblyProcessStatusEventData)
