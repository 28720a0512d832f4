/*
 * Supplies the shared reader with the statements, kinds and load step for assembly processes. The
 * slot gives countThenProcess a callback that walks the keys, loads each blob into an
 * AssemblyProcess and pushes its binary form.
 */
#include "storage/RetrieverOldDBAPResult.h"

#include "database/OldDatabaseStatements.h"
#include "assembly/AssemblyProcess.h"
#include "storage/StorageObject.h"

RetrieverOldDBAPResult::RetrieverOldDBAPResult(CommunicationStack* communicationStack, TransferContext* context,
                                               StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_AP_RESULT_TARGET, TRANSFER_ACTION_AP_RESULTS, communicationStack, context, storageStack,
                     parent)
{
}

void RetrieverOldDBAPResult::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    // Each process named by the unit's results counts once, however many of them name it.
    countThenProcess(database, info, OldDatabaseStatements::assemblyProcessCount(), STORAGE_AP_RESULT_TARGET,
                     [&] { processAPResultFromUnder1006(info, database); });
}

void RetrieverOldDBAPResult::processAPResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    // A process is identified by two key columns, bound in this order. With false the markup
    // statement gets neither controller nor unit, so the two keys alone pick the row.
    forEachStoredMarkup(database, info, OldDatabaseStatements::assemblyProcessKeys(),
                        OldDatabaseStatements::assemblyProcessMarkup(),
                        {QStringLiteral(":GUID"), QStringLiteral(":NUM")}, false, [&](const QByteArray& blob) {
                            // A fresh object for each blob keeps values of the previous process
                            // out. A failed load is reported and skipped: with 5 counted and 1
                            // unreadable, 4 are pushed.
                            AssemblyProcess process;
                            if (loadStoredMarkup(blob, process, info))
                                pushBinary(process, STORAGE_AP_RESULT, info, QStringLiteral("Can't serialize result"));
                        });
}

#include "moc_RetrieverOldDBAPResult.cpp"
