#include "protocol/AdvancedDiagnosticReadingReplyData.h"

void AdvancedDiagnosticReadingReplyData::declareFields(ReplyFieldTable<AdvancedDiagnosticReadingReplyData>& table)
{
    table.integer(&AdvancedDiagnosticReadingReplyData::iPeriod);
}

FIELD_TABLE_REPLY_INSTANCE(AdvancedDiagnosticReadingReplyData)
