/*
 * Prepares settings files on disk, loads them as a program start would, and checks what became of
 * them. A test writes or damages the file at settingsPath(), calls start().loadSettings(), then
 * compares four results: the bits in m_status, the version and content of the file, the
 * settingsSave_* copies in the data folder, and the values read through the Settings singleton.
 * Tests that load more than once call restart() before the next load. Values unlike the template's
 * serve as markers that show whose data survived.
 */
#include "OtherProgramTransaction.h"
#include "StartupFixture.h"

namespace {

using StartupSettings = StartupFixture;

TEST_F(StartupSettings, CurrentOrMissingFileIsUsedAsItIs)
{
    for (bool present : {true, false}) {
        // The present file goes first, so the folder has to be wiped before the second pass;
        // otherwise that pass would find the file with 77 and the missing case would not be
        // tested.
        restart();
        QDir(dataBases()).removeRecursively();
        if (present)
            settingsFile({QStringLiteral("UPDATE SoftParameters SET soft_nbResults=77")});
        ASSERT_TRUE(start().loadSettings()) << present;
        EXPECT_EQ(m_status.settingsStatus, 0);
        EXPECT_FALSE(m_status.isFatal());
        // 77 shows that an existing file is read and not overwritten; 100 is what a start without
        // a file ends up with.
        EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), present ? 77u : 100u) << present;
        EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("settingsSave_*")).isEmpty());
        // The in-place update test expects this file after a load, so its absence here shows that
        // no update ran.
        EXPECT_FALSE(QFileInfo::exists(StartupDatabases::settingsComparisonPath()));
    }
}

TEST_F(StartupSettings, EveryOlderVersionIsUpdatedInPlace)
{
    const int templateVersion = versionOf(Settings::templatePath());
    // The bound comes from the template, so a new template version adds its predecessor to the
    // loop without a change here. The template's own version is left out because it needs no
    // update.
    for (int version = 1005; version < templateVersion; ++version) {
        restart();
        // Removed in each pass, so that the check for it below proves that this load wrote it and
        // not the one for the version before.
        QFile::remove(StartupDatabases::settingsComparisonPath());
        QDir().mkpath(dataBases());
        settingstest::makeOldSettings(settingsPath(), version);
        // A marker row value: finding it again after the load shows that the update kept the
        // user's data while changing the structure.
        apptest::runSql(settingsPath(), {QStringLiteral("UPDATE EthernetParameters SET ethernet_lastIP='10.1.2.3'")});
        ASSERT_TRUE(start().loadSettings()) << version;
        EXPECT_EQ(m_status.settingsStatus, StartupStatus::SETTINGS_UPDATED) << version;
        EXPECT_EQ(versionOf(settingsPath()), templateVersion) << version;
        // The version number alone could be raised while a table or column is still lacking, so
        // the structure is compared with the template's as well.
        EXPECT_EQ(settingstest::structureOf(settingsPath()), settingstest::structureOf(Settings::templatePath()))
            << version;
        EXPECT_TRUE(QFileInfo::exists(StartupDatabases::settingsComparisonPath())) << version;
        EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("settingsSave_*")).isEmpty()) << version;
        EXPECT_EQ(Settings::getInstance()->getLastIp(), QStringLiteral("10.1.2.3")) << version;
        EXPECT_TRUE(StartupMessage(m_status).isEmpty());
    }
}

TEST_F(StartupSettings, FileWithoutVersionIsKeptAndReplacedSilently)
{
    settingsFile(
        {QStringLiteral("DROP TABLE BDDVersion_table"), QStringLiteral("UPDATE SoftParameters SET soft_nbResults=42")});
    ASSERT_TRUE(start().loadSettings());
    // Compared as a whole and not bit by bit, so an additional status bit fails the test too.
    EXPECT_EQ(m_status.settingsStatus, StartupStatus::SETTINGS_NO_VERSION | StartupStatus::SETTINGS_REPLACED);
    EXPECT_FALSE(m_status.isFatal());
    EXPECT_TRUE(StartupMessage(m_status).isEmpty());
    const QStringList kept = filesIn(dataBases(), QStringLiteral("settingsSave_*.db"));
    // Has to stop the test on failure, because first() below must not be called on an empty list.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(m_status.settingsKeptAsPath, dataBases(kept.first()));
    // A name such as settingsSave_05_03_2024_14_07_09.db matches. The anchors refuse anything
    // before or after it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^settingsSave_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.db$"))
                    .match(kept.first())
                    .hasMatch());
    // The fresh file is the template's, with the old settings taken over.
    EXPECT_EQ(versionOf(settingsPath()), versionOf(Settings::templatePath()));
    // 42 was set in the old file, while a start without a file gives 100, so the value can only
    // have been carried over.
    EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), 42u);
}

