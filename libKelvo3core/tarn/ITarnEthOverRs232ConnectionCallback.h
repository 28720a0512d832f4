// ITarnEthOverRs232ConnectionCallback: what the device stack's serial link layer takes from its connection. The
// registration returns it; the connection hands every received piece that ends with a link end marker to
// dataReceived, on the connection's own thread, and never after it has unregistered.
// Thread rule: all operations are called from the connection's receiving thread only.
#pragma once

#include <cstdint>

namespace TarnStackSpecificationPkg {

class ITarnEthOverRs232ConnectionCallback {
public:
    ITarnEthOverRs232ConnectionCallback() = default;
    ITarnEthOverRs232ConnectionCallback(const ITarnEthOverRs232ConnectionCallback&) = delete;
    ITarnEthOverRs232ConnectionCallback& operator=(const ITarnEthOverRs232ConnectionCallback&) = delete;
    virtual ~ITarnEthOverRs232ConnectionCallback() = default;

    // The connection is gone; the argument is not used.
    virtual void connectionLost(int iReason) = 0;
    // A communication error code of the connection (1 buffer flushed, 2 corrupt frame, 3 checksum).
    virtual void connectionError(int iCode) = 0;
    // Received bytes, at most one link buffer of them; a length of 0 means the connection is gone.
    virtual int dataReceived(uint8_t* pBuffer, uint16_t uiLength) = 0;
    // Answers its argument unchanged (a liveness probe of the callback).
    virtual int echo(int iValue) = 0;
    // What the line had received when the connection's takeArrived(ticket) was called has all been handed to
    // dataReceived.
    virtual void arrivedTaken(uint32_t uiTicket) { (void)uiTicket; }
};

} // namespace TarnStackSpecificationPkg
