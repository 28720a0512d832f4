// SerializableAttributeRow<Owner>: one attribute of a class table (number, name and how to write, read,
// reset, compare, copy and generate it) held in its own way by the class Owner: a row class of the model's
// own derives from it; the table's loops reach it through SerializableAttributeRowBase (a value in a member
// at a fixed place needs no row of its class: see SerializableMemberRow). Thread rule: immutable once built.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/SerializableAttributeRowBase.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializableRowLog.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>

template <typename Owner>
class SerializableAttributeRow : public SerializableAttributeRowBase {
public:
    SerializableAttributeRow(uint32_t number, const char* name) : SerializableAttributeRowBase(number, name) {}
    ~SerializableAttributeRow() override = default;
    SerializableAttributeRow(const SerializableAttributeRow&) = delete;
    SerializableAttributeRow& operator=(const SerializableAttributeRow&) = delete;

    // (number, name, options, the plain description and the class's copy: see SerializableAttributeRowBase)

    virtual void write(const Owner& owner, SerializerForAttributes& s) const = 0;
    virtual void read(Owner& owner, UnserializerForAttributes& u) const = 0;
    virtual void reset(Owner& owner) const = 0;
    virtual bool equal(const Owner& a, const Owner& b) const = 0;
    virtual void copy(Owner& to, const Owner& from) const = 0;
    // A generated value other than the default (and within the accepted range).
    virtual void fill(Owner& owner, uint32_t seed) const = 0;
    // Equal within the tolerance (numbers); other rows ignore it.
    virtual bool equalWithin(const Owner& a, const Owner& b, double) const { return equal(a, b); }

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
    void fillAt(void* owner, uint32_t seed) const final { fill(*static_cast<Owner*>(owner), seed); }

protected:
    // The description of a plain member of type M written as S.
    template <typename M, typename S>
    void describeMember(SerializablePlainAttribute& plain, M Owner::*member, const M& resetValue) const
    {
        this->template describeValue<M, S>(plain, SerializableAttributeRowBase::offsetOf(member), resetValue);
    }

    void logRefused(const Owner& owner, const OMString& valueText) const
    {
        logRefusedAt(&owner, this->getName(), valueText);
    }

public:
    // The reading error (at WARNING) of a stored value outside the accepted range, for the Owner at owner;
    // the attribute keeps its default (SerializableMemberRow calls it through its address).
    static void logRefusedAt(const void* owner, const char* name, const OMString& valueText)
    {
        const Owner& o = *static_cast<const Owner*>(owner);
        if (Loggable::isLevelEnabled(Loggable::WARNING))
            SerializableRowLog::refused(o, __LINE__, name, valueText, o.getClassName());
    }

    // The logger of the Owner at owner (the rows placed by offset log through it).
    static const Loggable& loggerAt(const void* owner) { return *static_cast<const Owner*>(owner); }
};
