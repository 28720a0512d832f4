// SerializableWidthRow<M, W>: an integer or enumeration member M written with the typed operation of W (a
// fixed-width integer that may be narrower than M: cut to W when written, widened from W, zero- or
// sign-extended as W is, when read), at a fixed place of its object: one row class serves every class.
// Without a check, a value that is not found leaves the member as it is. With a check (a checked enumeration),
// the value is read into a preset (the default unless another is given) and accepted only strictly between
// the check's two bounds; anything else stores the default and logs at ERROR
// "Reading Error param : <name> set to default value : <default name>" (or the table's own reading prefix in
// front of the name) under the table's reading label, so a missing value gives the preset when the preset is
// accepted. A check without a default name falls back without a message. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableAttributeRow.h"
#include "utilities/NumberFunctions.h"

#include <type_traits>
#include <typeinfo>

// The accepted open range of a checked enumeration and the names its reading error gives.
struct SerializableEnumCheck {
    int32_t lower; // accepted when lower < value < upper
    int32_t upper;
    const char* enumName; // the enumeration, handed to the range test
    const char* defaultName; // the enumerator of the default, named in the reading error; null: no message
};

template <typename M, typename W>
class SerializableWidthRow : public SerializableAttributeRowBase {
    static_assert(std::is_integral_v<M> || std::is_enum_v<M>, "a width row holds an integer or an enumeration");
    static_assert(std::is_integral_v<W> && !std::is_same_v<W, bool> && sizeof(W) <= 4,
                  "the written width is a fixed-width integer of 1, 2 or 4 bytes");

public:
    // The logger of the object at owner (the object of the table's class), for the reading error.
    typedef const Loggable& (*Logger)(const void* owner);

    // A plain member at offset written as W.
    SerializableWidthRow(uint32_t number, const char* name, uint32_t offset, M defaultValue)
        : SerializableAttributeRowBase(number, name), m_offset(offset), m_default(defaultValue), m_preset(defaultValue)
    {
    }

    // A checked member written as W; unit and label are the class name and method of the reading error, prefix
    // the text in front of the attribute's name.
    SerializableWidthRow(uint32_t number, const char* name, uint32_t offset, M defaultValue, M preset,
                         const SerializableEnumCheck& check, Logger logger, const OMString& unit, const OMString& label,
                         const OMString& prefix = "Reading Error param : ")
        : SerializableAttributeRowBase(number, name),
          m_offset(offset),
          m_default(defaultValue),
          m_preset(preset),
          m_checked(true),
          m_check(check),
          m_logger(logger),
          m_unit(unit),
          m_label(label),
          m_prefix(prefix)
    {
    }

    void writeAt(const void* owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(getNumber(), getName(), static_cast<W>(memberAt<M>(owner, m_offset)));
    }

    void readAt(void* owner, UnserializerForAttributes& u) const override
    {
        M& held = memberAt<M>(owner, m_offset);
        if (!m_checked) {
            W value = static_cast<W>(held);
            if (u.unserializeAttribute(getNumber(), getName(), &value))
                held = static_cast<M>(value);
            return;
        }
        W value = static_cast<W>(m_preset);
        u.unserializeAttribute(getNumber(), getName(), &value);
        if (isInEnumRange(m_check.lower, m_check.upper, static_cast<int32_t>(value), m_check.enumName)) {
            held = static_cast<M>(value);
            return;
        }
        held = m_default;
        // (the message is made out of line, see SerializableRowLog; its records name this line)
        if (m_check.defaultName != nullptr && Loggable::isLevelEnabled(Loggable::ERROR))
            SerializableRowLog::setToDefault(m_logger(owner), m_unit, __LINE__, m_label, m_prefix, getName(),
                                             m_check.defaultName);
    }

    // Plain unless the member is a bool; a checked value is kept only strictly between the bounds.
    bool describePlain(SerializablePlainAttribute& plain) const override
    {
        if (std::is_same_v<M, bool> || typeid(*this) != typeid(SerializableWidthRow))
            return false;
        describeValue<M, W>(plain, m_offset, m_default);
        plain.checked = m_checked;
        plain.lo = static_cast<int64_t>(m_check.lower) + 1;
        plain.hi = static_cast<int64_t>(m_check.upper) - 1;
        return true;
    }

    void resetAt(void* owner) const override { memberAt<M>(owner, m_offset) = m_default; }
    bool equalAt(const void* a, const void* b, double) const override
    {
        return memberAt<M>(a, m_offset) == memberAt<M>(b, m_offset);
    }
    void copyAt(void* to, const void* from) const override { memberAt<M>(to, m_offset) = memberAt<M>(from, m_offset); }

    // A value other than the default that survives the width (and, when checked, the range).
    void fillAt(void* owner, uint32_t seed) const override
    {
        M& held = memberAt<M>(owner, m_offset);
        if (m_checked) {
            const int64_t span = static_cast<int64_t>(m_check.upper) - m_check.lower - 1;
            if (span <= 0)
                return;
            int64_t value = m_check.lower + 1 + static_cast<int64_t>(seed % static_cast<uint64_t>(span));
            if (value == static_cast<int64_t>(m_default) && span > 1)
                value = value + 1 < m_check.upper ? value + 1 : m_check.lower + 1;
            held = static_cast<M>(value);
            return;
        }
        W value = static_cast<W>(seed * 37u + 11u);
        if (static_cast<M>(value) == m_default)
            value = static_cast<W>(value + 1);
        held = static_cast<M>(value);
    }

protected:
    uint32_t offset() const { return m_offset; }

private:
    uint32_t m_offset;
    M m_default;
    M m_preset;
    bool m_checked = false;
    SerializableEnumCheck m_check{0, 0, "", ""};
    Logger m_logger = nullptr;
    OMString m_unit;
    OMString m_label;
    OMString m_prefix;
};
