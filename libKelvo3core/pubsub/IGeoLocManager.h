// IGeoLocManager: the process-wide manager of geo-location positions.
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IGeoLocManager : public GenericSingleton<IGeoLocManager> {
public:
    IGeoLocManager() = default;
    ~IGeoLocManager() override = default;
};
