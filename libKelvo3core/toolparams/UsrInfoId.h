// UsrInfoId: where a user information was raised: tightening unit and spindle by number, name and serial
// number, and the information code. A new place is unknown (-1, "undefined"); the reset before reading
// gives 0 and empty texts, so what a stored place lacks reads back as 0 or empty.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class UsrInfoId : public SerializableTable<UsrInfoId, SerializableCompatiblePersistentItem> {
public:
    UsrInfoId();
    UsrInfoId(int32_t tightUnit, int32_t spindle, int32_t code);
    SERIALIZABLE_TABLE_COPY(UsrInfoId)

    static void declareTable(SerializableClassTable<UsrInfoId>& table);

    MODEL_ATTRIBUTE(int32_t, iSpindleId, ISpindleId)
    MODEL_ATTRIBUTE(int32_t, iTU, ITU)
    MODEL_ATTRIBUTE(OMString, sSpindleSerialNumber, SSpindleSerialNumber)
    MODEL_ATTRIBUTE(OMString, sTUName, STUName)
    MODEL_ATTRIBUTE(int32_t, tUsrInfo, TUsrInfo)
};

SERIALIZABLE_TABLE_EXTERN(UsrInfoId)
