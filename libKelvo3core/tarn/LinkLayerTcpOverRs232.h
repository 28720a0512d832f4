// LinkLayerTcpOverRs232: the link layer of one docking-station serial connection: receives the connection's
// bytes through ITarnEthOverRs232ConnectionCallback and writes each frame with the connection's
// packetTransmit. The connection reaches it through the connection's EthOverRs232Receiver, which this layer
// leaves before it is freed; it reaches the connection through the connection's EthOverRs232Transmitter, which
// the connection's owner releases before it frees the connection. An answer of the connection's takeArrived goes to
// this layer's keep-alive time when the ticket is its own, else to the transaction layer.
// Thread rule: as LinkLayerEth; the callback operations run on the connection's receiving thread.
#pragma once

#include "tarn/ITarnEthOverRs232ConnectionCallback.h"
#include "tarn/LinkLayerEth.h"

#include <memory>

class OMString;

namespace TarnStackSpecificationPkg {
class ITarnEthOverRs232Connection;
}

namespace TarnStackImplementationPkg {

class EthOverRs232Receiver;
class EthOverRs232Transmitter;

class LinkLayerTcpOverRs232 : public LinkLayerEth,
                              public TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback {
public:
    LinkLayerTcpOverRs232(IEventLog* eventLog, int maxRetries, IOxfActive* thread);
    ~LinkLayerTcpOverRs232() override;

    // A transmitter of this layer's own over the connection (null: none); the one before is released.
    void setConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection);
    // The transmitter the frames go through from now on (the connection's, shared with its other layers).
    void setTransmitter(const std::shared_ptr<EthOverRs232Transmitter>& transmitter);
    // The receiver that hands this layer its connection's bytes: attached here, detached by the destructor.
    void setReceiver(const std::shared_ptr<EthOverRs232Receiver>& receiver);
    // The connection while it is bound (null once its transmitter's release has begun).
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* getConnection();
    // Fires disconnectedLinkLayer.
    void disconnect();
    void transmitBytes(const uint8_t* bytes, uint16_t length) override;
    bool takeArrived(uint32_t ticket) override;
    // The source name, the root state (0) and the active state.
    int getStateInfo(OMString& source, int& rootState);

    void connectionLost(int reason) override;
    void connectionError(int code) override;
    int dataReceived(uint8_t* buffer, uint16_t length) override;
    int echo(int value) override;
    void arrivedTaken(uint32_t ticket) override;

private:
    std::shared_ptr<EthOverRs232Transmitter> itsTransmitter;
    std::shared_ptr<EthOverRs232Receiver> itsReceiver;
};

} // namespace TarnStackImplementationPkg
