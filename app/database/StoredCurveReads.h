// StoredCurveReads: the reads of the curve windows: whether a curve is stored, a stored PSet's markup, and a stored
// curve's value (left unread above a size) with its stored size, each by its GUID halves.
// Not thread-safe: each function runs on the calling thread's own connection from Datas (the curve windows'
// worker thread).
#pragma once

#include <QByteArray>
#include <QString>

class StoredCurveReads {
public:
    enum class Found { Found, NotFound, Failed };

    // Whether the calling thread has an open connection to the results database; without one every read fails.
    static bool connected();
    // error receives the statement and its error when a statement could not be prepared or run.
    static Found probeCurve(quint64 first, quint64 second, QString& error);
    static Found readPsetMarkup(quint64 first, quint64 second, QByteArray& markup, QString& error);
    // value is null when the stored value is larger than maxStoredBytes; storedSize is its size all the same. held,
    // when given, tells whether a failure was a lock of another connection that the read could not have.
    static Found readCurve(quint64 first, quint64 second, quint32 maxStoredBytes, QByteArray& value, qint64& storedSize,
                           QString& error, bool* held = nullptr);
};
