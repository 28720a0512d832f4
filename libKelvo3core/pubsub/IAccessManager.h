// IAccessManager: the process-wide access manager (access rights and access keys).
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IAccessManager : public GenericSingleton<IAccessManager> {
public:
    IAccessManager() = default;
    ~IAccessManager() override = default;
};
