// ReportFormatReadingReplyData: one report format, in a text of its own.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ReportFormatReadingReplyData : public FieldTableReply<ReportFormatReadingReplyData, ReadingReplyData> {
public:
    ReportFormatReadingReplyData() = default;
    ~ReportFormatReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ReportFormatReadingReplyData>& table);

    MODEL_ATTRIBUTE(RhpString, sReportFormat, SReportFormat)
};

FIELD_TABLE_REPLY_EXTERN(ReportFormatReadingReplyData)
