#include "protocol/DriveConnectedEventData.h"

void DriveConnectedEventData::declareFields(ReplyFieldTable<DriveConnectedEventData>& table)
{
    table.integer(&DriveConnectedEventData::iToolId).flag(&DriveConnectedEventData::bDriveConnected);
}
