// RetrieverOldDBTighteningResult: reads the tightening results of one tightening unit out of a results database of
// an older program version: the count of the unit's results, then each result, whose stored markup is loaded
// into a Result and pushed in its binary form.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/RetrieverOldDB.h"

class RetrieverOldDBTighteningResult : public RetrieverOldDB {
    Q_OBJECT

public:
    RetrieverOldDBTighteningResult(CommunicationStack* communicationStack, TransferContext* context,
                                   StorageStack* storageStack, QObject* parent = nullptr);

    void processResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database);

public slots:
    // Pushes the count and the items of the unit for the controller, then the retrieve-finished notice.
    void onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database);
};
