/*
 * Passes a unit's PSets on as uncompressed markup text, without building an object from them or
 * serialising one. The slot counts them first, then the walk pushes one item for each markup row
 * found.
 */
#include "storage/RetrieverOldDBPset.h"

#include "database/OldDatabaseStatements.h"
#include "database/StoredForms.h"
#include "storage/StorageObject.h"

RetrieverOldDBPset::RetrieverOldDBPset(CommunicationStack* communicationStack, TransferContext* context,
                                       StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_PSET_TARGET, TRANSFER_ACTION_PSETS, communicationStack, context, storageStack, parent)
{
}

void RetrieverOldDBPset::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    countThenProcess(database, info, OldDatabaseStatements::psetCount(), STORAGE_PSET_TARGET,
                     [&] { processPsetFromUnder1006(info, database); });
}

void RetrieverOldDBPset::processPsetFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    // Nothing is reported from this callback, so each blob handed over yields exactly one push,
    // readable or not. Only a key without its row, a failed markup statement or a cancelled run
    // leaves fewer items than keys.
    forEachStoredMarkup(database, info, OldDatabaseStatements::psetKeys(), OldDatabaseStatements::psetMarkup(),
                        {QStringLiteral(":GUID")}, false, [&](const QByteArray& blob) {
                            // An unreadable markup goes on as an empty text, which the storage counts as a PSet
                            // it cannot read.
                            pushStorage(STORAGE_PSET, uncompressMarkup(blob).toUtf8());
                        });
}

#include "moc_RetrieverOldDBPset.cpp"
