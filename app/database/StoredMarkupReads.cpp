// StoredMarkupReads: the export reads on the GUI thread's connection.
#include "database/StoredMarkupReads.h"

#include "database/Datas.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace smr {

// The placeholder names here must stay the same as those bound in resultBlob, and those of the two
// curve statements the same as in bindCurve.
const QString kResultMarkupStatement = QStringLiteral(
    "SELECT res_markup FROM Result_table WHERE res_GUIDFirstPart=:GUID1 AND "
    "res_GUIDSecondPart=:GUID2 AND res_resNum=:resNum");
const QString kCurveMarkupStatement = QStringLiteral(
    "SELECT curve_markup FROM CurvesResults_table WHERE curve_GUIDFirstPart=:cGUID1 AND curve_GUIDSecondPart=:cGUID2");
// Selects the constant 1 instead of a column, so that no markup is loaded only to learn that the
// row exists.
const QString kCurveExistsStatement = QStringLiteral(
    "SELECT 1 FROM CurvesResults_table WHERE curve_GUIDFirstPart=:cGUID1 AND curve_GUIDSecondPart=:cGUID2");

// The caller owns the query and must test it: it is null without a Datas, without a connection or
// when the connection is closed.
std::unique_ptr<QSqlQuery> openQuery()
{
    Datas* datas = Datas::getInstance();
    QSqlDatabase* database = datas ? datas->getDataBase() : nullptr;
    if (!database || !database->isOpen())
        return nullptr;
    return std::unique_ptr<QSqlQuery>(datas->createQuery(false));
}

// The curve GUID halves are stored as the decimal text of each unsigned half.
void bindCurve(QSqlQuery& query, quint64 first, quint64 second)
{
    // A half of 0x1A is bound as the text "26", not "1a". As text, a half above the signed 64-bit
    // range also keeps its value, which an SQLite integer could not hold.
    query.bindValue(QStringLiteral(":cGUID1"), QString::number(first));
    query.bindValue(QStringLiteral(":cGUID2"), QString::number(second));
}

} // namespace smr

// The halves are bound just as they are given, so the caller must pass them in the form the
// columns hold. On failure blob is left untouched; on success error is.
bool StoredMarkupReads::resultBlob(const QString& guidFirst, const QString& guidSecond, quint32 resultNumber,
                                   QByteArray& blob, QString& error)
{
    std::unique_ptr<QSqlQuery> query = smr::openQuery();
    if (!query) {
        error = QStringLiteral("no results database");
        return false;
    }
    query->prepare(smr::kResultMarkupStatement);
    query->bindValue(QStringLiteral(":GUID1"), guidFirst);
    query->bindValue(QStringLiteral(":GUID2"), guidSecond);
    query->bindValue(QStringLiteral(":resNum"), resultNumber);
    if (!query->exec()) {
        error = QStringLiteral(" query exec error : ") + smr::kResultMarkupStatement + QLatin1Char(' ')
                + query->lastError().text();
        return false;
    }
    // A statement that runs but finds nothing is no SQL error, so this case gets its own text.
    // Only the first row is read.
    if (!query->next()) {
        error = QStringLiteral(" no record !");
        return false;
    }
    blob = query->value(0).toByteArray();
    return true;
}

// True tells that the row exists, not that it has a markup: a NULL column gives an empty blob and
// still true.
bool StoredMarkupReads::curveBlob(quint64 guidFirst, quint64 guidSecond, QByteArray& blob, QString& error)
{
    std::unique_ptr<QSqlQuery> query = smr::openQuery();
    if (!query) {
        error = QStringLiteral("no results database");
        return false;
    }
    query->prepare(smr::kCurveMarkupStatement);
    smr::bindCurve(*query, guidFirst, guidSecond);
    if (!query->exec()) {
        error = QStringLiteral(" : query exec error : ") + smr::kCurveMarkupStatement + QLatin1Char(' ')
                + query->lastError().text();
        return false;
    }
    if (!query->next()) {
        error = QStringLiteral(" : no record.");
        return false;
    }
    blob = query->record().value(QStringLiteral("curve_markup")).toByteArray();
    return true;
}

bool StoredMarkupReads::curveExists(quint64 guidFirst, quint64 guidSecond)
{
    std::unique_ptr<QSqlQuery> query = smr::openQuery();
    if (!query || !query->prepare(smr::kCurveExistsStatement))
        return false;
    smr::bindCurve(*query, guidFirst, guidSecond);
    // The order matters: next() needs an executed query and value() needs a current row, and the
    // && stops at the first that fails.
    return query->exec() && query->next() && query->value(0).toInt() == 1;
}
