// RetrieverKelvo3DB: what the four readers of a controller's database export share. Each is handed the names
// of one tightening unit's tables of its kind (checked by the import transfer), the exported controller and the
// open export database; it counts the rows, reads the Markup column of every row and pushes one storage object
// per item. Table names reach SQL only as quoted identifiers.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/ItemRetriever.h"
#include "transferbase/ControllerInfo.h"

#include <QSqlDatabase>
#include <QStringList>

#include <memory>

class QSqlQuery;
class RhpBinary;

class RetrieverKelvo3DB : public ItemRetriever {
    Q_OBJECT

public:
    RetrieverKelvo3DB(ETransferAction action, int requestKind, CommunicationStack* communicationStack,
                      TransferContext* context, StorageStack* storageStack, QObject* parent = nullptr);
    ~RetrieverKelvo3DB() override;

    // Asks the import transfer for the unit's tables; without a storage queue the action ends at once.
    void start() override;

protected:
    // The rows of all tables; the tables that could be counted go to kept. With stopWhenCanceled the counting
    // ends at the first table met after a cancellation.
    int countRows(const QStringList& tables, QSqlDatabase& database, bool stopWhenCanceled, QStringList& kept);
    // Runs the selection of the Markup column of the table on the query; reports a failure.
    bool selectMarkups(QSqlQuery& query, const QString& table);
    // sg_Error for the current controller and unit, with the action of this reader.
    void emitError();
    // sg_Error and the critical line of the failed statement (StatementRun::logFailure).
    void reportSqlError(const QSqlQuery& query);
    bool isCanceled() const;
    // Pushes the four-byte count.
    void pushCount(int kind, int value);
    // Runs the prepared check with the halves of the GUID text bound to the first two names and, when numberName
    // is given, the number: 1 when a stored row matches, 0 when none does, -1 when the check failed or there is
    // no check. A check refused because another program holds the results file waits for it (told), so that no
    // item is passed over for it; the export's file it waits beside is the import's own, which nobody else opens.
    int runStoredCheck(QSqlQuery* check, const QString& guid, const QString& firstName, const QString& secondName,
                       const QString& numberName = QString(), uint number = 0);
    // A query on the results database of this thread with the statement prepared; null without a database.
    static std::unique_ptr<QSqlQuery> prepareStoredCheck(const QString& statement);
    // With the stored check: true when the item is not stored yet. A stored one is counted; a failed check is
    // reported (sg_Error and the log line) and the item is not pushed either.
    bool isNewItem(QSqlQuery* check, const QString& guid, const QString& firstName, const QString& secondName,
                   const QString& numberName, uint number);
    // Adds the warning with this code and the count of stored items skipped, when there were any.
    void reportAlreadyStored(int code);
    static QByteArray bytesOf(const RhpBinary& binary);

    ETransferAction m_action;
    int m_iRequestKind;
    // The controller of the last answer.
    ControllerInfo m_info;
    // Items of the current unit skipped because they are stored already.
    qint32 m_iAlreadyStored = 0;
};
