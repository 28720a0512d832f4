#include "storage/RetrieverKelvo3DBAPResult.h"

#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "database/ControllerExportDataBase.h"
#include "database/ExportFileStatements.h"
#include "database/SqlStatements.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "storage/ExportMarkup.h"
#include "transferbase/ContextErrorTexts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {
const char* const kRetrieverKelvo3DBAPResultUnit = "RetrieverKelvo3DBAPResult";
}

RetrieverKelvo3DBAPResult::RetrieverKelvo3DBAPResult(CommunicationStack* communicationStack, TransferContext* context,
                                                     StorageStack* storageStack, QObject* parent)
    : RetrieverKelvo3DB(TRANSFER_ACTION_AP_RESULTS, STORAGE_AP_RESULT_TARGET, communicationStack, context, storageStack,
                        parent)
{
}

RetrieverKelvo3DBAPResult::~RetrieverKelvo3DBAPResult() = default;

void RetrieverKelvo3DBAPResult::onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info,
                                                  QSqlDatabase database)
{
    m_info = info;
    m_iAlreadyStored = 0;
    QStringList kept;
    pushCount(STORAGE_AP_RESULT_TARGET, countRows(qlResultTables, database, true, kept));
    processResultFromKelvo3DB(kept, info, database);
    reportAlreadyStored(TRANSFER_ERROR_AP_RESULTS_ALREADY_EXIST);
    pushRetrieveFinished(m_action);
}

void RetrieverKelvo3DBAPResult::logFailure(const QString& head) const
{
    APP_CRITICAL(kRetrieverKelvo3DBAPResultUnit,
                 head + m_info.m_address + QStringLiteral(" info controllerName: ") + m_info.m_controllerName
                     + QStringLiteral(" storageObj controllerTightUnit: ") + QString::number(m_storageObject.iTuId)
                     + QStringLiteral("Transfer AP Result") + QString::number(m_action));
}

void RetrieverKelvo3DBAPResult::processResultFromKelvo3DB(const QStringList& tables, const ControllerInfo& info,
                                                          QSqlDatabase& database)
{
    m_storageObject.eType = STORAGE_AP_RESULT;
    const bool update = info.m_retrieveConfiguration.bUpdate;
    const std::unique_ptr<QSqlQuery> check = prepareStoredCheck(SQL_SELECT_AP_RESULT_EXISTS);
    for (const QString& table : tables) {
        QSqlQuery rows(database);
        rows.setForwardOnly(true);
        if (!rows.exec(ExportFileStatements::markups(table))) {
            emitError();
            StatementRun::logFailure(rows, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverKelvo3DBAPResultUnit));
            logFailure(QStringLiteral("SQL Error 2/2 - info adress:"));
            continue;
        }
        while (rows.next()) {
            // The hexadecimal text of the markup, compressed; it grows to at most the size of a stored value.
            const QByteArray text = decodeHexText(uncompressExportValue(rows.value(0).toByteArray(),
                                                                        ControllerExportDataBase::kValueLimit))
                                        .toUtf8();
            MarkUpPSBuffer buffer;
            buffer.setBuffer(OMString(text.constData(), static_cast<std::size_t>(text.size())));
            AssemblyProcess process;
            if (text.isEmpty() || process.Load(&buffer, 0) != 0) {
                emitError();
                logFailure(QStringLiteral("Persistence error - info adress:"));
                continue;
            }
            RhpBinary binary;
            if (!process.serialize(binary, SERIALIZATION_BINARY)) {
                emitError();
                logFailure(QStringLiteral("Can't serialize result - info adress:"));
                continue;
            }
            // An export read again brings the processes already stored; they are counted, not stored twice.
            if (update
                && !isNewItem(check.get(), guidTextOf(*process.getItsUniqueIdentifier()), QStringLiteral(":APGUID1"),
                              QStringLiteral(":APGUID2"), QStringLiteral(":resID"), process.getUiId()))
                continue;
            pushStorage(STORAGE_AP_RESULT, bytesOf(binary));
        }
        // A row the export's connection refuses (a value above its length limit) ends the table with an error.
        if (rows.lastError().isValid())
            reportSqlError(rows);
    }
}

#include "moc_RetrieverKelvo3DBAPResult.cpp"
