#include "protocol/FieldbusDataModificationEventData.h"

#include "protocol/EventFieldRows.h"
#include "protocol/LoggedFieldDecode.h"

void FieldbusDataModificationEventData::declareFields(ReplyFieldTable<FieldbusDataModificationEventData>& table)
{
    typedef EventFieldRows<FieldbusDataModificationEventData> Rows;
    table.integer(&FieldbusDataModificationEventData::iValue1)
        .integer(&FieldbusDataModificationEventData::iValue2)
        .row(Rows::hex(&FieldbusDataModificationEventData::aData));
}

int32_t FieldbusDataModificationEventData::decode(char* text, int32_t length)
{
    return LoggedFieldDecode::report(*this, "FieldbusDataModificationEventData",
                                     "FieldbusDataModificationEventData::decode", decodeFields(text, length), length);
}

FIELD_TABLE_REPLY_INSTANCE(FieldbusDataModificationEventData)
