// BTFrameAssemblyProcess: the codec interface of the battery tool's assembly-process record; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class AssemblyProcess;

class BTFrameAssemblyProcess {
public:
    BTFrameAssemblyProcess() = default;
    BTFrameAssemblyProcess(const BTFrameAssemblyProcess&) = delete;
    BTFrameAssemblyProcess& operator=(const BTFrameAssemblyProcess&) = delete;
    virtual ~BTFrameAssemblyProcess() = default;

    virtual bool build(RhpBinary& aBuffer, const AssemblyProcess& process) = 0;
    virtual int32_t extract(AssemblyProcess& process, const RhpBinary& aBuffer) = 0;
};
