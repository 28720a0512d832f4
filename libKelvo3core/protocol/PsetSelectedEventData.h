// PsetSelectedEventData: event of frame 50: a PSet was selected on a tightening unit.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class PsetSelectedEventData : public FieldTableReply<PsetSelectedEventData, EventFrameData> {
public:
    PsetSelectedEventData()
    {
        iPsetId = 0;
        iUnitId = 0;
    }
    ~PsetSelectedEventData() override = default;

    static void declareFields(ReplyFieldTable<PsetSelectedEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iPsetId, IPsetId)
    MODEL_ATTRIBUTE(int32_t, iUnitId, IUnitId)
};

FIELD_TABLE_REPLY_EXTERN(PsetSelectedEventData)
