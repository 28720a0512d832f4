// IOStateReadingReplyData: direction, index and state of one physical input or output.
// The input flag travels as the direction: "0" input, "1" output.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IOStateReadingReplyData : public FieldTableReply<IOStateReadingReplyData, ReadingReplyData> {
public:
    IOStateReadingReplyData()
    {
        bInput = false;
        iIndex = 0;
        iSecondValue = 0;
        iThirdValue = 0;
        bState = false;
    }
    ~IOStateReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IOStateReadingReplyData>& table);

    MODEL_ATTRIBUTE(bool, bInput, BInput)
    MODEL_ATTRIBUTE(int32_t, iIndex, IIndex)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
    MODEL_ATTRIBUTE(bool, bState, BState)
};

FIELD_TABLE_REPLY_EXTERN(IOStateReadingReplyData)