// The number of results to retrieve that a replaced file held is taken over as the load reads a stored one: within
// the transfers' int, never wrapped (-1 is no limit to them, 4294967297 would be 1).
TEST_F(StartupSettings, ATakenOverNumberToRetrieveIsReadAsAStoredOne)
{
    // The stored numbers are text pasted into the SQL, so they reach the database without passing
    // through a C++ integer. Negative values are read as 0; 2147483648 is one above the largest
    // int and is read as that largest int, 2147483647.
    const struct {
        const char* stored;
        uint read;
    } cases[] = {{"7", 7u}, {"0", 0u}, {"-1", 0u}, {"2147483648", 2147483647u}, {"4294967297", 2147483647u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        QDir(dataBases()).removeRecursively();
        settingsFile({QStringLiteral("DROP TABLE BDDVersion_table"),
                      QStringLiteral("UPDATE SoftParameters SET soft_nbResults=%1").arg(QLatin1String(c.stored))});
        ASSERT_TRUE(start().loadSettings());
        // Without a replacement the number would be read straight from the old file, and the
        // takeover would not be tested at all.
        ASSERT_NE(m_status.settingsStatus & StartupStatus::SETTINGS_REPLACED, 0);
        EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), c.read);
    }
}

// Another program inside a write transaction on a settings file to replace: the file stays under its name, so that
// the transaction's journal stays beside its own file and the commit that ends it is kept.
TEST_F(StartupSettings, AFileAnotherProgramWritesIsNotMovedAside)
{
    // A file without a version is normally replaced, as the test above shows, so here the open
    // transaction is what prevents it.
    settingsFile({QStringLiteral("DROP TABLE BDDVersion_table")});
    apptest::OtherProgramTransaction other(settingsPath(), {QStringLiteral("CREATE TABLE Other_table(x)"),
                                                            QStringLiteral("INSERT INTO Other_table VALUES (1)")});
    ASSERT_TRUE(other.inside()) << other.said();
    // The return value is left unchecked: this test is about what happens to the file, whatever
    // the load reports.
    start().loadSettings();
    EXPECT_EQ(m_status.settingsStatus & StartupStatus::SETTINGS_REPLACED, 0);
    // The commit has to come after the load, so that the transaction is open during it. The row is
    // then read through the original path, which shows that the commit landed in the file still
    // bearing that name.
    EXPECT_TRUE(other.end(QStringLiteral("COMMIT"))) << other.said();
    EXPECT_EQ(apptest::selectColumn(settingsPath(), QStringLiteral("SELECT x FROM Other_table")), QVariantList{1});
    EXPECT_TRUE(filesIn(dataBases(), QStringLiteral("settingsSave_*")).isEmpty());
}

