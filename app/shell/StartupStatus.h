// StartupStatus: what the start-up steps of the analyzer found (another instance or a data folder it cannot write
// in, the settings database, the results database) and the files they chose; the fatal start-up condition and the
// start-up message are read from it.
// Not thread-safe: filled and read on the GUI thread during start-up.
#pragma once

#include <QString>

#include <cstdint>

struct StartupStatus {
    // state
    static constexpr int32_t STATE_NORMAL = 0;
    static constexpr int32_t STATE_ALREADY_RUNNING = 1;
    // The instance lock cannot be made in the data folder (read-only, or not to be created): nothing can be kept.
    static constexpr int32_t STATE_DATA_FOLDER_NOT_WRITABLE = 2;
    // settings status bits
    static constexpr int32_t SETTINGS_MISSING = 0x01;
    static constexpr int32_t SETTINGS_UPDATED = 0x02;
    static constexpr int32_t SETTINGS_NOT_UPDATABLE = 0x04;
    static constexpr int32_t SETTINGS_REPLACED = 0x08;
    static constexpr int32_t SETTINGS_NO_VERSION = 0x10;
    // database status bits
    static constexpr int32_t DB_MISSING = 0x01;
    static constexpr int32_t DB_IMPORT_UPDATE = 0x02;
    static constexpr int32_t DB_NOT_UPDATABLE = 0x04;
    static constexpr int32_t DB_DATA_ELSEWHERE = 0x08;
    static constexpr int32_t DB_REPLACED = 0x10;
    static constexpr int32_t DB_STRUCTURE_DIFFERS = 0x40;
    static constexpr int32_t DB_CANNOT_OPEN = 0x80;
    // The file holds triggers or views of its own and is not used (with DB_REPLACED the default one is).
    static constexpr int32_t DB_FOREIGN_OBJECTS = 0x100;
    // Another program held the file locked past the busy time-out and it is not used (with DB_REPLACED the
    // default one is).
    static constexpr int32_t DB_LOCKED = 0x200;
    // The journal beside the file cannot be its own: neither is changed, and the file is not used.
    static constexpr int32_t DB_FOREIGN_JOURNAL = 0x400;
    // A crash's journal lies beside the file, and the folder or the file is not writable for the user: the
    // journal cannot be rolled back, and the file is not used.
    static constexpr int32_t DB_JOURNAL_NOT_WRITABLE = 0x800;

    int32_t state = STATE_NORMAL;
    QString dataFolderPath; // the folder named by STATE_DATA_FOLDER_NOT_WRITABLE
    int32_t settingsStatus = 0;
    QString settingsKeptAsPath;
    int32_t databaseStatus = 0;
    QString requestedDatabasePath;
    QString loadedDatabasePath;
    QString oldDatabaseCopyPath;
    // Another program held the results file at the start: it is used without the indexes this build adds to a
    // file of an earlier one, which a later start makes (told, not fatal).
    bool indexesPostponed = false;

    // The fatal start-up condition: the program must not run.
    bool isFatal() const;
};

// The start-up message for the status; empty when there is nothing to say.
QString StartupMessage(const StartupStatus& status);
