// IUsrInfoHandler: the process-wide handler of user information (messages raised to the operator).
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "framework/OMString.h"
#include "serialization/GenericSingleton.h"

#include <cstdint>

class IUsrInfoHandler : public GenericSingleton<IUsrInfoHandler> {
public:
    IUsrInfoHandler() = default;
    ~IUsrInfoHandler() override = default;

    // Raises the user information of that code; the callers pass -1, -1, 0 for the three values and -1 last.
    virtual void sendUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                             int32_t last)
        = 0;
};