TEST_F(StartupSettings, NewerFileIsReplacedWithItsSettingsTakenOverAndTheNextStartPasses)
{
    // The fourth digit 9 makes the version 1019, which is checked on the kept file below. The
    // other statements put a marker into each kind of setting that the takeover has to carry.
    settingsFile({
        QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=9"),
        QStringLiteral(
            "UPDATE SoftParameters SET soft_language='fr-FR', soft_nbResults=250, soft_dateFormat='yyyy/MM/dd', "
            "soft_timeFormat='hh.mm', soft_pageSizeIndex=3, soft_lastFileLoaded='/a/one.db;/b/two.db'"),
        QStringLiteral("UPDATE EthernetParameters SET ethernet_lastIP='192.168.4.5'"),
        QStringLiteral("UPDATE UnitParameters SET Unit_unit=5 WHERE Unit_type=2"),
        QStringLiteral("INSERT INTO DateFormat VALUES ('dd~MM~yyyy')"),
        QStringLiteral("INSERT INTO TimeFormat VALUES ('hh~mm')"),
        QStringLiteral(
            "INSERT INTO CustomView_ViewParameters (Profile, StepSelection, ShowFactory, ShowPulse, isDefault) "
            "VALUES ('mine', 3, 1, 1, 1)"),
    });
    // The load returns false although the status is not fatal, whereas a replaced file without a
    // version returns true and shows no message.
    EXPECT_FALSE(start().loadSettings());
    EXPECT_EQ(m_status.settingsStatus, StartupStatus::SETTINGS_NOT_UPDATABLE | StartupStatus::SETTINGS_REPLACED);
    EXPECT_FALSE(m_status.isFatal());
    // Needed before the message is built, since the text is compared word for word; tests that
    // only expect an empty message do without it.
    shelltest::EnglishTranslation english;
    EXPECT_EQ(StartupMessage(m_status),
              QStringLiteral("The settings database can't be updated.\nThe file settings.db has "
                             "been renamed\nunder ")
                  + m_status.settingsKeptAsPath);
    ASSERT_EQ(filesIn(dataBases(), QStringLiteral("settingsSave_*.db")).size(), 1);
    EXPECT_EQ(versionOf(m_status.settingsKeptAsPath), 1019); // the user's file is kept as it was

    // What the fresh file took over.
    Settings* settings = Settings::getInstance();
    EXPECT_EQ(settings->getNumberToRetrieve(), 250u);
    EXPECT_EQ(settings->getDateFormat(), QStringLiteral("yyyy/MM/dd"));
    EXPECT_EQ(settings->getTimeFormat(), QStringLiteral("hh.mm"));
    EXPECT_EQ(settings->getPageSizeIndex(), 3);
    EXPECT_TRUE(settings->getRecentFiles().contains(QStringLiteral("/a/one.db")));
    EXPECT_TRUE(settings->getRecentFiles().contains(QStringLiteral("/b/two.db")));
    // The stored list is split at the semicolon, and its last entry counts as the database loaded
    // last.
    EXPECT_EQ(settings->getLastLoadedDB(), QStringLiteral("/b/two.db"));
    EXPECT_EQ(settings->getLastIp(), QStringLiteral("192.168.4.5"));
    // The row with Unit_type 2 and Unit_unit 5 is read back through the enums, which ties the
    // stored numbers to their constants.
    EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_TORQUE), UNIT_FT_LB);
    EXPECT_TRUE(settings->getDateFormats().contains(QStringLiteral("dd~MM~yyyy")));
    EXPECT_TRUE(settings->getTimeFormats().contains(QStringLiteral("hh~mm")));
    sCustomViewProfile profile;
    ASSERT_TRUE(settings->loadProfile(QStringLiteral("mine"), profile));
    EXPECT_EQ(profile.iStepSelection, 3);
    EXPECT_TRUE(profile.bShowFactory);
    // The pulse flag is expected in the last slot, so a measure added behind it would make this
    // check look at the wrong one.
    EXPECT_TRUE(profile.bShowValues[sCustomViewProfile::kMeasureCount - 1]); // pulse
    EXPECT_FALSE(profile.bShowPsetID); // a flag the row left empty
    EXPECT_EQ(
        apptest::selectColumn(settingsPath(), QStringLiteral("SELECT soft_language FROM SoftParameters")).value(0),
        QVariant(QStringLiteral("en-US"))); // no French translation is installed here: the fallback

    // The folder is not wiped here: the second start has to find the fresh file current, with 250
    // stored in it and not just held in memory.
    restart();
    ASSERT_TRUE(start().loadSettings());
    EXPECT_EQ(m_status.settingsStatus, 0);
    EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), 250u);
}

TEST_F(StartupSettings, OldViewProfileWithoutNewColumnsTakesTheirDefaults)
{
    QDir().mkpath(dataBases());
    settingstest::makeOldSettings(settingsPath(), 1012); // before the pulse column
    // With its version table, a 1012 file would be updated in place. Dropping the table forces the
    // replacement, so the takeover itself has to cope with columns the old file lacks.
    apptest::runSql(settingsPath(),
                    {QStringLiteral("DROP TABLE BDDVersion_table"),
                     QStringLiteral("INSERT INTO CustomView_ViewParameters (Profile, ShowStep) VALUES ('old', 1)"),
                     QStringLiteral("UPDATE SoftParameters SET soft_lastFileLoaded=''")});
    ASSERT_TRUE(start().loadSettings());
    Settings* settings = Settings::getInstance();
    sCustomViewProfile profile;
    ASSERT_TRUE(settings->loadProfile(QStringLiteral("old"), profile));
    EXPECT_FALSE(profile.bShowValues[sCustomViewProfile::kMeasureCount - 1]);
    EXPECT_TRUE(profile.bShowStep);
    EXPECT_TRUE(apptest::selectColumn(settingsPath(), QStringLiteral("SELECT soft_lastFileLoaded FROM SoftParameters"))
                    .value(0)
                    .toString()
                    .isEmpty());
    // QString() compares equal to any empty string, so a null and an empty result both pass.
    EXPECT_EQ(settings->getLastLoadedDB(), QString());
}

TEST_F(StartupSettings, UnreadableFileIsNeverLost)
{
    QDir().mkpath(dataBases());
    // The 40 characters repeated 100 times give a file of 4000 bytes that begins with plain text
    // instead of a database header.
    shelltest::writeFile(settingsPath(), QByteArray("this is no database, but the user's file").repeated(100));
    const bool loaded = start().loadSettings();
    // Either the check could not open it (nothing moved) or it was kept under the dated name.
    const QStringList kept = filesIn(dataBases(), QStringLiteral("settingsSave_*.db"));
    // Both outcomes are accepted, but each must leave the text in one known place: under the
    // original name with a failed load, or under the dated name with the replaced bit set.
    if (kept.isEmpty()) {
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(shelltest::readAll(settingsPath()).startsWith("this is no database"));
    } else {
        EXPECT_TRUE(shelltest::readAll(dataBases(kept.first())).startsWith("this is no database"));
        EXPECT_NE(m_status.settingsStatus & StartupStatus::SETTINGS_REPLACED, 0);
    }
}

} // namespace
