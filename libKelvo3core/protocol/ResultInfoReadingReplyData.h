// ResultInfoReadingReplyData: the range of tightening result ids that a tightening unit holds.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ResultInfoReadingReplyData : public FieldTableReply<ResultInfoReadingReplyData, ReadingReplyData> {
public:
    ResultInfoReadingReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
        uiFirstValue = 0;
        uiSecondValue = 0;
        uiFirstResultId = 0;
        uiLastResultId = 0;
    }
    ~ResultInfoReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ResultInfoReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(uint32_t, uiFirstValue, UiFirstValue)
    MODEL_ATTRIBUTE(uint32_t, uiSecondValue, UiSecondValue)
    MODEL_ATTRIBUTE(uint32_t, uiFirstResultId, UiFirstResultId)
    MODEL_ATTRIBUTE(uint32_t, uiLastResultId, UiLastResultId)
};

FIELD_TABLE_REPLY_EXTERN(ResultInfoReadingReplyData)
