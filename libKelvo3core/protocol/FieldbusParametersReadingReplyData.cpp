#include "protocol/FieldbusParametersReadingReplyData.h"

void FieldbusParametersReadingReplyData::declareFields(ReplyFieldTable<FieldbusParametersReadingReplyData>& table)
{
    table.payloadText();
}
