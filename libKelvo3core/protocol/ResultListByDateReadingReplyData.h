// ResultListByDateReadingReplyData: a package of tightening results of a date range (payload text), with
// the tightening unit, the two date values, two integers and the size of the data.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ResultListByDateReadingReplyData : public FieldTableReply<ResultListByDateReadingReplyData, ReadingReplyData> {
public:
    ResultListByDateReadingReplyData()
    {
        iTUId = 0;
        uiFirstDate = 0;
        uiSecondDate = 0;
        iFirstValue = 0;
        iSecondValue = 0;
        uiDataSize = 0;
    }
    ~ResultListByDateReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ResultListByDateReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(uint32_t, uiFirstDate, UiFirstDate)
    MODEL_ATTRIBUTE(uint32_t, uiSecondDate, UiSecondDate)
    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(uint32_t, uiDataSize, UiDataSize)
};

FIELD_TABLE_REPLY_EXTERN(ResultListByDateReadingReplyData)
