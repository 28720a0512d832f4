// The forms of serialised objects.
#pragma once

enum Enum_SerializationType {
    SERIALIZATION_UNKNOWN = -1,
    SERIALIZATION_AUTODETECTION = 0,
    SERIALIZATION_BINARY = 1,
    SERIALIZATION_BINARY_BIGENDIAN = 2,
    SERIALIZATION_BINARY_LITTLEENDIAN = 3,
    SERIALIZATION_MARKUP = 4,
    SERIALIZATION_XMLMARKUP = 5,
    SERIALIZATION_DATAOVERXML = 6,
    SERIALIZATION_JSON = 7,
    SERIALIZATION_OMBREL_JSON = 8
};

// The value's name ("SERIALIZATION_BINARY", ...); "?" for any other number.
const char* serializationTypeText(int type);
