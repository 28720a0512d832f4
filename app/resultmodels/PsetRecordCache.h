// PsetRecordCache: the PSet records that the result views decoded from the stored PSet markup, kept for the
// process across views, models and row threads, so that a fresh view does not decode again the PSets that an
// earlier view of the same results file decoded (a decoding takes far longer than the read of the stored value).
// An entry is the decoding of one stored value and nothing else: it is found only for the file it was read from,
// the PSet's GUID and the very bytes that are stored now. The reader reads the PSet's stored value for each
// look-up as before and hands it over, so a PSet changed, deleted and stored again, or a file replaced under the
// same path, is decoded anew from what the file holds. Another file drops the entries of the previous one; past
// kMaxEntries the oldest entry goes.
// Thread-safe: one mutex; the records are never changed once kept.
#pragma once

#include "resultitems/GUIDData.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <mutex>

struct PsetDataStruct;

class PsetRecordCache {
public:
    // A decoded PSet: its record and its markup text.
    struct Entry {
        QSharedPointer<const PsetDataStruct> record;
        QString markup;
    };

    static constexpr int kMaxEntries = 256;

    // The cache of the process.
    static PsetRecordCache& instance();

    // The decoding of stored, the stored value of the PSet guid in file; false when none is kept.
    bool find(const QString& file, const GUIDData& guid, const QByteArray& stored, Entry& entry) const;
    // Keeps the decoding of stored, replacing what was kept for the PSet.
    void keep(const QString& file, const GUIDData& guid, const QByteArray& stored, const Entry& entry);
    void clear();
    int size() const;

private:
    struct Kept {
        QByteArray stored;
        Entry entry;
    };

    mutable std::mutex m_mutex;
    QString m_file;
    QHash<GUIDData, Kept> m_kept;
    // The GUIDs in the order they were kept, oldest first.
    QList<GUIDData> m_order;
};
