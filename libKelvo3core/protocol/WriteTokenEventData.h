// WriteTokenEventData: event of frame 373: the state of the controller's write token: exactly one field, 0 or 1; any
// other value is refused and leaves the state as it was.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class WriteTokenEventData : public FieldTableReply<WriteTokenEventData, EventFrameData> {
public:
    WriteTokenEventData() { bWriteToken = false; }
    ~WriteTokenEventData() override = default;

    static void declareFields(ReplyFieldTable<WriteTokenEventData>& table);

    MODEL_ATTRIBUTE(bool, bWriteToken, BWriteToken)
};

FIELD_TABLE_REPLY_EXTERN(WriteTokenEventData)
