// TightUnitParams: the identity of the tightening unit that produced a result (controller serial number,
// unit comment and name). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TightUnitParams : public SerializableTable<TightUnitParams, SerializableCompatiblePersistentItem> {
public:
    TightUnitParams() { resetToDefault(); }
    TightUnitParams(const TightUnitParams& other)
        : Loggable(), SerializableTable<TightUnitParams, SerializableCompatiblePersistentItem>()
    {
        copyAttributesFrom(other);
    }
    TightUnitParams& operator=(const TightUnitParams& other)
    {
        if (this != &other)
            copyAttributesFrom(other);
        return *this;
    }
    ~TightUnitParams() override = default;

    static void declareTable(SerializableClassTable<TightUnitParams>& table)
    {
        table.name("TightUnitParams")
            .attribute(1, "sControllerSerialNumber", &TightUnitParams::sControllerSerialNumber, OMString())
            .attribute(2, "sTightUnitComment", &TightUnitParams::sTightUnitComment, OMString())
            .attribute(3, "sTightUnitName", &TightUnitParams::sTightUnitName, OMString());
    }

    bool operator==(const TightUnitParams& other) const { return attributesEqual(other); }
    bool operator!=(const TightUnitParams& other) const { return !(*this == other); }

    MODEL_ATTRIBUTE(OMString, sControllerSerialNumber, SControllerSerialNumber)
    MODEL_ATTRIBUTE(OMString, sTightUnitComment, STightUnitComment)
    MODEL_ATTRIBUTE(OMString, sTightUnitName, STightUnitName)
};
