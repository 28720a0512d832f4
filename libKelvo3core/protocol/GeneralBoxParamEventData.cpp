#include "protocol/GeneralBoxParamEventData.h"

void GeneralBoxParamEventData::declareFields(ReplyFieldTable<GeneralBoxParamEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(GeneralBoxParamEventData)
