// BTFrameUsrInfo: the codec interface of the battery tool's user-information record; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class UsrInfoBT;

class BTFrameUsrInfo {
public:
    BTFrameUsrInfo() = default;
    BTFrameUsrInfo(const BTFrameUsrInfo&) = delete;
    BTFrameUsrInfo& operator=(const BTFrameUsrInfo&) = delete;
    virtual ~BTFrameUsrInfo() = default;

    virtual bool build(RhpBinary& aBuffer, const UsrInfoBT& info) = 0;
    virtual int32_t extract(UsrInfoBT& info, const RhpBinary& aBuffer) = 0;
};
