// The number filter menu: the entry's grammar as its validator enforces it, the condition built from an
// entry (numbers, lists, ranges, the offset, empty parts), the signals of apply, cancel, reset, load and
// save, and stored entries read back from a settings database.
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterNumberMenuForm.h"

#include "ContextTranslator.h"
#include "FilterDescription.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include "widgets/HelpButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTest>

namespace filternumbermenutest {

using filterdescription::describe;
using filterdescription::passes;
using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// What the validator answers for a whole text: complete, can still be completed, or refused.
TEST(FilterNumberMenu, ValidatorLetsThroughWhatCanStillMatchTheGrammar)
{
    // The application has to exist before the menu, which is a widget.
    ensureApplication();
    FilterNumberMenu menu(PROFILE_COL_RESULT_NUMBER, 0, nullptr);
    const QValidator* validator = menu.form()->lEdtResults->validator();
    // The rows below dereference the validator, so a missing one must end the test here.
    ASSERT_NE(qobject_cast<const QRegularExpressionValidator*>(validator), nullptr);
    struct Row {
        const char* text;
        QValidator::State state;
    };
    // Intermediate means more characters could still complete the text. A range such as "10-20" is
    // complete by itself, while "7" and "4;7;9" stay Intermediate and become Acceptable only with
    // the trailing space of " 7 " or "1;2; 3 ". Invalid is what no further typing can repair: a
    // sign in front, a leading zero as in "01", a range inside a list as in "1;2-3".
    const Row rows[] = {
        {" 7 ", QValidator::Acceptable},   {"1;2; 3 ", QValidator::Acceptable}, {"10-20", QValidator::Acceptable},
        {"0-5", QValidator::Acceptable},   {"7", QValidator::Intermediate},     {"0", QValidator::Intermediate},
        {"10-", QValidator::Intermediate}, {"5;", QValidator::Intermediate},    {"4;7;9", QValidator::Intermediate},
        {" 7", QValidator::Intermediate},  {" ", QValidator::Intermediate},     {"", QValidator::Intermediate},
        {"a", QValidator::Invalid},        {"-", QValidator::Invalid},          {"-5", QValidator::Invalid},
        {"1-2-", QValidator::Invalid},     {"1--", QValidator::Invalid},        {"01", QValidator::Invalid},
        {"1 2", QValidator::Invalid},      {"1;-", QValidator::Invalid},        {"1;;", QValidator::Invalid},
        {"7 ;", QValidator::Invalid},      {"2.0", QValidator::Invalid},        {"1;2-3", QValidator::Invalid},
        {"+1", QValidator::Invalid},       {" 7 8", QValidator::Invalid},
    };
    for (const Row& row : rows) {
        // validate() takes the text and the cursor position by non-const reference, so each row
        // needs variables of its own.
        QString text = QString::fromLatin1(row.text);
        int position = text.size();
        EXPECT_EQ(validator->validate(text, position), row.state) << '"' << row.text << '"';
    }

    // Typed key by key, refused characters are dropped.
    QTest::keyClicks(menu.form()->lEdtResults, QStringLiteral("a1b-x-2;"));
    // Traced: "a" is refused, "1" stays, "b" is refused, "-" gives "1-", "x" is refused, the
    // second "-" would give "1--" and is refused, "2" gives "1-2", and ";" cannot follow a range.
    EXPECT_EQ(menu.form()->lEdtResults->text(), QStringLiteral("1-2"));
}

// Each row: a stored entry (in the forms the settings give back), the offset, the whole condition, and cell
// values that pass and fail it.
TEST(FilterNumberMenu, CreateFilterBuildsTheConditionOfAnEntry)
{
    struct Row {
        // A string, a number or an invalid QVariant; all three have to be accepted.
        QVariant value;
        // Added to each number of the entry: "3" with -1 compares with 2, and "1-3" with -1
        // becomes 0 to 2.
        int offset;
        const char* condition;
        // Cells are plain values or lists; the list {3, true} passes the condition for 3.
        QVariantList pass;
        QVariantList fail;
    };
    // How describe() renders a filter without values, operators or a match.
    const char* const none = "values{} ops{} fn{} conn[] apply=0 match=none";
    // The condition's shape follows the entry. One number is stored under "Value", a range under
    // "Begin" and "End", and list numbers under "0", "1" and so on, with one OR per number and not
    // one fewer. Empty list parts use up no key: ";5; ;6" with offset -1 gives 0=4 and 1=5. A
    // range without its end keeps only "Begin", so "10-" passes 1000 and fails 9. Numbers that do
    // not fit a signed int are held as qlonglong.
    const std::vector<Row> rows = {
        {"3",
         0,
         "values{Value=3:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals",
         {3, QVariantList{3, true}},
         {2, 4}},
        {"3", -1, "values{Value=2:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals", {2}, {3}},
        {3, 0, "values{Value=3:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals", {3}, {}},
        {"2.0", 0, "values{Value=2:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals", {2}, {0}},
        {" 7 ", 0, "values{Value=7:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals", {7}, {}},
        {"4;7;9",
         0,
         "values{0=4:int,1=7:int,2=9:int} ops{0'=',1'=',2'='} fn{} conn[OR,OR,OR] apply=0 match=IntEqualsAny",
         {4, 7, 9},
         {8, 0}},
        {"1;2; 3 ",
         0,
         "values{0=1:int,1=2:int,2=3:int} ops{0'=',1'=',2'='} fn{} conn[OR,OR,OR] apply=0 match=IntEqualsAny",
         {3},
         {0}},
        // An empty list part is no number: "5;" lists 5 alone, not 5 and 0.
        {"5;", 0, "values{0=5:int} ops{0'='} fn{} conn[OR] apply=0 match=IntEqualsAny", {5}, {0}},
        {";5; ;6",
         -1,
         "values{0=4:int,1=5:int} ops{0'=',1'='} fn{} conn[OR,OR] apply=0 match=IntEqualsAny",
         {4, 5},
         {-1, 0}},
        {"10-20",
         0,
         "values{Begin=10:int,End=20:int} ops{Begin'>=',End'<='} fn{} conn[AND] apply=0 match=IntInRange",
         {10, 20, 15},
         {9, 21}},
        {"1-3",
         -1,
         "values{Begin=0:int,End=2:int} ops{Begin'>=',End'<='} fn{} conn[AND] apply=0 match=IntInRange",
         {0, 2},
         {3}},
        {"10-", 0, "values{Begin=10:int} ops{Begin'>='} fn{} conn[AND] apply=0 match=IntAtLeast", {10, 1000}, {9}},
        // A leading "-" (which the validator refuses) reads as a range from 0.
        {"-1",
         0,
         "values{Begin=0:int,End=1:int} ops{Begin'>=',End'<='} fn{} conn[AND] apply=0 match=IntInRange",
         {0, 1},
         {2}},
        // Result numbers are unsigned 32-bit: one above 2^31 keeps its value, in the condition and the match.
        {"4293478623",
         0,
         "values{Value=4293478623:qlonglong} ops{Value'='} fn{} conn[] apply=0 match=IntEquals",
         {4293478623u, QVariant(qlonglong(4293478623LL))},
         {-1488673, 2147483647, 4294967295u}},
        {"2147483648-4294967295",
         0,
         "values{Begin=2147483648:qlonglong,End=4294967295:qlonglong} ops{Begin'>=',End'<='} fn{} conn[AND] "
         "apply=0 match=IntInRange",
         {2147483648u, 4294967295u},
         {0, 2147483647, -2147483647 - 1}},
        {"0;2147483647;4294967295",
         0,
         "values{0=0:int,1=2147483647:int,2=4294967295:qlonglong} ops{0'=',1'=',2'='} fn{} conn[OR,OR,OR] apply=0 "
         "match=IntEqualsAny",
         {0, 2147483647, 4294967295u},
         {-1, 2147483648u}},
        // An entry without any number is no condition.
        {"", 0, none, {}, {0, 1}},
        {QVariant(), -1, none, {}, {}},
        {"  ", 0, none, {}, {}},
        {";", 0, none, {}, {}},
        {" ; ;", 0, none, {}, {}},
        {"-", 0, none, {}, {}},
    };
    for (const Row& row : rows) {
        // A static builder: it needs neither a menu nor an application, and knows nothing of the
        // column.
        const Filter filter = FilterNumberMenu::createFilter(row.value, row.offset);
        const QString name = row.value.toString() + QStringLiteral(" offset ") + QString::number(row.offset);
        // Compares the whole description, so an extra value or connector fails as well as a
        // missing one.
        EXPECT_EQ(describe(filter), row.condition) << name.toStdString();
        for (const QVariant& cell : row.pass)
            EXPECT_TRUE(passes(filter, cell)) << name.toStdString() << " cell " << cell.toString().toStdString();
        // The failing cells include near misses in the bit pattern: 4293478623 - 2^32 = -1488673,
        // so a comparison cut down to signed 32 bits would wrongly match that cell.
        for (const QVariant& cell : row.fail)
            EXPECT_FALSE(passes(filter, cell)) << name.toStdString() << " cell " << cell.toString().toStdString();
    }
}

// Checks a menu before any entry: both buttons are off, nothing is applied, and the apply type is
// already the one of its column.
TEST(FilterNumberMenu, NewMenuHidesHelpDisablesButtonsAndTakesApplyTypeFromColumn)
{
    ensureApplication();
    struct Row {
        Enum_ProfileColumn column;
        int offset;
        int applyType;
    };
    // The step column has apply type 1 and the spindle column 2; the other four have 0. The offset
    // plays no part in it.
    const Row rows[] = {{PROFILE_COL_RESULT_NUMBER, 0, 0}, {PROFILE_COL_TIGHTENING_UNIT, -1, 0},
                        {PROFILE_COL_AP_NUMBER, 0, 0},     {PROFILE_COL_PSET_NUMBER, 0, 0},
                        {PROFILE_COL_STEP, 0, 1},          {PROFILE_COL_SPINDLE, -1, 2}};
    for (const Row& row : rows) {
        FilterNumberMenu menu(row.column, row.offset, nullptr);
        EXPECT_EQ(menu.objectName(), QStringLiteral("FilterNumberMenu"));
        EXPECT_EQ(int(menu.currentFilter().applyType), row.applyType) << row.column;
        EXPECT_EQ(menu.offset(), row.offset);
        // isHidden() and not !isVisible(): the menu is not shown here, so its children would count
        // as not visible even without being hidden on purpose.
        EXPECT_TRUE(menu.form()->pBtnHelp->isHidden());
        EXPECT_EQ(menu.form()->pBtnHelp->property("PDF_path").toString(), QStringLiteral("refFILTER"));
        EXPECT_EQ(menu.form()->pBtnHelp->text(), QStringLiteral("?"));
        EXPECT_FALSE(menu.form()->pBtnApply->isEnabled());
        EXPECT_FALSE(menu.form()->pBtnReset->isEnabled());
        EXPECT_FALSE(menu.isApplied());
        // Starts as true so that the check below proves save() wrote false.
        bool active = true;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_FALSE(active);
        EXPECT_EQ(saved.value, QVariant(QString()));
        // The apply type is saved even when no filter is active.
        EXPECT_EQ(int(saved.applyType), row.applyType);
        EXPECT_EQ(saved.valuesType, ARG_TEXT);
    }
}

// Each row: what is done to a menu of a column, the signals it emits and what it shows and saves after.
TEST(FilterNumberMenu, ApplyCancelResetAndLoadEmitInOrder)
{
    // Each row below runs on a fresh menu, so nothing carries over from one row to the next.
    ensureApplication();
    struct Row {
        const char* name;
        Enum_ProfileColumn column;
        int offset;
        // Runs after the recorder is connected; it may type, click or call the menu's methods
        // directly.
        std::function<void(FilterNumberMenu&)> act;
        // In the recorder's "name:text" form, compared whole, so both order and count matter.
        QStringList emitted;
        const char* lastFilter; // of the last applyFilter, when there was one
        // The text left in the line edit, which can differ from the saved value: a blank entry
        // stays " " while "" is saved.
        const char* entry;
        bool applyEnabled;
        bool resetEnabled;
        const char* saved; // value saved, with bActive
        // Expected of save()'s output argument and of isApplied() alike.
        bool active;
    };
    // setText() puts the text in whole and bypasses the validator, which filters keystrokes only.
    // That is how entries the user could not type reach the menu.
    auto type = [](const char* text) {
        return [text](FilterNumberMenu& m) { m.form()->lEdtResults->setText(QLatin1String(text)); };
    };
    // click() does nothing on a disabled button, so this also depends on the entry having enabled
    // Apply first.
    auto apply = [](FilterNumberMenu& m) { m.form()->pBtnApply->click(); };
    // emitAll decides how much a load announces. With true, removeFilter comes before applyFilter,
    // so an older condition is withdrawn before the new one arrives; with false only the display
    // and the applied state are sent. The lambda captures by value because it runs after init has
    // returned.
    auto init = [](QVariant value, bool emitAll) {
        return [value, emitAll](FilterNumberMenu& m) {
            struct_FilterConfiguration config;
            config.value = value;
            config.applyType = FILTER_APPLY_TOOL; // not read: the column decides
            m.onInit(config, emitAll);
        };
    };
    // The number behind applyFilter and removeFilter is the column's enumerator. Apply sends the
    // text, the filter, then filterApplied:true; cancel sends an empty text, removeFilter, then
    // filterApplied:false. An entry without a number takes the cancel path even when it is loaded
    // and nothing was applied before, as ";;" shows: it stays in the field but is saved as "".
    const std::vector<Row> rows = {
        {"typing emits nothing and enables Apply",
         PROFILE_COL_RESULT_NUMBER,
         0,
         type("12"),
         {},
         nullptr,
         "12",
         true,
         false,
         "",
         false},
        {"apply on the unit column",
         PROFILE_COL_TIGHTENING_UNIT,
         -1,
         [&](FilterNumberMenu& m) {
             // The text sent to the strip stays "3" as entered; only the condition has the offset
             // and compares with 2.
             type("3")(m);
             apply(m);
         },
         {"showFilterText:3", "applyFilter:16", "filterApplied:true"},
         "values{Value=2:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals",
         "3",
         true,
         true,
         "3",
         true},
        {"apply a list on the step column",
         PROFILE_COL_STEP,
         0,
         [&](FilterNumberMenu& m) {
             // The column supplies apply=1 here; the entry supplies the rest.
             type("1;2")(m);
             apply(m);
         },
         {"showFilterText:1;2", "applyFilter:23", "filterApplied:true"},
         "values{0=1:int,1=2:int} ops{0'=',1'='} fn{} conn[OR,OR] apply=1 match=IntEqualsAny",
         "1;2",
         true,
         true,
         "1;2",
         true},
        {"cancel keeps the entry, and applying again re-applies it",
         PROFILE_COL_SPINDLE,
         -1,
         [&](FilterNumberMenu& m) {
             type("2-4")(m);
             apply(m);
             // Cancel withdraws the filter but leaves "2-4" in the entry and Apply enabled, so the
             // next apply needs no typing.
             m.form()->pBtnReset->click();
             apply(m);
         },
         {"showFilterText:2-4", "applyFilter:24", "filterApplied:true", "showFilterText:", "removeFilter:24",
          "filterApplied:false", "showFilterText:2-4", "applyFilter:24", "filterApplied:true"},
         "values{Begin=1:int,End=3:int} ops{Begin'>=',End'<='} fn{} conn[AND] apply=2 match=IntInRange",
         "2-4",
         true,
         true,
         "2-4",
         true},
        {"cancel leaves no filter",
         PROFILE_COL_PSET_NUMBER,
         0,
         [&](FilterNumberMenu& m) {
             type("5")(m);
             apply(m);
             // The slot called directly, without the button. The entry keeps "5" but Reset is
             // disabled, and save() gives "" and inactive.
             m.onReset();
         },
         {"showFilterText:5", "applyFilter:21", "filterApplied:true", "showFilterText:", "removeFilter:21",
          "filterApplied:false"},
         "values{Value=5:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals",
         "5",
         true,
         false,
         "",
         false},
        {"resetFilter(false) notifies like resetFilter(true)",
         PROFILE_COL_AP_NUMBER,
         0,
         [&](FilterNumberMenu& m) {
             type("5")(m);
             apply(m);
             // Unlike onReset(), this also empties the entry, which in turn leaves Apply disabled.
             // The signals are the same as for a cancel.
             m.resetFilter(false);
         },
         {"showFilterText:5", "applyFilter:18", "filterApplied:true", "showFilterText:", "removeFilter:18",
          "filterApplied:false"},
         nullptr,
         "",
         false,
         false,
         "",
         false},
        {"resetFilter(true)",
         PROFILE_COL_AP_NUMBER,
         0,
         [](FilterNumberMenu& m) { m.resetFilter(true); },
         {"showFilterText:", "removeFilter:18", "filterApplied:false"},
         nullptr,
         "",
         false,
         false,
         "",
         false},
        // An entry of nothing but white space holds no number: applying it withdraws the filter in force.
        {"applying a blank entry applies no condition",
         PROFILE_COL_RESULT_NUMBER,
         0,
         [&](FilterNumberMenu& m) {
             type("7")(m);
             apply(m);
             // One space is enough to keep Apply enabled, so the click goes through and is handled
             // like a cancel of 7.
             type(" ")(m);
             apply(m);
         },
         {"showFilterText:7", "applyFilter:0", "filterApplied:true", "showFilterText:", "removeFilter:0",
          "filterApplied:false"},
         "values{Value=7:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals",
         " ",
         true,
         false,
         "",
         false},
        {"load and apply",
         PROFILE_COL_RESULT_NUMBER,
         0,
         init(QStringLiteral("12"), true),
         {"showFilterText:12", "removeFilter:0", "applyFilter:0", "filterApplied:true"},
         "values{Value=12:int} ops{Value'='} fn{} conn[] apply=0 match=IntEquals",
         "12",
         true,
         true,
         "12",
         true},
        {"load without applying",
         PROFILE_COL_RESULT_NUMBER,
         0,
         init(QStringLiteral("12"), false),
         {"showFilterText:12", "filterApplied:true"},
         nullptr,
         "12",
         true,
         true,
         "12",
         true},
        {"load a number in SQLite's text form",
         PROFILE_COL_STEP,
         0,
         init(QStringLiteral("2.0"), true),
         {"showFilterText:2.0", "removeFilter:23", "applyFilter:23", "filterApplied:true"},
         "values{Value=2:int} ops{Value'='} fn{} conn[] apply=1 match=IntEquals",
         "2.0",
         true,
         true,
         "2.0",
         true},
        {"load an empty entry",
         PROFILE_COL_RESULT_NUMBER,
         0,
         init(QString(), true),
         {"showFilterText:", "removeFilter:0", "filterApplied:false"},
         nullptr,
         "",
         false,
         false,
         "",
         false},
        {"load an invalid value without applying",
         PROFILE_COL_RESULT_NUMBER,
         0,
         init(QVariant(), false),
         {"showFilterText:", "filterApplied:false"},
         nullptr,
         "",
         false,
         false,
         "",
         false},
        {"load an entry of empty list parts",
         PROFILE_COL_RESULT_NUMBER,
         0,
         init(QStringLiteral(";;"), true),
         {"showFilterText:", "removeFilter:0", "filterApplied:false"},
         nullptr,
         ";;",
         true,
         false,
         "",
         false},
    };
    for (const Row& row : rows) {
        FilterNumberMenu menu(row.column, row.offset, nullptr);
        // Connected before the action, so that the first signal is not missed.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        // A null lastFilter skips this check. The resetFilter(false) row uses that although it did
        // apply a filter on the way.
        if (row.lastFilter) {
            EXPECT_EQ(describe(recorder.lastFilter()), row.lastFilter) << row.name;
        }
        EXPECT_EQ(menu.form()->lEdtResults->text(), QLatin1String(row.entry)) << row.name;
        EXPECT_EQ(menu.form()->pBtnApply->isEnabled(), row.applyEnabled) << row.name;
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
        // Starts as the opposite of the expected value, so a save() that left it untouched would
        // fail.
        bool active = !row.active;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_EQ(saved.value.toString(), QLatin1String(row.saved)) << row.name;
        EXPECT_EQ(active, row.active) << row.name;
        EXPECT_EQ(menu.isApplied(), row.active) << row.name;
        // Drops the signals of the action, so what follows comes from showCurrentFilter() alone.
        recorder.clear();
        // Repeats the text of an applied filter and is silent otherwise. It must not send
        // applyFilter again.
        menu.showCurrentFilter();
        EXPECT_EQ(recorder.texts(),
                  row.active ? QStringList{QStringLiteral("showFilterText:") + row.saved} : QStringList{})
            << row.name;
    }
}

// The entries the menus save go through a real settings database and come back as its text; the condition
// built from what comes back, by a new menu or by createFilter, is the one first applied.
TEST(FilterNumberMenu, StoredEntriesComeBackToTheSameCondition)
{
    ensureApplication();
    // Made after the application, since a settings object may otherwise create a core application
    // first.
    apptest::LoadedSettings settings;
    // Filled in by createNewFilterProfile; the calls below use it to address the profile.
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("numbers"), id));
    struct Row {
        Enum_ProfileColumn column;
        int offset;
        const char* entry;
    };
    // One entry of each form: a list, a single number, a closed range and an open one. Two columns
    // have offset -1, which shows whether the offset is applied once or twice on the round trip.
    const Row rows[] = {{PROFILE_COL_RESULT_NUMBER, 0, "4;7;9"},
                        {PROFILE_COL_TIGHTENING_UNIT, -1, "3"},
                        {PROFILE_COL_STEP, 0, "2-5"},
                        {PROFILE_COL_SPINDLE, -1, "2-"}};
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored;
    // Descriptions and not filters, so that the comparison after loading is one of plain text.
    QMap<Enum_ProfileColumn, std::string> applied;
    for (const Row& row : rows) {
        FilterNumberMenu menu(row.column, row.offset, nullptr);
        SignalRecorder recorder(&menu);
        menu.form()->lEdtResults->setText(QLatin1String(row.entry));
        menu.onApply();
        bool active = false;
        stored[row.column] = menu.save(active);
        // An inactive entry would be stored without meaning, so the test stops before writing it.
        ASSERT_TRUE(active);
        applied[row.column] = describe(recorder.lastFilter());
    }
    ASSERT_TRUE(apptest::updateFilter(settings, id, stored));
    // Reads the raw columns, joined into one text per row: "23 3 1 2-5|" is column 23, values type
    // 3, apply type 1, first value "2-5" and an empty second one. In SQL, || with a NULL gives
    // NULL, so the second value has to be an empty text. The unit column keeps the "3" that was
    // typed, not the 2 of its condition; the offset is added again on loading.
    EXPECT_EQ(settings.select(
                  QStringLiteral("SELECT Filter_Column_Id || ' ' || Filter_ValuesType || ' ' || Filter_ApplyType "
                                 "|| ' ' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table ORDER BY rowid")),
              (QVariantList{"0 3 0 4;7;9|", "16 3 0 3|", "23 3 1 2-5|", "24 3 2 2-|"}));

    const auto loaded = settings->loadFilterProfile(id);
    // QMap::value() returns a default configuration for a missing key, so the count is checked
    // before the lookups.
    ASSERT_EQ(loaded.size(), 4);
    for (const Row& row : rows) {
        const struct_FilterConfiguration back = loaded.value(row.column);
        FilterNumberMenu menu(row.column, row.offset, nullptr);
        SignalRecorder recorder(&menu);
        // Loads with emitAll true, because the condition to compare is taken from the applyFilter
        // signal.
        menu.onInit(back, true);
        EXPECT_EQ(describe(recorder.lastFilter()), applied[row.column]) << row.entry;
        bool active = false;
        // Saving straight after loading must give the stored value back, so repeated loads and
        // saves do not change an entry.
        EXPECT_EQ(menu.save(active).value, stored[row.column].value) << row.entry;
        // The builder leaves the apply type at 0; the rest is the menu's condition.
        Filter built = FilterNumberMenu::createFilter(back.value, row.offset);
        // For the step column this turns 0 into 1, which describe() prints as "apply=1".
        built.applyType = recorder.lastFilter().applyType;
        EXPECT_EQ(describe(built), applied[row.column]) << row.entry;
    }
}

