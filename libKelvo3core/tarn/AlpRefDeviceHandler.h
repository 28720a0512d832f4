// AlpRefDeviceHandler<Service>: the reference handler of a device whose reads, writes and checksum requests go
// to one address, with no retries and no waiting after a checksum update (the barcode scanner's and the UWB
// tracker's): after a write or clear with updateChecksum, the device is asked to update the item's checksum
// group. The kind gives its name (the source of its messages), its address and the index its device counts
// the first checksum group from. Created without an event log: its failure messages are dropped.
// Thread rule: called from its owner's thread only.
#pragma once

#include "tarn/AlpRefHandler.h"

namespace AlpRefHandlerImplementationPkg {

template <typename Service>
class AlpRefDeviceHandler : public AlpRefHandler, public Service {
public:
    ~AlpRefDeviceHandler() override = default;

    // Clears at address 0; the checksum request that follows goes to the device's address.
    uint8_t clearReference(const OMString& name, bool updateChecksum) override;
    // Also prints the item's number and size.
    bool getNumberOfWord(const OMString& name, int& words) override;
    void initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName) override;
    uint8_t readReference(const OMString& name, OctetData& value) override;
    void shutdown(bool deleteTable) override;
    uint8_t writeReference(const OMString& name, OctetData& value, bool updateChecksum) override;
    void getDescriptor() override;

    // True when the item needs no checksum update (group outside 1 to 254) or the device's update of its
    // group succeeded.
    bool updateChecksum(const OMString& name);

protected:
    // firstGroupIndex: the index the device gives checksum group 1.
    AlpRefDeviceHandler(const char* kindName, uint8_t address, int firstGroupIndex)
        : itsKindName(kindName), itsAddress(address), itsFirstGroupIndex(firstGroupIndex)
    {
    }

    // Called when the checksum update after a write or clear failed, before its message.
    virtual void onChecksumUpdateFailed() {}
    __attribute__((format(printf, 2, 3))) void report(const char* format, ...) const;

private:
    // After the write or clear named by method: 0, or the failed update's status and message.
    uint8_t updateChecksumAfter(const char* method, const OMString& name, bool updateChecksum);

    const char* const itsKindName;
    const uint8_t itsAddress;
    const int itsFirstGroupIndex;
};

} // namespace AlpRefHandlerImplementationPkg
