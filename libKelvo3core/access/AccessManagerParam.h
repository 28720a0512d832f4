// AccessManagerParam: the access manager's settings: an access text and two byte settings. Its class
// name, "AccessManager", names its configuration file. Plain value: not thread-safe.
#pragma once

#include "serialization/SerializableTable.h"

#include <cstdint>

class AccessManagerParam : public SerializableTable<AccessManagerParam> {
public:
    AccessManagerParam() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(AccessManagerParam)

    static void declareTable(SerializableClassTable<AccessManagerParam>& table);

    OMString sAccessText;
    uint8_t ucAccessMode;
    uint8_t ucAccessLevel;
};

SERIALIZABLE_TABLE_EXTERN(AccessManagerParam)
