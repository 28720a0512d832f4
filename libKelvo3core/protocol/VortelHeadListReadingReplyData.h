// VortelHeadListReadingReplyData: one text and one unsigned number per head of a Vortel multi-head tool, as
// "text:number,".
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class VortelHeadListReadingReplyData : public FieldTableReply<VortelHeadListReadingReplyData, ReadingReplyData> {
public:
    VortelHeadListReadingReplyData() = default;
    ~VortelHeadListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<VortelHeadListReadingReplyData>& table);

    MODEL_ATTRIBUTE(OMList<ReplyFieldText::TextAndNumber>, lItems, LItems)
};

FIELD_TABLE_REPLY_EXTERN(VortelHeadListReadingReplyData)
