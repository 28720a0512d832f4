// AlpRefHandlerUWBTracker: the UWB tracker's reference handler: reads, writes, raw transfers and checksum
// updates at address 129, clears at address 0; no retries, no waiting after a checksum update, whose group
// index counts from 0. Created without an event log: its failure messages are dropped; a failed checksum
// update after a write or clear is also printed on standard output.
// Thread rule: called from its owner's thread only.
#pragma once

#include "tarn/AlpRefHandler.h"
#include "tarn/IAlpRefHandlerUWBTracker.h"

namespace AlpRefHandlerImplementationPkg {

class AlpRefHandlerUWBTracker : public AlpRefHandler, public AlpRefHandlerSpecificationPkg::IAlpRefHandlerUWBTracker {
public:
    static constexpr uint8_t trackerAddress = 0x81;

    AlpRefHandlerUWBTracker() = default;
    ~AlpRefHandlerUWBTracker() override = default;

    uint8_t clearReference(const OMString& name, bool updateChecksum) override;
    // Also prints the item's number and size.
    bool getNumberOfWord(const OMString& name, int& words) override;
    void initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName) override;
    uint8_t readReference(const OMString& name, OctetData& value) override;
    void shutdown(bool deleteTable) override;
    uint8_t writeReference(const OMString& name, OctetData& value, bool updateChecksum) override;
    void getDescriptor() override;

    uint8_t rawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount);
    uint8_t rawWriteReference(const OMString& name, OctetData& value, bool updateChecksum, uint16_t offset,
                              int byteCount);
    // True when the item needs no checksum update or the tracker's update of its group (index group - 1)
    // succeeded.
    bool updateChecksum(const OMString& name);

private:
    __attribute__((format(printf, 2, 3))) void report(const char* format, ...) const;
};

} // namespace AlpRefHandlerImplementationPkg
