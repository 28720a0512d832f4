#include "storage/RetrieverKelvo3DBCurve.h"

#include "base/RhpBinary.h"
#include "database/SqlStatements.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "results/Curve.h"
#include "storage/ExportMarkup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {
const char* const kRetrieverKelvo3DBCurveUnit = "RetrieverKelvo3DBCurve";
}

RetrieverKelvo3DBCurve::RetrieverKelvo3DBCurve(CommunicationStack* communicationStack, TransferContext* context,
                                               StorageStack* storageStack, QObject* parent)
    : RetrieverKelvo3DB(TRANSFER_ACTION_CURVES, STORAGE_CURVE_TARGET, communicationStack, context, storageStack, parent)
{
}

RetrieverKelvo3DBCurve::~RetrieverKelvo3DBCurve() = default;

void RetrieverKelvo3DBCurve::onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info,
                                               QSqlDatabase database)
{
    m_info = info;
    QStringList kept;
    pushCount(STORAGE_CURVE_TARGET, countRows(qlResultTables, database, true, kept));
    processPsetFromKelvo3DB(kept, info, database);
    pushRetrieveFinished(m_action);
}

void RetrieverKelvo3DBCurve::processPsetFromKelvo3DB(const QStringList& tables, const ControllerInfo& info,
                                                     QSqlDatabase& database)
{
    m_storageObject.eType = STORAGE_CURVE;
    const bool update = info.m_retrieveConfiguration.bUpdate;
    const std::unique_ptr<QSqlQuery> check = prepareStoredCheck(SQL_SELECT_CURVE_EXISTS);
    for (const QString& table : tables) {
        QSqlQuery rows(database);
        if (!selectMarkups(rows, table))
            continue;
        while (rows.next()) {
            const QByteArray stored = rows.value(0).toByteArray();
            if (stored.size() <= 4) {
                emitError();
                APP_CRITICAL(kRetrieverKelvo3DBCurveUnit, QStringLiteral("Curve markup too short"));
                continue;
            }
            const EExportMarkupForm form = exportMarkupForm(stored);
            if (form == EXPORT_MARKUP_MARKED_COMPRESSED)
                APP_DEBUG(kRetrieverKelvo3DBCurveUnit, QStringLiteral("CURVE is compressed binary"));
            else if (form == EXPORT_MARKUP_COMPRESSED)
                APP_DEBUG(kRetrieverKelvo3DBCurveUnit, QStringLiteral("CURVE is compressed markup"));
            const QByteArray data = decodeExportMarkup(stored);
            Curve curve;
            Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
            if (data.isEmpty() || !curve.unserialize(data.constData(), data.size(), type)) {
                emitError();
                APP_CRITICAL(kRetrieverKelvo3DBCurveUnit, QStringLiteral("Can't read curve"));
                continue;
            }
            RhpBinary binary;
            if (!curve.serialize(binary, SERIALIZATION_BINARY))
                continue;
            if (update) {
                const int found = runStoredCheck(check.get(), guidTextOf(curve.getSCurveGUID()),
                                                 QStringLiteral(":guid1"), QStringLiteral(":guid2"));
                if (found > 0) {
                    APP_DEBUG(kRetrieverKelvo3DBCurveUnit, QStringLiteral("Curve already exist"));
                    continue;
                }
                if (found < 0) {
                    if (check)
                        StatementRun::logFailure(*check, STATEMENT_LOG(Loggable::DEBUG1, kRetrieverKelvo3DBCurveUnit));
                    else
                        StatementRun::logText(STATEMENT_LOG(Loggable::DEBUG1, kRetrieverKelvo3DBCurveUnit),
                                              QStringLiteral("SQL Error : no results database"));
                    continue;
                }
            }
            pushStorage(STORAGE_CURVE, bytesOf(binary));
        }
        // A row the export's connection refuses (a value above its length limit) ends the table with an error.
        if (rows.lastError().isValid())
            reportSqlError(rows);
    }
}

#include "moc_RetrieverKelvo3DBCurve.cpp"
