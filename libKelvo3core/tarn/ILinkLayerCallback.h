// ILinkLayerCallback: the layer above a link layer (the transaction layer, with its session layer's
// back-from-boot notice) as the link layer sees it. Received packets handed over belong to the receiver,
// which releases them to the pool.
// Thread rule: the packet handlers and setCommError run on the connection's receiving thread; the others on
// the thread that runs the link statechart, with the link layer's mutex held (so the receiver must not wait
// for that mutex while holding a lock of its own that these calls take).
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {

class LinkLayer;
class TarnLlpPacket;

class ILinkLayerCallback {
public:
    ILinkLayerCallback() = default;
    ILinkLayerCallback(const ILinkLayerCallback&) = delete;
    ILinkLayerCallback& operator=(const ILinkLayerCallback&) = delete;
    virtual ~ILinkLayerCallback() = default;

    // Communication error codes of the link: 1 buffer flushed, 2 corrupt frame, 3 checksum, or the
    // connection's own code.
    virtual void setCommError(int code) = 0;
    virtual void setBDisconnectingCallback(bool disconnecting) = 0;
    virtual void linkLayerDisconnected(LinkLayer* linkLayer) = 0;
    virtual void receiveBootPacket(TarnLlpPacket* packet, uint16_t lastTxByte3, bool shortLayout) = 0;
    virtual void receiveGicPacket(TarnLlpPacket* packet) = 0;
    // The device's end of transmission (link control 0x2D or 0x66).
    virtual void slaveTransmitionEnd() = 0;
    virtual bool isWaitingForReply() = 0;
    virtual uint16_t getDeviceType() = 0;
    // The link is back up after the device's boot loader.
    virtual void sessionBackFromBoot() = 0;
    // On the connection's receiving thread: what had arrived when the link layer's takeArrived(ticket) was
    // called has been handed over.
    virtual void arrivedTaken(uint32_t ticket) { (void)ticket; }
};

} // namespace TarnStackImplementationPkg
