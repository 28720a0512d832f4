// BTFrameIdentifier: the codec interface of the battery tool's tool identifier text; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>

class BTFrameIdentifier {
public:
    BTFrameIdentifier() = default;
    BTFrameIdentifier(const BTFrameIdentifier&) = delete;
    BTFrameIdentifier& operator=(const BTFrameIdentifier&) = delete;
    virtual ~BTFrameIdentifier() = default;

    virtual int32_t extract(OMString& text, const RhpBinary& aBuffer) = 0;
};
