// StoredCurveReads: the reads of the curve windows: whether a curve is stored, a stored PSet's markup, and a stored
// curve's value (left unread above a size) with its stored size, each by its GUID halves.
// One object serves one request: it takes the calling thread's connection from Datas once, when it is made, and makes
// all its reads on it, so that they read one file whatever file is loaded meanwhile.
// Not thread-safe: made and used on one thread (the curve windows' worker thread), whose connection it reads.
#pragma once

#include "database/GenericDataBase.h"

#include <QByteArray>
#include <QString>

class QSqlDatabase;

class StoredCurveReads {
public:
    enum class Found { Found, NotFound, Failed };

    StoredCurveReads();

    // Whether the calling thread had an open connection to the results database; without one every read fails.
    bool connected() const { return m_database != nullptr; }
    // Makes the connection's waits for another connection's lock follow waits (GenericDataBase::watchLockWaits).
    void watchLockWaits(GenericDataBase::LockWaits* waits) const;
    // error receives the statement and its error when a statement could not be prepared or run.
    Found probeCurve(quint64 first, quint64 second, QString& error) const;
    Found readPsetMarkup(quint64 first, quint64 second, QByteArray& markup, QString& error) const;
    // value is null when the stored value is larger than maxStoredBytes; storedSize is its size all the same. held,
    // when given, tells whether a failure was a lock of another connection that the read could not have.
    Found readCurve(quint64 first, quint64 second, quint32 maxStoredBytes, QByteArray& value, qint64& storedSize,
                    QString& error, bool* held = nullptr) const;

private:
    QSqlDatabase* m_database;
};
