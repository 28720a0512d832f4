// StoredCurveReads: the curve windows' reads on the connection of the calling thread, taken once.
#include "database/StoredCurveReads.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace scr {

// The halves are TEXT columns holding the unsigned decimal number of each half: they are bound as that text.
// A stored value larger than any curve can be is not handed over: the CASE leaves it NULL, and length() reads only
// the size of a blob, so such a value never leaves the file. Its size still comes back, for the log.
QString curveStatement(quint32 maxStoredBytes)
{
    return QStringLiteral("SELECT CASE WHEN length(curve_markup) <= %1 THEN curve_markup END, length(curve_markup) "
                          "FROM CurvesResults_table WHERE curve_GUIDFirstPart=:cGUID1 AND curve_GUIDSecondPart=:cGUID2")
        .arg(maxStoredBytes);
}
const char* const kProbeStatement
    = "SELECT 1 FROM CurvesResults_table WHERE curve_GUIDFirstPart=:cGUID1 AND curve_GUIDSecondPart=:cGUID2";
const char* const kPsetStatement
    = "SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUIDFirstPart=:cGUID1 AND Pset_GUIDSecondPart=:cGUID2";

// Runs statement with the two halves bound; Found leaves the query on its first row.
StoredCurveReads::Found select(QSqlQuery& query, const QString& statement, quint64 first, quint64 second,
                               QString& errorText)
{
    if (!query.prepare(statement)) {
        errorText = query.lastQuery() + QLatin1Char(' ') + query.lastError().text();
        return StoredCurveReads::Found::Failed;
    }
    query.bindValue(QStringLiteral(":cGUID1"), QString::number(first));
    query.bindValue(QStringLiteral(":cGUID2"), QString::number(second));
    if (!query.exec()) {
        errorText = query.lastQuery() + QLatin1Char(' ') + query.lastError().text();
        return StoredCurveReads::Found::Failed;
    }
    return query.next() ? StoredCurveReads::Found::Found : StoredCurveReads::Found::NotFound;
}

} // namespace scr

StoredCurveReads::StoredCurveReads()
{
    Datas* datas = Datas::getInstance();
    QSqlDatabase* database = datas != nullptr ? datas->getDataBase() : nullptr;
    m_database = database != nullptr && database->isOpen() ? database : nullptr;
}

void StoredCurveReads::watchLockWaits(GenericDataBase::LockWaits* waits) const
{
    if (m_database != nullptr)
        GenericDataBase::watchLockWaits(*m_database, waits);
}

StoredCurveReads::Found StoredCurveReads::probeCurve(quint64 first, quint64 second, QString& error) const
{
    if (m_database == nullptr)
        return Found::Failed;
    QSqlQuery query(*m_database);
    query.setForwardOnly(true);
    return scr::select(query, QString::fromLatin1(scr::kProbeStatement), first, second, error);
}

StoredCurveReads::Found StoredCurveReads::readPsetMarkup(quint64 first, quint64 second, QByteArray& markup,
                                                         QString& error) const
{
    if (m_database == nullptr)
        return Found::Failed;
    QSqlQuery query(*m_database);
    query.setForwardOnly(true);
    const Found found = scr::select(query, QString::fromLatin1(scr::kPsetStatement), first, second, error);
    if (found == Found::Found)
        markup = query.value(0).toByteArray();
    return found;
}

StoredCurveReads::Found StoredCurveReads::readCurve(quint64 first, quint64 second, quint32 maxStoredBytes,
                                                    QByteArray& value, qint64& storedSize, QString& error,
                                                    bool* held) const
{
    if (held != nullptr)
        *held = false;
    if (m_database == nullptr)
        return Found::Failed;
    QSqlQuery query(*m_database);
    query.setForwardOnly(true);
    const Found found = scr::select(query, scr::curveStatement(maxStoredBytes), first, second, error);
    if (found == Found::Failed && held != nullptr)
        *held = HeldFileWait::isHeld(query.lastError());
    if (found == Found::Found) {
        storedSize = query.value(1).toLongLong();
        value = query.value(0).toByteArray();
    }
    return found;
}
