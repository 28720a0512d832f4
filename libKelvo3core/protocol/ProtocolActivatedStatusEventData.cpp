#include "protocol/ProtocolActivatedStatusEventData.h"

void ProtocolActivatedStatusEventData::declareFields(ReplyFieldTable<ProtocolActivatedStatusEventData>& table)
{
    table.integer(&ProtocolActivatedStatusEventData::iCustomizedProtocol)
        .flag(&ProtocolActivatedStatusEventData::bActivated);
}

FIELD_TABLE_REPLY_INSTANCE(ProtocolActivatedStatusEventData)
