// IdentifierTableControllerReadingReplyData: the identifier table of the controller, in a text of its own.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IdentifierTableControllerReadingReplyData
    : public FieldTableReply<IdentifierTableControllerReadingReplyData, ReadingReplyData> {
public:
    IdentifierTableControllerReadingReplyData() = default;
    ~IdentifierTableControllerReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IdentifierTableControllerReadingReplyData>& table);

    MODEL_ATTRIBUTE(RhpString, sTable, STable)
};

FIELD_TABLE_REPLY_EXTERN(IdentifierTableControllerReadingReplyData)
