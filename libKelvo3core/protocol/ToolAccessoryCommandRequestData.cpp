#include "protocol/ToolAccessoryCommandRequestData.h"

ToolAccessoryCommandRequestData::ToolAccessoryCommandRequestData()
{
    iAccessoryTestValue = 0;
}

void ToolAccessoryCommandRequestData::declareFields(PayloadFieldTable<ToolAccessoryCommandRequestData>& table)
{
    table.integer(&ToolAccessoryCommandRequestData::iUnitId)
        .integer(&ToolAccessoryCommandRequestData::iAccessoryTestValue);
}
