/*
 * Turns the status bits gathered at start-up into two answers: whether the program must stop, and
 * the text shown to the user. Both are computed from the struct alone and change nothing in it, so
 * they can be asked again once more bits are set. Several bits can be set together, which is why
 * some tests compare the whole value and others mask it, and why the order of the message branches
 * decides which text wins.
 */
#include "shell/StartupStatus.h"

#include "database/GenericDataBase.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The key is looked up in the "QObject" context. Qt returns the key itself when no translation is
// found, so a translator has to be installed before the message is built.
QString statusText(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}
} // namespace

bool StartupStatus::isFatal() const
{
    if (state != STATE_NORMAL)
        return true;
    // Compared whole, not masked: SETTINGS_NOT_UPDATABLE alone (0x04) is fatal, but together with
    // SETTINGS_REPLACED (0x0C) a fresh settings file stands in and the start goes on.
    if (settingsStatus == SETTINGS_MISSING || settingsStatus == SETTINGS_NOT_UPDATABLE)
        return true;
    // DB_REPLACED lifts only this refusal. DB_LOCKED | DB_REPLACED (0x210) passes here and below,
    // while 0x290, with DB_CANNOT_OPEN added, is still fatal through the mask that follows.
    if ((databaseStatus & (DB_FOREIGN_OBJECTS | DB_LOCKED)) != 0 && (databaseStatus & DB_REPLACED) == 0)
        return true;
    // A missing file is fatal only when no other bit is set: with DB_REPLACED the value is 0x11
    // and the start continues. The masked bits are fatal in any combination.
    return databaseStatus == DB_MISSING
           || (databaseStatus
               & (DB_NOT_UPDATABLE | DB_STRUCTURE_DIFFERS | DB_CANNOT_OPEN | DB_FOREIGN_JOURNAL
                  | DB_JOURNAL_NOT_WRITABLE))
                  != 0;
}

