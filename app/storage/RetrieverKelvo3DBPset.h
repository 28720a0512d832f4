// RetrieverKelvo3DBPset: reads the PSets of one tightening unit of a controller's database export and pushes
// each one's markup text, decoded by the same rule as the results' markups; the storage thread decides what to
// keep.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "storage/RetrieverKelvo3DB.h"

class RetrieverKelvo3DBPset : public RetrieverKelvo3DB {
    Q_OBJECT

public:
    RetrieverKelvo3DBPset(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                          QObject* parent = nullptr);
    ~RetrieverKelvo3DBPset() override;

    void processPsetFromKelvo3DB(const QStringList& tables, const ControllerInfo& info, QSqlDatabase& database);

public slots:
    void onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info, QSqlDatabase database);
};
