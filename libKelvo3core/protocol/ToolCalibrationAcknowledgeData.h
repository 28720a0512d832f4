// ToolCalibrationAcknowledgeData: reply to a tool calibration: the tool id (the integer id) and the calibration
// text (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class ToolCalibrationAcknowledgeData : public FieldTableReply<ToolCalibrationAcknowledgeData, RequestReplyData> {
public:
    static void declareFields(ReplyFieldTable<ToolCalibrationAcknowledgeData>& table);
};

FIELD_TABLE_REPLY_EXTERN(ToolCalibrationAcknowledgeData)