// Checks that a menu built earlier takes on new translations, in widget properties as well as in
// visible texts.
TEST(FilterNumberMenu, LanguageChangeSetsTheTextsAgain)
{
    ensureApplication();
    FilterNumberMenu menu(PROFILE_COL_RESULT_NUMBER, 0, nullptr);
    // Made after the menu, so the texts expected below can only come from the menu setting them
    // again. They show context and key as "<context:key>", which proves where each one was looked
    // up.
    filtermenustest::ContextTranslator translator;
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("<FilterNumberMenu:Form>"));
    EXPECT_EQ(menu.form()->lblResults->text(), QStringLiteral("<FilterNumberMenu:DCT_MOT_VALUE>"));
    // The label's type and the help button's document path go through translation too, so they
    // change with the language like a caption.
    EXPECT_EQ(menu.form()->lblResults->property("lblType").toString(),
              QStringLiteral("<FilterNumberMenu:minitransparentLabel>"));
    EXPECT_EQ(menu.form()->pBtnHelp->property("PDF_path").toString(), QStringLiteral("<FilterNumberMenu:refFILTER>"));
    EXPECT_EQ(menu.form()->pBtnApply->text(), QStringLiteral("<FilterNumberMenu:DCT_MOT_APPLY>"));
    EXPECT_EQ(menu.form()->pBtnReset->text(), QStringLiteral("<FilterNumberMenu:DCT_MOT_CANCEL>"));
}

// The Apply and Reset slots called by name through the base's meta-object run this menu's versions.
TEST(FilterNumberMenu, SlotsCalledByNameRunTheMenusOwnVersions)
{
    ensureApplication();
    FilterNumberMenu menu(PROFILE_COL_PSET_NUMBER, 0, nullptr);
    // The base type, as a caller would hold it that does not know which menu it has.
    FilterSubMenuWithApply* base = &menu;
    SignalRecorder recorder(&menu);
    menu.form()->lEdtResults->setText(QStringLiteral("4"));
    // The slot is looked up by its name at run time: renaming it still compiles, and invokeMethod
    // then returns false. Within one thread the call is direct, so the signals are recorded before
    // the next line runs.
    ASSERT_TRUE(QMetaObject::invokeMethod(base, "onApply"));
    ASSERT_TRUE(QMetaObject::invokeMethod(base, "onReset"));
    // The text "4" and column 21 come from this menu's entry and column, so they appear only if
    // its own onApply and onReset ran.
    EXPECT_EQ(recorder.texts(), (QStringList{"showFilterText:4", "applyFilter:21", "filterApplied:true",
                                             "showFilterText:", "removeFilter:21", "filterApplied:false"}));
}

} // namespace filternumbermenutest
