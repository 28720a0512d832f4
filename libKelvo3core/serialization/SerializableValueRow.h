// SerializableValueRow<Owner, M, Codec>: an attribute held in a member of type M of Owner (scalar, text, byte
// buffer, OMList or std::vector), with its default and, for numbers, an optional accepted range [lo, hi]: a
// SerializableMemberRow placed by the member pointer (the row a class table declares in its own way goes in
// as .row(new SerializableValueRow<Owner, M, Codec>(...))). Reading replaces the member only when the stored
// value was found, converted and accepted.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeRow.h"
#include "serialization/SerializableMemberRow.h"

#include <typeinfo>

template <typename Owner, typename M, typename Codec = SerializableAttributeCodec<M>>
class SerializableValueRow : public SerializableMemberRow<M, Codec> {
public:
    SerializableValueRow(uint32_t number, const char* name, M Owner::*member, const M& defaultValue, int precision)
        : SerializableMemberRow<M, Codec>(number, name, SerializableAttributeRowBase::offsetOf(member), defaultValue,
                                          precision, &SerializableAttributeRow<Owner>::logRefusedAt,
                                          typeid(SerializableValueRow))
    {
    }
};
