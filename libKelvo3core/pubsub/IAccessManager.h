// IAccessManager: the process-wide access manager (access rights and access keys).
// Reached through GetInstance: AccessManager implements it; the drive scan makes a temporary one for each key
// file it reads (null otherwise). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IAccessManager : public GenericSingleton<IAccessManager> {
public:
    IAccessManager() = default;
    ~IAccessManager() override = default;
};
