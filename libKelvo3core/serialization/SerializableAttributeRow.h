// SerializableAttributeRow<Owner>: one attribute of a class table (number, name and how to write, read,
// reset, compare, copy and generate it). Thread rule: rows are immutable once the table is built.
//
// A row class of the model's own derives from it and gives the operations below on its Owner; the class
// table's loops reach them through the operations on an object's address of SerializableAttributeRowBase,
// which this class gives once for every row of its Owner.
// (The reading error of a refused value names its line in this file, as it always has: the lines above
// logRefused keep their count.)
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/SerializableAttributeRowBase.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializableRowLog.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

template <typename Owner>
class SerializableAttributeRow : public SerializableAttributeRowBase {
public:
    SerializableAttributeRow(uint32_t number, const char* name) : SerializableAttributeRowBase(number, name) {}
    ~SerializableAttributeRow() override = default;
    SerializableAttributeRow(const SerializableAttributeRow&) = delete;
    SerializableAttributeRow& operator=(const SerializableAttributeRow&) = delete;

    // (number, name, options and the plain description: see SerializableAttributeRowBase)

    virtual void write(const Owner& owner, SerializerForAttributes& s) const = 0;
    virtual void read(Owner& owner, UnserializerForAttributes& u) const = 0;
    virtual void reset(Owner& owner) const = 0;
    virtual bool equal(const Owner& a, const Owner& b) const = 0;
    virtual void copy(Owner& to, const Owner& from) const = 0;
    // A generated value other than the default (and within the accepted range).
    virtual void fill(Owner& owner, uint32_t seed) const = 0;
    // Equal within the tolerance (numbers); other rows ignore it.
    virtual bool equalWithin(const Owner& a, const Owner& b, double) const { return equal(a, b); }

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
        plain.number = this->getNumber();
        plain.offset = static_cast<uint32_t>(reinterpret_cast<const unsigned char*>(&(placed->*member)) - storage);
        plain.kind = std::is_same_v<M, bool>       ? SerializablePlainAttribute::BOOL
                     : std::is_floating_point_v<M> ? SerializablePlainAttribute::REAL
                                                   : SerializablePlainAttribute::INTEGER;
        plain.memberSize = static_cast<uint8_t>(sizeof(M));
        plain.storedSize = static_cast<uint8_t>(sizeof(S));
        plain.memberSigned = std::is_signed_v<Number>;
        plain.storedSigned = std::is_signed_v<S>;
        std::memcpy(plain.resetBytes, &resetValue, sizeof(M));
        plain.resets = this->getOptions().reset;
    }

    // The reading error of a stored value outside the accepted range; the attribute keeps its default.
    void logRefused(const Owner& owner, const OMString& valueText) const
    {
        if (Loggable::isLevelEnabled(Loggable::WARNING))
            SerializableRowLog::refused(owner, __LINE__, this->getName(), valueText, owner.getClassName());
    }

public:
    // The operations on an object given by its address, for the class table's loops: the address is that of
    // an Owner.
    void writeAt(const void* owner, SerializerForAttributes& s) const final
    {
        write(*static_cast<const Owner*>(owner), s);
    }
    void readAt(void* owner, UnserializerForAttributes& u) const final { read(*static_cast<Owner*>(owner), u); }
    void resetAt(void* owner) const final { reset(*static_cast<Owner*>(owner)); }
    bool equalAt(const void* a, const void* b, double tolerance) const final
    {
        const Owner& l = *static_cast<const Owner*>(a);
        const Owner& r = *static_cast<const Owner*>(b);
        return tolerance >= 0.0 ? equalWithin(l, r, tolerance) : equal(l, r);
    }
    void copyAt(void* to, const void* from) const final
    {
        copy(*static_cast<Owner*>(to), *static_cast<const Owner*>(from));
    }
    void copyValueAt(void* to, const void* from) const final
    {
        copyValue(*static_cast<Owner*>(to), *static_cast<const Owner*>(from));
    }
    void fillAt(void* owner, uint32_t seed) const final { fill(*static_cast<Owner*>(owner), seed); }

private:
    std::function<void(Owner&, const Owner&)> m_copy;
};
