// ControllerCharacteristicsEventData: event of frame 73: the controller characteristics, as the payload text (not
// parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class ControllerCharacteristicsEventData : public FieldTableReply<ControllerCharacteristicsEventData, EventFrameData> {
public:
    ControllerCharacteristicsEventData() = default;
    ~ControllerCharacteristicsEventData() override = default;

    static void declareFields(ReplyFieldTable<ControllerCharacteristicsEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(ControllerCharacteristicsEventData)
