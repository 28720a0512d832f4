// GeneralBoxParamEventData: event of frame 78: the general box parameters, as the payload text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class GeneralBoxParamEventData : public FieldTableReply<GeneralBoxParamEventData, EventFrameData> {
public:
    GeneralBoxParamEventData() = default;
    ~GeneralBoxParamEventData() override = default;

    static void declareFields(ReplyFieldTable<GeneralBoxParamEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(GeneralBoxParamEventData)
