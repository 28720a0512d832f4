// TransferOldDB: takes over a results database written by an older version of the program. A file of version
// 1.0.0.5 only gets the schema step to 1.0.0.6, in place. An older file is converted: its factories, assembly
// lines and working areas are copied into the results database, then its controllers are walked one by one, each
// controller and tightening unit stored through the base's records, and for every tightening unit the four
// old-database retrievers are handed the controller and the open old database (tightening results, PSets,
// assembly-process results, curves). Newer files are not taken (isUpdatable refuses them).
// The old file is only read in statements that end before the run writes the results database: its controllers and
// place rows are read whole first, so that a wait for the results file (another program holding it) never keeps
// the old file locked for another program writing it.
// Loop thread only: created without parent and moved to its manager's worker thread; isUpdatable and
// openDataBase are called while the manager is idle. isUpdatable opens and closes the file on the calling
// thread; openDataBase only names the file, which the run opens on its own thread.
#pragma once

#include "utils/AppLog.h"

#include "database/GenericDataBase.h"
#include "database/OldResultsDatabase.h"
#include "transfer/Transfer.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <memory>

class TransferOldDB : public Transfer {
    Q_OBJECT

public:
    TransferOldDB(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                  ItemRetriever** retrievers, QObject* parent = nullptr);
    ~TransferOldDB() override;

    // Makes the file the old database of the next run, which opens it on the thread it runs on (the connection
    // is used by that thread only); true in every case (a file that cannot be opened leaves no connection, and
    // the run then ends at its version read).
    bool openDataBase(const QString& fileName);
    // Opens the file, checks its version record and its tables and columns, and closes it again; the file is not
    // changed. Only versions up to 1.0.0.5 are taken: below it the conversion reads the columns checked here, at
    // it the schema step applies.
    bool isUpdatable(const QString& fileName);
    // The version of the old database into the digits; false (logged) without one.
    bool getDBVersion();
    const OldResultsDatabase::Version& version() const { return m_version; }

    // One check per old table: false when the table is not listed or lacks a column its version needs.
    bool checkControllersTable(const QStringList& tables);
    bool checkTighteningUnitsTable(const QStringList& tables);
    bool checkCurvesTable(const QStringList& tables);
    bool checkResultsTable(const QStringList& tables);
    bool checkPsetsTable(const QStringList& tables);

    // Brings an open results database from 1.0.0.5 to 1.0.0.6 (OldResultsDatabase::update1005To1006).
    static bool update1005To1006(GenericDataBase& database);

    void processRetrieveFinished(RetrieveFinishedObject* notice) override;
    void processRequest(RequestObject* request) override;
    void processError(ErrorObject* notice) override;
    // Closes the old database, then ends the run once; the run's controllers are forgotten.
    void transferFinished() override;

signals:
    void sg_userDBLoaded(bool bLoaded, QString sFileName);
    void sg_resultRetrieve(ControllerInfo info, QSqlDatabase database);
    void sg_APRetrieve(ControllerInfo info, QSqlDatabase database);
    void sg_curveRetrieve(ControllerInfo info, QSqlDatabase database);
    void sg_psetRetrieve(ControllerInfo info, QSqlDatabase database);

public slots:
    void doTransfer() override;

protected:
    void connectSourceSignals() override {}

private:
    void updateFactoriesUnderVers1006();
    void updateAssemblyLinesUnderVers1006();
    void updateWorkingAreasUnderVers1006();
    // Copies the rows of one place table: reads every row of the old table, then inserts the listed columns.
    void copyPlaceTable(const QString& select, const QString& insert, const QStringList& parameters,
                        const QStringList& columns);
    // Reads the old controllers' count and rows (read: false when a statement failed); true when there is a first
    // controller.
    bool getControllersCount(bool& read);
    // Ends a run that stored nothing of the old file, the cause logged and told as results not stored.
    void endUnconverted(const QString& cause);
    bool getTighteningUnits();
    // Reads the current controller's row into the list and stores it.
    bool storeCurrentController();
    // Moves on after the current controller: the next one, or the end of the run.
    void nextController(bool dueToError);
    void closeOldDataBase();
    // Opens the file named by openDataBase on the calling thread, the old connection closed first.
    void openNamedDataBase();

    std::unique_ptr<GenericDataBase> m_oldDataBase;
    // The file named by openDataBase, opened by the next run.
    QString m_sOldFileName;
    int m_iControllerCount = 0;
    // The old file's controllers, read before the first is stored, and the current one's place among them.
    QList<QSqlRecord> m_controllers;
    int m_iController = 0;
    std::unique_ptr<QSqlQuery> m_tighteningUnitsQuery;
    OldResultsDatabase::Version m_version;
};
