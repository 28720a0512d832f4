// TUAvailableReadingReplyData: a tightening unit (integer id) and whether it is available (optional on
// the wire).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class TUAvailableReadingReplyData : public FieldTableReply<TUAvailableReadingReplyData, ReadingReplyData> {
public:
    TUAvailableReadingReplyData() { bAvailable = false; }
    ~TUAvailableReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<TUAvailableReadingReplyData>& table);

    MODEL_ATTRIBUTE(bool, bAvailable, BAvailable)
};

FIELD_TABLE_REPLY_EXTERN(TUAvailableReadingReplyData)
