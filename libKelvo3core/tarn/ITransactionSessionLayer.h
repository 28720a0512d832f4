// ITransactionSessionLayer: the session layer as the transaction layer below it sees it: communication errors,
// the link's disconnecting notice and the transaction layer's disconnection.
// Thread rule: setCommError runs on the connection's receiving thread or the transaction layer's thread, the
// others on the link's statechart thread with the link layer's mutex held: none may wait for the transaction
// layer's lock.
#pragma once

namespace TarnStackImplementationPkg {

class ITransactionSessionLayer {
public:
    ITransactionSessionLayer() = default;
    ITransactionSessionLayer(const ITransactionSessionLayer&) = delete;
    ITransactionSessionLayer& operator=(const ITransactionSessionLayer&) = delete;
    virtual ~ITransactionSessionLayer() = default;

    // Queues the code as a communication error for the session of the device.
    virtual void setCommError(int code) = 0;
    virtual void setBDisconnectingCallback(bool disconnecting) = 0;
    virtual void transactionLayerDisconnected() = 0;
    // The link is back in full duplex after the device's boot loader.
    virtual void sessionBackFromBoot() {}
};

} // namespace TarnStackImplementationPkg
