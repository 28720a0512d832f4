// TransferManagerOldDatabase: the manager of the take-over of a results database written by an older program
// version: its transfer (TransferOldDB) with the four old-database retrievers (tightening results, PSets,
// assembly-process results, curves). The start-up asks it whether a file can be taken, gives it the file and
// starts it; at the end of the run it reports the results database now loaded. A cancel of a run is announced
// before it is passed on, so that the window that owns the manager can show its wait dialog until the run ends
// (sg_userDBLoaded, which follows every run).
// GUI thread only, like its base; isUpdatable and openDataBase are called while it is idle.
#pragma once

#include "utils/AppLog.h"

#include "transfer/AnalyzerTransferManager.h"

#include <QString>

class TransferOldDB;

class TransferManagerOldDatabase : public AnalyzerTransferManager {
    Q_OBJECT

public:
    explicit TransferManagerOldDatabase(QObject* parent = nullptr);

    // The transfer is complete and the storage thread has its queue and context.
    bool isReady() override;
    // The base's connections, the progress dialog's stop button, the controller count and the information
    // dialog's clearing and showing.
    void initConnections() override;

    // Whether the transfer can take the file over; false without a transfer.
    virtual bool isUpdatable(const QString& path) const;
    // Makes the file the database to take over; false without a transfer.
    virtual bool openDataBase(const QString& path);

signals:
    // At the end of a run: true and the file of the results database (empty when none is loaded).
    void sg_userDBLoaded(bool bLoaded, QString sFileName);
    // A cancel of the running import has begun; the run still ends with sg_userDBLoaded.
    void sg_cancelStarted();

public slots:
    // Starts the take-over of the opened file, with the progress dialog in its database form (an old database is
    // never read from an archive: the flag is not used).
    void start(bool importFromZip = false) override;
    // While running: cancels as the base does, and announces the cancel when it is what ended the run (the first
    // stop, before any failure); idle, nothing.
    void onCancel() override;
    void onRetrieveFinished() override;

protected:
    void createRetrievers() override;
    void connectRetrievers() override;

private:
    TransferOldDB* oldDatabaseTransfer() const;
};
