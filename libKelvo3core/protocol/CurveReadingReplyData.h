// CurveReadingReplyData: one curve in the markup text form, with an integer and an identifier
// text before it and an optional integer after it.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CurveReadingReplyData : public FieldTableReply<CurveReadingReplyData, ReadingReplyData> {
public:
    CurveReadingReplyData()
    {
        iFirstValue = 0;
        iLastValue = 0;
    }
    ~CurveReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CurveReadingReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(RhpString, sIdentifier, SIdentifier)
    MODEL_ATTRIBUTE(RhpString, sCurve, SCurve)
    MODEL_ATTRIBUTE(int32_t, iLastValue, ILastValue)
};

FIELD_TABLE_REPLY_EXTERN(CurveReadingReplyData)
