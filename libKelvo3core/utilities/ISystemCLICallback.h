// ISystemCLICallback: a handler of one command group of the command-line interface; implemented by the
// components that own commands. Thread rule: the implementation's.
#pragma once

#include "framework/OMString.h"

namespace SystemCLISpecificationPkg {

class ISystemCLICallback {
public:
    virtual ~ISystemCLICallback() = default;

    // One line of help on the group's commands.
    virtual OMString getHelpText() = 0;
    // Runs one command line of the group; false when it was not understood.
    virtual bool execute(const OMString& commandLine) = 0;
};

} // namespace SystemCLISpecificationPkg
