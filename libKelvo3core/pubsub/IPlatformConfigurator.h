// IPlatformConfigurator: the process-wide configurator of the controller platform.
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IPlatformConfigurator : public GenericSingleton<IPlatformConfigurator> {
public:
    IPlatformConfigurator() = default;
    ~IPlatformConfigurator() override = default;
};
