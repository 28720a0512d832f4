// ITarnRs485Connection: the physical link under one of the device stack's link layers. The stack only ever
// calls packetTransmit (from the link layer's frame writer, on the link layer's thread); the other operations
// belong to links that this program does not build and may be no-ops.
// Thread rule: packetTransmit may be called from any thread; an implementation serialises its port itself.
#pragma once

#include <cstdint>

namespace TarnStackSpecificationPkg {

class ITarnRs485Connection {
public:
    ITarnRs485Connection() = default;
    ITarnRs485Connection(const ITarnRs485Connection&) = delete;
    ITarnRs485Connection& operator=(const ITarnRs485Connection&) = delete;
    virtual ~ITarnRs485Connection() = default;

    virtual void setConnectionNumber(uint16_t uiNumber) = 0;
    virtual void startReceiving() = 0;
    virtual void stopReceiving() = 0;
    virtual void setBaudRate(uint32_t uiBaudRate) = 0;
    // Writes one complete link frame; true when all uiLength bytes were written.
    virtual bool packetTransmit(uint8_t* pBuffer, uint16_t uiLength) = 0;
    virtual bool setMasterMode(bool bMaster) = 0;
    virtual bool setReplyTimeout(uint32_t uiTimeoutMs) = 0;
    virtual void configurePort(uint32_t uiBaudRate, uint8_t uiDataBits, uint8_t uiParity, uint8_t uiStopBits) = 0;
    virtual void setTransmitEnable(bool bEnable) = 0;
    virtual void flushBuffers(uint8_t uiWhich) = 0;
};

} // namespace TarnStackSpecificationPkg
