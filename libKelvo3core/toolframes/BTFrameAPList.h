// BTFrameAPList: the codec interface of the battery tool's list of the tool's assembly processes; one concrete codec
// per record layout, named after the interface version that introduced the layout. No data. A build returns true when
// it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class APListBT;

class BTFrameAPList {
public:
    BTFrameAPList() = default;
    BTFrameAPList(const BTFrameAPList&) = delete;
    BTFrameAPList& operator=(const BTFrameAPList&) = delete;
    virtual ~BTFrameAPList() = default;

    virtual int32_t extract(APListBT& list, const RhpBinary& aBuffer) = 0;
};
