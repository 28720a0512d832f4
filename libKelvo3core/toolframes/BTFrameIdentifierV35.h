// BTFrameIdentifierV35: reads the identifier the battery tool's scanner read ("ReceiveFromScanEngine"), from
// interface version 35: [u16 total length L, 7 to 244][scan status, 1: a good read][text length k][L - 6 text
// bytes, the two bytes of each pair exchanged][u16 CRC of the first L - 2 bytes] (big-endian, Crc16CCITTNimbra
// from 0). Only the first L bytes of the buffer count; a record longer than the bytes received is refused, and
// the text is cut at k, at its first zero byte and at the end of its field.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameIdentifier.h"

#include <cstdint>

class BTFrameIdentifierV35 : public BTFrameIdentifier, public Loggable {
public:
    static constexpr uint32_t kMinimumSize = 7;
    static constexpr uint32_t kMaximumSize = 244;

    BTFrameIdentifierV35() = default;
    ~BTFrameIdentifierV35() override = default;

    // 0 with the identifier; 8 (size), 9 (CRC) or 7 (scan status not 1), logged, the text untouched.
    int32_t extract(OMString& text, const RhpBinary& aBuffer) override;
};
