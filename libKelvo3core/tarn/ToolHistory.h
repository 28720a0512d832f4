// ToolHistory: the signature of the tool whose parameters were last read in full and that read's parameter
// text, kept by the device manager so that a tool coming back can skip the full read. Both empty at first.
// Not thread-safe: a plain value, used under its owner's lock.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

namespace TarnDeviceManagerImplementationPkg {

class ToolHistory : public Loggable {
public:
    ToolHistory() = default;
    ~ToolHistory() override = default;

    OMString getSignature() const { return signature; }
    OMString getParametersText() const { return parametersText; }
    void setHistory(const OMString& newSignature, const OMString& newParametersText);
    // Empties the signature only, so that the next connection reads everything.
    void clearSignature() { signature = OMString(); }
    // Nothing to refresh.
    void refresh() {}

private:
    OMString signature;
    OMString parametersText;
};

} // namespace TarnDeviceManagerImplementationPkg
