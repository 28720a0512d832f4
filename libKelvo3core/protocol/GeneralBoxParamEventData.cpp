#include "protocol/GeneralBoxParamEventData.h"

void GeneralBoxParamEventData::declareFields(ReplyFieldTable<GeneralBoxParamEventData>& table)
{
    table.payloadText();
}
