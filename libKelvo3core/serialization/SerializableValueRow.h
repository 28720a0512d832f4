// SerializableValueRow<Owner, M, Codec>: an attribute held in a member of type M (scalar, text, byte buffer,
// OMList or std::vector), with its default and, for numbers, an optional accepted range [lo, hi].
// Reading replaces the member only when the stored value was found, converted and accepted.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRow.h"

#include <cmath>
#include <string>
#include <typeinfo>

template <typename Owner, typename M, typename Codec = SerializableAttributeCodec<M>>
class SerializableValueRow : public SerializableAttributeRow<Owner> {
public:
    SerializableValueRow(uint32_t number, const char* name, M Owner::*member, const M& defaultValue, int precision)
        : SerializableAttributeRow<Owner>(number, name),
          m_member(member),
          m_default(defaultValue),
          m_precision(precision)
    {
    }

    void setRange(const M& lo, const M& hi)
    {
        static_assert(std::is_arithmetic_v<M>, "a range applies to numbers");
        m_hasRange = true;
        m_lo = lo;
        m_hi = hi;
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        Codec::write(s, this->getNumber(), this->getName(), owner.*m_member, m_precision);
    }

    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        // A text straight into the member when the form leaves it untouched on failure.
        if constexpr (std::is_same_v<M, OMString> && std::is_same_v<Codec, SerializableAttributeCodec<M>>) {
            if (u.readsTextsInPlace()) {
                Codec::read(u, this->getNumber(), this->getName(), owner.*m_member);
                return;
            }
        }
        // Containers start empty (the readers append); a value not found leaves the member as it is.
        M value{};
        if constexpr (std::is_arithmetic_v<M>)
            value = owner.*m_member;
        if (!Codec::read(u, this->getNumber(), this->getName(), value))
            return;
        if constexpr (std::is_arithmetic_v<M>) {
            if (m_hasRange && !(value >= m_lo && value <= m_hi)) {
                this->logRefused(owner, valueText(value));
                owner.*m_member = m_default;
                return;
            }
        }
        owner.*m_member = std::move(value);
    }

    // A number without a range, written by the plain codecs, is plain (a row class derived from this one
    // writes in its own way and is not).
    bool describePlain(SerializablePlainAttribute& plain) const override
    {
        if constexpr (std::is_arithmetic_v<M> && std::is_same_v<Codec, SerializableAttributeCodec<M>>) {
            if (m_hasRange || typeid(*this) != typeid(SerializableValueRow))
                return false;
            typedef std::conditional_t<std::is_same_v<M, char>, int8_t, M> Stored;
            this->template describeMember<M, Stored>(plain, m_member, m_default);
            return true;
        } else if constexpr (std::is_same_v<Codec, SerializableULongCodec<M>>) {
            if (typeid(*this) != typeid(SerializableValueRow))
                return false;
            this->template describeMember<M, uint32_t>(plain, m_member, m_default);
            return true;
        } else {
            (void)plain;
            return false;
        }
    }

    void reset(Owner& owner) const override
    {
        // (an empty default text or buffer clears the member, which keeps its room and copies nothing)
        if constexpr (std::is_same_v<M, OMString> || std::is_same_v<M, std::string>) {
            if (m_default.empty()) {
                (owner.*m_member).clear();
                return;
            }
        }
        owner.*m_member = m_default;
    }
    bool equal(const Owner& a, const Owner& b) const override { return Codec::equal(a.*m_member, b.*m_member); }
    void copy(Owner& to, const Owner& from) const override { to.*m_member = from.*m_member; }
    bool equalWithin(const Owner& a, const Owner& b, double tolerance) const override
    {
        if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) {
            const double l = static_cast<double>(a.*m_member);
            const double r = static_cast<double>(b.*m_member);
            return l == r || std::fabs(l - r) < tolerance;
        } else {
            return equal(a, b);
        }
    }

    void fill(Owner& owner, uint32_t seed) const override
    {
        if constexpr (std::is_arithmetic_v<M>) {
            if (m_hasRange) {
                owner.*m_member = sampleInRange(seed);
                return;
            }
        }
        M value = Codec::sample(seed);
        if (Codec::equal(value, m_default))
            value = Codec::sample(seed + 1);
        owner.*m_member = std::move(value);
    }

private:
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

    M Owner::*m_member;
    M m_default;
    int m_precision;
    bool m_hasRange = false;
    M m_lo{};
    M m_hi{};
};
