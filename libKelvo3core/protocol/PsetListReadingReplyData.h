// PsetListReadingReplyData: a tightening unit and the ids of its PSets.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class PsetListReadingReplyData : public FieldTableReply<PsetListReadingReplyData, ReadingReplyData> {
public:
    PsetListReadingReplyData() { iTUId = 0; }
    ~PsetListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<PsetListReadingReplyData>& table);
    // The list from a comma text (empty items dropped, each read as by atoi).
    void setIds(const char* commaText);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(OMList<uint32_t>, lIds, LIds)
};

FIELD_TABLE_REPLY_EXTERN(PsetListReadingReplyData)
