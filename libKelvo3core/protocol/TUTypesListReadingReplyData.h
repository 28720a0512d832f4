// TUTypesListReadingReplyData: the type of each tightening unit, by tightening-unit number.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>
#include <map>

class TUTypesListReadingReplyData : public FieldTableReply<TUTypesListReadingReplyData, ReadingReplyData> {
public:
    TUTypesListReadingReplyData() = default;
    ~TUTypesListReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<TUTypesListReadingReplyData>& table);

    MODEL_ATTRIBUTE(ReplyFieldText::NumberMap, mTypes, MTypes)
};

FIELD_TABLE_REPLY_EXTERN(TUTypesListReadingReplyData)
