#include "protocol/GeneralParamEventData.h"

void GeneralParamEventData::declareFields(ReplyFieldTable<GeneralParamEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(GeneralParamEventData)
