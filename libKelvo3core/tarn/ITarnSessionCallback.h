// ITarnSessionCallback: the receiver of one device session's notifications: the device's attention requests,
// communication errors, its disconnection, a firmware package in progress, the link's disconnecting notice,
// status words and the device's return from its boot loader. Implemented by the device managers.
// Thread rule: called on the session's own thread, the stack's threads or the caller of a session operation.
#pragma once

#include <cstdint>

namespace TarnStackSpecificationPkg {

class ITarnSession;

class ITarnSessionCallback {
public:
    ITarnSessionCallback() = default;
    ITarnSessionCallback(const ITarnSessionCallback&) = delete;
    ITarnSessionCallback& operator=(const ITarnSessionCallback&) = delete;
    virtual ~ITarnSessionCallback() = default;

    // A device's attention request with the status that came with it; 1 when the receiver handles it itself.
    virtual int arqCallback(ITarnSession* session, uint16_t status) = 0;
    virtual void commErrorCallback(int code) = 0;
    // The device is gone; the receiver is expected to call the session's terminate.
    virtual void disconnectCallback(ITarnSession* session) = 0;
    // The boot loader works on a firmware package.
    virtual void packageProcessingCallback() = 0;
    virtual void setBDisconnectingCallback(bool disconnecting) = 0;
    virtual void statusCallback(ITarnSession* session, uint32_t status) = 0;
    // The session layer's notice, with the main session, that the device is back from its boot loader.
    virtual void backFromBootCallback(ITarnSession* session) = 0;
};

} // namespace TarnStackSpecificationPkg
