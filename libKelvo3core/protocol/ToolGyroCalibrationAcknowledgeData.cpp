#include "protocol/ToolGyroCalibrationAcknowledgeData.h"

void ToolGyroCalibrationAcknowledgeData::declareFields(ReplyFieldTable<ToolGyroCalibrationAcknowledgeData>& table)
{
    table.id()
        .integer(&ToolGyroCalibrationAcknowledgeData::iFirstValue)
        .integer(&ToolGyroCalibrationAcknowledgeData::iSecondValue)
        .integer(&ToolGyroCalibrationAcknowledgeData::iThirdValue)
        .integer(&ToolGyroCalibrationAcknowledgeData::iFourthValue)
        .integer(&ToolGyroCalibrationAcknowledgeData::iFifthValue)
        .required(5);
}

COUNTED_FIELD_TABLE_REPLY_INSTANCE(ToolGyroCalibrationAcknowledgeData)
