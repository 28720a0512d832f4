// EthOverRs232Receiver: what a registered serial connection hands its received bytes to. The stack's layers of
// one connection end, and are deleted, on their own threads whenever the link is lost or the device is given
// up, while the connection's reader goes on delivering whatever its port reads. The registration therefore
// gives the connection this receiver instead of the link layer itself: it passes every delivery on to the link
// layer attached to it, and drops the bytes when none is attached. A link layer detaches itself before it is
// freed; detaching waits for a delivery in progress, so that no byte reaches a layer that has ended.
// The administrator keeps one receiver per connection, from its first registration until the connection is
// deleted (or the administrator ends); a link layer of the connection shares it while it lives.
// Thread rule: thread-safe; the callback operations run on the connection's receiving thread.
#pragma once

#include "framework/OMProtected.h"
#include "tarn/ITarnEthOverRs232ConnectionCallback.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class LinkLayerTcpOverRs232;

class EthOverRs232Receiver : public TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback {
public:
    EthOverRs232Receiver() = default;
    ~EthOverRs232Receiver() override = default;

    // The link layer that takes the deliveries from now on (null: they are dropped).
    void attach(LinkLayerTcpOverRs232* linkLayer);
    // Detaches linkLayer when it is the one attached, once a delivery to it in progress has ended.
    void detach(LinkLayerTcpOverRs232* linkLayer);
    // The link layer attached (null when none); a pointer that stays valid only as long as that layer lives.
    LinkLayerTcpOverRs232* getLinkLayer() const;
    // The bytes dropped so far because no link layer was attached.
    uint64_t getDroppedBytes() const;

    void connectionLost(int reason) override;
    void connectionError(int code) override;
    int dataReceived(uint8_t* buffer, uint16_t length) override;
    int echo(int value) override;
    void arrivedTaken(uint32_t ticket) override;

private:
    OMProtected itsGuard;
    LinkLayerTcpOverRs232* itsLinkLayer = nullptr;
    uint64_t droppedBytes = 0;
};

} // namespace TarnStackImplementationPkg
