// AssemblyProcessSelectedEventData: event of frame 51: an assembly process was selected on a tightening unit (the
// unit travels last).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class AssemblyProcessSelectedEventData : public FieldTableReply<AssemblyProcessSelectedEventData, EventFrameData> {
public:
    AssemblyProcessSelectedEventData()
    {
        iUnitId = 0;
        iAssemblyProcessId = 0;
    }
    ~AssemblyProcessSelectedEventData() override = default;

    static void declareFields(ReplyFieldTable<AssemblyProcessSelectedEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iUnitId, IUnitId)
    MODEL_ATTRIBUTE(int32_t, iAssemblyProcessId, IAssemblyProcessId)
};

FIELD_TABLE_REPLY_EXTERN(AssemblyProcessSelectedEventData)
