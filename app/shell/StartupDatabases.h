// StartupDatabases: the start-up of the analyzer's two databases before any window exists. The settings
// database is checked against its template, brought up to date in place or kept under a dated name and
// replaced by a fresh copy that takes the old settings over; then the settings object is created and loaded.
// The results database (the last one opened, else the default one) is made from the template when missing,
// compared with the template (both opened read-only), refused when it holds triggers or views of its own,
// brought up to date from 1.0.0.5 on through a copy that replaces it once complete, or, when too old for
// that, prepared for the import into a fresh database. Every outcome goes into the start-up status; nothing
// is thrown, the templates are never written and the user's data is never replaced by an empty database.
// Loop thread only: runs on the GUI thread during start-up; the update of an older results file (the copy, its
// steps and the check that follows) and the indexes a file of an earlier build lacks are made on a worker thread
// of its own while the GUI thread shows a wait box and keeps its event loop running.
#pragma once

#include "shell/StartupStatus.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DatabaseVersionChecker;
class GenericDataBase;
class Settings;
class TransferManagerOldDatabase;
class UserAsker;

class StartupDatabases : public QObject {
    Q_OBJECT

public:
    // The status is filled by the steps; the asker shows the boxes (a default one when none is given).
    explicit StartupDatabases(StartupStatus& status, UserAsker* asker = nullptr, QObject* parent = nullptr);
    ~StartupDatabases() override;

    // Settings database.
    bool loadSettings();
    bool checkSettingsDB();
    bool updateAndCheckSettings(GenericDataBase* tested, DatabaseVersionChecker& checker, GenericDataBase& templateDb);
    bool renameSetDefaultSettingDBAndRetrieveData();
    bool setSettingsFromOldSettingDB(const QString& path);

    // Results database.
    bool loadResultsDB();
    bool checkResultsDatabase(const QString& path);
    bool verifyResultDataDB(QString& path);
    int updateResultDataDB(const int& code, GenericDataBase* tested, DatabaseVersionChecker& checker,
                           GenericDataBase& templateDb, QString& path);
    // What brings an older results file from 1.0.0.5 on up to the template's version (true when it did); it runs
    // on the update's worker thread. OptnDbUpdate::updateThroughCopy unless another is set.
    using ResultsFileUpdate = std::function<bool(const QString& path)>;
    void setResultsFileUpdate(ResultsFileUpdate update);
    bool copyDBToUpdate(QString& path);
    // A fresh database from the template for the import of path: beside it in Backup/ for another file; for the
    // default database, the file is moved aside first (path then names it) and the fresh copy takes its place.
    // False when the move or the copy fails; a failed move copies nothing, and after a failed copy the default
    // database is back under its name (newPath empty).
    static bool createAutoDatabaseBackup(QString& path, QString& newPath);
    bool installVirginResultDB();
    // Gives the results file at path the template's indexes that an earlier build of its version did not make,
    // on a worker thread under the wait box (at a million results it takes about ten seconds); a file another
    // program holds is opened without them, which the start-up status tells, and the next start makes them.
    void updateResultsIndexes(const QString& path);
    void updateDBIndex();

    // Old-format import of a database too old for the steps.
    bool isOldFormatUpdatePending() const { return m_bOldFormatUpdate; }
    QString oldDatabasePath() const;
    // Starts the import of the old database into the opened fresh one after telling the user; a database
    // that cannot be taken over is told in a critical box. True when the import started.
    bool startOldFormatUpdate();
    // Connects the old-database manager to the progress dialogs and the views, once; both the start-up update and
    // the main window's conversion of an opened file run it.
    void wireOldDatabaseManager();
    TransferManagerOldDatabase* oldDatabaseManager() const { return m_pOldDatabaseManager.get(); }
    // Replaces the old-database manager (the start-up owns it).
    void setOldDatabaseManager(TransferManagerOldDatabase* manager);

    // Files of the start-up, in the data folder.
    static QString settingsComparisonPath();
    static QString resultsComparisonPath();
    static QString movedAsideDefaultPath();
    // Whether two paths name the same file once made canonical.
    static bool samePath(const QString& first, const QString& second);

private:
    // The settings object, created and loaded on the first call.
    Settings* loadedSettings();
    // Runs the update of the file at path, then compares it again with the template, on a worker thread with
    // connections of its own, under a wait box; returns once the worker reported, with the comparison's code and
    // checker, and whether the update failed.
    int updateOnWorker(const QString& path, DatabaseVersionChecker& checker, bool& updateFailed);
    // Whether another program holds the file open on db locked; a file found locked is waited for on a worker
    // thread, under a wait box, up to the busy time-out.
    bool heldLocked(GenericDataBase& db, const QString& path);
    // Runs the job on a worker thread under a wait box with the text, the event loop running, until it ends.
    static void runUnderWaitBox(const QString& text, const std::function<void()>& job);

    StartupStatus& m_status;
    std::unique_ptr<UserAsker> m_pOwnAsker;
    UserAsker* m_pAsker = nullptr;
    std::unique_ptr<TransferManagerOldDatabase> m_pOldDatabaseManager;
    ResultsFileUpdate m_resultsFileUpdate;
    bool m_bOldDatabaseManagerWired = false;
    bool m_bOldFormatUpdate = false;
    bool m_bSettingsLoaded = false; // the settings object was created and loaded by these steps
};
