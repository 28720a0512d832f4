// The payload forms of the storage objects that carry a count or a list of texts.
// Thread-safe: functions without state.
#pragma once

#include <QByteArray>
#include <QStringList>

// Replaces the bytes by the four bytes of the value, least significant first.
void intToPayload(const int& value, QByteArray& payload);
// Writes the list with a write-only QDataStream on the array: the count as 32 bits, then each text.
void stringListToPayload(const QStringList& list, QByteArray* payload);
