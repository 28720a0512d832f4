// CurveEventData: event of frame 79: a curve of a tightening unit, as text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class CurveEventData : public FieldTableReply<CurveEventData, EventFrameData> {
public:
    CurveEventData() { iUnitId = 0; }
    ~CurveEventData() override = default;

    static void declareFields(ReplyFieldTable<CurveEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iUnitId, IUnitId)
    MODEL_ATTRIBUTE(RhpString, sBuffer, SBuffer)
};

FIELD_TABLE_REPLY_EXTERN(CurveEventData)
