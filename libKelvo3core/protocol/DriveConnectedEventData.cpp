#include "protocol/DriveConnectedEventData.h"

void DriveConnectedEventData::declareFields(ReplyFieldTable<DriveConnectedEventData>& table)
{
    table.integer(&DriveConnectedEventData::iToolId).flag(&DriveConnectedEventData::bDriveConnected);
}

FIELD_TABLE_REPLY_INSTANCE(DriveConnectedEventData)
