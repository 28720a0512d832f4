// KravionSystemConfigReadingReplyData: read reply carrying the Kravion system configuration as its one text field
// (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class KravionSystemConfigReadingReplyData
    : public FieldTableReply<KravionSystemConfigReadingReplyData, ReadingReplyData> {
public:
    KravionSystemConfigReadingReplyData() = default;
    ~KravionSystemConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<KravionSystemConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(KravionSystemConfigReadingReplyData)
