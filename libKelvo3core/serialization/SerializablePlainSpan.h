// SerializablePlainSpan: plain numbers of a class table that follow one another in a run, each with a short
// header (see SerializablePlainAttribute): written by the table's order, their headers and values lie at
// fixed places from the span's first header. A reader checks every header of the span against its image at
// once and then moves the values by kind, in a loop of copies per kind; the values a check may refuse are
// moved first, so that a refusal leaves every value after it untouched.
// Thread-safe: immutable once built.
#pragma once

#include "serialization/SerializablePlainAttribute.h"

#include <cstdint>
#include <cstring>
#include <vector>

class SerializablePlainSpan {
public:
    // A value copied as it lies: from `stream` bytes after the span's first header to `member` bytes into the
    // object.
    struct Move {
        uint32_t member;
        uint32_t stream;
    };

    // A value a check may refuse, or one converted, in the span's order. An integer member of 4 bytes written
    // in 2 (the enumerations) is `direct`: read, it is taken as (bits ^ bias) - bias (bias 0x8000 when the
    // stored integer is signed, else 0) and kept when it lies within lo and lo + width; any other goes through
    // its description, plain[index].
    struct Checked {
        uint32_t member;
        uint32_t stream;
        uint32_t index;
        bool direct;
        int64_t lo;
        uint64_t width;
        int64_t bias;
    };

    // Describes the count descriptions from first, all with a short header.
    void build(const SerializablePlainAttribute* first, uint32_t count);

    uint32_t count() const { return m_count; }
    // Bytes of the span as written.
    uint32_t bytes() const { return m_bytes; }
    // True when the bytes at `at` hold every header of the span where the table expects them. The check
    // takes 16 bytes at a time: the data must be readable kReadPast bytes past the span.
    static constexpr uint32_t kReadPast = 16;
    bool headersMatch(const uint8_t* at) const
    {
        typedef uint8_t Bytes16 __attribute__((vector_size(16)));
        const unsigned char* const image = m_image.data();
        const unsigned char* const mask = m_mask.data();
        Bytes16 differ = {};
        for (uint32_t k = 0; k < m_bytes; k += 16) {
            Bytes16 read;
            Bytes16 expected;
            Bytes16 compared;
            std::memcpy(&read, at + k, 16);
            std::memcpy(&expected, image + k, 16);
            std::memcpy(&compared, mask + k, 16);
            differ |= (read ^ expected) & compared;
        }
        uint64_t halves[2];
        std::memcpy(halves, &differ, 16);
        return (halves[0] | halves[1]) == 0;
    }

    // The span's bytes as written with every value 0.
    const unsigned char* image() const { return m_image.data(); }

    const std::vector<Move>& copies4() const { return m_copies4; }
    const std::vector<Move>& copies8() const { return m_copies8; }
    const std::vector<Move>& copies1() const { return m_copies1; }
    const std::vector<Move>& copies2() const { return m_copies2; }
    const std::vector<Move>& bools() const { return m_bools; }
    // The values a check may refuse and the conversions, in the span's order.
    const std::vector<Checked>& checked() const { return m_checked; }

private:
    uint32_t m_count = 0;
    uint32_t m_bytes = 0;
    // The span's bytes with every value 0, and a mask of 0xFF over the headers; each followed by kReadPast
    // bytes 0.
    std::vector<unsigned char> m_image;
    std::vector<unsigned char> m_mask;
    std::vector<Move> m_copies4;
    std::vector<Move> m_copies8;
    std::vector<Move> m_copies1;
    std::vector<Move> m_copies2;
    std::vector<Move> m_bools;
    std::vector<Checked> m_checked;
};
