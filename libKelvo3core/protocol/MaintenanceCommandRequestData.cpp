#include "protocol/MaintenanceCommandRequestData.h"

MaintenanceCommandRequestData::MaintenanceCommandRequestData()
{
    iMaintenanceCommand = -1;
}

void MaintenanceCommandRequestData::declareFields(PayloadFieldTable<MaintenanceCommandRequestData>& table)
{
    table.integer(&MaintenanceCommandRequestData::iMaintenanceCommand);
}
