// BTManagerReconnection: the reconnection of the docked tool as the client sees it (its parameters reported with
// a disconnection and a connection, the tool staying docked; refused during a tightening) and the start of the
// session's result watch from the tool's current result count.
// Thread rule: the caller's thread, under the manager lock. Stateless.
#pragma once

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;

class BTManagerReconnection {
public:
    explicit BTManagerReconnection(BatteryToolTarnDeviceManager& manager);
    BTManagerReconnection(const BTManagerReconnection&) = delete;
    BTManagerReconnection& operator=(const BTManagerReconnection&) = delete;

    void reconnectTool();
    // 0, 1 without a tool, else the count read's code.
    int startLoopWaitingForAResult();

private:
    using Manager = BatteryToolTarnDeviceManager;

    BatteryToolTarnDeviceManager& itsManager;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
