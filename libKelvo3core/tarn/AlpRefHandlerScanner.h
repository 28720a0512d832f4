// AlpRefHandlerScanner: the barcode scanner's reference handler: reads and writes at address 0, no retries,
// and after a write asks the scanner to update the item's checksum group without waiting for it.
// Created without an event log: its failure messages are dropped.
// Thread rule: called from its owner's thread only.
#pragma once

#include "tarn/AlpRefDeviceHandler.h"
#include "tarn/IAlpRefHandlerScanner.h"

namespace AlpRefHandlerImplementationPkg {

class AlpRefHandlerScanner : public AlpRefDeviceHandler<AlpRefHandlerSpecificationPkg::IAlpRefHandlerScanner> {
public:
    // The scanner counts its checksum groups from 1.
    AlpRefHandlerScanner() : AlpRefDeviceHandler("AlpRefHandlerScanner", 0, 1) {}
    ~AlpRefHandlerScanner() override = default;
};

} // namespace AlpRefHandlerImplementationPkg
