#include "protocol/ToolStatusReadingRequestData.h"

void ToolStatusReadingRequestData::declareFields(PayloadFieldTable<ToolStatusReadingRequestData>& table)
{
    table.integer(&ToolStatusReadingRequestData::iUnitId);
}
