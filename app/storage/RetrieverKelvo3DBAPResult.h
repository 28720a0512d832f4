// RetrieverKelvo3DBAPResult: reads the assembly-process results of one tightening unit of a controller's
// database export (stored markup, compressed hexadecimal text) and pushes each one in the binary form. When the
// controller is stored already, a process whose GUID halves and number are stored is skipped and counted, and
// the count is reported as one warning of the unit.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "storage/RetrieverKelvo3DB.h"

class RetrieverKelvo3DBAPResult : public RetrieverKelvo3DB {
    Q_OBJECT

public:
    RetrieverKelvo3DBAPResult(CommunicationStack* communicationStack, TransferContext* context,
                              StorageStack* storageStack, QObject* parent = nullptr);
    ~RetrieverKelvo3DBAPResult() override;

    void processResultFromKelvo3DB(const QStringList& tables, const ControllerInfo& info, QSqlDatabase& database);

public slots:
    void onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info, QSqlDatabase database);

private:
    // The critical line of a failed row or table.
    void logFailure(const QString& head) const;
};
