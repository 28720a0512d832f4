#include "protocol/ProtocolConnectedStatusEventData.h"

void ProtocolConnectedStatusEventData::declareFields(ReplyFieldTable<ProtocolConnectedStatusEventData>& table)
{
    table.integer(&ProtocolConnectedStatusEventData::iCustomizedProtocol)
        .flag(&ProtocolConnectedStatusEventData::bConnected);
}

FIELD_TABLE_REPLY_INSTANCE(ProtocolConnectedStatusEventData)
