#include "protocol/RIMStatusEventData.h"

void RIMStatusEventData::declareFields(ReplyFieldTable<RIMStatusEventData>& table)
{
    table.flag(&RIMStatusEventData::bFlag1)
        .flag(&RIMStatusEventData::bFlag2)
        .flag(&RIMStatusEventData::bFlag3)
        .integer(&RIMStatusEventData::iValue);
}

FIELD_TABLE_REPLY_INSTANCE(RIMStatusEventData)
