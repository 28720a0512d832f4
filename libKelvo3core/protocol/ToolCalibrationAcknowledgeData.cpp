#include "protocol/ToolCalibrationAcknowledgeData.h"

void ToolCalibrationAcknowledgeData::declareFields(ReplyFieldTable<ToolCalibrationAcknowledgeData>& table)
{
    table.id().payloadText();
}
