#include "protocol/TuConfigEventData.h"

void TuConfigEventData::declareFields(ReplyFieldTable<TuConfigEventData>& table)
{
    table
        .id()
        .payloadText();
}
