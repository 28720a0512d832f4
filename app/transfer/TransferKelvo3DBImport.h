// TransferKelvo3DBImport: the transfer that imports a controller's database export (a zip file holding its
// parameters and results databases) into the results database. Before the run, on a thread of the configuration
// window's (ConfWindow), it takes the two files out of the zip file into a private folder and checks them; it
// describes the exporting controller, matched with a stored one by MAC address and serial number, on the GUI thread
// (TransferKelvo3DBImportLoading.cpp). During the run it stores that controller and its tightening units and, for
// each unit, hands the names of its tables and the open export database to the four import retrievers through one
// signal per kind of item. Table names are handed on only when they have the form of their kind and belong to the
// unit; the units are those of both files.
// Loop thread only: loaded on the configuration window's check thread while no run is going (the controller
// record then made on the GUI thread), then used by the manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "database/HeldFileWait.h"
#include "transfer/ExportArchive.h"
#include "transfer/Transfer.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <memory>

class Kelvo3ParamsDataBase;
class Kelvo3ResultsDataBase;

class TransferKelvo3DBImport : public Transfer {
    Q_OBJECT

public:
    // The requests this transfer answers beside the base's.
    enum EImportRequest : int {
        REQUEST_RESULT_TABLES = 12,
        REQUEST_PSET_TABLES = 15,
        REQUEST_AP_RESULT_TABLES = 18,
        REQUEST_CURVE_TABLES = 20
    };

    TransferKelvo3DBImport(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                           ItemRetriever** retrievers, QObject* parent = nullptr);
    ~TransferKelvo3DBImport() override;

    bool isReady() override;
    void processRequest(RequestObject* request) override;
    // Ends the run once, then closes both export databases and removes the extraction folder.
    void transferFinished() override;

    // Loading, before a run, on one thread at a time. True only when both databases are valid.
    bool loadDatabase(const QString& sZipFile, const std::function<bool()>& stopped = {});
    // folder ends with "/". The database object stays, valid or not, so that its status can be read.
    bool loadParamDatabase(const QString& folder);
    bool loadResultDatabase(const QString& folder);
    // 0 valid, 1 file missing or nothing loaded, 2 unusable, 3 damaged.
    int getParamDatabaseStatus() const;
    int getResultDatabaseStatus() const;
    bool loadParamControllerInfos();
    bool loadResultControllerInfos();
    // Both databases come from the same controller (MAC address and serial number).
    bool isSameController() const;
    // Closes both databases and removes the extraction folder.
    void releaseDatabases();
    // The exported controller, described once per load; a default one when nothing is loaded. The look-up of the
    // stored controller waits for a results file that another program holds as held tells (HeldFileWait); without
    // it, one try (a busy time-out at most). A look-up that failed leaves the controller described as not stored:
    // lookUpFailed, when given, tells so (false when no look-up ran, the description kept from an earlier call).
    ControllerInfo getControllerInfo(const HeldFileWait::Watch* held = nullptr, bool* lookUpFailed = nullptr);
    // False when the look-up of the stored controller failed.
    bool createControllerInfo(const HeldFileWait::Watch* held);
    // Looks for a stored controller with this MAC address and serial number, waiting for a held file as
    // getControllerInfo() tells; false when the query failed.
    using Transfer::doesCurrentControllerAlreadyExist;
    bool doesCurrentControllerAlreadyExist(const QString& mac, const QString& serial, QString& ip, bool& exists,
                                           int& id, const HeldFileWait::Watch* held = nullptr);
    // Appends the factory, assembly line and working area of the current controller's row, waiting for a results
    // file that another program holds as the run's statements do.
    void getOldControllerPath(QStringList& path);

    // The controller type of an exported type name; -1 when unknown.
    static int controllerTypeFromName(const QString& name);
    // The tables of the list whose names have the form of the request's kind for unit tu.
    static QStringList tablesOfUnit(int requestKind, int tu, const QStringList& tables);

signals:
    void sg_TighteningResultAnswer(QStringList qlResultTables, ControllerInfo info, QSqlDatabase database);
    void sg_psetAnswer(QStringList qlResultTables, ControllerInfo info, QSqlDatabase database);
    void sg_APResultAnswer(QStringList qlResultTables, ControllerInfo info, QSqlDatabase database);
    void sg_CurveAnswer(QStringList qlResultTables, ControllerInfo info, QSqlDatabase database);

public slots:
    void doTransfer() override;

protected:
    void connectSourceSignals() override {}

private:
    void connectController();
    // Reads again whether the current controller is stored, and its row and address when it is, waiting for a
    // results file that another program holds as the run's statements do. False when it could not be read: the
    // controller's failure is recorded and posted.
    bool readWhetherStored();
    void retrieveTighteningUnits();
    void processTableRequest(int kind, int tu);
    // The units of both files that own at least one table of their kind: those of the PSet tables first, in
    // their order, then the others in ascending order.
    QList<int> exportUnits() const;

    std::unique_ptr<Kelvo3ParamsDataBase> m_paramDatabase;
    std::unique_ptr<Kelvo3ResultsDataBase> m_resultDatabase;
    ExportArchive m_archive;
};
