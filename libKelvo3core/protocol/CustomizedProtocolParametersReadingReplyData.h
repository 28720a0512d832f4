// CustomizedProtocolParametersReadingReplyData: a customized protocol and its parameters (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CustomizedProtocolParametersReadingReplyData
    : public FieldTableReply<CustomizedProtocolParametersReadingReplyData, ReadingReplyData> {
public:
    CustomizedProtocolParametersReadingReplyData() { iProtocol = 0; }
    ~CustomizedProtocolParametersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CustomizedProtocolParametersReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iProtocol, IProtocol)
};

FIELD_TABLE_REPLY_EXTERN(CustomizedProtocolParametersReadingReplyData)
