// TuConfigEventData: event of frame 70: the tightening-unit configuration: the unit as the unit id, the serialised
// configuration of the tightening-unit manager as the payload text (kept as text: its model class does not exist
// yet).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class TuConfigEventData : public FieldTableReply<TuConfigEventData, EventFrameData> {
public:
    TuConfigEventData() = default;
    ~TuConfigEventData() override = default;

    static void declareFields(ReplyFieldTable<TuConfigEventData>& table);

};
