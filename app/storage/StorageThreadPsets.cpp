// StorageThread: PSets, each stored once.
#include "storage/StorageThread.h"

#include "database/StatementRun.h"
#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include "pset/Cycle.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Turns the markup of one PSet into one row of the results file, keyed by the two 64-bit halves of
// its GUID. storePset cuts the received bytes down to their text, loadPset parses that text
// through the Cycle model into a PsetRow, and the key is then looked up before anything is
// inserted. Lookup and insert share m_pQuery, one after the other. Whatever the outcome, the PSet
// is counted as handled and the new count is emitted.
const char* const kStorageThreadPsetsUnit = "StorageThread";

// The values of one PSet that its row holds.
struct PsetRow {
    int number = 0;
    QString guid;
    QString storageVersion;
    quint32 stepCount = 0;
    QString description;
    // Seconds since the epoch. It gives the row's UTC date and is also part of the substitute key
    // of a PSet without a GUID.
    quint32 lastChange = 0;
};

// Loads the PSet's markup; false when it is not a PSet the model can read.
bool loadPset(const QString& markup, PsetRow& row)
{
    const QByteArray bytes = markup.toUtf8();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    Cycle cycle;
    // Load returns 0 on success. The row is filled only after that, so a failed load leaves it at
    // its defaults.
    if (cycle.Load(&buffer, 0) != 0)
        return false;
    row.number = cycle.getIId();
    row.guid = guidTextOf(cycle.getItsUniqueId());
    row.storageVersion = QString::fromUtf8(cycle.getSStorageVersion().c_str());
    row.stepCount = cycle.updateNbMacStep();
    row.description = QString::fromUtf8(cycle.getSDescription().c_str());
    row.lastChange = static_cast<quint32>(cycle.getTLastChangeDate().getTime());
    return true;
}

// 64-bit FNV-1a: each byte is xored in, then the hash is multiplied and wraps modulo 2^64. The
// results end up as keys in results files, so a change to the constants or the order of the two
// steps would give the same PSet another key, and the row stored earlier would no longer be found.
quint64 fnv1a(const QByteArray& bytes)
{
    quint64 hash = 14695981039346656037ull;
    for (char c : bytes) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits where
        // char is signed.
        hash ^= static_cast<quint8>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
} // namespace

// Hashes the four numbers as text: controller 3, unit 12, PSet 7 and date 1700000000 give
// "3/12/7/1700000000". The slashes keep 1 and 23 apart from 12 and 3.
quint64 StorageThread::psetKeyWithoutGuid(int controllerId, int tuId, int number, quint32 date)
{
    // Never 0, so the row cannot be mistaken for a PSet stored under an empty GUID.
    const quint64 key = fnv1a(QByteArray::number(controllerId) + '/' + QByteArray::number(tuId) + '/'
                              + QByteArray::number(number) + '/' + QByteArray::number(date));
    return key ? key : 1;
}

void StorageThread::storePset(const StorageObject& object)
{
    if (object.eType == STORAGE_PSET_NOT_FOUND) {
        APP_DEBUG(kStorageThreadPsetsUnit, QStringLiteral("Pset not found"));
        ++m_loadInfo.iPsetsMissing;
    } else {
        // The text ends at the first zero byte: "abc" followed by two zero bytes gives an index of
        // 3 and the text "abc". Without a zero byte the index is -1 and all the bytes are used.
        const int zero = object.baData.indexOf('\0');
        const QString markup = QString::fromUtf8(zero < 0 ? object.baData : object.baData.left(zero));
        PsetRow pset;
        if (!loadPset(markup, pset)) {
            APP_CRITICAL(kStorageThreadPsetsUnit, QStringLiteral("No pset info"));
            ++m_loadInfo.iPsetErrors;
        } else if (!m_pQuery) {
            ++m_loadInfo.iPsetErrors;
        } else {
            m_bDirty = true;
            quint64 first = 0;
            quint64 second = 0;
            splitGUID(pset.guid, first, second);
            // Only the second half is replaced, so the first stays 0. The date is hashed too, so a
            // PSet without a GUID that was changed later gets a key of its own.
            if (first == 0 && second == 0)
                second = psetKeyWithoutGuid(object.iId, object.iTuId, pset.number, pset.lastChange);
            QSqlQuery& query = *m_pQuery;
            query.prepare(SQL_SELECT_PSET_EXISTS);
            query.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
            query.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
            if (!query.exec()) {
                StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadPsetsUnit));
                ++m_loadInfo.iPsetErrors;
            } else if (query.next() && query.value(0).toInt() == 1) {
                // The key is already in the file: the earlier row stays as it is and nothing is
                // inserted.
                ++m_loadInfo.iPsetErrors;
            } else {
                // Releases the lookup before the same query object is prepared for the insert.
                query.finish();
                query.prepare(SQL_INSERT_PSET);
                query.bindValue(QStringLiteral(":cId"), object.iId);
                query.bindValue(QStringLiteral(":tuId"), object.iTuId);
                query.bindValue(QStringLiteral(":num"), pset.number);
                query.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
                query.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
                query.bindValue(QStringLiteral(":psetVers"), pset.storageVersion);
                query.bindValue(QStringLiteral(":stepNum"), pset.stepCount);
                query.bindValue(QStringLiteral(":psetName"), pset.description);
                query.bindValue(QStringLiteral(":pDate"), QDateTime::fromSecsSinceEpoch(pset.lastChange).toUTC());
                query.bindValue(QStringLiteral(":markup"), compressMarkup(markup));
                if (!query.exec()) {
                    StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadPsetsUnit));
                    ++m_loadInfo.iPsetErrors;
                    stopsStorage(query.lastError());
                } else if (query.numRowsAffected() == 0) {
                    // A trigger of the file skipped it: counted with the PSets not stored.
                    APP_WARNING(kStorageThreadPsetsUnit, QStringLiteral("PSet %1 not stored: the results file "
                                                                        "skipped it")
                                                             .arg(pset.number));
                    ++m_loadInfo.iPsetErrors;
                }
            }
            query.finish();
        }
    }
    ++m_loadInfo.iPsetsHandled;
    emit sg_resultRetrieveCount(m_loadInfo.iPsetsHandled);
}
