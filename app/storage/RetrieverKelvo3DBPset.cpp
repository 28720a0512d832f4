#include "storage/RetrieverKelvo3DBPset.h"

#include "storage/ExportMarkup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

RetrieverKelvo3DBPset::RetrieverKelvo3DBPset(CommunicationStack* communicationStack, TransferContext* context,
                                             StorageStack* storageStack, QObject* parent)
    : RetrieverKelvo3DB(TRANSFER_ACTION_PSETS, STORAGE_PSET_TARGET, communicationStack, context, storageStack, parent)
{
}

RetrieverKelvo3DBPset::~RetrieverKelvo3DBPset() = default;

void RetrieverKelvo3DBPset::onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info,
                                              QSqlDatabase database)
{
    m_info = info;
    QStringList kept;
    pushCount(STORAGE_PSET_TARGET, countRows(qlResultTables, database, true, kept));
    processPsetFromKelvo3DB(kept, info, database);
    pushRetrieveFinished(m_action);
}

void RetrieverKelvo3DBPset::processPsetFromKelvo3DB(const QStringList& tables, const ControllerInfo&,
                                                    QSqlDatabase& database)
{
    m_storageObject.eType = STORAGE_PSET;
    for (const QString& table : tables) {
        QSqlQuery rows(database);
        if (!selectMarkups(rows, table))
            continue;
        while (rows.next()) {
            const QByteArray markup = decodeExportMarkup(rows.value(0).toByteArray());
            const int zero = markup.indexOf('\0');
            const QString text = QString::fromUtf8(zero < 0 ? markup : markup.left(zero));
            pushStorage(STORAGE_PSET, text.toUtf8());
        }
        // A row the export's connection refuses (a value above its length limit) ends the table with an error.
        if (rows.lastError().isValid())
            reportSqlError(rows);
    }
}

#include "moc_RetrieverKelvo3DBPset.cpp"
