// SynchronizationStatusEventData: event of frame 83: the state of a tool's result synchronisation on a tightening
// unit (the unit id).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class SynchronizationStatusEventData : public FieldTableReply<SynchronizationStatusEventData, EventFrameData> {
public:
    SynchronizationStatusEventData()
    {
        bSynchroOnGoing = false;
        iNbCurves = 0;
        iNbResults = 0;
        iToolId = 0;
    }
    ~SynchronizationStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<SynchronizationStatusEventData>& table);

    MODEL_ATTRIBUTE(bool, bSynchroOnGoing, BSynchroOnGoing)
    MODEL_ATTRIBUTE(int32_t, iNbCurves, INbCurves)
    MODEL_ATTRIBUTE(int32_t, iNbResults, INbResults)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
};

FIELD_TABLE_REPLY_EXTERN(SynchronizationStatusEventData)
