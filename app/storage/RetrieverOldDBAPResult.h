// RetrieverOldDBAPResult: reads, out of a results database of an older program version, the assembly-process
// results named by the tightening results of one tightening unit, each once, and pushes each in its binary
// form. A process whose results lie on several units is read for each of them; the storage keeps one row.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/RetrieverOldDB.h"

class RetrieverOldDBAPResult : public RetrieverOldDB {
    Q_OBJECT

public:
    RetrieverOldDBAPResult(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                           QObject* parent = nullptr);

    void processAPResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database);

public slots:
    // Pushes the count and the items of the unit for the controller, then the retrieve-finished notice.
    void onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database);
};
