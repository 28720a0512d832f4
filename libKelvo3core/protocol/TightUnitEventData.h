// TightUnitEventData: event of frame 68: a tightening unit's parameters: the unit as the unit id, the parameters as
// the payload text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class TightUnitEventData : public FieldTableReply<TightUnitEventData, EventFrameData> {
public:
    TightUnitEventData() = default;
    ~TightUnitEventData() override = default;

    static void declareFields(ReplyFieldTable<TightUnitEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(TightUnitEventData)
