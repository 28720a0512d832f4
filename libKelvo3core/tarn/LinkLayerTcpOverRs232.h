// LinkLayerTcpOverRs232: the link layer of one docking-station serial connection: receives the connection's
// bytes through ITarnEthOverRs232ConnectionCallback and writes each frame with the connection's
// packetTransmit. The connection reaches it through the connection's EthOverRs232Receiver, which this layer
// leaves before it is freed.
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

class LinkLayerTcpOverRs232 : public LinkLayerEth,
                              public TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback {
public:
    LinkLayerTcpOverRs232(IEventLog* eventLog, int maxRetries, IOxfActive* thread);
    ~LinkLayerTcpOverRs232() override;

    void setConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection);
    // The receiver that hands this layer its connection's bytes: attached here, detached by the destructor.
    void setReceiver(const std::shared_ptr<EthOverRs232Receiver>& receiver);
    // The connection while it is bound (null once its deletion has begun).
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* getConnection();
    // Fires disconnectedLinkLayer.
    void disconnect();
    void transmitBytes(const uint8_t* bytes, uint16_t length) override;
    // The source name, the root state (0) and the active state.
    int getStateInfo(OMString& source, int& rootState);

    void connectionLost(int reason) override;
    void connectionError(int code) override;
    int dataReceived(uint8_t* buffer, uint16_t length) override;
    int echo(int value) override;

private:
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* itsConnection = nullptr;
    std::shared_ptr<EthOverRs232Receiver> itsReceiver;
};

} // namespace TarnStackImplementationPkg
