// RetrieverOldDBPset: reads, out of a results database of an older program version, the PSets that the
// tightening results of one tightening unit were run with, each once, and pushes each PSet's markup text.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/RetrieverOldDB.h"

class RetrieverOldDBPset : public RetrieverOldDB {
    Q_OBJECT

public:
    RetrieverOldDBPset(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                       QObject* parent = nullptr);

    void processPsetFromUnder1006(const ControllerInfo& info, QSqlDatabase& database);

public slots:
    // Pushes the count and the items of the unit for the controller, then the retrieve-finished notice.
    void onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database);
};
