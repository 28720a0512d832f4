// AdvancedDiagnosticReadingReplyData: the advanced-diagnostic period.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class AdvancedDiagnosticReadingReplyData
    : public FieldTableReply<AdvancedDiagnosticReadingReplyData, ReadingReplyData> {
public:
    AdvancedDiagnosticReadingReplyData() { iPeriod = 0; }
    ~AdvancedDiagnosticReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<AdvancedDiagnosticReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iPeriod, IPeriod)
};

FIELD_TABLE_REPLY_EXTERN(AdvancedDiagnosticReadingReplyData)
