#include "protocol/FieldbusParametersEventData.h"

void FieldbusParametersEventData::declareFields(ReplyFieldTable<FieldbusParametersEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(FieldbusParametersEventData)
