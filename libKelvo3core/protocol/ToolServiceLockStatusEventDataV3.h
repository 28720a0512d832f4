// ToolServiceLockStatusEventDataV3: event of frame 63: the lock state of one service of a tool, as controllers up to
// protocol version 3 send it (the service is kept as sent, known or not).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"
#include "toolstatus/Enum_Tool_Lock_Services.h"

#include <cstdint>

class ToolServiceLockStatusEventDataV3 : public FieldTableReply<ToolServiceLockStatusEventDataV3, EventFrameData> {
public:
    ToolServiceLockStatusEventDataV3()
    {
        bToolLock = false;
        tService = static_cast<Enum_Tool_Lock_Services>(4);
        iToolId = 0;
    }
    ~ToolServiceLockStatusEventDataV3() override = default;

    static void declareFields(ReplyFieldTable<ToolServiceLockStatusEventDataV3>& table);

    MODEL_ATTRIBUTE(bool, bToolLock, BToolLock)
    MODEL_ATTRIBUTE(Enum_Tool_Lock_Services, tService, TService)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};

FIELD_TABLE_REPLY_EXTERN(ToolServiceLockStatusEventDataV3)
