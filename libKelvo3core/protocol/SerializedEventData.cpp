#include "protocol/SerializedEventData.h"

int32_t SerializedEventData::decode(char* text, int32_t length)
{
    const Loggable& logger = *this;
    if (length < 0) {
        if (logsRefusals() && Loggable::isLevelEnabled(Loggable::ERROR))
            logger.log(Loggable::ERROR, getClassName().c_str(), __LINE__, true, "decode", "Frame length is null");
        return -1;
    }
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    if (unserialize(text, length, type))
        return 0;
    if (!logsRefusals())
        return -1;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, getClassName().c_str(), __LINE__, true, "decode", "Unserialization error");
    return -2;
}

RhpBinary SerializedEventData::encodeBinary() const
{
    RhpBinary bytes;
    if (!serialize(bytes, SERIALIZATION_BINARY, OMString(), OMString()))
        bytes.clear();
    return bytes;
}
