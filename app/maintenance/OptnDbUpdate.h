// OptnDbUpdate: the schema steps of results databases (1.0.0.6 -> 1.0.0.7 -> 1.0.0.8 -> 1.0.0.9), the walk
// that brings a file of any version from 1.0.0.5 up to the template's in place, and the preparation of a
// database that the user opens (a copy kept in Backup/, the steps, then the background loading).
// Loop thread only: runs on the GUI thread and keeps no state between calls.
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
    // included; each failing step is logged with path. True when the file ends at the template's version.
    static bool updateInPlace(GenericDataBase& database, const QString& path);
    // Keeps a copy of the file in Backup/, brings it up to the template's version in place and, with load,
    // opens it in the background as the user's database. False, with the file as it was, when the copy
    // fails; false when a step fails (the file is then not loaded).
    bool processDb(const QString& path, bool load);
    // The first free name Backup/<base>_Updated.db, Backup/<base>_Updated_<n>.db in the data folder (made
    // when missing), where base is the file's name up to its first ".".
    static QString getBackupFilePath(const QString& path);
    // The version of the results database template as one number (1009 for 1.0.0.9); 0 when unreadable.
    static int templateVersion();
};
