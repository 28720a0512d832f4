/*
 * Declares the four cable flags as stored attributes that default to false and folds them into one
 * yes-or-no answer.
 */
#include "toolparams/CableError.h"

void CableError::declareTable(SerializableClassTable<CableError>& table)
{
    table.name("CableDefault")
        .attribute(1, "bCableCommunicationError", &CableError::bCableCommunicationError, false)
        .attribute(2, "bCableCryptoInvalid", &CableError::bCableCryptoInvalid, false)
        .attribute(3, "bCableDataInvalid", &CableError::bCableDataInvalid, false)
        .attribute(4, "bNoCableDetected", &CableError::bNoCableDetected, false);
}

bool CableError::hasAnyFlag() const
{
    // The flags are listed by hand, so one added to the table counts only once it is added here
    // too.
    return bCableCommunicationError || bCableCryptoInvalid || bCableDataInvalid || bNoCableDetected;
}

SERIALIZABLE_TABLE_INSTANCE(CableError)
