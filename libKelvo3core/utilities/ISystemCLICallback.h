// ISystemCLICallback: a handler of one command group of the command-line interface; implemented by the
// components that own commands. Thread rule: the implementation's (called on the command line's thread).
#pragma once

#include "framework/OMString.h"

#include <vector>

namespace SystemCLISpecificationPkg {

class ISystemCLICallback {
public:
    virtual ~ISystemCLICallback() = default;

    // Runs one command: the command word first, then its parameters. The context is the command line's own.
    // Answers the reply text.
    virtual OMString executeCommand(const std::vector<OMString>& arguments, void* context) = 0;
    // The help text of the group's commands.
    virtual OMString getHelp() = 0;
};

} // namespace SystemCLISpecificationPkg
