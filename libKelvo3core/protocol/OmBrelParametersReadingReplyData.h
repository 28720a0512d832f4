// OmBrelParametersReadingReplyData: read reply carrying the OmBrel parameters as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class OmBrelParametersReadingReplyData : public FieldTableReply<OmBrelParametersReadingReplyData, ReadingReplyData> {
public:
    OmBrelParametersReadingReplyData() = default;
    ~OmBrelParametersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<OmBrelParametersReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(OmBrelParametersReadingReplyData)
