// BTFrameResultCount: the codec interface of the battery tool's stored result and curve counts; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameResultCount : public Loggable {
public:
    BTFrameResultCount() = default;
    BTFrameResultCount(const BTFrameResultCount&) = delete;
    BTFrameResultCount& operator=(const BTFrameResultCount&) = delete;
    ~BTFrameResultCount() override = default;

    // curvesByType: whether the record counts OK and NOK curves apart; total: the 32-bit result count of the versions
    // that carry it.
    virtual int32_t extract(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves, bool& curvesByType,
                            uint32_t& total, const RhpBinary& aBuffer)
        = 0;
};