namespace {

// What the start-up says of the state, the settings and the results file it chose.
QString filesMessage(const StartupStatus& status)
{
    const QString lineBreak = QStringLiteral("\n");
    if (status.state == StartupStatus::STATE_ALREADY_RUNNING)
        return QStringLiteral("Kelvo Analyzer is already running!");
    if (status.state == StartupStatus::STATE_DATA_FOLDER_NOT_WRITABLE)
        return QStringLiteral("Kelvo Analyzer cannot write in its data folder:\n%1\n"
                              "Make the folder writable for your user, or start Kelvo Analyzer with "
                              "--data-dir <folder> (or KELVO_DATA_DIR=<folder>) to use another folder.")
            .arg(status.dataFolderPath);
    QString message;
    if (status.settingsStatus == StartupStatus::SETTINGS_MISSING) {
        message = QStringLiteral("Kelvo Analyzer settings are missed.\nThe application can't start");
    } else if (status.settingsStatus & StartupStatus::SETTINGS_NOT_UPDATABLE) {
        message = statusText("DCT_MOT_SETTING_CANT_BE_UPDATED");
        // The three-string form of arg fills all places in one pass, so a path that itself
        // contains "%2" is not altered.
        if (status.settingsStatus & StartupStatus::SETTINGS_REPLACED)
            message += lineBreak
                       + statusText("DCT_MOT_FILE_PERCENT1_RENAMED_PERCENT2_UNDER_PERCENT3")
                             .arg(QStringLiteral("settings.db"), lineBreak, status.settingsKeptAsPath);
    }
    // A settings problem hides whatever the database status holds. SETTINGS_UPDATED and
    // SETTINGS_NO_VERSION add no text of their own, so with only these the database is looked at.
    if (!message.isEmpty())
        return message;

    auto cannotStart = [] {
        return statusText("DCT_MOT_APPLICATION_PERCENT1_CANT_START").arg(QStringLiteral("Kelvo Analyzer"));
    };
    const int32_t db = status.databaseStatus;
    const QString& requested = status.requestedDatabasePath;
    // Tested before the plain DB_REPLACED branch, which would otherwise match 0x110 or 0x210 and
    // lose the reason for the refusal.
    if (db & (StartupStatus::DB_FOREIGN_OBJECTS | StartupStatus::DB_LOCKED)) {
        // The reason the file was not used, as the Database menu tells it, then what the start-up did instead.
        const QString refused = statusText((db & StartupStatus::DB_LOCKED)
                                               ? "DCT_MOT_DB_PERCENT1_IS_LOCKED"
                                               : "DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS")
                                    .arg(requested);
        if (!(db & StartupStatus::DB_REPLACED) || status.isFatal())
            return refused + lineBreak + cannotStart();
        // A locked file is sound and stays the remembered one: the text tells the user to load it again once the
        // other program is done, and which file is open meanwhile.
        if (db & StartupStatus::DB_LOCKED)
            return refused + lineBreak
                   + statusText("DCT_MOT_DEFAULT_DB_PERCENT1_OPEN_INSTEAD").arg(status.loadedDatabasePath);
        return refused + lineBreak
               + statusText("DCT_MOT_FILE_PERCENT1_MISSING_AND_PERCENT2_REPLACED_BY_PERCENT3")
                     .arg(requested, lineBreak, status.loadedDatabasePath);
    }
    // A journal that could not be rolled back: which one, why, and what to do.
    if (db & StartupStatus::DB_FOREIGN_JOURNAL)
        return statusText("DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_NOT_ITS_OWN")
                   .arg(requested, GenericDataBase::journalOf(requested))
               + lineBreak + cannotStart();
    if (db & StartupStatus::DB_JOURNAL_NOT_WRITABLE)
        return statusText("DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_FOLDER_PERCENT3_NOT_WRITABLE")
                   .arg(requested, GenericDataBase::journalOf(requested),
                        QFileInfo(GenericDataBase::journalOf(requested)).absolutePath())
               + lineBreak + cannotStart();
    if (db == StartupStatus::DB_MISSING)
        return statusText("DCT_MOT_FILE_PERCENT1_MISSING").arg(requested) + lineBreak + cannotStart();
    if (db == StartupStatus::DB_NOT_UPDATABLE)
        return statusText("DCT_MOT_DB_PERCENT1_CANT_BE_UPDATED").arg(requested) + lineBreak + cannotStart();
    if (db == StartupStatus::DB_STRUCTURE_DIFFERS || db == StartupStatus::DB_CANNOT_OPEN)
        return statusText("DCT_MOT_FILE_PERCENT1_IS_INVALID").arg(requested) + lineBreak + cannotStart();
    if (db & StartupStatus::DB_REPLACED)
        return statusText("DCT_MOT_FILE_PERCENT1_MISSING_AND_PERCENT2_REPLACED_BY_PERCENT3")
            .arg(requested, lineBreak, status.loadedDatabasePath);
    if (db & (StartupStatus::DB_IMPORT_UPDATE | StartupStatus::DB_DATA_ELSEWHERE))
        return statusText("DCT_MOT_FILE_PERCENT1_BE_UPDATED_PERCENT2_UNDER_PERCENT3")
            .arg(requested, lineBreak, status.loadedDatabasePath);
    // Reached when no branch above matched, as with a database status of 0; callers read the empty
    // text as nothing to tell.
    return QString();
}

} // namespace

// The note on postponed indexes is independent of the other outcomes: it follows their text on a
// new line, or stands alone when there is none.
QString StartupMessage(const StartupStatus& status)
{
    const QString message = filesMessage(status);
    if (!status.indexesPostponed)
        return message;
    const QString postponed
        = statusText("DCT_MOT_DB_PERCENT1_USED_BY_ANOTHER_PROGRAM_INDEXES_LATER").arg(status.loadedDatabasePath);
    return message.isEmpty() ? postponed : message + QStringLiteral("\n") + postponed;
}
