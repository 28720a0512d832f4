// BTManagerConnection: the connections and disconnections of the battery tools on the manager's port: the one-tool
// rule (a second tool with another serial number is refused, its program mutex set, the client told of the port
// conflict, and its later disconnection leaves the docked tool alone), the count of the port's tool sessions, the
// session of the docked tool made and ended, the image loader's sessions, the forced disconnection and reconnection.
// Display devices (0x8002) are ignored; every other device type goes to TarnDeviceManager.
// Thread rule: the stack's thread (and the client's for the forced ones), under the manager lock for each step.
#pragma once

#include "tarn/ITarnSession.h"

#include <atomic>
#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;

class BTManagerConnection {
public:
    explicit BTManagerConnection(BatteryToolTarnDeviceManager& manager);
    BTManagerConnection(const BTManagerConnection&) = delete;
    BTManagerConnection& operator=(const BTManagerConnection&) = delete;

    void processConnect(TarnStackSpecificationPkg::ITarnSession* session);
    void processDisconnect(TarnStackSpecificationPkg::ITarnSession* session);
    // The one-tool check (under the lock): false for a tool with another serial number than the docked one.
    bool isConnectionAllowed(TarnStackSpecificationPkg::ITarnSession* session);
    void forceToolDisconnectConnect();
    void forceDisconnectTool();

    int32_t getMDeviceIdConnectionNotAllowed() const { return mDeviceIdConnectionNotAllowed; }
    uint32_t getMuiSessionNb() const { return muiSessionNb; }

private:
    using Manager = BatteryToolTarnDeviceManager;
    using ITarnSession = TarnStackSpecificationPkg::ITarnSession;

    void connectBatteryTool(ITarnSession* session);
    void connectOtherBatteryTool(ITarnSession* session);
    void disconnectBatteryTool(ITarnSession* session, int32_t id);
    void disconnectOtherBatteryTool(ITarnSession* session);
    // The last session of the port has gone: the image loader's session, the tool session and its fault record.
    void teardown(ITarnSession* session);
    void clearToolError();

    BatteryToolTarnDeviceManager& itsManager;
    uint32_t muiSessionNb = 0;
    std::atomic<int32_t> mDeviceIdConnectionNotAllowed{0};
    // A refused tool is still on the port (its id above may be any value, 0 included).
    bool mbRefusedToolPresent = false;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
