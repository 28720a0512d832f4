// GeneralParamEventData: event of frame 67: the controller's general parameters, as the payload text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class GeneralParamEventData : public FieldTableReply<GeneralParamEventData, EventFrameData> {
public:
    GeneralParamEventData() = default;
    ~GeneralParamEventData() override = default;

    static void declareFields(ReplyFieldTable<GeneralParamEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(GeneralParamEventData)
