#include "protocol/ToolAvailableForPairingEventData.h"

#include "protocol/EventFieldRows.h"

void ToolAvailableForPairingEventData::declareFields(ReplyFieldTable<ToolAvailableForPairingEventData>& table)
{
    typedef EventFieldRows<ToolAvailableForPairingEventData> Rows;
    table.row(Rows::nonZeroFlag(&ToolAvailableForPairingEventData::bAvailable))
        .integer(&ToolAvailableForPairingEventData::iPairingInfo1)
        .integer(&ToolAvailableForPairingEventData::iPairingInfo2)
        .integer(&ToolAvailableForPairingEventData::iPairingInfo3);
}

FIELD_TABLE_REPLY_INSTANCE(ToolAvailableForPairingEventData)
