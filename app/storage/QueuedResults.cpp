/*
 * Holds a two-level hash, from GUID halves to result number to system.
 * RetrieverBerthTighteningResult clears it when a run begins, adds each result right after pushing
 * it to the storage, and consults it after its own database query.
 */
#include "storage/QueuedResults.h"

#include "database/Datas.h"
#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "storage/ResultCRC.h"

#include "results/Result.h"

#include <QSqlQuery>

#include <memory>

void QueuedResults::clear()
{
    itsSystems.clear();
}

bool QueuedResults::storedHalves(Result& result, quint64& first, quint64& second)
{
    // Works on a copy, because setChecksumGuid writes the made-up halves into it.
    UniqueIdentifier uid = *result.getItsUid();
    const bool own = !guidTextOf(uid).isEmpty();
    if (!own) {
        // As the storage thread stores a result without GUID.
        ResultCRC::setChecksumGuid(result, uid);
    }
    splitGUID(uid, first, second);
    return own;
}

void QueuedResults::add(Result& result, int system)
{
    quint64 first = 0;
    quint64 second = 0;
    const quint32 number = result.getUiIdRes();
    if (!storedHalves(result, first, second)) {
        // When the query cannot be created, prepared or run, the result is recorded as though no
        // stored copy had been found.
        std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
        if (query && query->prepare(SQL_SELECT_RESULT_EXISTS)) {
            query->bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(first));
            query->bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(second));
            query->bindValue(QStringLiteral(":resID"), number);
            if (query->exec() && query->next())
                return;
        }
    }
    // A second one of the same number is not stored: the first one's system keeps it.
    QHash<quint32, int>& numbers = itsSystems[qMakePair(first, second)];
    if (!numbers.contains(number))
        numbers.insert(number, system);
}

void QueuedResults::lookUp(quint64 first, quint64 second, int system, bool& stored, bool& elsewhere) const
{
    stored = false;
    elsewhere = false;
    const auto found = itsSystems.constFind(qMakePair(first, second));
    if (found == itsSystems.constEnd())
        return;
    // Every number under the halves counts: with holders 5 and 7, a look-up for system 5 sets both
    // flags.
    for (const int holder : *found)
        (holder == system ? stored : elsewhere) = true;
}
