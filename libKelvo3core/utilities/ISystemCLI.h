// ISystemCLI: the command-line interface with which components register handlers of their command groups.
// The last one constructed is the process-wide instance; destruction does not unregister it, so it must
// outlive every user of getInstance. Thread-safe registration lookup.
#pragma once

#include "framework/OMString.h"

namespace SystemCLISpecificationPkg {

class ISystemCLICallback;

class ISystemCLI {
public:
    ISystemCLI();
    ISystemCLI(const ISystemCLI&) = delete;
    ISystemCLI& operator=(const ISystemCLI&) = delete;
    virtual ~ISystemCLI();

    // The registered instance, or null when none was constructed.
    static ISystemCLI* getInstance();

    virtual void registerCallback(const OMString& commandGroup, ISystemCLICallback* callback) = 0;
    virtual void unregisterCallback(const OMString& commandGroup) = 0;
    // Starts serving the registered command groups.
    virtual void start() = 0;
};

} // namespace SystemCLISpecificationPkg
