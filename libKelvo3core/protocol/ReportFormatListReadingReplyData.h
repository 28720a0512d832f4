// ReportFormatListReadingReplyData: the ids of the report formats of the controller.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ReportFormatListReadingReplyData : public FieldTableReply<ReportFormatListReadingReplyData, ReadingReplyData> {
public:
    ReportFormatListReadingReplyData() = default;
    ~ReportFormatListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ReportFormatListReadingReplyData>& table);
    // The list from a comma text (empty items dropped, each read as by atoi).
    void setIds(const char* commaText);

    MODEL_ATTRIBUTE(OMList<uint32_t>, lIds, LIds)
};

FIELD_TABLE_REPLY_EXTERN(ReportFormatListReadingReplyData)
