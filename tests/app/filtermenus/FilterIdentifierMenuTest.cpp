// The identifier filter menu: the "contains" condition of a stored text (the text stays a value), the
// signals of typing, apply, cancel, reset, load and save, and texts read back from a settings database.
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterIdentifierMenuForm.h"

#include "ContextTranslator.h"
#include "FilterDescription.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace filteridentifiermenutest {

using filterdescription::describe;
using filterdescription::passes;
using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Tests the identifier menu at three levels: createFilter alone, turning a stored value into a
// LIKE condition; the menu driven through its line edit, buttons and slots; and a round trip
// through a settings database. The menu holds two texts that can differ. The typed one shapes
// currentFilter at once, while the applied one is what save and showCurrentFilter give back. Tests
// that build a menu must call ensureApplication first; createFilter needs no application.
TEST(FilterIdentifierMenu, CreateFilterKeepsTheTextAsAValue)
{
    struct Row {
        QVariant value;
        const char* pattern;
        QVariantList pass;
        QVariantList fail;
    };
    // The value becomes text and is wrapped in percent signs, so 3 gives %3%. Matching ignores
    // case ("AB" finds "xaby") and works on the text of a cell, so the number 312 contains "12".
    // "2.0" stays a text and does not match "2". An empty or invalid value gives %%, which lets
    // the listed cells through.
    const std::vector<Row> rows = {
        {"12", "%12%", {"a12b", 12, 312}, {"1 2", 21}},
        {"AB", "%AB%", {"xaby", "XABY"}, {"a b"}},
        {"2.0", "%2.0%", {"v2.0"}, {"2"}},
        {3, "%3%", {"13"}, {"4"}},
        {"", "%%", {"", "anything"}, {}},
        {QVariant(), "%%", {"x"}, {}},
        // Quotes and SQL words are text like any other: the result models bind the pattern.
        {"o'; DROP TABLE results;--", "%o'; DROP TABLE results;--%", {"Mo'; drop table results;--x"}, {"o'"}},
    };
    for (const Row& row : rows) {
        const Filter filter = FilterIdentifierMenu::createFilter(row.value);
        const std::string name = row.value.toString().toStdString();
        // describe puts the whole condition into one text, so an extra operator, function or
        // connector fails here too. The connector list is empty because there is only one
        // comparison.
        EXPECT_EQ(describe(filter), "values{Value=" + std::string(row.pattern)
                                        + ":QString} ops{Value' LIKE '} fn{} conn[] apply=0 match=ContainsText")
            << name;
        for (const QVariant& cell : row.pass)
            EXPECT_TRUE(passes(filter, cell)) << name << " cell " << cell.toString().toStdString();
        for (const QVariant& cell : row.fail)
            EXPECT_FALSE(passes(filter, cell)) << name << " cell " << cell.toString().toStdString();
    }
}

