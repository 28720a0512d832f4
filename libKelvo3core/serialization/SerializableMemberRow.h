// SerializableMemberRow<M, Codec>: an attribute held in a member of type M (scalar, text, byte buffer, OMList
// or std::vector) at a fixed place of its object, with its default and, for numbers, an optional accepted
// range [lo, hi]. It does not depend on the member's class: the place is an offset from the start of the
// table's class (a member pointer of the class never names a member of a virtual base, so the place is
// fixed), and the class's reading error comes through a function of the class. So one row class serves every
// class with a member of that type. Reading replaces the member only when the stored value was found,
// converted and accepted. Thread rule: immutable once the table is built.
#pragma once

#include "framework/OMString.h"
#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRowBase.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

template <typename M, typename Codec = SerializableAttributeCodec<M>>
class SerializableMemberRow : public SerializableAttributeRowBase {
public:
    // The reading error of a stored value outside the range, for the owner at owner.
    typedef void (*Refused)(const void* owner, const char* name, const OMString& valueText);

    // offset: the member's place in the table's class; rowType: the class of the row made, which alone is a
    // plain number (a row class derived from it writes in its own way).
    SerializableMemberRow(uint32_t number, const char* name, uint32_t offset, const M& defaultValue, int precision,
                          Refused refused, const std::type_info& rowType = typeid(SerializableMemberRow))
        : SerializableAttributeRowBase(number, name),
          m_offset(offset),
          m_default(defaultValue),
          m_precision(precision),
          m_refused(refused),
          m_rowType(&rowType)
    {
    }

    void setRange(const M& lo, const M& hi)
    {
        static_assert(std::is_arithmetic_v<M>, "a range applies to numbers");
        m_hasRange = true;
        m_lo = lo;
        m_hi = hi;
    }

    void writeAt(const void* owner, SerializerForAttributes& s) const override
    {
        Codec::write(s, getNumber(), getName(), member(owner), m_precision);
    }

    void readAt(void* owner, UnserializerForAttributes& u) const override
    {
        M& held = member(owner);
        // A text straight into the member when the form leaves it untouched on failure.
        if constexpr (std::is_same_v<M, OMString> && std::is_same_v<Codec, SerializableAttributeCodec<M>>) {
            if (u.readsTextsInPlace()) {
                Codec::read(u, getNumber(), getName(), held);
                return;
            }
        }
        // Containers start empty (the readers append); a value not found leaves the member as it is.
        M value{};
        if constexpr (std::is_arithmetic_v<M>)
            value = held;
        if (!Codec::read(u, getNumber(), getName(), value))
            return;
        if constexpr (std::is_arithmetic_v<M>) {
            if (m_hasRange && !(value >= m_lo && value <= m_hi)) {
                m_refused(owner, getName(), valueText(value));
                held = m_default;
                return;
            }
        }
        held = std::move(value);
    }

    // A number without a range, written by the plain codecs, is plain (a row class derived from this one
    // writes in its own way and is not).
    bool describePlain(SerializablePlainAttribute& plain) const override
    {
        if constexpr (std::is_arithmetic_v<M> && std::is_same_v<Codec, SerializableAttributeCodec<M>>) {
            if (m_hasRange || typeid(*this) != *m_rowType)
                return false;
            typedef std::conditional_t<std::is_same_v<M, char>, int8_t, M> Stored;
            describeValue<M, Stored>(plain, m_offset, m_default);
            return true;
        } else if constexpr (std::is_same_v<Codec, SerializableULongCodec<M>>) {
            if (typeid(*this) != *m_rowType)
                return false;
            describeValue<M, uint32_t>(plain, m_offset, m_default);
            return true;
        } else {
            (void)plain;
            return false;
        }
    }

    void resetAt(void* owner) const override
    {
        // (an empty default text or buffer clears the member, which keeps its room and copies nothing)
        if constexpr (std::is_same_v<M, OMString> || std::is_same_v<M, std::string>) {
            if (m_default.empty()) {
                member(owner).clear();
                return;
            }
        }
        member(owner) = m_default;
    }
    bool equalAt(const void* a, const void* b, double tolerance) const override
    {
        const M& l = member(a);
        const M& r = member(b);
        if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) {
            if (tolerance >= 0.0) {
                const double dl = static_cast<double>(l);
                const double dr = static_cast<double>(r);
                return dl == dr || std::fabs(dl - dr) < tolerance;
            }
        }
        return Codec::equal(l, r);
    }
    void copyAt(void* to, const void* from) const override { member(to) = member(from); }

    void fillAt(void* owner, uint32_t seed) const override
    {
        if constexpr (std::is_arithmetic_v<M>) {
            if (m_hasRange) {
                member(owner) = sampleInRange(seed);
                return;
            }
        }
        M value = Codec::sample(seed);
        if (Codec::equal(value, m_default))
            value = Codec::sample(seed + 1);
        member(owner) = std::move(value);
    }

private:
    M& member(void* owner) const { return memberAt<M>(owner, m_offset); }
    const M& member(const void* owner) const { return memberAt<M>(owner, m_offset); }

    static OMString valueText(const M& value)
    {
        if constexpr (std::is_same_v<M, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_floating_point_v<M>)
            return OMString::format("%.10g", static_cast<double>(value));
        else if constexpr (std::is_signed_v<M>)
            return OMString::format("%lld", static_cast<long long>(value));
        else
            return OMString::format("%llu", static_cast<unsigned long long>(value));
    }

    M sampleInRange(uint32_t seed) const
    {
        if constexpr (std::is_same_v<M, bool>) {
            return !m_default ? m_hi : m_lo;
        } else if constexpr (std::is_floating_point_v<M>) {
            return m_default == m_hi ? m_lo : m_hi;
        } else {
            // Values lo, lo + 1, ... hi, skipping the default when the range holds another value.
            const unsigned long long span = static_cast<unsigned long long>(m_hi)
                                            - static_cast<unsigned long long>(m_lo);
            const unsigned long long steps = span == ~0ull ? ~0ull : span + 1;
            M value = static_cast<M>(m_lo + static_cast<M>(seed % steps));
            if (value == m_default && span != 0)
                value = value == m_hi ? m_lo : static_cast<M>(value + 1);
            return value;
        }
    }

    uint32_t m_offset;
    M m_default;
    int m_precision;
    Refused m_refused;
    const std::type_info* m_rowType;
    bool m_hasRange = false;
    M m_lo{};
    M m_hi{};
};
