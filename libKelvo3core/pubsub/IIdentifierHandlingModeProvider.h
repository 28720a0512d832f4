// IIdentifierHandlingModeProvider: the process-wide provider of the identifier-handling modes that the
// identifier facade applies.
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IIdentifierHandlingModeProvider : public GenericSingleton<IIdentifierHandlingModeProvider> {
public:
    IIdentifierHandlingModeProvider() = default;
    ~IIdentifierHandlingModeProvider() override = default;
};
