// BTFrameCustomizedProtocolInfoV34: the battery tool's "CustomProtocol" record, from interface version 34:
// [u16 total length L = 22 + d][GUID, four big-endian 32-bit parts][u16 value][d data bytes: the data, padded
// with one 0 to an even count][u16 CRC of the first L - 2 bytes] (big-endian, Crc16CCITTNimbra from 0). L is at
// most 512, so the data at most 490 bytes. A received record is checked and only its GUID handed out.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameCustomizedProtocolInfo.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameCustomizedProtocolInfoV34 : public BTFrameCustomizedProtocolInfo, public BTPartialFrameGUIDV32 {
public:
    static constexpr uint32_t kMinimumSize = 22;
    static constexpr uint32_t kMaximumSize = 512;
    static constexpr uint32_t kMaximumData = kMaximumSize - kMinimumSize;

    BTFrameCustomizedProtocolInfoV34() = default;
    ~BTFrameCustomizedProtocolInfoV34() override = default;

    // Appends the record and returns true; false, nothing appended, for data of more than 490 bytes (logged) or a
    // GUID that cannot be written.
    bool build(RhpBinary& aBuffer, const UniqueIdentifier& identifier, uint16_t value,
               const RhpBinary& protocolData) override;
    // 0 with the GUID of the record; 0, the GUID untouched, for a record whose length field is 0 (none); 8 (size:
    // L of 1 to 21, above 512 or beyond the bytes received) or 9 (CRC), logged, the GUID untouched.
    int32_t extract(UniqueIdentifier& identifier, const RhpBinary& aBuffer) override;
    // Writes the GUID, the value and the data at area, the record after its length field (room for 20 bytes and
    // the data given); the GUID part's result (1 written).
    virtual int32_t buildCustomizedProtocolData(uint8_t* area, const UniqueIdentifier& identifier, uint16_t value,
                                                const RhpBinary& protocolData) const;
};
