#include "protocol/SerializedReplyData.h"

int32_t SerializedReplyData::decode(char* text, int32_t length)
{
    return decodeSerialized(text, length);
}

RhpBinary SerializedReplyData::encodeBinary() const
{
    return encodeSerialized();
}

int32_t SerializedReplyData::decodeSerialized(const char* text, int32_t length)
{
    if (length < 0)
        return -1;
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    return unserialize(text, length, type) ? 0 : -2;
}

RhpBinary SerializedReplyData::encodeSerialized() const
{
    RhpBinary bytes;
    if (!serialize(bytes, SERIALIZATION_BINARY, OMString(), OMString()))
        bytes.clear();
    return bytes;
}
