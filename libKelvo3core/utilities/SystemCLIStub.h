// SystemCLIStub: the docking-station link's command-line interface; every registration is ignored.
// Thread-safe (does nothing).
#pragma once

#include "utilities/ISystemCLI.h"

class SystemCLIStub : public SystemCLISpecificationPkg::ISystemCLI {
public:
    SystemCLIStub() = default;
    ~SystemCLIStub() override = default;

    void registerCallback(const OMString& commandGroup,
                          SystemCLISpecificationPkg::ISystemCLICallback* callback) override;
    void unregisterCallback(const OMString& commandGroup) override;
    void start() override;
};
