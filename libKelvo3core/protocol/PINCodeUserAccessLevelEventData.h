// PINCodeUserAccessLevelEventData: event of frame 377: the user access level obtained by PIN code (-1 for none),
// after a flag carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class PINCodeUserAccessLevelEventData : public FieldTableReply<PINCodeUserAccessLevelEventData, EventFrameData> {
public:
    PINCodeUserAccessLevelEventData()
    {
        bFlag = false;
        iAccessLevel = -1;
    }
    ~PINCodeUserAccessLevelEventData() override = default;

    static void declareFields(ReplyFieldTable<PINCodeUserAccessLevelEventData>& table);

    MODEL_ATTRIBUTE(bool, bFlag, BFlag)
    MODEL_ATTRIBUTE(int32_t, iAccessLevel, IAccessLevel)
};

FIELD_TABLE_REPLY_EXTERN(PINCodeUserAccessLevelEventData)
