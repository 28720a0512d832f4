// IAlpRefHandlerScanner: the reference service of a barcode scanner.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "tarn/IAlpRefService.h"

namespace AlpRefHandlerSpecificationPkg {

class IAlpRefHandlerScanner : public IAlpRefService {
public:
    ~IAlpRefHandlerScanner() override = default;
    // Kept for the interface's shape: only prints that it should not be called.
    virtual void getDescriptor() = 0;
};

} // namespace AlpRefHandlerSpecificationPkg
