#include "protocol/ReportFormatReadingReplyData.h"

void ReportFormatReadingReplyData::declareFields(ReplyFieldTable<ReportFormatReadingReplyData>& table)
{
    table.text(&ReportFormatReadingReplyData::sReportFormat);
}

FIELD_TABLE_REPLY_INSTANCE(ReportFormatReadingReplyData)
