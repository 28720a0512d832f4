/*
 * Turns a count or a list of texts into bytes.
 */
#include "transferbase/TransferPayload.h"

#include <QDataStream>
#include <QIODevice>

void intToPayload(const int& value, QByteArray& payload)
{
    // Unsigned bits make the right shifts well defined for negative values: 258 gives 02 01 00 00,
    // -1 gives FF FF FF FF.
    const quint32 bits = static_cast<quint32>(value);
    payload.clear();
    for (int shift = 0; shift < 32; shift += 8)
        payload.append(static_cast<char>((bits >> shift) & 0xFFu));
}

void stringListToPayload(const QStringList& list, QByteArray* payload)
{
    if (!payload)
        return;
    QDataStream stream(payload, QIODevice::WriteOnly);
    stream << list;
}
