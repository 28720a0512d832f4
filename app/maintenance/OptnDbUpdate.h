// OptnDbUpdate: the schema steps of results databases (1.0.0.6 -> 1.0.0.7 -> 1.0.0.8 -> 1.0.0.9), the walk
// that brings a file of any version from 1.0.0.5 up to the template's, the update of a file through a copy
// that replaces it only once every step succeeded, and the preparation of a database that the user opens (a
// copy as it was kept in Backup/, the update, then the background loading).
// Keeps no state between calls; each call works on connections of its own, opened and closed on the calling
// thread. The update of a user's file is long work: the GUI runs it on a worker thread.
#pragma once

#include <QObject>
#include <QString>

class GenericDataBase;

class OptnDbUpdate : public QObject {
    Q_OBJECT

public:
    explicit OptnDbUpdate(QObject* parent = nullptr);
    ~OptnDbUpdate() override;

    bool update1006To1007(GenericDataBase& database);
    bool update1007To1008(GenericDataBase& database);
    bool update1008To1009(GenericDataBase& database);
    // Runs, from the file's version on, every step up to the template's version, the step from 1.0.0.5
    // included, then gives the file the template's indexes it lacks (Datas::updateIndexes); each failing step
    // is logged with path. True when the file ends at the template's version with those indexes.
    static bool updateInPlace(GenericDataBase& database, const QString& path);
    // Brings the file named up to the template's version through a copy beside it (its name + ".updating"): the
    // steps run on the copy, which replaces the file only once it reached the template's version. The file's write
    // lock is held from before the copy is taken until the copy took its name (another program's lock waited for
    // up to the busy time-out, refused and told after it), so that no commit of another program is lost; a
    // program that has the file open meanwhile goes on with the file as it was (told in the log). Through a symbolic
    // link, the file the link leads to is updated and replaced (the link stays). A file
    // holding triggers or views that the template does not is refused before anything is written. False, with
    // the file as it was and no copy left, on any failure, and when the thread running it is asked to stop
    // (QThread::requestInterruption(), seen at the next statement, also inside a long one).
    static bool updateThroughCopy(const QString& named);
    // Keeps a copy of the file as it was in Backup/ (its pages, copied through SQLite: DatabaseCopy, which waits
    // for another program's lock up to the busy time-out), brings the file up to the template's version through a
    // copy and, with load, opens it in the background as the user's database. False, with the file as it was
    // and no copy left, when anything fails (the file is then not updated when its copy failed, and not loaded).
    bool processDb(const QString& path, bool load);
    // The first free name Backup/<base>_Updated.db, Backup/<base>_Updated_<n>.db in the data folder (made
    // when missing), where base is the file's name up to its first ".".
    static QString getBackupFilePath(const QString& path);
    // The version of the results database template as one number (1009 for 1.0.0.9); 0 when unreadable.
    static int templateVersion();
};
