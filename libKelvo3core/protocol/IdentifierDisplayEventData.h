// IdentifierDisplayEventData: event of frame 1078: an identifier to display and an optional value carried unchanged
// (a payload of one field leaves the value as it was).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class IdentifierDisplayEventData : public FieldTableReply<IdentifierDisplayEventData, EventFrameData> {
public:
    IdentifierDisplayEventData() { iValue = 0; }
    ~IdentifierDisplayEventData() override = default;

    static void declareFields(ReplyFieldTable<IdentifierDisplayEventData>& table);

    MODEL_ATTRIBUTE(RhpString, sIdentifier, SIdentifier)
    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
};

FIELD_TABLE_REPLY_EXTERN(IdentifierDisplayEventData)
