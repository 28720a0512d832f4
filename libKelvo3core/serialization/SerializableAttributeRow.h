// SerializableAttributeRow<Owner>: one attribute of a class table (number, name and how to write, read,
// reset, compare, copy and generate it). Thread rule: rows are immutable once the table is built.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializableRowLog.h"
#include "serialization/SerializableRowOptions.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

template <typename Owner>
class SerializableAttributeRow {
public:
    SerializableAttributeRow(uint32_t number, const char* name) : m_number(number), m_name(name) {}
    virtual ~SerializableAttributeRow() = default;
    SerializableAttributeRow(const SerializableAttributeRow&) = delete;
    SerializableAttributeRow& operator=(const SerializableAttributeRow&) = delete;

    uint32_t getNumber() const { return m_number; }
    const char* getName() const { return m_name; }

    virtual void write(const Owner& owner, SerializerForAttributes& s) const = 0;
    virtual void read(Owner& owner, UnserializerForAttributes& u) const = 0;
    virtual void reset(Owner& owner) const = 0;
    virtual bool equal(const Owner& a, const Owner& b) const = 0;
    virtual void copy(Owner& to, const Owner& from) const = 0;
    // A generated value other than the default (and within the accepted range).
    virtual void fill(Owner& owner, uint32_t seed) const = 0;
    // Equal within the tolerance (numbers); other rows ignore it.
    virtual bool equalWithin(const Owner& a, const Owner& b, double) const { return equal(a, b); }
    // True, with the description filled, for a number held in a plain member whose write and read the
    // description gives exactly (see SerializablePlainAttribute); the forms then skip the row for it.
    virtual bool describePlain(SerializablePlainAttribute&) const { return false; }

    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }
    // The copy of the class (the row's own copy, or the copy given for it: a value written through a text
    // that does not hold all of it is copied through its member).
    void copyValue(Owner& to, const Owner& from) const { m_copy ? m_copy(to, from) : copy(to, from); }
    void setCopy(std::function<void(Owner&, const Owner&)> copy) { m_copy = std::move(copy); }

protected:
    // The description of a plain member of type M written as S (the member's place found once, from the
    // member pointer, on storage that holds no object).
    template <typename M, typename S>
    void describeMember(SerializablePlainAttribute& plain, M Owner::*member, const M& resetValue) const
    {
        static_assert(sizeof(M) <= sizeof plain.resetBytes && std::is_trivially_copyable_v<M>, "a plain member");
        alignas(Owner) unsigned char storage[sizeof(Owner)];
        const Owner* placed = reinterpret_cast<const Owner*>(storage);
        typedef
            typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::common_type<M>>::type Number;
        plain.number = m_number;
        plain.offset = static_cast<uint32_t>(reinterpret_cast<const unsigned char*>(&(placed->*member)) - storage);
        plain.kind = std::is_same_v<M, bool>       ? SerializablePlainAttribute::BOOL
                     : std::is_floating_point_v<M> ? SerializablePlainAttribute::REAL
                                                   : SerializablePlainAttribute::INTEGER;
        plain.memberSize = static_cast<uint8_t>(sizeof(M));
        plain.storedSize = static_cast<uint8_t>(sizeof(S));
        plain.memberSigned = std::is_signed_v<Number>;
        plain.storedSigned = std::is_signed_v<S>;
        std::memcpy(plain.resetBytes, &resetValue, sizeof(M));
        plain.resets = m_options.reset;
    }

    // The reading error of a stored value outside the accepted range; the attribute keeps its default.
    void logRefused(const Owner& owner, const OMString& valueText) const
    {
        if (Loggable::isLevelEnabled(Loggable::WARNING))
            SerializableRowLog::refused(owner, __LINE__, m_name, valueText, owner.getClassName());
    }

private:
    SerializableRowOptions m_options;
    std::function<void(Owner&, const Owner&)> m_copy;
    uint32_t m_number;
    const char* m_name;
};
