// CableError: the fault record of a tool's cable (stored under the class name "CableDefault"): four flags.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class CableError : public SerializableTable<CableError, SerializableCompatiblePersistentItem> {
public:
    CableError() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(CableError)

    static void declareTable(SerializableClassTable<CableError>& table);

    // True when any of the four flags is set.
    bool hasAnyFlag() const;

    MODEL_ATTRIBUTE(bool, bCableCommunicationError, BCableCommunicationError)
    MODEL_ATTRIBUTE(bool, bCableCryptoInvalid, BCableCryptoInvalid)
    MODEL_ATTRIBUTE(bool, bCableDataInvalid, BCableDataInvalid)
    MODEL_ATTRIBUTE(bool, bNoCableDetected, BNoCableDetected)
};

SERIALIZABLE_TABLE_EXTERN(CableError)
