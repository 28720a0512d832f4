// BTFrameAssemblyProcessInRAM: the codec interface of the battery tool's assembly process held in the tool's RAM; one
// concrete codec per record layout, named after the interface version that introduced the layout. No data. A build
// returns true when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus
// code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class AssemblyProcess;

class BTFrameAssemblyProcessInRAM {
public:
    BTFrameAssemblyProcessInRAM() = default;
    BTFrameAssemblyProcessInRAM(const BTFrameAssemblyProcessInRAM&) = delete;
    BTFrameAssemblyProcessInRAM& operator=(const BTFrameAssemblyProcessInRAM&) = delete;
    virtual ~BTFrameAssemblyProcessInRAM() = default;

    virtual bool build(RhpBinary& aBuffer, const AssemblyProcess& process) = 0;
    virtual int32_t extract(AssemblyProcess& process, const RhpBinary& aBuffer) = 0;
};
