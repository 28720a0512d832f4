#include "protocol/ToolDoTorqueCheckCommandRequestData.h"

void ToolDoTorqueCheckCommandRequestData::declareFields(PayloadFieldTable<ToolDoTorqueCheckCommandRequestData>& table)
{
    table.integer(&ToolDoTorqueCheckCommandRequestData::iUnitId);
}
