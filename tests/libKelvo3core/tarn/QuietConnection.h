// QuietConnection: a serial connection for the stack's tests that carries nothing: every send succeeds and nothing
// is ever received, so the layers built over it wait for a device that never answers.
// Thread-safe (does nothing).
#pragma once

#include "tarn/ITarnEthOverRs232Connection.h"

class QuietConnection : public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
public:
    void setConnectionNumber(uint16_t) override {}
    void startReceiving() override {}
    void stopReceiving() override {}
    void setBaudRate(uint32_t) override {}
    bool packetTransmit(uint8_t*, uint16_t) override { return true; }
    bool setMasterMode(bool) override { return true; }
    bool setReplyTimeout(uint32_t) override { return true; }
    void configurePort(uint32_t, uint8_t, uint8_t, uint8_t) override {}
    void setTransmitEnable(bool) override {}
    void flushBuffers(uint8_t) override {}
};
