// BTRecordBytes: the small byte operations the record tests patch their records with: a record as bytes and
// back (sealed again with its length and CRC, or left as it is), and big-endian 16- and 32-bit fields put into
// and read from it. The field operations go through BTFieldCodec, so a field outside the record is not touched.
// Plain functions: thread-safe.
#pragma once

#include "BTRecordWriter.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>
#include <vector>

class BTRecordBytes {
public:
    BTRecordBytes() = delete;

    static std::vector<uint8_t> bytesOf(const RhpBinary& record)
    {
        return {record.getData(), record.getData() + record.getLength()};
    }
    // The bytes as a record; resealed (length at 0, CRC in the last two bytes) unless told otherwise.
    static RhpBinary binaryOf(std::vector<uint8_t> record, bool reseal = true)
    {
        if (reseal)
            BTRecordWriter::seal(record);
        return RhpBinary(record.data(), static_cast<uint32_t>(record.size()));
    }
    static void put16(std::vector<uint8_t>& record, uint32_t at, uint32_t value)
    {
        fieldsOf(record).writeU16(at, static_cast<uint16_t>(value));
    }
    static void put32(std::vector<uint8_t>& record, uint32_t at, uint32_t value)
    {
        fieldsOf(record).writeU32(at, value);
    }
    static uint32_t get16(const std::vector<uint8_t>& record, uint32_t at)
    {
        uint16_t value = 0;
        BTFieldCodec(record.data(), static_cast<uint32_t>(record.size())).readU16(at, value);
        return value;
    }

private:
    static BTFieldCodec fieldsOf(std::vector<uint8_t>& record)
    {
        return BTFieldCodec(record.data(), static_cast<uint32_t>(record.size()));
    }
};
