// DriveParameterBlock: the 34 words of 32 bits (136 bytes) that a drive takes for a run-reverse or reindexing
// move, in the tool's raw units; all zero until set, appended to a byte buffer in the byte order asked.
// Not thread-safe: a plain value.
#pragma once

#include "base/RhpBinary.h"

#include <array>
#include <cstdint>

class DriveParameterBlock {
public:
    static constexpr uint32_t kWordCount = 34;
    static constexpr uint32_t kByteCount = kWordCount * 4;
    // The byte-order codes: each word most significant byte first, or least significant byte first.
    static constexpr int32_t kBigEndian = 1;
    static constexpr int32_t kLittleEndian = 2;

    void setWord(uint32_t index, uint32_t value) { m_words.at(index) = value; }
    // The low 32 bits of a signed value.
    void setSignedWord(uint32_t index, int64_t value) { setWord(index, static_cast<uint32_t>(value)); }
    uint32_t getWord(uint32_t index) const { return m_words.at(index); }

    static bool isKnownByteOrder(int32_t byteOrder) { return byteOrder == kBigEndian || byteOrder == kLittleEndian; }
    // Appends the 136 bytes in that order; false (nothing appended) for any other code.
    bool appendTo(RhpBinary& block, int32_t byteOrder) const;

    // A double cut towards zero into 32 bits (0 for a NaN; the nearest bound beyond the 32-bit range).
    static int32_t truncated(double value);

private:
    std::array<uint32_t, kWordCount> m_words{};
};
