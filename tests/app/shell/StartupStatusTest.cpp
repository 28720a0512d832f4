/*
 * Checks, without touching a file or database, how a StartupStatus record is judged by isFatal()
 * and worded by StartupMessage. A helper fills a record from three numbers and fixed paths, and a
 * table gives the verdict and the exact text expected for each combination. The rows also fix the
 * precedence: a state message hides the settings and database ones, and a settings message hides
 * the database one.
 */
#include "ShellTestSupport.h"

#include "shell/StartupStatus.h"

namespace {

// Sets the same distinct paths whatever the numbers are, so the message under test reveals which
// path it picked. The oldDatabaseCopyPath stays empty.
StartupStatus status(int32_t state, int32_t settings, int32_t database)
{
    StartupStatus s;
    s.state = state;
    s.settingsStatus = settings;
    s.settingsKeptAsPath = QStringLiteral("/d/DataBases/settingsSave_05_03_2024_14_07_09.db");
    s.databaseStatus = database;
    s.requestedDatabasePath = QStringLiteral("/u/line.db");
    s.loadedDatabasePath = QStringLiteral("/d/DataBases/datas.db");
    s.dataFolderPath = QStringLiteral("/d");
    return s;
}

TEST(StartupStatus, FatalConditionAndMessagePerStatus)
{
    // Must be in place before the loop, because the messages are compared with English text.
    shelltest::EnglishTranslation english;
    // Ends the fatal database messages only; the state and settings rows have their own endings.
    const char* const cannotStart = "\nThe application Kelvo Analyzer can't start.";
    // The statuses are written as plain numbers, so renumbering a flag in StartupStatus makes rows
    // fail.
    const struct {
        int32_t state, settings, database;
        // A replacement bit turns a fatal status into a harmless one: settings 4 is fatal but 0x0C
        // (4 + 8) is not, and database 0x01 is fatal but 0x11 (0x01 + 0x10) is not.
        bool fatal;
        // Bits can change the text as well: 0x0A announces an update, but with 0x10 added (0x1A)
        // the replacement text wins. An empty message does not imply a harmless status: 0x84
        // combines 0x80 and 0x04, which have texts when alone, and is fatal with no text.
        QString message;
    } cases[] = {
        {0, 0, 0, false, QString()},
        {1, 4, 0x80, true, QStringLiteral("Kelvo Analyzer is already running!")},
        {2, 4, 0x80, true,
         QStringLiteral("Kelvo Analyzer cannot write in its data folder:\n/d\nMake the folder writable for your user, "
                        "or start Kelvo Analyzer with --data-dir <folder> (or KELVO_DATA_DIR=<folder>) to use another "
                        "folder.")},
        {2, 0, 0, true,
         QStringLiteral("Kelvo Analyzer cannot write in its data folder:\n/d\nMake the folder writable for your user, "
                        "or start Kelvo Analyzer with --data-dir <folder> (or KELVO_DATA_DIR=<folder>) to use another "
                        "folder.")},
        {0, 1, 0x11, true, QStringLiteral("Kelvo Analyzer settings are missed.\nThe application can't start")},
        {0, 4, 0, true, QStringLiteral("The settings database can't be updated.")},
        {0, 0x0C, 0x11, false,
         QStringLiteral("The settings database can't be updated.\nThe file settings.db has been renamed\nunder "
                        "/d/DataBases/settingsSave_05_03_2024_14_07_09.db")},
        {0, 0x18, 0, false, QString()},
        {0, 0x02, 0, false, QString()},
        {0, 0, 0x01, true, QStringLiteral("The file /u/line.db is missing.") + cannotStart},
        {0, 0, 0x04, true, QStringLiteral("The database /u/line.db can't be updated.") + cannotStart},
        {0, 0, 0x40, true, QStringLiteral("The file /u/line.db is invalid.") + cannotStart},
        {0, 0, 0x80, true, QStringLiteral("The file /u/line.db is invalid.") + cannotStart},
        {0, 0, 0x11, false,
         QStringLiteral(
             "The file /u/line.db is missing or can't be used.\nIt has been replaced by /d/DataBases/datas.db")},
        {0, 0, 0x10, false,
         QStringLiteral(
             "The file /u/line.db is missing or can't be used.\nIt has been replaced by /d/DataBases/datas.db")},
        {0, 0, 0x0A, false,
         QStringLiteral("The file /u/line.db will be updated.\nIts data will be kept under /d/DataBases/datas.db")},
        {0, 0, 0x1A, false,
         QStringLiteral(
             "The file /u/line.db is missing or can't be used.\nIt has been replaced by /d/DataBases/datas.db")},
        {0, 0, 0x200, true,
         QStringLiteral("The database /u/line.db is locked by another program: it is not opened. Close the other "
                        "program, or wait until it has finished with the file, and load it again.")
             + cannotStart},
        {0, 0, 0x210, false,
         QStringLiteral("The database /u/line.db is locked by another program: it is not opened. Close the other "
                        "program, or wait until it has finished with the file, and load it again.\nThe default "
                        "database /d/DataBases/datas.db is open instead.")},
        {0, 0, 0x84, true, QString()}, // fatal without a row of its own
        {0, 0, 0x20, false, QString()},
    };
    for (const auto& c : cases) {
        const StartupStatus s = status(c.state, c.settings, c.database);
        // The numbers identify the failing row but are printed in decimal, so 0x210 appears as
        // 528.
        EXPECT_EQ(s.isFatal(), c.fatal) << c.state << " " << c.settings << " " << c.database;
        EXPECT_EQ(StartupMessage(s), c.message) << c.state << " " << c.settings << " " << c.database;
    }
}

TEST(StartupStatus, ClearedRecordSaysNothing)
{
    // Built directly and not through status(), to test the type's own defaults. A const object may
    // be declared without an initializer only if its type provides them.
    const StartupStatus s;
    EXPECT_FALSE(s.isFatal());
    EXPECT_TRUE(StartupMessage(s).isEmpty());
    EXPECT_TRUE(s.requestedDatabasePath.isEmpty() && s.loadedDatabasePath.isEmpty() && s.oldDatabaseCopyPath.isEmpty());
}

} // namespace
