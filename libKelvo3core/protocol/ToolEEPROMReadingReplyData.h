// ToolEEPROMReadingReplyData: reply of the tool EEPROM read: the tool id (integer id), an integer and
// a text (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ToolEEPROMReadingReplyData : public FieldTableReply<ToolEEPROMReadingReplyData, ReadingReplyData> {
public:
    ToolEEPROMReadingReplyData() { iValue = 0; }
    ~ToolEEPROMReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ToolEEPROMReadingReplyData>& table);
    // Never decoded: the controller client does not receive this reply.
    int32_t decode(char*, int32_t) override { return -1; }

    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
};

FIELD_TABLE_REPLY_EXTERN(ToolEEPROMReadingReplyData)
