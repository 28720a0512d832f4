// BTPartialFrameGUIDV32: writes and reads the 16-byte GUID field of the battery tool's records: the four 32-bit
// parts of a UniqueIdentifier, part 1 first, each big-endian. No data; a record codec inherits it beside its
// interface and shares the virtual Loggable base. The caller guarantees 16 bytes at the pointer.
// Not thread-safe: used on the thread of the record codec that inherits it.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class UniqueIdentifier;

class BTPartialFrameGUIDV32 : public virtual Loggable {
public:
    static constexpr uint32_t kFieldSize = 16;

    BTPartialFrameGUIDV32() = default;
    ~BTPartialFrameGUIDV32() override = default;

    // 1 when written; 0, nothing written, without an identifier.
    virtual int32_t buildGUID(uint8_t* out, const UniqueIdentifier* identifier) const;
    // The identifier of 32 hexadecimal digits (any other text gives four zero parts); result as above.
    virtual int32_t buildGUID(uint8_t* out, const OMString& text) const;
    // Always 1.
    virtual int32_t buildGUID(uint8_t* out, const UniqueIdentifier& identifier) const;
    // Sets the four parts (nothing else of the identifier): 0; 7 without an identifier.
    virtual int32_t extractGUID(UniqueIdentifier* identifier, const uint8_t* in) const;
};
