#include "protocol/ToolConnectedEventData.h"

void ToolConnectedEventData::declareFields(ReplyFieldTable<ToolConnectedEventData>& table)
{
    table.id().integer(&ToolConnectedEventData::iToolId).flag(&ToolConnectedEventData::bToolConnected);
}

FIELD_TABLE_REPLY_INSTANCE(ToolConnectedEventData)
