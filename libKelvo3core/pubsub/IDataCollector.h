// IDataCollector: the process-wide collector of tightening data.
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IDataCollector : public GenericSingleton<IDataCollector> {
public:
    IDataCollector() = default;
    ~IDataCollector() override = default;
};
