// The one-table filters of the files up to 1.0.0.9 become filter profiles with one row per condition.
#include "SettingsTestSupport.h"

namespace {

using apptest::DataFolder;
using apptest::runSql;
using apptest::selectColumn;

// Stages one old settings file for a migration test and gives access to the result. The
// constructor creates the file and then runs the caller's statements on it, so those can fill or
// drop the old table before anything is migrated. migrate() then runs Settings::updateFiltering,
// and the queries are given only the path, not the handle migrate() used, so they check what
// reached the file. The order is construct, migrate, query.
struct MigrationFile {
    explicit MigrationFile(const QStringList& rows)
    {
        path = folder.file(QStringLiteral("settings.db"));
        settingstest::makeOldSettings(path, 1009);
        runSql(path, rows);
    }
    // The handle is local: db keeps ownership, updateFiltering only gets the raw pointer, and db
    // goes out of scope before a test reads the file through select().
    bool migrate()
    {
        auto db = settingstest::openDataBase(path);
        return Settings::updateFiltering(db.get());
    }
    QVariantList select(const char* statement) const { return selectColumn(path, QLatin1String(statement)); }
    // count(*) gives one row even when no name matches, so first() has an element to return.
    // Reading sqlite_master tells a dropped table from one that is merely empty.
    bool oldTableExists() const
    {
        return selectColumn(path,
                            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='FilteringProfile_table'"))
                   .first()
                   .toInt()
               == 1;
    }

    // Held as a member so that the folder exists for as long as path is in use; the constructor
    // derives path from it.
    DataFolder folder;
    QString path;
};

// Part i of the list sets bit i when it is exactly "1", and the result is the signed decimal text
// of the mask. "1|0|1|1" gives 1 + 4 + 8 = 13. In "1 |0|01|1" neither "1 " nor "01" counts, which
// leaves bit 3, so 8. Empty parts keep their position: "||1" sets bit 2 and gives 4.
TEST(SettingsFilterMigration, FlagListToMask)
{
    const struct {
        const char* flags;
        const char* mask;
    } cases[] = {{"0|0|0|0", "0"},
                 {"1|0|1|1", "13"},
                 {"1", "1"},
                 {"", "0"},
                 {"1|1|0|0", "3"},
                 {"0|0|0|1", "8"},
                 {"1 |0|01|1", "8"},
                 {"||1", "4"},
                 // bit 31 gives the sign; parts after the 32nd have no bit
                 {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|1", "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(Settings::flagListToMask(QLatin1String(c.flags)), QLatin1String(c.mask)) << c.flags;
}

// The default depends on the exact key, case included: "FactoryFilter" gives a text, while
// "factoryfilter" is unknown and gives an invalid QVariant. A null QDate or QTime is still a typed
// value and differs from that invalid one.
TEST(SettingsFilterMigration, OldDefaultValues)
{
    const struct {
        const char* key;
        QVariant value;
    } cases[] = {{"FactoryFilter", QString(QLatin1String(""))},
                 {"Ident7Filter", QString(QLatin1String(""))},
                 {"ResultNum", QString(QLatin1String(""))},
                 {"TorquRateTrendFilter", QStringLiteral("0|0|0|0")},
                 {"ResTypeFilter", QStringLiteral("0|0|0|0")},
                 {"ToolStatusFilter", -2},
                 {"ControllerType", -2},
                 {"APStatusFilter", -1},
                 {"TorqueOffsetFilterMax", 0},
                 {"DateEndFilter", QDate()},
                 {"TimeStartFilter", QTime()},
                 {"factoryfilter", QVariant()}};
    for (const auto& c : cases) {
        const QVariant value = Settings::oldFilterDefaultValue(QLatin1String(c.key));
        // The type is compared on its own because QVariant's equality may convert between types: a
        // double 0.0 for TorqueOffsetFilterMax would compare equal to the expected int 0.
        EXPECT_EQ(value.type(), c.value.type()) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

// One old row with every flag on and a recognisable value in every other column must give one
// condition per flag. The statement is built from oldFilterColumns(), so a column added there
// enters the row by itself, but the expected list and its count have to be extended by hand.
TEST(SettingsFilterMigration, EveryFlagGivesItsConditionInOrder)
{
    QStringList columns;
    QStringList values;
    for (const QString& column : settingstest::oldFilterColumns()) {
        // Each entry is a column definition whose first word is the name; the rest is dropped for
        // the INSERT's column list.
        const QString name = column.section(QLatin1Char(' '), 0, 0);
        // The INSERT below names Profile itself and gives it the value 'all'.
        if (name == QLatin1String("Profile"))
            continue;
        columns << name;
        // This test has to come first, because the flag columns of the trend and ResType filters
        // would also match the next branch and get a flag list instead of 1. The last branch cuts
        // the 11 characters of "FilterValue", so FactoryFilterValue holds 'Factory' and the
        // expected row shows which column its value came from.
        if (name.endsWith(QLatin1String("FilterActive")))
            values << QStringLiteral("1");
        else if (name.contains(QLatin1String("Trend")) || name.startsWith(QLatin1String("ResType")))
            values << (name.startsWith(QLatin1String("ResType")) ? QStringLiteral("'1|1|0|0'")
                                                                 : QStringLiteral("'0|0|0|1'"));
        else if (name == QLatin1String("DateStartFilterValue"))
            values << QStringLiteral("'2016-03-05T00:00:00'");
        else if (name == QLatin1String("DateEndFilterValue"))
            values << QStringLiteral("'2016-12-25T10:00:00'");
        else if (name == QLatin1String("TimeStartFilterValue"))
            values << QStringLiteral("'2000-01-01T07:05:00'");
        else if (name == QLatin1String("TimeEndFilterValue"))
            values << QStringLiteral("'2000-01-01T17:45:09'");
        else if (name == QLatin1String("TorqueOffsetFilterMin"))
            values << QStringLiteral("0.5");
        else if (name == QLatin1String("TorqueOffsetFilterMax"))
            values << QStringLiteral("12");
        else
            values << QStringLiteral("'%1'").arg(name.left(name.size() - 11)); // the attribute's name
    }
    // columns and values are filled in step, one value per name, so joining both in list order
    // keeps each value under its column.
    MigrationFile file({QStringLiteral("INSERT INTO FilteringProfile_table (Profile, %1) VALUES ('all', %2)")
                            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")))});
    ASSERT_TRUE(file.migrate());
    EXPECT_FALSE(file.oldTableExists());
    EXPECT_EQ(file.select("SELECT FilterProfile_name FROM FilterProfile_table"), QVariantList{QStringLiteral("all")});

    // column code, application, value kind, value 1, value 2 (rows in insertion order)
    const QStringList expected{"6 0 3 Factory|",
                               "7 0 3 AssemblyLine|",
                               "8 0 3 Station|",
                               "9 0 3 ControllerName|",
                               "11 0 0 ControllerType|",
                               "12 0 3 SoftVersion|",
                               "15 0 3 ControllerIP|",
                               "13 0 3 ControllerMAC|",
                               "14 0 3 ControllerSerial|",
                               "16 0 3 TU|",
                               "24 0 3 Spindle|",
                               "25 0 3 Tool|",
                               "85 0 3 Ident1|",
                               "86 0 3 Ident2|",
                               "87 0 3 Ident3|",
                               "88 0 3 Ident4|",
                               "89 0 3 Ident5|",
                               "90 0 3 Ident6|",
                               "91 0 3 Ident7|",
                               "92 0 3 Ident8|",
                               "93 0 3 Ident9|",
                               "94 0 3 Ident10|",
                               "0 0 3 ResultNum|",
                               "4 0 1 3|",
                               "5 0 0 Status|",
                               "1 0 4 5/3/2016|25/12/2016",
                               "2 0 5 07:05:00|17:45:09",
                               "21 0 3 PsetNum|",
                               "22 0 3 PsetName|",
                               "23 1 3 Step|",
                               "29 1 0 StepStatus|",
                               "31 1 0 Info|",
                               "36 1 1 8|",
                               "35 1 1 8|",
                               "38 1 1 8|",
                               "37 1 1 8|",
                               "39 1 1 8|",
                               "40 1 1 8|",
                               "47 1 1 8|",
                               "48 1 1 8|",
                               "49 1 1 8|",
                               "50 1 1 8|",
                               "51 1 1 8|",
                               "18 0 3 APNum|",
                               "19 0 3 APName|",
                               "20 0 0 APStatus|",
                               "83 1 2 0.5|12",
                               "20 2 0 ToolStatus|"};
    // In SQL, joining with a null gives null, so a row with a null second value would come back
    // without its text and fail: single-value conditions must store an empty text there. Rowid
    // order is the order in which the migration inserts, which is not the order of the codes (15
    // comes before 13). Code 20 occurs twice, told apart by application 0 and 2. The flag list
    // '1|1|0|0' arrives as 3, and '2016-03-05T00:00:00' as 5/3/2016, without its time.
    const QVariantList rows = file.select(
        "SELECT Filter_Column_Id || ' ' || Filter_ApplyType || ' ' || Filter_ValuesType || ' ' || Filter_Value1 || "
        "'|' || Filter_Value2 FROM Filter_table ORDER BY rowid");
    // Fatal on a mismatch, since the loop below reads 48 rows by index.
    ASSERT_EQ(rows.size(), 48);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(rows.at(i).toString(), expected.at(i)) << i;
    // Codes are bound as integers; the CHAR columns keep them as text digits.
    EXPECT_EQ(file.select("SELECT DISTINCT typeof(Filter_Column_Id) || typeof(Filter_ValuesType) FROM Filter_table"),
              QVariantList{QStringLiteral("integertext")});
    // There is one profile, so one distinct Filter_Id equal to its id means that no condition was
    // left without its owner.
    EXPECT_EQ(file.select("SELECT DISTINCT Filter_Id FROM Filter_table"),
              file.select("SELECT FilterProfile_id FROM FilterProfile_table"));
}

TEST(SettingsFilterMigration, ProfilesWithoutFlagsAndRepeatedNames)
{
    // The first row has a value but its flag is 0, so the profile is kept while 'F' is dropped.
    // The second row has its flag on but no value.
    MigrationFile file(
        {QStringLiteral(
             "INSERT INTO FilteringProfile_table (Profile, FactoryFilterActive, FactoryFilterValue) VALUES ('p', 0, 'F')"),
         QStringLiteral("INSERT INTO FilteringProfile_table (Profile, StationFilterActive) VALUES ('p', 1)")});
    ASSERT_TRUE(file.migrate());
    EXPECT_EQ(file.select("SELECT FilterProfile_name FROM FilterProfile_table"),
              (QVariantList{QStringLiteral("p"), QStringLiteral("p")}));
    // Equal names are not merged: each old row becomes a profile with its own id, and the one
    // condition expected below is the second row's.
    EXPECT_EQ(file.select("SELECT count(DISTINCT FilterProfile_id) FROM FilterProfile_table"), QVariantList{2});
    // The second profile's station condition with a null value gives the empty text.
    EXPECT_EQ(file.select(
                  "SELECT Filter_Column_Id || '[' || Filter_Value1 || '][' || Filter_Value2 || ']' FROM Filter_table"),
              QVariantList{QStringLiteral("8[][]")});
}

TEST(SettingsFilterMigration, EmptyOrMissingOldTableAndAFailedCreation)
{
    {
        // No old rows: the new table is created empty and the old one is still dropped.
        MigrationFile file({});
        EXPECT_TRUE(file.migrate());
        EXPECT_FALSE(file.oldTableExists());
        EXPECT_EQ(file.select("SELECT count(*) FROM FilterProfile_table"), QVariantList{0});
    }
    {
        // Without the old table there is nothing to copy, yet the migration succeeds and creates
        // both new tables.
        MigrationFile file({QStringLiteral("DROP TABLE FilteringProfile_table")});
        EXPECT_TRUE(file.migrate());
        EXPECT_EQ(
            file.select("SELECT count(*) FROM sqlite_master WHERE name IN ('FilterProfile_table', 'Filter_table')"),
            QVariantList{2});
    }
    {
        // A table that already has the new name makes the creation fail. The migration must then
        // report false and keep the old table, which still holds the only copy of profile 'p'.
        MigrationFile file({QStringLiteral("CREATE TABLE FilterProfile_table (x INTEGER)"),
                            QStringLiteral("INSERT INTO FilteringProfile_table (Profile) VALUES ('p')")});
        EXPECT_FALSE(file.migrate());
        EXPECT_TRUE(file.oldTableExists());
        EXPECT_EQ(file.select("SELECT count(*) FROM FilterProfile_table"), QVariantList{0});
    }
}

} // namespace
