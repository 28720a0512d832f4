// AlpRefHandlerUWBTracker: the UWB tracker's reference handler: reads, writes, raw transfers and checksum
// updates at address 129, clears at address 0; no retries, no waiting after a checksum update, whose group
// index counts from 0. Created without an event log: its failure messages are dropped; a failed checksum
// update after a write or clear is also printed on standard output.
// Thread rule: called from its owner's thread only.
#pragma once

#include "tarn/AlpRefDeviceHandler.h"
#include "tarn/IAlpRefHandlerUWBTracker.h"

namespace AlpRefHandlerImplementationPkg {

class AlpRefHandlerUWBTracker : public AlpRefDeviceHandler<AlpRefHandlerSpecificationPkg::IAlpRefHandlerUWBTracker> {
public:
    static constexpr uint8_t trackerAddress = 0x81;

    AlpRefHandlerUWBTracker() : AlpRefDeviceHandler("AlpRefHandlerUWBTracker", trackerAddress, 0) {}
    ~AlpRefHandlerUWBTracker() override = default;

    uint8_t rawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount);
    // No printing on a failed checksum update here, only the message.
    uint8_t rawWriteReference(const OMString& name, OctetData& value, bool updateChecksum, uint16_t offset,
                              int byteCount);

protected:
    void onChecksumUpdateFailed() override;
};

} // namespace AlpRefHandlerImplementationPkg
