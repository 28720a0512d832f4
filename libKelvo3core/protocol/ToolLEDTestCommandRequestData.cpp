#include "protocol/ToolLEDTestCommandRequestData.h"

ToolLEDTestCommandRequestData::ToolLEDTestCommandRequestData()
{
    iOperation = 0;
}

void ToolLEDTestCommandRequestData::declareFields(PayloadFieldTable<ToolLEDTestCommandRequestData>& table)
{
    table.integer(&ToolLEDTestCommandRequestData::iUnitId).integer(&ToolLEDTestCommandRequestData::iOperation);
}
