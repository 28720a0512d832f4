#include "protocol/ToolFanCommandRequestData.h"

ToolFanCommandRequestData::ToolFanCommandRequestData()
{
    iToolId = 0;
    bStart = false;
}

void ToolFanCommandRequestData::declareFields(PayloadFieldTable<ToolFanCommandRequestData>& table)
{
    table.integer(&ToolFanCommandRequestData::iToolId).boolDigit(&ToolFanCommandRequestData::bStart);
}
