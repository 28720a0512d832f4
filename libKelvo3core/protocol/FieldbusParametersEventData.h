// FieldbusParametersEventData: event of frame 74: the fieldbus parameters, as the payload text (not parsed). A
// received frame of its id is unknown: only a frame built to be sent makes it.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class FieldbusParametersEventData : public FieldTableReply<FieldbusParametersEventData, EventFrameData> {
public:
    FieldbusParametersEventData() = default;
    ~FieldbusParametersEventData() override = default;

    static void declareFields(ReplyFieldTable<FieldbusParametersEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(FieldbusParametersEventData)
