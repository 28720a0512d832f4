// RetrieverKelvo3DBCurve: reads the torque/angle curves of one tightening unit of a controller's database
// export. Each row's markup, in any of the export's stored forms, is read into a Curve and pushed in the binary
// form; when the controller is stored already, a curve whose GUID is stored is skipped.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "storage/RetrieverKelvo3DB.h"

class RetrieverKelvo3DBCurve : public RetrieverKelvo3DB {
    Q_OBJECT

public:
    RetrieverKelvo3DBCurve(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                           QObject* parent = nullptr);
    ~RetrieverKelvo3DBCurve() override;

    // Reads and pushes the curves of the tables.
    void processPsetFromKelvo3DB(const QStringList& tables, const ControllerInfo& info, QSqlDatabase& database);

public slots:
    void onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info, QSqlDatabase database);
};
