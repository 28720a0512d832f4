// EndFittingListReadingReplyData: one text and one unsigned number per end fitting, as "text:number,".
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class EndFittingListReadingReplyData : public FieldTableReply<EndFittingListReadingReplyData, ReadingReplyData> {
public:
    EndFittingListReadingReplyData() = default;
    ~EndFittingListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<EndFittingListReadingReplyData>& table);

    MODEL_ATTRIBUTE(OMList<ReplyFieldText::TextAndNumber>, lItems, LItems)
};

FIELD_TABLE_REPLY_EXTERN(EndFittingListReadingReplyData)
