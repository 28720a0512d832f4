// AccessManagerEventData: event of frame 69: the access manager's configuration, as the payload text (not parsed).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class AccessManagerEventData : public FieldTableReply<AccessManagerEventData, EventFrameData> {
public:
    AccessManagerEventData() = default;
    ~AccessManagerEventData() override = default;

    static void declareFields(ReplyFieldTable<AccessManagerEventData>& table);
};

FIELD_TABLE_REPLY_EXTERN(AccessManagerEventData)
