// SRecord: one record of a firmware file as read from its line: the record type digit, the address and the
// data bytes that follow it (the checksum byte is checked by the reader and not kept).
// A value type; no thread rule of its own.
#pragma once

#include <array>
#include <cstdint>

namespace TarnImageLoaderImplementationPkg {

class SRecord {
public:
    // The most data bytes a record can carry (a byte count of 255 less the checksum byte).
    static constexpr uint32_t kMaxData = 256;

    SRecord() = default;

    uint32_t getLength() const { return itsLength; }
    const uint8_t* getData() const { return itsData.data(); }
    uint32_t getAddress() const { return itsAddress; }
    uint32_t getType() const { return itsType; }

    void setType(uint32_t type) { itsType = type; }
    void setAddress(uint32_t address) { itsAddress = address; }
    // Copies length bytes (at most kMaxData; more are cut).
    void setData(const uint8_t* data, uint32_t length);

private:
    uint32_t itsLength = 0;
    std::array<uint8_t, kMaxData> itsData{};
    uint32_t itsAddress = 0;
    uint32_t itsType = 0;
};

} // namespace TarnImageLoaderImplementationPkg
