#include "protocol/FieldbusParametersEventData.h"

void FieldbusParametersEventData::declareFields(ReplyFieldTable<FieldbusParametersEventData>& table)
{
    table.payloadText();
}
