#include "protocol/FieldbusConnectionStatusEventData.h"

#include "protocol/EventFieldRows.h"
#include "protocol/LoggedFieldDecode.h"

void FieldbusConnectionStatusEventData::declareFields(ReplyFieldTable<FieldbusConnectionStatusEventData>& table)
{
    typedef EventFieldRows<FieldbusConnectionStatusEventData> Rows;
    table.row(Rows::nonZeroFlag(&FieldbusConnectionStatusEventData::bFlag1))
        .row(Rows::nonZeroFlag(&FieldbusConnectionStatusEventData::bFlag2))
        .row(Rows::nonZeroFlag(&FieldbusConnectionStatusEventData::bFlag3));
}

int32_t FieldbusConnectionStatusEventData::decode(char* text, int32_t length)
{
    return LoggedFieldDecode::report(*this, "FieldbusConnectionStatusEventData",
                                     "FieldbusConnectionStatusEventData::decode", decodeFields(text, length), length);
}

FIELD_TABLE_REPLY_INSTANCE(FieldbusConnectionStatusEventData)
