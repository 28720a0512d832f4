// TightUnitParams: the identity of the tightening unit that produced a result (controller serial number,
// unit comment and name). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TightUnitParams : public SerializableTable<TightUnitParams, SerializableCompatiblePersistentItem> {
public:
    TightUnitParams() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TightUnitParams)

    static void declareTable(SerializableClassTable<TightUnitParams>& table)
    {
        table.name("TightUnitParams")
            .attribute(1, "sControllerSerialNumber", &TightUnitParams::sControllerSerialNumber, OMString())
            .attribute(2, "sTightUnitComment", &TightUnitParams::sTightUnitComment, OMString())
            .attribute(3, "sTightUnitName", &TightUnitParams::sTightUnitName, OMString());
    }

    MODEL_ATTRIBUTE(OMString, sControllerSerialNumber, SControllerSerialNumber)
    MODEL_ATTRIBUTE(OMString, sTightUnitComment, STightUnitComment)
    MODEL_ATTRIBUTE(OMString, sTightUnitName, STightUnitName)
};

SERIALIZABLE_TABLE_EXTERN(TightUnitParams)
