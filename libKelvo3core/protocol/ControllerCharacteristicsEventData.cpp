#include "protocol/ControllerCharacteristicsEventData.h"

void ControllerCharacteristicsEventData::declareFields(ReplyFieldTable<ControllerCharacteristicsEventData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(ControllerCharacteristicsEventData)
