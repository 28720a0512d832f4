// LocatingSystemStatusEventData: event of frame 88: one status value per element of the locating system, as one
// "key,value|" list.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFieldText.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class LocatingSystemStatusEventData : public FieldTableReply<LocatingSystemStatusEventData, EventFrameData> {
public:
    LocatingSystemStatusEventData() = default;
    ~LocatingSystemStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<LocatingSystemStatusEventData>& table);

    MODEL_ATTRIBUTE(EventFieldText::StatusMap, mapStatusById, MapStatusById)
};

FIELD_TABLE_REPLY_EXTERN(LocatingSystemStatusEventData)
