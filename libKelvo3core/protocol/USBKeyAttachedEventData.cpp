#include "protocol/USBKeyAttachedEventData.h"

#include "protocol/EventFieldRows.h"

void USBKeyAttachedEventData::declareFields(ReplyFieldTable<USBKeyAttachedEventData>& table)
{
    typedef EventFieldRows<USBKeyAttachedEventData> Rows;
    table.integer(&USBKeyAttachedEventData::tUsbPort)
        .text(&USBKeyAttachedEventData::sPersistedUSBKey)
        .row(Rows::nonZeroFlag(&USBKeyAttachedEventData::bFlag))
        .required(2);
}

FIELD_TABLE_REPLY_INSTANCE(USBKeyAttachedEventData)
