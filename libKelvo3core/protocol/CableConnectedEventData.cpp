#include "protocol/CableConnectedEventData.h"

void CableConnectedEventData::declareFields(ReplyFieldTable<CableConnectedEventData>& table)
{
    table.integer(&CableConnectedEventData::iToolId).flag(&CableConnectedEventData::bCableConnected);
}

FIELD_TABLE_REPLY_INSTANCE(CableConnectedEventData)
