// CharacteristicsReadingReplyData: read reply carrying the controller characteristics as its one text field (the
// payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CharacteristicsReadingReplyData : public FieldTableReply<CharacteristicsReadingReplyData, ReadingReplyData> {
public:
    CharacteristicsReadingReplyData() = default;
    ~CharacteristicsReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CharacteristicsReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(CharacteristicsReadingReplyData)
