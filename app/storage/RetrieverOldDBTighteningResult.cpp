/*
 * Moves a unit's tightening results from the old database to the storage queue. The slot has the
 * base class push the count, then each stored markup is loaded into a Result and pushed in binary
 * form.
 */
#include "storage/RetrieverOldDBTighteningResult.h"

#include "database/OldDatabaseStatements.h"
#include "results/Result.h"
#include "storage/StorageObject.h"

// The target kind serves twice: here as the kind of the request that start() pushes, and in the
// slot as the kind under which the count is pushed.
RetrieverOldDBTighteningResult::RetrieverOldDBTighteningResult(CommunicationStack* communicationStack,
                                                               TransferContext* context, StorageStack* storageStack,
                                                               QObject* parent)
    : RetrieverOldDB(STORAGE_RESULT_TARGET, TRANSFER_ACTION_TIGHTENING_RESULTS, communicationStack, context,
                     storageStack, parent)
{
}

void RetrieverOldDBTighteningResult::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    // Rows without GUID are not counted, and not read either.
    countThenProcess(database, info, OldDatabaseStatements::resultCount(), STORAGE_RESULT_TARGET,
                     [&] { processResultFromUnder1006(info, database); });
}

void RetrieverOldDBTighteningResult::processResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    // Passing true binds ":cMAC", ":cSerial" and ":tuId" to the markup statement besides ":GUID",
    // unlike the other three readers, whose markup statements get only their keys.
    forEachStoredMarkup(database, info, OldDatabaseStatements::resultKeys(), OldDatabaseStatements::resultMarkup(),
                        {QStringLiteral(":GUID")}, true, [&](const QByteArray& blob) {
                            // The result is pushed only after a successful load, so a half-read
                            // one does not reach the queue.
                            Result result;
                            if (loadStoredMarkup(blob, result, info))
                                pushBinary(result, STORAGE_RESULT, info, QStringLiteral("Can't serialize result"));
                        });
}

#include "moc_RetrieverOldDBTighteningResult.cpp"
