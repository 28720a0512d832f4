#include "protocol/LocatingSystemConfigEventData.h"

void LocatingSystemConfigEventData::declareFields(ReplyFieldTable<LocatingSystemConfigEventData>& table)
{
    table.payloadText();
}
