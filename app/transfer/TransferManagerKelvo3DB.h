// TransferManagerKelvo3DB: the manager of the import of a controller's database export, a process-wide
// singleton made on first use. The configuration window loads a zip file through it, reads the state of both
// databases and the exporting controller, sets the place of a new controller and starts the import with
// start(true); the run ends by hiding the progress dialog.
// GUI thread only; the forwarding calls are made while no import runs, those of a file's check (loadDatabase, the
// statuses, the identity reads, getControllerInfo, releaseDatabases) by the configuration window's check thread while
// it runs.
#pragma once

#include "utils/AppLog.h"

#include "database/HeldFileWait.h"
#include "transfer/AnalyzerTransferManager.h"
#include "transferbase/ControllerInfo.h"

#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>

class TransferKelvo3DBImport;

class TransferManagerKelvo3DB : public AnalyzerTransferManager {
    Q_OBJECT

public:
    // Makes the manager on the first call (and its connections), then returns it.
    static TransferManagerKelvo3DB* getInstance();
    // Deletes the manager; the next getInstance() makes a new one.
    static void deleteInstance();

    ~TransferManagerKelvo3DB() override;

    // The transfer is ready and the storage thread has its queue and context.
    bool isReady() override;
    void initConnections() override;

    bool loadDatabase(const QString& sZipFile, const std::function<bool()>& stopped = {});
    int getParamDatabaseStatus();
    int getResultDatabaseStatus();
    bool loadParamControllerInfos();
    bool loadControllerInfos();
    bool isSameController();
    void releaseDatabases();
    ControllerInfo getControllerInfo(const HeldFileWait::Watch* held = nullptr, bool* lookUpFailed = nullptr);
    // The thread that checks a file through these calls (the configuration window's check): the manager's end
    // stops it (its interruption, which its waits for a pipe and for a held results file hear) and waits for it,
    // told in the log, so that the check never reads on through a manager that has gone (a quit while it runs).
    void setCheckThread(QThread* check);

public slots:
    void start(bool importFromZip = false) override;
    void onRetrieveFinished() override;

protected:
    void createRetrievers() override;
    void connectRetrievers() override;

private:
    explicit TransferManagerKelvo3DB(QObject* parent = nullptr);
    TransferKelvo3DBImport* importTransfer() const;

    QPointer<QThread> itsCheck;
};
