#include "protocol/SynchronizationStatusEventData.h"

void SynchronizationStatusEventData::declareFields(ReplyFieldTable<SynchronizationStatusEventData>& table)
{
    table.id()
        .integer(&SynchronizationStatusEventData::iToolId)
        .flag(&SynchronizationStatusEventData::bSynchroOnGoing)
        .integer(&SynchronizationStatusEventData::iNbResults)
        .integer(&SynchronizationStatusEventData::iNbCurves);
}

FIELD_TABLE_REPLY_INSTANCE(SynchronizationStatusEventData)
