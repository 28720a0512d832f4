#include "protocol/ToolPairingStatusEventData.h"

void ToolPairingStatusEventData::declareFields(ReplyFieldTable<ToolPairingStatusEventData>& table)
{
    table.integer(&ToolPairingStatusEventData::iPairingInfo1)
        .integer(&ToolPairingStatusEventData::iPairingInfo2)
        .integer(&ToolPairingStatusEventData::iPairingInfo3)
        .integer(&ToolPairingStatusEventData::iPairingInfo4);
}

FIELD_TABLE_REPLY_INSTANCE(ToolPairingStatusEventData)
