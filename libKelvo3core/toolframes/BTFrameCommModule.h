// BTFrameCommModule: the codec interface of the battery tool's communication-module description (seven bit-fields in
// two 32-bit words); one concrete codec per record layout, named after the interface version that introduced the
// layout. No data. A build returns true when it appended its record, unless its comment gives a status; an extract
// returns a BTFrameStatus code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

struct CommModuleInfo;

class BTFrameCommModule {
public:
    BTFrameCommModule() = default;
    BTFrameCommModule(const BTFrameCommModule&) = delete;
    BTFrameCommModule& operator=(const BTFrameCommModule&) = delete;
    virtual ~BTFrameCommModule() = default;

    virtual bool build(RhpBinary& aBuffer, const CommModuleInfo& module) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, CommModuleInfo& module) = 0;
};
