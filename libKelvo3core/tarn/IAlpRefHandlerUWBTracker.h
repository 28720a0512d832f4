// IAlpRefHandlerUWBTracker: the reference service of a UWB tracker.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "tarn/IAlpRefService.h"

namespace AlpRefHandlerSpecificationPkg {

class IAlpRefHandlerUWBTracker : public IAlpRefService {
public:
    ~IAlpRefHandlerUWBTracker() override = default;
    // Kept for the interface's shape: only prints that it should not be called.
    virtual void getDescriptor() = 0;
};

} // namespace AlpRefHandlerSpecificationPkg
