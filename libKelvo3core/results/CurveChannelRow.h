// CurveChannelRow<Owner, T>: one sampled channel of a curve, held in a buffer of a fixed number of entries.
// The stored array holds the counted samples: `count` entries from buffer index `first` (both bounded to
// the buffer), each preceded by a TAB in the text forms, floats with the channel's number of decimals. It is
// read back into the buffer from index 0, up to the whole buffer. A channel with a presence flag is written,
// read and compared only while the flag is set; the flag is read before the channel.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRow.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

template <typename Owner, typename T>
class CurveChannelRow : public SerializableAttributeRow<Owner> {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int16_t>, "channels hold floats or 16-bit markers");

public:
    typedef std::unique_ptr<T[]> Owner::*Buffer;
    typedef uint32_t Owner::*Index;
    typedef bool Owner::*Flag;

    CurveChannelRow(uint32_t number, const char* name, Buffer buffer, uint32_t capacity, Index first, Index count,
                    int decimals = -1, Flag presence = nullptr)
        : SerializableAttributeRow<Owner>(number, name),
          m_buffer(buffer),
          m_capacity(capacity),
          m_first(first),
          m_count(count),
          m_decimals(decimals),
          m_presence(presence)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        if (!isPresent(owner))
            return;
        const uint32_t begin = std::min(owner.*m_first, m_capacity);
        const T* values = (owner.*m_buffer).get() + begin;
        const uint32_t count = end(owner) - begin;
        if constexpr (std::is_same_v<T, float>)
            s.serializeAttribute(this->getNumber(), this->getName(), values, count, m_decimals, &kPlacement, kTab);
        else
            s.serializeAttribute(this->getNumber(), this->getName(), values, count, &kPlacement, kTab);
    }

    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        if (!isPresent(owner))
            return;
        // Read into a copy: a refused value leaves the buffer whole.
        T* buffer = (owner.*m_buffer).get();
        std::unique_ptr<T[]> values(new T[m_capacity]);
        std::copy(buffer, buffer + m_capacity, values.get());
        if (u.unserializeAttribute(this->getNumber(), this->getName(), values.get(), m_capacity, &kPlacement, kTab))
            std::copy(values.get(), values.get() + m_capacity, buffer);
    }

    void reset(Owner& owner) const override
    {
        T* buffer = (owner.*m_buffer).get();
        std::fill(buffer, buffer + m_capacity, T(0));
    }

    // The entries up to the end of the counted samples, bit for bit.
    bool equal(const Owner& a, const Owner& b) const override
    {
        if (!isPresent(a) && !isPresent(b))
            return true;
        const uint32_t n = std::max(end(a), end(b));
        return std::memcmp((a.*m_buffer).get(), (b.*m_buffer).get(), n * sizeof(T)) == 0;
    }

    // The entries up to the end of the counted samples of from; the others stay.
    void copy(Owner& to, const Owner& from) const override
    {
        const T* source = (from.*m_buffer).get();
        std::copy(source, source + end(from), (to.*m_buffer).get());
    }

    void fill(Owner& owner, uint32_t seed) const override
    {
        T* buffer = (owner.*m_buffer).get();
        for (uint32_t i = 0; i < end(owner); ++i)
            buffer[i] = SerializableAttributeKinds::sampleValue<T>(seed + i);
    }

private:
    static constexpr int kPlacement = 1;
    static constexpr char kTab = '\t';

    bool isPresent(const Owner& owner) const { return m_presence == nullptr || owner.*m_presence; }
    // One past the last counted sample, within the buffer.
    uint32_t end(const Owner& owner) const
    {
        const uint64_t last = static_cast<uint64_t>(owner.*m_first) + owner.*m_count;
        return static_cast<uint32_t>(std::min<uint64_t>(last, m_capacity));
    }

    Buffer m_buffer;
    uint32_t m_capacity;
    Index m_first;
    Index m_count;
    int m_decimals;
    Flag m_presence;
};
