// SerializableAttributeRowBase: the part of an attribute row that does not depend on its class: number, name,
// options, the plain description, and the row's operations on an object given by its address (the class
// table's loops, made once instead of once a class, call them; SerializableAttributeRow<Owner> gives them for
// its class). Thread rule: rows are immutable once the table is built.
#pragma once

#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializableRowOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

class SerializerForAttributes;
class UnserializerForAttributes;

class SerializableAttributeRowBase {
public:
    SerializableAttributeRowBase(uint32_t number, const char* name) : m_number(number), m_name(name) {}
    virtual ~SerializableAttributeRowBase() = default;
    SerializableAttributeRowBase(const SerializableAttributeRowBase&) = delete;
    SerializableAttributeRowBase& operator=(const SerializableAttributeRowBase&) = delete;

    uint32_t getNumber() const { return m_number; }
    const char* getName() const { return m_name; }
    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }

    // True, with the description filled, for a number held in a plain member whose write and read the
    // description gives exactly (see SerializablePlainAttribute); the forms then skip the row for it.
    virtual bool describePlain(SerializablePlainAttribute&) const { return false; }

    // The row's operations on the object of its class at owner (see SerializableAttributeRow): write, read,
    // reset, equality (within tolerance when it is not below 0), the row's own copy, a generated value.
    virtual void writeAt(const void* owner, SerializerForAttributes& s) const = 0;
    virtual void readAt(void* owner, UnserializerForAttributes& u) const = 0;
    virtual void resetAt(void* owner) const = 0;
    virtual bool equalAt(const void* a, const void* b, double tolerance) const = 0;
    virtual void copyAt(void* to, const void* from) const = 0;
    virtual void fillAt(void* owner, uint32_t seed) const = 0;

    // The copy of the class (the row's own copy, or the copy given for it: a value written through a text
    // that does not hold all of it is copied through its member).
    void copyValueAt(void* to, const void* from) const { m_copy ? m_copy(to, from) : copyAt(to, from); }
    void setCopy(std::function<void(void*, const void*)> copy) { m_copy = std::move(copy); }

    // The place of a member in its class, read from the member pointer itself: a data member pointer is held as
    // the member's offset from the start of the object, a ptrdiff_t (the C++ ABI of GCC and Clang), so no
    // object, and no storage posing as one, is needed.
    template <typename Owner, typename M>
    static uint32_t offsetOf(M Owner::*member)
    {
        static_assert(sizeof member == sizeof(std::ptrdiff_t), "a data member pointer held as its offset");
        std::ptrdiff_t offset = 0;
        std::memcpy(&offset, &member, sizeof offset);
        return static_cast<uint32_t>(offset);
    }

protected:
    // The member of type M at offset in the object at owner.
    template <typename M>
    static M& memberAt(void* owner, uint32_t offset)
    {
        return *reinterpret_cast<M*>(static_cast<unsigned char*>(owner) + offset);
    }
    template <typename M>
    static const M& memberAt(const void* owner, uint32_t offset)
    {
        return *reinterpret_cast<const M*>(static_cast<const unsigned char*>(owner) + offset);
    }

    // The description of a plain member of type M at offset, written as S.
    template <typename M, typename S>
    void describeValue(SerializablePlainAttribute& plain, uint32_t offset, const M& resetValue) const
    {
        static_assert(sizeof(M) <= sizeof plain.resetBytes && std::is_trivially_copyable_v<M>, "a plain member");
        typedef
            typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::common_type<M>>::type Number;
        plain.number = m_number;
        plain.offset = offset;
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

private:
    std::function<void(void*, const void*)> m_copy;
    SerializableRowOptions m_options;
    uint32_t m_number;
    const char* m_name;
};
