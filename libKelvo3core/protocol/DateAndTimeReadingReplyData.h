// DateAndTimeReadingReplyData: the date and time of the controller.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class DateAndTimeReadingReplyData : public FieldTableReply<DateAndTimeReadingReplyData, ReadingReplyData> {
public:
    DateAndTimeReadingReplyData() { uiDateAndTime = 0; }
    ~DateAndTimeReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<DateAndTimeReadingReplyData>& table);

    MODEL_ATTRIBUTE(uint32_t, uiDateAndTime, UiDateAndTime)
};

FIELD_TABLE_REPLY_EXTERN(DateAndTimeReadingReplyData)
