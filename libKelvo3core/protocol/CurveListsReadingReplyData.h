// CurveListsReadingReplyData: the GUID texts of the curves of a tool, in two lists.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CurveListsReadingReplyData : public FieldTableReply<CurveListsReadingReplyData, ReadingReplyData> {
public:
    CurveListsReadingReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
    }
    ~CurveListsReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CurveListsReadingReplyData>& table);
    // The list from a comma text (empty items dropped).
    void setCurveListA(const char* commaText);
    void setCurveListB(const char* commaText);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(OMList<RhpString>, lCurveListA, LCurveListA)
    MODEL_ATTRIBUTE(OMList<RhpString>, lCurveListB, LCurveListB)
};

FIELD_TABLE_REPLY_EXTERN(CurveListsReadingReplyData)
