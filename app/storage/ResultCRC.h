// ResultCRC: the 64-bit value that stands in for the GUID of a result that arrived without one. It is built from
// the CRC-16 (ISO 3309, as qChecksum computes it) of the decimal texts of the result's end time, tightening-unit
// id and result number, so the same result always yields the same value, whenever and from wherever it is stored.
// Created on the stack for one use; it reads the result and never changes it.
// Not thread-safe: one object is used by one thread.
#pragma once

#include "utils/AppLog.h"

#include <QObject>
#include <QtGlobal>

class Result;
class UniqueIdentifier;

class ResultCRC : public QObject {
    Q_OBJECT

public:
    explicit ResultCRC(Result* result);

    // c3 * 2^32 + c2 * 2^16 + c1, where c1, c2 and c3 are the checksums of the end time, the tightening-unit id
    // and the result number; bits 48 to 63 are 0. Each step is also written to the standard output.
    quint64 calculateCRC();

    // Gives uid the GUID that stands in for the result's: the two halves of the result's value above. The one rule
    // of the storage and of whoever looks such a result up before it is stored.
    static void setChecksumGuid(Result& result, UniqueIdentifier& uid);

    // The CRC-16 of the decimal text of value (no sign, no padding), as UTF-8 bytes without terminator.
    static quint16 checksumOfNumber(quint32 value);

private:
    Result* m_pResult;
};
