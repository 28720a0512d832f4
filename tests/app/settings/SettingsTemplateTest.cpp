// The built settings template against the schema the settings code relies on.
#include "SettingsTestSupport.h"

namespace {

using settingstest::structureOf;

// The comma operator calls application() first and drops its result, so the application exists
// before the template path is asked for. As a function-local static the path is worked out on the
// first call and then reused, and the returned reference stays valid for later callers.
const QString& templateFile()
{
    static const QString file = (apptest::application(), AppFolders::templatePath(QStringLiteral("settings.db")));
    return file;
}

// Works on its own copy, so it can take a braced list directly and give it back in order. It lets
// the expected columns be written in a readable order while the comparison is made on sorted
// lists.
std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

TEST(SettingsTemplate, TablesColumnsAndDeclaredTypes)
{
    // Names and types are written in lower case, as "column type", to match what structureOf
    // gives. A change of a declared type alone, such as text for blob, therefore fails the test as
    // surely as a missing column.
    const settingstest::Structure expected{
        {"bddversion_table", sorted({"vers_firstdigit integer", "vers_seconddigit integer", "vers_thirddigit integer",
                                     "vers_fourthdigit integer"})},
        {"softparameters", sorted({"soft_version text",
                                   "soft_info text",
                                   "soft_nbresults integer",
                                   "soft_wingeom blob",
                                   "soft_winstate blob",
                                   "soft_defaultwingeom blob",
                                   "soft_defaultwinstate blob",
                                   "soft_dateformat text",
                                   "soft_timeformat text",
                                   "soft_retrieveconf boolean",
                                   "soft_startdate date",
                                   "soft_enddate date",
                                   "soft_language text",
                                   "soft_lastfileloaded text",
                                   "soft_lastdbloaded text",
                                   "soft_pagesizeindex integer",
                                   "soft_paramarchive blob",
                                   "soft_curvestype integer",
                                   "soft_showcurvetorquebytime boolean",
                                   "soft_showcurveanglebytime boolean",
                                   "soft_showcurvecurrentbytime boolean",
                                   "soft_showcurvespeedbytime boolean",
                                   "soft_markers text"})},
        {"ethernetparameters",
         sorted({"ethernet_timeout integer", "ethernet_emitport integer", "ethernet_answerport integer",
                 "ethernet_lastip text", "ethernet_connecttimeout integer"})},
        {"unitparameters", sorted({"unit_type integer", "unit_unit integer"})},
        {"curvecolorsbytype", sorted({"curve_type integer", "curve_index integer", "curve_red integer",
                                      "curve_green integer", "curve_blue integer"})},
        {"dateformat", {"format_date text"}},
        {"timeformat", {"format_time text"}},
        {"filterprofile_table", sorted({"filterprofile_id integer", "filterprofile_name text"})},
        {"filter_table", sorted({"filter_id integer", "filter_column_id integer", "filter_valuestype char",
                                 "filter_applytype char", "filter_value1 text", "filter_value2 text"})},
    };
    const settingstest::Structure actual = structureOf(templateFile());
    for (const auto& table : expected) {
        // Stops the test before at(), which throws for a missing key; the message then names the
        // missing table.
        ASSERT_TRUE(actual.count(table.first)) << table.first;
        EXPECT_EQ(actual.at(table.first), table.second) << table.first;
    }
    // CurveParameters: the viewed curve, three components per stored colour and the selection limit.
    std::vector<std::string> curve{"curve_viewed integer", "curve_maxnumberofselectedcurves numeric"};
    // Eight prefixes with three endings give 24 columns, for example "curve_speedbytimecolor_g
    // integer". With the two columns above, the table has 26.
    for (const char* prefix : {"curve_anglebytimecolor", "curve_torquebytimecolor", "curve_torquebyanglecolor",
                               "curve_torquebyoverallanglecolor", "curve_additionaltorquebyoverallanglecolor",
                               "curve_speedbytimecolor", "curve_currentbytimecolor", "curve_torqueratecolor"})
        for (const char* c : {"_r", "_g", "_b"})
            curve.push_back(std::string(prefix) + c + " integer");
    EXPECT_EQ(actual.at("curveparameters"), sorted(curve));
    // The profile table: 60 columns, among them every column the profile statements name.
    ASSERT_TRUE(actual.count("customview_viewparameters"));
    // Just the number of columns is checked here, so a column that is renamed keeps this line
    // passing.
    EXPECT_EQ(actual.at("customview_viewparameters").size(), 60u);
    // The old filter table must not be in the template. The walk tests compare updated files with
    // it, so a table left here would have to appear in each of them too.
    EXPECT_EQ(actual.count("filteringprofile_table"), 0u);
    // Nine tables are compared column by column above and three are treated apart, so the total is
    // 12. This catches a table added to the template without being listed here.
    EXPECT_EQ(actual.size(), expected.size() + 3); // CurveParameters, ColumnParameters, CustomView_ViewParameters

    // The filter tables' key and link.
    EXPECT_EQ(
        apptest::selectColumn(
            templateFile(),
            QStringLiteral("SELECT pk FROM pragma_table_info('FilterProfile_table') WHERE name='FilterProfile_id'")),
        QVariantList{1});
    EXPECT_EQ(apptest::selectColumn(
                  templateFile(),
                  QStringLiteral("SELECT \"table\" || '.' || \"to\" FROM pragma_foreign_key_list('Filter_table')")),
              QVariantList{QStringLiteral("FilterProfile_table.FilterProfile_id")});
}

TEST(SettingsTemplate, VersionUnitsFormatsAndSingleRows)
{
    // The update walk ends at 1017 as well. If the template moves on, the walk and its tests have
    // to move with it, or new and updated files would carry different versions.
    EXPECT_EQ(settingstest::storedVersion(templateFile()), 1017);
    // The expected list covers the whole result in row order, so extra rows fail too. The unit
    // pairs read type:unit, and 3:10 and 4:11 are the current and speed units that loading the
    // settings enforces. In the sorted view names "pSet..." comes before "pset..." because SQLite
    // compares bytes by default and capitals have the lower codes.
    struct Case {
        const char* statement;
        QVariantList expected;
    } cases[] = {
        {"SELECT count(*) FROM BDDVersion_table", {1}},
        {"SELECT Unit_type || ':' || Unit_unit FROM UnitParameters",
         {QStringLiteral("0:0"), QStringLiteral("1:1"), QStringLiteral("2:2"), QStringLiteral("3:10"),
          QStringLiteral("4:11")}},
        {"SELECT format_date FROM DateFormat",
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("MM/dd/yyyy")}},
        {"SELECT format_time FROM TimeFormat", {QStringLiteral("HH:mm:ss")}},
        {"SELECT count(*) FROM SoftParameters", {1}},
        {"SELECT count(*) FROM EthernetParameters", {1}},
        {"SELECT count(*) FROM CurveParameters", {1}},
        {"SELECT curve_maxNumberOfSelectedCurves FROM CurveParameters", {10}},
        {"SELECT soft_language || ' ' || soft_dateFormat || ' ' || soft_timeFormat FROM SoftParameters",
         {QStringLiteral("en-US dd/MM/yyyy HH:mm:ss")}},
        {"SELECT View_type FROM ColumnParameters ORDER BY View_type",
         {QStringLiteral("controllerAssemblyProcessResultView"), QStringLiteral("controllerTightResultView"),
          QStringLiteral("pSetAssemblyProcessResultView"), QStringLiteral("psetTightResultView"),
          QStringLiteral("spindleTightResultView")}},
        {"SELECT count(*) FROM CustomView_ViewParameters", {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(apptest::selectColumn(templateFile(), QLatin1String(c.statement)), c.expected) << c.statement;
}

// The rows are stored type by type within each index, so the row number follows from both: index *
// 11 + type. Index 3 and type 10 give row 43, and the last pair, 9 and 10, gives row 109.
TEST(SettingsTemplate, CurveColoursAreStoredIndexByIndex)
{
    // Spot checks from the colour table: (index, type) -> red, green, blue.
    struct Case {
        // The index comes first here but second in the query's text, where the type leads: the
        // case {3, 10, "82,134,255"} is compared with "10,3,82,134,255".
        int index;
        int type;
        const char* rgb;
    } cases[] = {{0, 0, "133,0,38"}, {0, 10, "224,143,0"}, {1, 4, "150,32,114"}, {3, 10, "82,134,255"},
                 {5, 0, "97,63,0"},  {7, 6, "201,126,51"}, {9, 0, "0,19,117"},   {9, 10, "255,82,239"}};
    // Sorting by rowid gives the order in which the rows were inserted. That order matters because
    // loading builds each type's colour list from the sequence of its rows, not from curve_index.
    const QVariantList rows = apptest::selectColumn(
        templateFile(), QStringLiteral("SELECT curve_type || ',' || curve_index || ',' || curve_red || ',' || "
                                       "curve_green || ',' || curve_blue FROM CurveColorsByType ORDER BY rowid"));
    // Stops here on a wrong count, since the loop and the spot checks read rows by position up to
    // 109.
    ASSERT_EQ(rows.size(), 110);
    // Checks the arrangement for each row: row 43 must hold type 43 % 11 = 10 and index 43 / 11 =
    // 3. A swapped or missing pair shows up at the first row it displaces.
    for (int row = 0; row < 110; ++row) {
        const QStringList parts = rows.at(row).toString().split(QLatin1Char(','));
        EXPECT_EQ(parts.at(0).toInt(), row % 11) << row;
        EXPECT_EQ(parts.at(1).toInt(), row / 11) << row;
    }
    // Once the arrangement is known to hold, a few colours are enough to show that the values were
    // not shifted or their parts exchanged.
    for (const Case& c : cases)
        EXPECT_EQ(rows.at(c.index * 11 + c.type).toString(),
                  QStringLiteral("%1,%2,%3").arg(c.type).arg(c.index).arg(QLatin1String(c.rgb)))
            << c.index << " " << c.type;
}

} // namespace
