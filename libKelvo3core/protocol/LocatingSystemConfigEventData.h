// LocatingSystemConfigEventData: event of frame 90: the locating-system configuration, as the payload text (not
// parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class LocatingSystemConfigEventData : public FieldTableReply<LocatingSystemConfigEventData, EventFrameData> {
public:
    LocatingSystemConfigEventData() = default;
    ~LocatingSystemConfigEventData() override = default;

    static void declareFields(ReplyFieldTable<LocatingSystemConfigEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(LocatingSystemConfigEventData)
