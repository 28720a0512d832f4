// BTFrameToolContext: the codec interface of the battery tool's tool-context record; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class ToolContextBT;

class BTFrameToolContext {
public:
    BTFrameToolContext() = default;
    BTFrameToolContext(const BTFrameToolContext&) = delete;
    BTFrameToolContext& operator=(const BTFrameToolContext&) = delete;
    virtual ~BTFrameToolContext() = default;

    virtual bool build(RhpBinary& aBuffer, const ToolContextBT& context) = 0;
    virtual int32_t extract(ToolContextBT& context, const RhpBinary& aBuffer) = 0;
};
