// APResultInfoReadingReplyData: the range of assembly-process result ids that a tightening unit holds.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class APResultInfoReadingReplyData : public FieldTableReply<APResultInfoReadingReplyData, ReadingReplyData> {
public:
    APResultInfoReadingReplyData()
    {
        iValue = 0;
        uiFirstValue = 0;
        uiSecondValue = 0;
        uiFirstAPResultId = 0;
        uiLastAPResultId = 0;
    }
    ~APResultInfoReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<APResultInfoReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
    MODEL_ATTRIBUTE(uint32_t, uiFirstValue, UiFirstValue)
    MODEL_ATTRIBUTE(uint32_t, uiSecondValue, UiSecondValue)
    MODEL_ATTRIBUTE(uint32_t, uiFirstAPResultId, UiFirstAPResultId)
    MODEL_ATTRIBUTE(uint32_t, uiLastAPResultId, UiLastAPResultId)
};

FIELD_TABLE_REPLY_EXTERN(APResultInfoReadingReplyData)
