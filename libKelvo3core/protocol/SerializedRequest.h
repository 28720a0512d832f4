// SerializedRequest<C, Family>: a request payload of family Family that travels as the binary serialised form
// of the object itself (C is declared with a class table); its text form is empty.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "serialization/Enum_SerializationType.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

template <class C, class Family>
class SerializedRequest : public SerializableTable<C>, public Family {
public:
    RhpString encode() const override { return RhpString(); }

    // The binary serialised form; empty when serialising fails.
    RhpBinary encodeBinary() const override
    {
        RhpBinary bytes;
        if (!this->serialize(bytes, SERIALIZATION_BINARY, OMString(), OMString()))
            bytes.clear();
        return bytes;
    }

    // -1 for a negative length, -2 when the bytes do not read back as the object (the form is recognised from
    // the bytes), 0 otherwise. Attributes absent from the bytes keep their values.
    int32_t decode(char* text, int32_t length) override
    {
        if (length < 0)
            return -1;
        Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
        return Serializable::unserialize(text, length, type) ? 0 : -2;
    }
};
