// AssemblyProcessStatusEventData: event of frame 52: the assembly process of a tightening unit with its current
// status, as the markup text of an assembly process.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class AssemblyProcessStatusEventData : public FieldTableReply<AssemblyProcessStatusEventData, EventFrameData> {
public:
    AssemblyProcessStatusEventData() { iUnitId = 0; }
    ~AssemblyProcessStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<AssemblyProcessStatusEventData>& table);

    MODEL_ATTRIBUTE(int32_t, iUnitId, IUnitId)
    MODEL_ATTRIBUTE(RhpString, sAssemblyProcess, SAssemblyProcess)
};

FIELD_TABLE_REPLY_EXTERN(AssemblyProcessStatusEventData)
