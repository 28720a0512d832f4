// Transfer: the base of the transfers of one source. It keeps the controllers still to read and walks them: one
// controller after the other, and inside a controller one tightening unit after the other, running the
// retrievers of its manager in the order of their actions (tightening results, PSets, assembly-process results,
// curves), skipping empty slots. The walk is driven by the requests and notices that the transfer, its subclass
// and the retrievers push onto the communication queue; doTransfer takes them out one at a time. The base also
// finds, stores and updates the rows of the current controller and tightening unit in the results database
// (TransferRecords.cpp) and tells the storage thread about them.
// Loop thread only: created without parent and moved to its manager's worker thread; the queues and the context
// lock themselves.
#pragma once

#include "utils/AppLog.h"

#include "database/StatementRun.h"

#include "storage/StorageObject.h"
#include "transferbase/ControllerInfo.h"
#include "transferbase/ControllerRetrieveParameterData.h"
#include "transferbase/ETransferAction.h"

#include <QList>
#include <QSqlError>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class CommunicationStack;
class ErrorObject;
class ItemRetriever;
class QSqlQuery;
class RequestObject;
class RetrieveFinishedObject;
class StorageStack;
class TransferContext;

class Transfer : public QObject {
    Q_OBJECT

public:
    // Requests the base posts or handles itself.
    enum ERequestKind : int { REQUEST_TIGHTENING_UNIT = 4, REQUEST_READ_PSET = 16, REQUEST_NEXT_CONTROLLER = 23 };
    // Error notices: 1, 2 and 3 skip the controller; 4 and 12 to 22 skip the tightening unit.
    enum EErrorNotice : int {
        ERROR_CONTROLLER = 1,
        ERROR_NETWORK_SETTINGS = 2,
        ERROR_TIGHTENING_UNIT_LIST = 3,
        ERROR_TIGHTENING_UNIT = 4
    };

    // retrievers: the manager's TRANSFER_ACTION_SLOTS slots, indexed by ETransferAction, null where it has none.
    Transfer(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
             ItemRetriever** retrievers, QObject* parent = nullptr);
    ~Transfer() override;

    virtual bool isReady();
    virtual void processRetrieveFinished(RetrieveFinishedObject* notice);
    virtual void processRequest(RequestObject* request) = 0;
    virtual void processError(ErrorObject* notice);
    // Ends the run once: sets the context's finished flag and emits sg_transferFinished.
    virtual void transferFinished();

    // The records of the current controller and tightening unit. A false result always comes with one error
    // notice posted here (1 for the controller, 4 for the unit).
    virtual bool doesCurrentControllerAlreadyExist(bool& bFound, QString& sPath, QString& sStoredAddress);
    virtual bool storeNewController();
    virtual bool updateCurrentController(const QString& sStoredAddress);
    virtual bool doesCurrentTighteningUnitAlreadyExist(const int& iTUId, bool& bFound);
    virtual bool storeNewTighteningUnit(int iTUId, const QString& sTUName);
    virtual bool updateCurrentTighteningUnit(int iTUId, const QString& sTUName);
    // Stores or updates the current unit and, when that worked, posts action 3 so that the retrievers run.
    virtual void storeCurrentTighteningUnit();

    // Appends unless a controller with the same serial number and MAC address is listed.
    bool addController(const ControllerInfo& controller);
    bool removeController(const ControllerInfo& controller);
    bool containsController(const ControllerInfo& controller) const;
    int controllerCount() const { return m_controllerToRetrieve.size(); }
    const QList<ControllerInfo>& controllers() const { return m_controllerToRetrieve; }
    // Factory, assembly line and working area for new controllers.
    void setControllerLocation(const QStringList& location);
    // The stored place ("factory>line>area>name") and type of a controller; unchanged when not found.
    void getControllerPath(const int& iControllerId, QString& sPath, int& iType);
    // The first retriever after the action, null when none up to the curves.
    ItemRetriever* nexTransferActionFrom(const ETransferAction& action);

    // Versions before 1.4: a single tightening unit, number 0, and no tightening-unit manager.
    static bool isOldSoftwareVersion(const QString& sVersion);

signals:
    void sg_controllerCount(int iCount);
    void sg_connectionAck();
    void sg_transferFinished();
    void sg_controllerUpdateRequest(QString sControllerPath);

public slots:
    virtual void doTransfer();
    void clearControllerList();

protected:
    // The subclass connects the signals of its source to its slots, once.
    virtual void connectSourceSignals() = 0;

    void pushRequest(int kind, int value = -1, const QVariant& first = QVariant(), const QVariant& second = QVariant());
    void pushRetrieveFinished(int action);
    void pushError(int type);
    // Asks whether the stored controller at sPath is to be updated (sg_controllerUpdateRequest) and waits for the
    // answer, or for a cancellation; true when the user accepted.
    bool askControllerUpdate(const QString& sPath);
    // Pushes m_storageObject with the given kind and payload, after what the retrievers put off.
    void pushStorage(int type, const QByteArray& data);
    // Lets every retriever finish what it put off after its last request (ItemRetriever::finishDeferredWork).
    void finishDeferredWork();
    // Once a request is written: lets every retriever go on with what it put off (ItemRetriever::startDeferredWork).
    void startDeferredWork();
    // Calls the step on every retriever there is.
    void forEachRetriever(void (ItemRetriever::*step)());

    QList<ControllerInfo> m_controllerToRetrieve;
    ControllerRetrieveParameterData m_retrieveParameters;
    QStringList m_controllerLocation;
    StorageObject m_storageObject;
    QSqlQuery* m_query = nullptr;
    TransferContext* m_context;
    ItemRetriever** m_retrievers;
    StorageStack* m_storageStack;
    CommunicationStack* m_communicationStack;

    // StatementRun::run or readFirstRow on m_query; without m_query (no results database) false, logged too. A
    // statement refused because another program holds the results file waits until it is free (or the run is
    // canceled, or the wait is given up past HeldFileWait::kHeldFileBusyTimeouts busy time-outs: the statement
    // fails), told on the progress dialog and recorded for the current unit (HeldFileWait).
    bool runStatement(const QString& statement, StatementRun::Bindings bindings, const StatementRun::Log& log,
                      const QString& detail = QString());
    bool readFirstRow(const QString& statement, StatementRun::Bindings bindings, QVariantList& row,
                      const StatementRun::Log& log);
    // Runs attempt on m_query through HeldFileWait, then logs its failure as the caller's line; lastError, when
    // given, tells the attempt's error in place of m_query's (an attempt on queries of its own).
    bool waitingForTheFile(const std::function<bool()>& attempt, const StatementRun::Log& log, const QString& detail,
                           const std::function<QSqlError()>& lastError = {});
    // Reads the stored controller's largest result number of each tightening unit into its retrieve configuration
    // for an update (Datas::getLastControllerResults), waiting for a held results file as the statements above do.
    // False when they could not be read, the controller's failure recorded and posted: an update from numbers not
    // read would fetch the controller's results again from its first one.
    bool readLastResultsForUpdate();

private:
    void addStorageError(int code, int iTUId);
    // Kinds 7, 6 and 1 after the controller's row was stored or updated.
    void pushControllerBegin();
    bool hasCurrentTighteningUnit() const;
};
