// ISystemInfoManager: the process-wide system-information manager.
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

#include <cstdint>

class ISystemInfoManager : public GenericSingleton<ISystemInfoManager> {
public:
    ISystemInfoManager() = default;
    ~ISystemInfoManager() override = default;

    // Type code of the controller the software runs on.
    virtual int32_t getControllerType() = 0;
};
