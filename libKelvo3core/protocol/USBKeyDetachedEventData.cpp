#include "protocol/USBKeyDetachedEventData.h"

void USBKeyDetachedEventData::declareFields(ReplyFieldTable<USBKeyDetachedEventData>& table)
{
    table.integer(&USBKeyDetachedEventData::tUsbPort);
}

FIELD_TABLE_REPLY_INSTANCE(USBKeyDetachedEventData)
