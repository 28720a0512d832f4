// IVWXMLProtocolKelvo3Mgr: the process-wide manager of the XML plant protocol.
// Reached through GetInstance (null while no object implements it; nothing in the program does, so every
// reader takes its own fallback). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class IVWXMLProtocolKelvo3Mgr : public GenericSingleton<IVWXMLProtocolKelvo3Mgr> {
public:
    IVWXMLProtocolKelvo3Mgr() = default;
    ~IVWXMLProtocolKelvo3Mgr() override = default;
};
