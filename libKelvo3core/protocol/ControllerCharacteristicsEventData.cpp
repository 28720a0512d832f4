#include "protocol/ControllerCharacteristicsEventData.h"

void ControllerCharacteristicsEventData::declareFields(ReplyFieldTable<ControllerCharacteristicsEventData>& table)
{
    table.payloadText();
}
