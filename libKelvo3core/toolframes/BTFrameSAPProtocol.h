// BTFrameSAPProtocol: the codec interface of the battery tool's SAP protocol exchange; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>

class BTFrameSAPProtocol {
public:
    BTFrameSAPProtocol() = default;
    BTFrameSAPProtocol(const BTFrameSAPProtocol&) = delete;
    BTFrameSAPProtocol& operator=(const BTFrameSAPProtocol&) = delete;
    virtual ~BTFrameSAPProtocol() = default;

    // The fixed request.
    virtual bool build(RhpBinary& aBuffer) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, OMString& text) = 0;
};
