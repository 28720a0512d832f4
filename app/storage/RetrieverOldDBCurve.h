// RetrieverOldDBCurve: reads the curves of one tightening unit out of a results database of an older program
// version and pushes each in its binary form.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/RetrieverOldDB.h"

class RetrieverOldDBCurve : public RetrieverOldDB {
    Q_OBJECT

public:
    RetrieverOldDBCurve(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                        QObject* parent = nullptr);

    void processCurveFromUnder1006(const ControllerInfo& info, QSqlDatabase& database);

public slots:
    // Pushes the count and the items of the unit for the controller, then the retrieve-finished notice.
    void onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database);
};
