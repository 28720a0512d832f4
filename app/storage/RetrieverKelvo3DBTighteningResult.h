// RetrieverKelvo3DBTighteningResult: reads the tightening results of one tightening unit of a controller's
// database export. Each row's markup, in any of the export's stored forms, is read into a Result and pushed in
// the binary form. When the controller is stored already, a result whose GUID halves and number are stored is
// skipped and counted, and the count is reported as one warning of the unit.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "storage/RetrieverKelvo3DB.h"

class RetrieverKelvo3DBTighteningResult : public RetrieverKelvo3DB {
    Q_OBJECT

public:
    RetrieverKelvo3DBTighteningResult(CommunicationStack* communicationStack, TransferContext* context,
                                      StorageStack* storageStack, QObject* parent = nullptr);
    ~RetrieverKelvo3DBTighteningResult() override;

    void processResultFromKelvo3DB(const QStringList& tables, const ControllerInfo& info, QSqlDatabase& database);

    qint32 alreadyStoredCount() const { return m_iAlreadyStored; }
    qint32 readCount() const { return m_iRead; }

public slots:
    void onGetFromKelvo3DB(QStringList qlResultTables, const ControllerInfo& info, QSqlDatabase database);

private:
    qint32 m_iRead = 0;
};
