#include "protocol/ToolStartRunCommandRequestData.h"

ToolStartRunCommandRequestData::ToolStartRunCommandRequestData()
{
    iSecondRunValue = 0;
    iThirdRunValue = 0;
    iFourthRunValue = 0;
    rRunValue = 0.0;
    iRunFlag = 0;
}

void ToolStartRunCommandRequestData::declareFields(PayloadFieldTable<ToolStartRunCommandRequestData>& table)
{
    table.integer(&ToolStartRunCommandRequestData::iUnitId)
        .integer(&ToolStartRunCommandRequestData::iSecondRunValue)
        .integer(&ToolStartRunCommandRequestData::iThirdRunValue)
        .integer(&ToolStartRunCommandRequestData::iFourthRunValue)
        .aboveVersion(2)
        .real(&ToolStartRunCommandRequestData::rRunValue)
        .aboveVersion(2)
        .integer(&ToolStartRunCommandRequestData::iRunFlag)
        .aboveVersion(2)
        .atLeast(3);
}
