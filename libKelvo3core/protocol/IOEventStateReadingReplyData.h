// IOEventStateReadingReplyData: direction, event, tightening unit, spindle and state of one IO event.
// The input flag travels as the direction: "0" input, "1" output.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IOEventStateReadingReplyData : public FieldTableReply<IOEventStateReadingReplyData, ReadingReplyData> {
public:
    IOEventStateReadingReplyData()
    {
        bInput = false;
        iEvent = 0;
        iTUId = 0;
        iSpindleId = 0;
        bState = false;
    }
    ~IOEventStateReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IOEventStateReadingReplyData>& table);

    MODEL_ATTRIBUTE(bool, bInput, BInput)
    MODEL_ATTRIBUTE(int32_t, iEvent, IEvent)
    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iSpindleId, ISpindleId)
    MODEL_ATTRIBUTE(bool, bState, BState)
};

FIELD_TABLE_REPLY_EXTERN(IOEventStateReadingReplyData)
