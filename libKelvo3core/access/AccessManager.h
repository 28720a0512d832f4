// AccessManager: the access rights' configurator: its settings (AccessManagerParam) live in the file
// "AccessManager" of the configuration directory that the process-wide file-system manager gives.
// Thread-safe as GenericConfigurator.
#pragma once

#include "access/AccessManagerParam.h"
#include "configurator/GenericConfigurator.h"

class AccessManager : public GenericConfigurator<AccessManagerParam> {
public:
    AccessManager() = default;
    ~AccessManager() override = default;

    OMString getName() const override { return OMString("AccessManager"); }
    // The file-system manager's configuration directory; null before INIT_Subscription found a manager.
    Directory* getCfgDirectory() override;
    void onConfigChanged(const AccessManagerParam& oldConfig, const AccessManagerParam& newConfig) override;
};
