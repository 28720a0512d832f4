// BTFrameTightCode: the codec interface of the battery tool's tight-code record; one concrete codec per record layout,
// named after the interface version that introduced the layout. No data. A build returns true when it appended its
// record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class TightCode;

class BTFrameTightCode {
public:
    BTFrameTightCode() = default;
    BTFrameTightCode(const BTFrameTightCode&) = delete;
    BTFrameTightCode& operator=(const BTFrameTightCode&) = delete;
    virtual ~BTFrameTightCode() = default;

    // 0 when written, 1 when the text is longer than the record's text field, 12 when the number is not handled by the
    // version.
    virtual int32_t build(RhpBinary& aBuffer, const TightCode& code) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, TightCode& code) = 0;
};
