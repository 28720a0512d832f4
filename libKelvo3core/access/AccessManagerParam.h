// AccessManagerParam: the access manager's settings: an access text and two byte settings. Its class
// name, "AccessManager", names its configuration file. Plain value: not thread-safe.
#pragma once

#include "serialization/SerializableTable.h"

#include <cstdint>

class AccessManagerParam : public SerializableTable<AccessManagerParam> {
public:
    AccessManagerParam() { resetToDefault(); }
    AccessManagerParam(const AccessManagerParam& other) : Loggable(other), SerializableTable() { copyFrom(other); }
    AccessManagerParam& operator=(const AccessManagerParam& other)
    {
        if (this != &other)
            copyFrom(other);
        return *this;
    }
    ~AccessManagerParam() override = default;

    static void declareTable(SerializableClassTable<AccessManagerParam>& table);

    // True unless the text and both bytes are equal.
    bool operator!=(const AccessManagerParam& other) const;
    bool operator==(const AccessManagerParam& other) const { return !(*this != other); }

    OMString sAccessText;
    uint8_t ucAccessMode;
    uint8_t ucAccessLevel;
};
