// StoredMarkupReads: the reads of a stored result's and a stored curve's markup (binary form, compressed) for the
// exports of the result windows, and whether a curve is stored.
// GUI thread only: every function runs on the GUI thread's connection from Datas.
#pragma once

#include <QByteArray>
#include <QString>

class StoredMarkupReads {
public:
    // The stored blob of the result with that GUID and number. False, with the reason in error, without an open
    // database, when the statement failed or when there is no such result.
    static bool resultBlob(const QString& guidFirst, const QString& guidSecond, quint32 resultNumber, QByteArray& blob,
                           QString& error);
    // The stored blob of the curve with that GUID (halves stored as decimal text); false as above.
    static bool curveBlob(quint64 guidFirst, quint64 guidSecond, QByteArray& blob, QString& error);
    // Whether a curve with that GUID is stored; false without an open database or when the statement failed.
    static bool curveExists(quint64 guidFirst, quint64 guidSecond);
};
