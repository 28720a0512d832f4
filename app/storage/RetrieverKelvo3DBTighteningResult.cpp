#include "storage/RetrieverKelvo3DBTighteningResult.h"

#include "base/RhpBinary.h"
#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "results/Result.h"
#include "storage/ExportMarkup.h"
#include "transferbase/ContextErrorTexts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {
const char* const kRetrieverKelvo3DBTighteningResultUnit = "RetrieverKelvo3DBTighteningResult";
}

RetrieverKelvo3DBTighteningResult::RetrieverKelvo3DBTighteningResult(CommunicationStack* communicationStack,
                                                                     TransferContext* context,
                                                                     StorageStack* storageStack, QObject* parent)
    : RetrieverKelvo3DB(TRANSFER_ACTION_TIGHTENING_RESULTS, STORAGE_RESULT_TARGET, communicationStack, context,
                        storageStack, parent)
{
}

RetrieverKelvo3DBTighteningResult::~RetrieverKelvo3DBTighteningResult() = default;

void RetrieverKelvo3DBTighteningResult::onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info,
                                                          QSqlDatabase database)
{
    if (isCanceled())
        return;
    m_info = info;
    m_iAlreadyStored = 0;
    m_iRead = 0;
    QStringList kept;
    pushCount(STORAGE_RESULT_TARGET, countRows(qlResultTables, database, false, kept));
    processResultFromKelvo3DB(kept, info, database);
    reportAlreadyStored(TRANSFER_ERROR_RESULTS_ALREADY_EXIST);
    pushRetrieveFinished(m_action);
}

void RetrieverKelvo3DBTighteningResult::processResultFromKelvo3DB(const QStringList& tables, const ControllerInfo& info,
                                                                  QSqlDatabase& database)
{
    m_storageObject.eType = STORAGE_RESULT;
    const bool update = info.m_retrieveConfiguration.bUpdate;
    const std::unique_ptr<QSqlQuery> check = prepareStoredCheck(SQL_SELECT_RESULT_EXISTS);
    for (const QString& table : tables) {
        if (isCanceled())
            break;
        QSqlQuery rows(database);
        if (!selectMarkups(rows, table))
            continue;
        while (!isCanceled() && rows.next()) {
            ++m_iRead;
            pushCount(STORAGE_RETRIEVED_COUNT, m_iRead);
            const QByteArray stored = rows.value(0).toByteArray();
            const QByteArray markup = decodeExportMarkup(stored);
            Result result;
            Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
            if (markup.isEmpty() || !result.unserialize(markup.constData(), markup.size(), type)) {
                emitError();
                APP_CRITICAL(kRetrieverKelvo3DBTighteningResultUnit,
                             QStringLiteral("can not unserialize result markup type %1")
                                 .arg(exportMarkupLeadingValue(stored), 0, 16));
                continue;
            }
            RhpBinary binary;
            if (!result.serialize(binary, SERIALIZATION_BINARY)) {
                emitError();
                continue;
            }
            if (update
                && !isNewItem(check.get(), guidTextOf(*result.getItsUid()), QStringLiteral(":resGUID1"),
                              QStringLiteral(":resGUID2"), QStringLiteral(":resID"), result.getUiIdRes()))
                continue;
            pushStorage(STORAGE_RESULT, bytesOf(binary));
        }
        // A row the export's connection refuses (a value above its length limit) ends the table with an error.
        if (rows.lastError().isValid())
            reportSqlError(rows);
    }
}

#include "moc_RetrieverKelvo3DBTighteningResult.cpp"
