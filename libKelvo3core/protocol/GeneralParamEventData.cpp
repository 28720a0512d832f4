#include "protocol/GeneralParamEventData.h"

void GeneralParamEventData::declareFields(ReplyFieldTable<GeneralParamEventData>& table)
{
    table.payloadText();
}
