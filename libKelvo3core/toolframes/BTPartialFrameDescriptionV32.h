// BTPartialFrameDescriptionV32: writes the fixed-length text fields of the battery tool's records: one byte per
// character, no length byte and no terminator. No data; a record codec inherits it beside its interface and shares
// the virtual Loggable base. The caller guarantees fieldLength bytes at the pointer.
// Not thread-safe: used on the thread of the record codec that inherits it.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class BTPartialFrameDescriptionV32 : public virtual Loggable {
public:
    BTPartialFrameDescriptionV32() = default;
    ~BTPartialFrameDescriptionV32() override = default;

    // Writes the first min(fieldLength, text length) characters, a byte of 0x80 or above as '.'; the rest of the
    // field keeps what the caller put there. Always 1.
    virtual int32_t buildDescription(uint8_t* out, uint32_t fieldLength, const OMString& text) const;
};
