// KelvonetParametersReadingReplyData: read reply carrying the KelvoNet parameters as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class KelvonetParametersReadingReplyData
    : public FieldTableReply<KelvonetParametersReadingReplyData, ReadingReplyData> {
public:
    KelvonetParametersReadingReplyData() = default;
    ~KelvonetParametersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<KelvonetParametersReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(KelvonetParametersReadingReplyData)
