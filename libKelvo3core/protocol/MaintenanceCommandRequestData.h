// MaintenanceCommandRequestData: the command payload of one maintenance command.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class MaintenanceCommandRequestData : public TabledRequest<MaintenanceCommandRequestData, CommandRequestData> {
public:
    // A maintenance command of the controller; the client passes the number on.
    enum Enum_MaintenanceCommands : int32_t {};

    MaintenanceCommandRequestData();

    static void declareFields(PayloadFieldTable<MaintenanceCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iMaintenanceCommand, IMaintenanceCommand)
};
