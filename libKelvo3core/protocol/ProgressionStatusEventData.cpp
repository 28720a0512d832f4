#include "protocol/ProgressionStatusEventData.h"

void ProgressionStatusEventData::declareFields(ReplyFieldTable<ProgressionStatusEventData>& table)
{
    table.id()
        .integer(&ProgressionStatusEventData::iToolId)
        .integer(&ProgressionStatusEventData::iAuxValue)
        .integer(&ProgressionStatusEventData::iCurrentValue)
        .integer(&ProgressionStatusEventData::iMaximumValue);
}

FIELD_TABLE_REPLY_INSTANCE(ProgressionStatusEventData)