TEST(FilterIdentifierMenu, NewMenuHasBothButtonsEnabledAndAnEmptyPattern)
{
    ensureApplication();
    FilterIdentifierMenu menu(PROFILE_COL_FACTORY, nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterIdentifierMenu"));
    EXPECT_EQ(menu.size(), QSize(267, 58));
    EXPECT_EQ(menu.form()->lblIdentContain->property("lblType").toString(), QStringLiteral("minitransparentLabel"));
    EXPECT_EQ(menu.form()->lEdtStrContained->maximumWidth(), 150);
    // Without a validator any character can be typed, including the quotes and wildcards used in
    // the round trip below.
    EXPECT_EQ(menu.form()->lEdtStrContained->validator(), nullptr);
    // Apply is enabled although the entry is empty. It is disabled only once the text changes to
    // empty, as the row that deletes the text shows.
    EXPECT_TRUE(menu.form()->pBtnApply->isEnabled());
    EXPECT_TRUE(menu.form()->pBtnReset->isEnabled());
    EXPECT_EQ(describe(menu.currentFilter()),
              "values{Value=%%:QString} ops{Value' LIKE '} fn{} conn[] apply=0 match=ContainsText");
}

// Each row: what is done to a new menu, the signals in order, the last condition emitted, the state after.
TEST(FilterIdentifierMenu, TypingApplyCancelResetAndLoadEmitInOrder)
{
    ensureApplication();
    using Act = std::function<void(FilterIdentifierMenu&)>;
    // setText emits textChanged but not textEdited, so a handler connected to textEdited would not
    // run in these rows.
    auto type = [](const char* text) {
        return [text](FilterIdentifierMenu& m) { m.form()->lEdtStrContained->setText(QLatin1String(text)); };
    };
    // click() does nothing on a disabled button, so these two steps act only while the menu allows
    // them, as for a user.
    Act apply = [](FilterIdentifierMenu& m) { m.form()->pBtnApply->click(); };
    Act cancel = [](FilterIdentifierMenu& m) { m.form()->pBtnReset->click(); };
    auto init = [](QVariant value, bool emitAll) {
        return [value, emitAll](FilterIdentifierMenu& m) {
            struct_FilterConfiguration config;
            config.value = value;
            config.applyType = FILTER_APPLY_STEP; // not read
            m.onInit(config, emitAll);
        };
    };
    // Chains several steps into one action. The vector is captured by value, because the returned
    // function runs long after the list it was built from is gone.
    auto then = [](std::vector<Act> acts) {
        return [acts](FilterIdentifierMenu& m) {
            for (const Act& act : acts)
                act(m);
        };
    };
    struct Row {
        const char* name;
        Act act;
        QStringList emitted;
        const char* pattern; // of the menu's condition after
        const char* entry;
        bool applyEnabled;
        bool resetEnabled;
        // The applied text, not the typed one: after applying "AB" and typing "ABC" the pattern is
        // %ABC% but "AB" is saved.
        const char* saved;
        bool active;
    };
    // Cancel takes the filter away but keeps the typed text, so Apply stays enabled and can bring
    // it back; resetFilter empties the entry too, which disables Apply. Loading an empty or
    // invalid value ends in the same state as a reset: with emitAll the filter is removed, without
    // it only the blank text and the false flag go out. Unlike Cancel in the interval menus,
    // Cancel here blanks the text before it removes the filter.
    const std::vector<Row> rows = {
        {"apply on a new menu applies the empty text",
         apply,
         {"showFilterText:", "applyFilter:6", "filterApplied:true"},
         "%%",
         "",
         true,
         true,
         "",
         true},
        {"typing changes the pattern and emits nothing", type("ab"), {}, "%ab%", "ab", true, true, "", false},
        {"deleting the text disables Apply", then({type("ab"), type("")}), {}, "%%", "", false, true, "", false},
        {"apply the typed text",
         then({type("AB"), apply}),
         {"showFilterText:AB", "applyFilter:6", "filterApplied:true"},
         "%AB%",
         "AB",
         true,
         true,
         "AB",
         true},
        {"typing after apply keeps the applied text",
         then({type("AB"), apply, type("ABC")}),
         {"showFilterText:AB", "applyFilter:6", "filterApplied:true"},
         "%ABC%",
         "ABC",
         true,
         true,
         "AB",
         true},
        {"cancel keeps the text and the pattern",
         then({type("AB"), apply, cancel}),
         {"showFilterText:AB", "applyFilter:6", "filterApplied:true", "showFilterText:", "removeFilter:6",
          "filterApplied:false"},
         "%AB%",
         "AB",
         true,
         false,
         "",
         false},
        {"resetFilter(false) empties the text",
         then({type("AB"), apply, [](FilterIdentifierMenu& m) { m.resetFilter(false); }}),
         {"showFilterText:AB", "applyFilter:6", "filterApplied:true", "showFilterText:", "removeFilter:6"},
         "%%",
         "",
         false,
         false,
         "",
         false},
        {"resetFilter(true)",
         [](FilterIdentifierMenu& m) { m.resetFilter(true); },
         {"showFilterText:", "removeFilter:6", "filterApplied:false"},
         "%%",
         "",
         false,
         false,
         "",
         false},
        {"load a text, applying",
         init(QStringLiteral("S1"), true),
         {"showFilterText:S1", "applyFilter:6", "filterApplied:true"},
         "%S1%",
         "S1",
         true,
         true,
         "S1",
         true},
        {"load a text without applying",
         init(QStringLiteral("S1"), false),
         {"showFilterText:S1", "filterApplied:true"},
         "%S1%",
         "S1",
         true,
         true,
         "S1",
         true},
        {"load a number as the settings give it back",
         init(QStringLiteral("2.0"), false),
         {"showFilterText:2.0", "filterApplied:true"},
         "%2.0%",
         "2.0",
         true,
         true,
         "2.0",
         true},
        {"load an empty text, applying",
         then({type("x"), apply, init(QString(), true)}),
         {"showFilterText:x", "applyFilter:6", "filterApplied:true", "showFilterText:", "removeFilter:6",
          "filterApplied:false"},
         "%%",
         "",
         false,
         false,
         "",
         false},
        {"load an invalid value without applying",
         init(QVariant(), false),
         {"showFilterText:", "filterApplied:false"},
         "%%",
         "",
         false,
         false,
         "",
         false},
    };
    for (const Row& row : rows) {
        // Each row gets a new menu and recorder, so neither state nor signals carry over from the
        // row before.
        FilterIdentifierMenu menu(PROFILE_COL_FACTORY, nullptr);
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        EXPECT_EQ(menu.currentFilter().values.value(QStringLiteral("Value")).toString(), QLatin1String(row.pattern))
            << row.name;
        EXPECT_EQ(menu.form()->lEdtStrContained->text(), QLatin1String(row.entry)) << row.name;
        EXPECT_EQ(menu.form()->pBtnApply->isEnabled(), row.applyEnabled) << row.name;
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
        // Starts as the opposite of the expected value, so the check on it passes only if save
        // really sets it.
        bool active = !row.active;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_EQ(saved.value, QVariant(QLatin1String(row.saved))) << row.name;
        // The same type comes back even after a load that passed FILTER_APPLY_STEP, so a stored
        // apply type has no influence on this menu.
        EXPECT_EQ(saved.applyType, FILTER_APPLY_RESULT) << row.name;
        EXPECT_EQ(saved.valuesType, ARG_TEXT) << row.name;
        EXPECT_EQ(active, row.active) << row.name;
        // The applied flag follows the last filterApplied: resetFilter(false) leaves it as it was.
        EXPECT_EQ(menu.isApplied(), row.emitted.lastIndexOf(QStringLiteral("filterApplied:true"))
                                        > row.emitted.lastIndexOf(QStringLiteral("filterApplied:false")))
            << row.name;
        recorder.clear();
        // Shows the applied text again, so after "AB" was applied and "ABC" typed it emits "AB".
        // With no active text it stays silent instead of sending an empty one.
        menu.showCurrentFilter();
        EXPECT_EQ(recorder.texts(),
                  row.active ? QStringList{QStringLiteral("showFilterText:") + row.saved} : QStringList{})
            << row.name;
    }
}

// The Apply and Reset slots called by name through the base's meta-object run this menu's versions.
TEST(FilterIdentifierMenu, SlotsCalledByNameRunTheMenusOwnVersions)
{
    ensureApplication();
    FilterIdentifierMenu menu(PROFILE_COL_CONTROLLER_NAME, nullptr);
    FilterSubMenuWithApply* base = &menu;
    SignalRecorder recorder(&menu);
    menu.form()->lEdtStrContained->setText(QStringLiteral("k"));
    // The call runs at once in this thread, so the signals of onApply are all recorded before
    // onReset starts.
    ASSERT_TRUE(QMetaObject::invokeMethod(base, "onApply"));
    ASSERT_TRUE(QMetaObject::invokeMethod(base, "onReset"));
    // The number is 9 here and 6 in the table above because it follows the column the menu was
    // built with.
    EXPECT_EQ(recorder.texts(), (QStringList{"showFilterText:k", "applyFilter:9", "filterApplied:true",
                                             "showFilterText:", "removeFilter:9", "filterApplied:false"}));
}

TEST(FilterIdentifierMenu, StoredTextComesBackToTheSameCondition)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("texts"), id));
    // Quotes end a text literal in SQL, and % and _ are wildcards in LIKE. If any step escaped,
    // cut or interpreted them, the comparisons below would differ.
    const QString text = QStringLiteral("Line 'B' %_");
    FilterIdentifierMenu menu(PROFILE_COL_ASSEMBLY_LINE, nullptr);
    SignalRecorder applied(&menu);
    menu.form()->lEdtStrContained->setText(text);
    menu.onApply();
    bool active = false;
    // The configuration comes straight from save, so what is stored is the bare text without the
    // percent signs of the pattern.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored{{PROFILE_COL_ASSEMBLY_LINE, menu.save(active)}};
    ASSERT_TRUE(apptest::updateFilter(settings, id, stored));
    // Joining the columns into one text checks the whole row at once. In SQLite || gives NULL as
    // soon as one part is NULL, so the bar with nothing after it also proves that the unused
    // second value is an empty text and not NULL.
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT Filter_Column_Id || ' ' || Filter_ValuesType || ' ' || Filter_ApplyType "
                                       "|| ' ' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table")),
        (QVariantList{"7 3 0 Line 'B' %_|"}));

    // value() returns a default configuration if the column was not loaded; the comparisons with
    // the applied condition would then fail.
    const struct_FilterConfiguration back = settings->loadFilterProfile(id).value(PROFILE_COL_ASSEMBLY_LINE);
    FilterIdentifierMenu loaded(PROFILE_COL_ASSEMBLY_LINE, nullptr);
    SignalRecorder recorder(&loaded);
    loaded.onInit(back, true);
    // The condition is compared as a whole on both ways back: through a second menu's onInit, and
    // through createFilter on the stored value without any menu.
    EXPECT_EQ(describe(recorder.lastFilter()), describe(applied.lastFilter()));
    EXPECT_EQ(describe(FilterIdentifierMenu::createFilter(back.value)), describe(applied.lastFilter()));
    EXPECT_EQ(recorder.lastFilter().values.value(QStringLiteral("Value")).toString(),
              QLatin1Char('%') + text + QLatin1Char('%'));
}

TEST(FilterIdentifierMenu, LanguageChangeSetsTheTextsAgain)
{
    ensureApplication();
    FilterIdentifierMenu menu(PROFILE_COL_FACTORY, nullptr);
    // Created after the menu, so the texts set in the constructor cannot contain its markers. They
    // appear only if the menu writes its texts again on a language change, and each one also shows
    // the context and key used to look it up.
    filtermenustest::ContextTranslator translator;
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("<FilterIdentifierMenu:Form>"));
    EXPECT_EQ(menu.form()->lblIdentContain->text(), QStringLiteral("<FilterIdentifierMenu:DCT_MOT_CONTAINS>"));
    EXPECT_EQ(menu.form()->pBtnApply->text(), QStringLiteral("<FilterIdentifierMenu:DCT_MOT_APPLY>"));
    EXPECT_EQ(menu.form()->pBtnReset->text(), QStringLiteral("<FilterIdentifierMenu:DCT_MOT_CANCEL>"));
}

} // namespace filteridentifiermenutest
