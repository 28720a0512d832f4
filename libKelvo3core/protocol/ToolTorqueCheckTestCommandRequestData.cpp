#include "protocol/ToolTorqueCheckTestCommandRequestData.h"

ToolTorqueCheckTestCommandRequestData::ToolTorqueCheckTestCommandRequestData()
{
    iOperation = 0;
}

void ToolTorqueCheckTestCommandRequestData::declareFields(
    PayloadFieldTable<ToolTorqueCheckTestCommandRequestData>& table)
{
    table.integer(&ToolTorqueCheckTestCommandRequestData::iUnitId)
        .integer(&ToolTorqueCheckTestCommandRequestData::iOperation);
}
