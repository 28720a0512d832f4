// ITarnStackCallback: the receiver of the device stack's reports about devices, implemented by the device
// manager. The stack's domain administrator calls it from a session layer's thread.
// Thread rule: called from the session layers' threads, one call per device connection.
#pragma once

namespace TarnStackSpecificationPkg {

class ITarnSession;

class ITarnStackCallback {
public:
    ITarnStackCallback() = default;
    ITarnStackCallback(const ITarnStackCallback&) = delete;
    ITarnStackCallback& operator=(const ITarnStackCallback&) = delete;
    virtual ~ITarnStackCallback() = default;

    // A device has connected and been identified; the result is handed back to the session layer.
    virtual int deviceConnect(ITarnSession* session) = 0;
    // The second notice of the interface; the stack never sends it.
    virtual void deviceDisconnect(int value) = 0;
};

} // namespace TarnStackSpecificationPkg
