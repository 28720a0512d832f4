#include "serialization/SerializablePlainSpan.h"

#include <cstdint>
#include <cstring>

void SerializablePlainSpan::build(const SerializablePlainAttribute* first, uint32_t count)
{
    m_count = count;
    m_bytes = 0;
    for (uint32_t k = 0; k < count; ++k)
        m_bytes += 2u + first[k].storedSize;
    m_image.assign(std::size_t{m_bytes} + kReadPast, 0);
    m_mask.assign(std::size_t{m_bytes} + kReadPast, 0);
    m_copies4.clear();
    m_copies8.clear();
    m_copies1.clear();
    m_copies2.clear();
    m_bools.clear();
    m_checked.clear();
    uint32_t at = 0;
    for (uint32_t k = 0; k < count; ++k) {
        const SerializablePlainAttribute& plain = first[k];
        m_image[at] = static_cast<unsigned char>(plain.binaryHeader);
        m_image[at + 1] = static_cast<unsigned char>(plain.binaryHeader >> 8);
        m_mask[at] = 0xFF;
        m_mask[at + 1] = 0xFF;
        const Move move{plain.offset, at + 2};
        switch (plain.transfer) {
        case SerializablePlainAttribute::COPY1:
            m_copies1.push_back(move);
            break;
        case SerializablePlainAttribute::COPY2:
            m_copies2.push_back(move);
            break;
        case SerializablePlainAttribute::COPY4:
            m_copies4.push_back(move);
            break;
        case SerializablePlainAttribute::COPY8:
            m_copies8.push_back(move);
            break;
        case SerializablePlainAttribute::BOOL_BYTE:
            m_bools.push_back(move);
            break;
        default: {
            // (an unchecked one keeps every value a 2-byte integer may hold; a check that keeps none goes
            // through the description)
            const int64_t lo = plain.checked ? plain.lo : INT64_MIN;
            const int64_t hi = plain.checked ? plain.hi : INT64_MAX;
            const bool direct = plain.transfer == SerializablePlainAttribute::INT4_IN2 && lo <= hi;
            m_checked.push_back({plain.offset, at + 2, k, direct, lo,
                                 static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo),
                                 plain.storedSigned ? 0x8000 : 0});
            break;
        }
        }
        at += 2u + plain.storedSize;
    }
}
