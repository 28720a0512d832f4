// KravionSystemStatusEventData: event of frame 374: one status value per element of the positioning system, as one
// "key,value|" list.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFieldText.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class KravionSystemStatusEventData : public FieldTableReply<KravionSystemStatusEventData, EventFrameData> {
public:
    KravionSystemStatusEventData() = default;
    ~KravionSystemStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<KravionSystemStatusEventData>& table);

    MODEL_ATTRIBUTE(EventFieldText::StatusMap, mapStatusById, MapStatusById)
};

FIELD_TABLE_REPLY_EXTERN(KravionSystemStatusEventData)
