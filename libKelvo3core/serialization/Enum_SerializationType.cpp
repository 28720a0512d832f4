/*
 * Maps a form's number to a constant text through one switch; the texts are string literals, so a
 * caller may keep the pointer and must not free it.
 */
#include "serialization/Enum_SerializationType.h"

const char* serializationTypeText(int type)
{
    switch (type) {
    case SERIALIZATION_UNKNOWN:
        return "SERIALIZATION_UNKNOWN";
    case SERIALIZATION_AUTODETECTION:
        return "SERIALIZATION_AUTODETECTION";
    case SERIALIZATION_BINARY:
        return "SERIALIZATION_BINARY";
    case SERIALIZATION_BINARY_BIGENDIAN:
        return "SERIALIZATION_BINARY_BIGENDIAN";
    case SERIALIZATION_BINARY_LITTLEENDIAN:
        return "SERIALIZATION_BINARY_LITTLEENDIAN";
    case SERIALIZATION_MARKUP:
        return "SERIALIZATION_MARKUP";
    case SERIALIZATION_XMLMARKUP:
        return "SERIALIZATION_XMLMARKUP";
    case SERIALIZATION_DATAOVERXML:
        return "SERIALIZATION_DATAOVERXML";
    case SERIALIZATION_JSON:
        return "SERIALIZATION_JSON";
    case SERIALIZATION_OMBREL_JSON:
        return "SERIALIZATION_OMBREL_JSON";
    // The parameter is a plain int, so a number such as 9 can arrive; it gets a printable text,
    // not null.
    default:
        return "?";
    }
}
