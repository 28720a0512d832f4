// AlpRefHandlerScanner: the barcode scanner's reference handler: reads and writes at address 0, no retries,
// and after a write asks the scanner to update the item's checksum group without waiting for it.
// Created without an event log: its failure messages are dropped.
// Thread rule: called from its owner's thread only.
#pragma once

#include "tarn/AlpRefHandler.h"
#include "tarn/IAlpRefHandlerScanner.h"

namespace AlpRefHandlerImplementationPkg {

class AlpRefHandlerScanner : public AlpRefHandlerSpecificationPkg::IAlpRefHandlerScanner, public AlpRefHandler {
public:
    AlpRefHandlerScanner() = default;
    ~AlpRefHandlerScanner() override = default;

    uint8_t clearReference(const OMString& name, bool updateChecksum) override;
    // Also prints the item's number and size.
    bool getNumberOfWord(const OMString& name, int& words) override;
    void initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName) override;
    uint8_t readReference(const OMString& name, OctetData& value) override;
    void shutdown(bool deleteTable) override;
    uint8_t writeReference(const OMString& name, OctetData& value, bool updateChecksum) override;
    void getDescriptor() override;

    // True when the item needs no checksum update or the scanner's update of its group succeeded.
    bool updateChecksum(const OMString& name);

private:
    __attribute__((format(printf, 2, 3))) void report(const char* format, ...) const;
};

} // namespace AlpRefHandlerImplementationPkg
