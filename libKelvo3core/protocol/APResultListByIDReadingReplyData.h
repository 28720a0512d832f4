// APResultListByIDReadingReplyData: a package of assembly-process results in markup text form
// (payload text), with the tightening unit (integer id), four integers and the size of the data.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class APResultListByIDReadingReplyData : public FieldTableReply<APResultListByIDReadingReplyData, ReadingReplyData> {
public:
    APResultListByIDReadingReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
        iThirdValue = 0;
        iFourthValue = 0;
        uiDataSize = 0;
    }
    ~APResultListByIDReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<APResultListByIDReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
    MODEL_ATTRIBUTE(int32_t, iFourthValue, IFourthValue)
    MODEL_ATTRIBUTE(uint32_t, uiDataSize, UiDataSize)
};

FIELD_TABLE_REPLY_EXTERN(APResultListByIDReadingReplyData)
