#include "protocol/ToolCalibrationAcknowledgeData.h"

void ToolCalibrationAcknowledgeData::declareFields(ReplyFieldTable<ToolCalibrationAcknowledgeData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(ToolCalibrationAcknowledgeData)
