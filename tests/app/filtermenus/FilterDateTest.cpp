// The date filter menu: its presets seen from a set today, the coupling of its two dates, the signals of
// apply, reset, onInit and save in order, the button text in the settings' date format, and the condition
// it and createFilter build, also from a profile stored in and read back from a real settings file.
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QMetaMethod>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <vector>

namespace filterdatetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// The fields of a condition as one text, dates in ISO form.
QString describe(const Filter& f)
{
    // Writes each value as key, operator, date and function, then the connectors and the apply
    // type, parted by spaces. The interval 6 to 12 May 2024 gives "BeginDate>=2024-05-06/date
    // EndDate<=2024-05-12/date AND 0". The expected texts put BeginDate first, so they depend on
    // the values being iterated in key order.
    QStringList parts;
    for (auto it = f.values.cbegin(); it != f.values.cend(); ++it)
        parts << it.key() + f.operators.value(it.key()) + it.value().toDate().toString(Qt::ISODate) + "/"
                     + f.functions.value(it.key());
    parts << f.connectors.join(',') << QString::number(f.applyType);
    return parts.join(' ');
}

// An invalid date becomes an empty text in Qt, so a pair with a missing date still differs from
// any complete one and shows up in the failure message.
QString isoPair(const QDate& start, const QDate& end)
{
    return start.toString(Qt::ISODate) + " " + end.toString(Qt::ISODate);
}

// Reads the dates from the edits themselves, so a comparison covers what the user would see and
// not what the menu has stored as applied.
QString isoPair(const QDateTimeEdit* start, const QDateTimeEdit* end)
{
    return isoPair(start->date(), end->date());
}

// Takes variants and not dates, so that it can hold whatever a stored configuration may hold. The
// apply type stays at the default of the structure.
struct_FilterConfiguration dateConfiguration(const QVariant& first, const QVariant& second)
{
    struct_FilterConfiguration config;
    config.value = QVariantList{first, second};
    config.valuesType = ARG_DATE_INTERVAL;
    return config;
}

class FilterDateTest : public ::testing::Test {
protected:
    // The application comes before the settings object, which would otherwise make a core application.
    struct ApplicationFirst {
        ApplicationFirst() { ensureApplication(); }
    } application;
    // Has to stay below application: C++ constructs members in the order of their declaration, and
    // the constructor above must have run before this one starts.
    apptest::LoadedSettings settings;
};

// Needs neither the fixture nor an application, because presetInterval is static and gets today as
// an argument. The result then depends on the row alone and not on the day the test runs.
TEST(FilterDatePresets, IntervalsOfEachPresetFromAFixedToday)
{
    struct Row {
        const char* today;
        int index;
        const char* start;
        const char* end;
    };
    // Weeks run from Monday to Sunday. For "last week" on 2025-01-01, a Wednesday, the current
    // week starts on 2024-12-30, and seven days earlier gives 2024-12-23 to 2024-12-29. The month
    // rows cover both lengths of February, and "last month" seen from 31 March has to end on the
    // 29th although that month has no 31st.
    const Row rows[] = {
        {"2024-05-15", 1, "2024-05-15", "2024-05-15"}, {"2024-05-15", 2, "2024-05-14", "2024-05-14"},
        {"2024-03-01", 2, "2024-02-29", "2024-02-29"}, {"2024-05-15", 3, "2024-05-13", "2024-05-19"}, // Wednesday
        {"2024-05-19", 3, "2024-05-13", "2024-05-19"}, // Sunday: still this week
        {"2024-05-13", 3, "2024-05-13", "2024-05-19"}, // Monday
        {"2024-05-15", 4, "2024-05-06", "2024-05-12"}, {"2024-05-19", 4, "2024-05-06", "2024-05-12"},
        {"2025-01-01", 4, "2024-12-23", "2024-12-29"}, // across the year
        {"2024-02-10", 5, "2024-02-01", "2024-02-29"}, {"2023-02-10", 5, "2023-02-01", "2023-02-28"},
        {"2024-03-31", 6, "2024-02-01", "2024-02-29"}, {"2024-01-15", 6, "2023-12-01", "2023-12-31"},
        {"2024-05-15", 7, "2024-01-01", "2024-12-31"}, {"2024-01-01", 8, "2023-01-01", "2023-12-31"},
    };
    for (const Row& row : rows) {
        const QDate today = QDate::fromString(QLatin1String(row.today), Qt::ISODate);
        QDate start;
        QDate end;
        // A refused preset ends the test here, since the two dates would still be null and the
        // comparison below would only add noise.
        ASSERT_TRUE(FilterDate::presetInterval(row.index, today, start, end)) << row.today << " " << row.index;
        EXPECT_EQ(isoPair(start, end), QString("%1 %2").arg(row.start, row.end)) << row.today << " " << row.index;
    }
    // Index 0 is the user-defined entry, 9 lies just past the last preset and -1 is what a combo
    // box reports when nothing is selected. The call must return false for these and leave both
    // output dates alone, which the preset values of January 2000 make visible.
    for (int index : {0, 9, -1}) {
        QDate start(2000, 1, 2);
        QDate end(2000, 1, 3);
        EXPECT_FALSE(FilterDate::presetInterval(index, QDate(2024, 5, 15), start, end)) << index;
        EXPECT_EQ(isoPair(start, end), QStringLiteral("2000-01-02 2000-01-03")) << index;
    }
}

TEST_F(FilterDateTest, NewMenuShowsTodayOnUserDefineAndApplyEmitsTodayInTheSettingsFormat)
{
    // The clock is read before and after the menu is built. If midnight falls between the two
    // readings, the menu may show either day, and both are accepted below.
    const QDate before = QDate::currentDate();
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const QDate after = QDate::currentDate();
    const FilterDateForm* ui = menu.form();
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterDate"));
    EXPECT_EQ(ui->cboIntervalType->count(), 9);
    EXPECT_EQ(ui->cboIntervalType->currentIndex(), 0);
    // The item data has to equal the position, because the tests choose presets by position and
    // presetInterval takes the same numbers.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ui->cboIntervalType->itemData(i).toInt(), i);
    for (const QDateTimeEdit* edit : {ui->dtEdtStart, ui->dtEdtEnd}) {
        EXPECT_TRUE(edit->date() == before || edit->date() == after);
        EXPECT_EQ(edit->displayFormat(), settings->getDateFormat());
        EXPECT_TRUE(edit->calendarPopup());
    }
    EXPECT_EQ(ui->lblStart->property("lblType").toString(), QStringLiteral("minitransparentLabel"));
    EXPECT_TRUE(ui->pBtnApply->isEnabled());
    // Cancel is enabled on a new menu although nothing is applied yet. It is disabled only after a
    // reset, as the table of signal sequences below shows.
    EXPECT_TRUE(ui->pBtnReset->isEnabled());
    EXPECT_FALSE(menu.isApplied());

    // Created after the menu, so signals sent during construction are not part of the recorded
    // list.
    SignalRecorder recorder(&menu);
    ui->pBtnApply->click();
    // The expected day comes from the edit and not from the clock, which keeps the comparison
    // valid when the date changes during the test.
    const QString day = ui->dtEdtStart->date().toString(settings->getDateFormat());
    // The order matters: the button text comes first, then the condition, then the new state. The
    // text holds both dates parted by a line break, even when they are the same day.
    EXPECT_EQ(recorder.texts(),
              (QStringList{"showFilterText:" + day + "\n" + day, "applyFilter:1", "filterApplied:true"}));
    const Filter f = recorder.lastFilter();
    const QString iso = ui->dtEdtStart->date().toString(Qt::ISODate);
    EXPECT_EQ(describe(f), QString("BeginDate>=%1/date EndDate<=%1/date AND 0").arg(iso));
    // Compares the function pointer, so a condition with the right texts but another match
    // function fails here.
    EXPECT_EQ(f.match, &filterDateInRange);
    EXPECT_TRUE(menu.isApplied());
    EXPECT_EQ(menu.lastAppliedValue().toList(), (QVariantList{ui->dtEdtStart->date(), ui->dtEdtEnd->date()}));
}

TEST_F(FilterDateTest, PresetFromTheInjectedClockMovesTheDatesAndEmitsNothingUntilApply)
{
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const FilterDateForm* ui = menu.form();
    QDate today(2024, 5, 15);
    // The lambda holds today by reference, so assigning a new date to the variable later changes
    // what the menu sees without setting the source again. The variable is declared after the
    // menu, so the source must not be called once the test body has ended.
    menu.setTodaySource([&today] { return today; });
    SignalRecorder recorder(&menu);

    ui->cboIntervalType->setCurrentIndex(4); // last week
    EXPECT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QStringLiteral("2024-05-06 2024-05-12"));
    EXPECT_EQ(ui->cboIntervalType->currentIndex(), 4);
    // Today moves on; a preset chosen again follows it, later ones too, without dragging the dates apart.
    today = QDate(2024, 3, 31);
    ui->cboIntervalType->setCurrentIndex(6); // last month
    EXPECT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QStringLiteral("2024-02-01 2024-02-29"));
    // From February 2024 to the year 2023 the new end, 2023-12-31, lies before the old start,
    // 2024-02-01. If the coupling acted between the two assignments it could drag one date onto
    // the other, so the full pair is checked.
    ui->cboIntervalType->setCurrentIndex(8); // last year: both dates move back
    EXPECT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QStringLiteral("2023-01-01 2023-12-31"));
    // The opposite direction: the new start, 2024-03-31, lies after the old end, 2023-12-31. The
    // index must also stay on the preset, since only a change by hand returns it to 0.
    ui->cboIntervalType->setCurrentIndex(1); // today: both dates move forward
    EXPECT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QStringLiteral("2024-03-31 2024-03-31"));
    EXPECT_EQ(ui->cboIntervalType->currentIndex(), 1);
    // Four presets were chosen and no signal was sent, so moving through the list does not touch
    // the results until Apply is pressed.
    EXPECT_TRUE(recorder.names().isEmpty());

    ui->pBtnApply->click();
    EXPECT_EQ(recorder.names(), (QStringList{"showFilterText", "applyFilter", "filterApplied"}));
    EXPECT_EQ(describe(recorder.lastFilter()),
              QStringLiteral("BeginDate>=2024-03-31/date EndDate<=2024-03-31/date AND 0"));
    // The applied interval holds fixed dates.
    today = QDate(2024, 4, 1);
    bool active = false;
    // Today is now 1 April, yet save gives 31 March twice. What is kept at Apply is the two dates
    // and not the chosen preset, so an applied "today" does not move with the clock.
    EXPECT_EQ(menu.save(active).value.toList(), (QVariantList{QDate(2024, 3, 31), QDate(2024, 3, 31)}));
    EXPECT_TRUE(active);

    // An empty source is the real clock again.
    menu.setTodaySource(nullptr);
    const QDate before = QDate::currentDate();
    ui->cboIntervalType->setCurrentIndex(2);
    const QDate yesterday = ui->dtEdtStart->date();
    // Two days are accepted for the same reason as with a new menu: midnight may pass between
    // reading the clock and choosing the preset.
    EXPECT_TRUE(yesterday == before.addDays(-1) || yesterday == QDate::currentDate().addDays(-1));
}

TEST_F(FilterDateTest, HandChangedDatesGoBackToUserDefineAndDragEachOther)
{
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const FilterDateForm* ui = menu.form();
    menu.setTodaySource([] { return QDate(2024, 5, 15); });
    struct Row {
        const char* name;
        std::function<void()> act;
        const char* dates;
    };
    // The week of 13 to 19 May is the starting point of each row. A start of 2 June passes the
    // end, so the end follows to 2 June; an end of 1 April falls before the start, so the start
    // follows to 1 April. The moved date wins and the other one becomes equal to it.
    const std::vector<Row> rows = {
        {"start moved inside the interval", [&] { ui->dtEdtStart->setDate(QDate(2024, 5, 14)); },
         "2024-05-14 2024-05-19"},
        {"end moved inside the interval", [&] { ui->dtEdtEnd->setDate(QDate(2024, 5, 16)); }, "2024-05-13 2024-05-16"},
        {"start past the end drags the end", [&] { ui->dtEdtStart->setDate(QDate(2024, 6, 2)); },
         "2024-06-02 2024-06-02"},
        {"end before the start drags the start", [&] { ui->dtEdtEnd->setDate(QDate(2024, 4, 1)); },
         "2024-04-01 2024-04-01"},
    };
    for (const Row& row : rows) {
        // A combo box signals only a real change of index. This works in a loop because each row
        // leaves the index at 0; a row that left it at 3 would keep its own dates and stop at the
        // check below.
        ui->cboIntervalType->setCurrentIndex(3); // this week: 13 to 19 May
        ASSERT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QStringLiteral("2024-05-13 2024-05-19"));
        SignalRecorder recorder(&menu);
        row.act();
        EXPECT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QLatin1String(row.dates)) << row.name;
        EXPECT_EQ(ui->cboIntervalType->currentIndex(), 0) << row.name;
        EXPECT_TRUE(recorder.names().isEmpty()) << row.name;
    }
}

// Each row: what is done after an Apply of 13 to 19 May 2024 (or on a new menu), the signals in order, and
// the state after it.
TEST_F(FilterDateTest, SignalSequencesOfApplyResetInitAndSave)
{
    const struct_FilterConfiguration stored = dateConfiguration(QDate(2024, 2, 1), QDate(2024, 2, 29));
    // The two flags are separate on purpose of the table: applied tells whether lastAppliedValue
    // is valid, isApplied what the menu reports. They differ after resetFilter(false), which
    // clears the value but sends no filterApplied and leaves isApplied true.
    struct Row {
        const char* name;
        bool applyFirst;
        std::function<void(FilterDate&)> act;
        QStringList texts;
        bool applied;
        bool isApplied;
        bool resetEnabled;
        int index;
    };
    // The texts follow the date format of the loaded settings, with day and month in two digits,
    // unlike the ISO texts used for the conditions.
    const QString feb = QStringLiteral("01/02/2024\n29/02/2024");
    const QString may = QStringLiteral("13/05/2024\n19/05/2024");
    // Cancel sends removeFilter before the empty text and keeps the chosen preset, while
    // resetFilter sends them the other way round and returns to index 0. With true, onInit removes
    // the old condition and applies the stored one; with false it sends only the text and the
    // state, so whoever calls it has to bring the condition in by other means, such as
    // createFilter.
    const std::vector<Row> rows = {
        {"apply",
         false,
         [](FilterDate& m) { m.onApply(); },
         {"showFilterText:" + may, "applyFilter:1", "filterApplied:true"},
         true,
         true,
         true,
         3},
        {"cancel button",
         true,
         [](FilterDate& m) { m.form()->pBtnReset->click(); },
         {"removeFilter:1", "showFilterText:", "filterApplied:false"},
         false,
         false,
         false,
         3},
        {"cancel with nothing applied",
         false,
         [](FilterDate& m) { m.onReset(); },
         {"removeFilter:1", "showFilterText:", "filterApplied:false"},
         false,
         false,
         false,
         3},
        {"resetFilter(true)",
         true,
         [](FilterDate& m) { m.resetFilter(true); },
         {"showFilterText:", "removeFilter:1", "filterApplied:false"},
         false,
         false,
         false,
         0},
        {"resetFilter(false)",
         true,
         [](FilterDate& m) { m.resetFilter(false); },
         {"showFilterText:", "removeFilter:1"},
         false,
         true,
         false,
         0},
        {"onInit(true)",
         false,
         [&](FilterDate& m) { m.onInit(stored, true); },
         {"removeFilter:1", "showFilterText:" + feb, "applyFilter:1", "filterApplied:true"},
         true,
         true,
         true,
         0},
        {"onInit(false)",
         true,
         [&](FilterDate& m) { m.onInit(stored, false); },
         {"showFilterText:" + feb, "filterApplied:true"},
         true,
         true,
         true,
         0},
        {"applyFilters(true, false)",
         true,
         [](FilterDate& m) { m.applyFilters(true, false); },
         {"removeFilter:1", "showFilterText:", "filterApplied:false"},
         false,
         false,
         true,
         3},
        {"showCurrentFilter applied",
         true,
         [](FilterDate& m) { m.showCurrentFilter(); },
         {"showFilterText:" + may},
         true,
         true,
         true,
         3},
        {"showCurrentFilter not applied",
         false,
         [](FilterDate& m) { m.showCurrentFilter(); },
         {},
         false,
         false,
         true,
         3},
        {"save",
         true,
         [](FilterDate& m) {
             // save reports through this reference whether the filter is applied. The row ignores
             // the answer and only shows that saving sends no signal and changes no state.
             bool b;
             m.save(b);
         },
         {},
         true,
         true,
         true,
         3},
    };
    // Each row gets its own menu, so no state passes from one row to the next. Preset 3 is chosen
    // first, which makes the last column telling: 3 means the selection was left alone, 0 that the
    // action moved it to the user-defined entry.
    for (const Row& row : rows) {
        FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
        menu.setTodaySource([] { return QDate(2024, 5, 15); });
        menu.form()->cboIntervalType->setCurrentIndex(3);
        if (row.applyFirst)
            menu.onApply();
        // Created after the optional Apply, so that the three signals of that Apply do not appear
        // in the expected list.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.texts) << row.name;
        EXPECT_EQ(menu.lastAppliedValue().isValid(), row.applied) << row.name;
        EXPECT_EQ(menu.isApplied(), row.isApplied) << row.name;
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
        EXPECT_EQ(menu.form()->cboIntervalType->currentIndex(), row.index) << row.name;
    }
}

TEST_F(FilterDateTest, OnInitLoadsTheStoredDatesOnUserDefineAndLeavesNullOnesAsShown)
{
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const FilterDateForm* ui = menu.form();
    menu.setTodaySource([] { return QDate(2024, 5, 15); });
    struct Row {
        const char* name;
        QVariant value;
        const char* dates;
    };
    // Stored texts are read as day, month, year, so "2/1/2023" is 2 January. A null date leaves
    // its edit as it was, here on 13 or 19 May. In the last row the start goes to 4 March 2023
    // without passing the end; the end then goes to 2 January, before that start, and drags it
    // along, which gives one day.
    const std::vector<Row> rows = {
        {"two dates", QVariantList{QDate(2023, 1, 2), QDate(2023, 3, 4)}, "2023-01-02 2023-03-04"},
        {"stored texts", QVariantList{QStringLiteral("2/1/2023"), QStringLiteral("4/3/2023")}, "2023-01-02 2023-03-04"},
        {"null dates", QVariantList{QDate(), QDate()}, "2024-05-13 2024-05-19"},
        {"null start", QVariantList{QDate(), QDate(2024, 5, 17)}, "2024-05-13 2024-05-17"},
        {"no list", QVariant(), "2024-05-13 2024-05-19"},
        // The coupling still acts: a start after the end ends as one day.
        {"start after end", QVariantList{QDate(2023, 3, 4), QDate(2023, 1, 2)}, "2023-01-02 2023-01-02"},
    };
    for (const Row& row : rows) {
        // Puts the edits back to 13 to 19 May. It takes effect in each round because onInit has
        // left the index at 0.
        ui->cboIntervalType->setCurrentIndex(3);
        SignalRecorder recorder(&menu);
        struct_FilterConfiguration config;
        config.value = row.value;
        menu.onInit(config, true);
        EXPECT_EQ(isoPair(ui->dtEdtStart, ui->dtEdtEnd), QLatin1String(row.dates)) << row.name;
        EXPECT_EQ(ui->cboIntervalType->currentIndex(), 0) << row.name;
        const QStringList dates = QString(QLatin1String(row.dates)).split(' ');
        // The condition follows the dates shown and not the stored value. A null start therefore
        // filters from 13 May here, whereas createFilter, which has no edits to fall back on,
        // would leave that bound open.
        EXPECT_EQ(describe(recorder.lastFilter()),
                  QString("BeginDate>=%1/date EndDate<=%2/date AND 0").arg(dates[0], dates[1]))
            << row.name;
        EXPECT_EQ(recorder.names(), (QStringList{"removeFilter", "showFilterText", "applyFilter", "filterApplied"}))
            << row.name;
    }
}

TEST_F(FilterDateTest, SaveGivesTheAppliedIntervalOrWhatTheEditsShow)
{
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const FilterDateForm* ui = menu.form();
    // On a menu that shows a later today, this end lies before the start and pulls it to 20 May.
    // The next line moves the start back to 10 May, so the pair ends up as 10 to 20 May.
    ui->dtEdtEnd->setDate(QDate(2024, 5, 20));
    ui->dtEdtStart->setDate(QDate(2024, 5, 10));
    // Starts as true so that the false expected below can only come from save.
    bool active = true;
    struct_FilterConfiguration saved = menu.save(active);
    EXPECT_FALSE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{QDate(2024, 5, 10), QDate(2024, 5, 20)}));
    EXPECT_EQ(saved.applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(saved.valuesType, ARG_DATE_INTERVAL);

    menu.onApply();
    // Changed by hand without a new Apply. save still gives 10 May, the applied start, and not the
    // 1 May in the edit.
    ui->dtEdtStart->setDate(QDate(2024, 5, 1));
    saved = menu.save(active);
    EXPECT_TRUE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{QDate(2024, 5, 10), QDate(2024, 5, 20)}));

    // The reset drops the applied interval but leaves the edits alone, so save falls back to them
    // and now gives the start of 1 May that was not applied before.
    menu.onReset();
    saved = menu.save(active);
    EXPECT_FALSE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{QDate(2024, 5, 1), QDate(2024, 5, 20)}));
}

TEST_F(FilterDateTest, DateFormatChangeReShowsAnAppliedFilterAndAlwaysReformatsTheEdits)
{
    FilterDate applied(PROFILE_COL_RESULT_DATE, nullptr);
    FilterDate idle(PROFILE_COL_RESULT_DATE, nullptr);
    // Passing false still marks the menu as applied. The recorders are created afterwards, so they
    // see only what the change of format causes.
    applied.onInit(dateConfiguration(QDate(2024, 5, 6), QDate(2024, 5, 12)), false);
    SignalRecorder appliedRecorder(&applied);
    SignalRecorder idleRecorder(&idle);

    // One change in the settings reaches both menus. Only the applied one has a button text to
    // renew, and it sends just that text, without applying the condition again.
    settings->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(appliedRecorder.texts(), (QStringList{"showFilterText:2024-05-06\n2024-05-12"}));
    EXPECT_TRUE(idleRecorder.names().isEmpty());
    for (const FilterDate* menu : {&applied, &idle}) {
        EXPECT_EQ(menu->form()->dtEdtStart->displayFormat(), QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ(menu->form()->dtEdtEnd->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    }
    appliedRecorder.clear();
    applied.showCurrentFilter();
    EXPECT_EQ(appliedRecorder.texts(), (QStringList{"showFilterText:2024-05-06\n2024-05-12"}));
    // A new Apply shows the edits' text, in the new format.
    appliedRecorder.clear();
    applied.onApply();
    // value(0) gives an empty text when nothing was recorded, so a missing signal is a failed
    // comparison and not an access out of range.
    EXPECT_EQ(appliedRecorder.texts().value(0), QStringLiteral("showFilterText:2024-05-06\n2024-05-12"));
}

TEST_F(FilterDateTest, LanguageChangeRetranslatesLabelsButtonsAndPresetsAndKeepsTheDateFormat)
{
    QTranslator english;
    // Checked before the translator is installed. No fatal check follows until it is removed
    // again, so it cannot stay installed after this test and change the texts in others.
    ASSERT_TRUE(english.load(AppFolders::resourceFolder() + QStringLiteral("/translations/en-US.qm")));
    QCoreApplication::installTranslator(&english);
    settings->changeDateFormat(QStringLiteral("d.M.yy"));
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const FilterDateForm* ui = menu.form();
    ui->cboIntervalType->setCurrentIndex(5);
    // Overwriting the texts makes the test meaningful: without this they would already be in
    // English from the construction, and a menu that ignored the event would pass as well.
    for (int i = 0; i < 9; ++i)
        ui->cboIntervalType->setItemText(i, QStringLiteral("stale"));
    ui->pBtnApply->setText(QStringLiteral("stale"));
    ui->lblEnd->setText(QStringLiteral("stale"));

    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the new texts are in place when the
    // translator is removed on the next line.
    QCoreApplication::sendEvent(&menu, &change);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(ui->pBtnApply->text(), QStringLiteral("Apply"));
    EXPECT_EQ(ui->pBtnReset->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(ui->lblEnd->text(), QStringLiteral("End"));
    EXPECT_EQ(ui->cboIntervalType->itemText(0), QStringLiteral("User defined"));
    EXPECT_EQ(ui->cboIntervalType->itemText(5), QStringLiteral("This month"));
    EXPECT_EQ(ui->cboIntervalType->itemText(8), QStringLiteral("Last year"));
    // The selection has to survive the new texts. Clearing and refilling the list would lose index
    // 5 and could move the dates too.
    EXPECT_EQ(ui->cboIntervalType->currentIndex(), 5);
    EXPECT_EQ(ui->dtEdtStart->displayFormat(), QStringLiteral("d.M.yy"));
}

// createFilter from stored values: lists of dates, the stored texts, and damaged values, whose unreadable
// bounds are left open instead of hiding every result.
TEST(FilterDateCreate, ConditionFromStoredValues)
{
    struct Row {
        const char* name;
        QVariant value;
        const char* bounds;
    };
    // A bound that cannot be read becomes 0001-01-01 or 9999-12-31, so "32/13/2024" as the end
    // leaves the interval open upwards. Date-times lose their time of day. A start after the end
    // is kept as it is, since no edits couple the two here, and a single text is not taken for a
    // start.
    const std::vector<Row> rows = {
        {"two dates", QVariantList{QDate(2024, 5, 6), QDate(2024, 5, 12)}, "2024-05-06 2024-05-12"},
        {"stored texts", QVariantList{QStringLiteral("6/5/2024"), QStringLiteral("12/5/2024")},
         "2024-05-06 2024-05-12"},
        {"date-times",
         QVariantList{QDateTime(QDate(2024, 5, 6), QTime(13, 0)), QDateTime(QDate(2024, 5, 12), QTime(1, 0))},
         "2024-05-06 2024-05-12"},
        {"start after end", QVariantList{QDate(2024, 5, 12), QDate(2024, 5, 6)}, "2024-05-12 2024-05-06"},
        {"null start", QVariantList{QDate(), QDate(2024, 5, 12)}, "0001-01-01 2024-05-12"},
        {"unreadable end", QVariantList{QDate(2024, 5, 6), QStringLiteral("32/13/2024")}, "2024-05-06 9999-12-31"},
        {"null dates", QVariantList{QDate(), QDate()}, "0001-01-01 9999-12-31"},
        {"one date", QVariantList{QDate(2024, 5, 6)}, "2024-05-06 9999-12-31"},
        {"no list", QVariant(QStringLiteral("6/5/2024")), "0001-01-01 9999-12-31"},
        {"invalid", QVariant(), "0001-01-01 9999-12-31"},
    };
    for (const Row& row : rows) {
        const Filter f = FilterDate::createFilter(row.value);
        const QStringList bounds = QString(QLatin1String(row.bounds)).split(' ');
        EXPECT_EQ(describe(f), QString("BeginDate>=%1/date EndDate<=%2/date AND 0").arg(bounds[0], bounds[1]))
            << row.name;
        EXPECT_EQ(f.match, &filterDateInRange) << row.name;
    }
}

TEST(FilterDateCreate, BothDaysPassWhateverTheTimeOfDay)
{
    Filter f = FilterDate::createFilter(QVariantList{QDate(2024, 5, 6), QDate(2024, 5, 12)});
    // The cells lie on both sides of each limit: the first and the last millisecond of the
    // interval pass, while the millisecond before 6 May and the midnight that begins 13 May do
    // not. Comparing the end as a moment at midnight would lose nearly all of 12 May.
    const struct {
        QDateTime cell;
        bool passes;
    } rows[] = {
        {QDateTime(QDate(2024, 5, 6), QTime(0, 0)), true},
        {QDateTime(QDate(2024, 5, 12), QTime(23, 59, 59, 999)), true},
        {QDateTime(QDate(2024, 5, 5), QTime(23, 59, 59, 999)), false},
        {QDateTime(QDate(2024, 5, 13), QTime(0, 0)), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(f.match(row.cell, f.values), row.passes) << row.cell.toString(Qt::ISODate).toStdString();
    // A damaged stored interval passes every dated result.
    Filter open = FilterDate::createFilter(QVariantList{QDate(), QDate()});
    EXPECT_TRUE(open.match(QDateTime(QDate(1990, 1, 1), QTime(12, 0)), open.values));
    EXPECT_TRUE(open.match(QDateTime(QDate(2099, 1, 1), QTime(12, 0)), open.values));
}

// A menu's saved interval stored in a real settings file, checked there, read back, and turned into the
// same condition by createFilter and by a new menu's onInit.
TEST_F(FilterDateTest, SavedIntervalThroughTheSettingsFileGivesTheSameCondition)
{
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    menu.setTodaySource([] { return QDate(2024, 3, 31); });
    menu.form()->cboIntervalType->setCurrentIndex(6);
    SignalRecorder recorder(&menu);
    // Needed before save: it makes the interval an applied one, so active becomes true, and it
    // gives the recorder the condition that the two rebuilt ones are compared with.
    menu.onApply();
    bool active = false;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions{{PROFILE_COL_RESULT_DATE, menu.save(active)}};
    ASSERT_TRUE(active);
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("February"), id));
    ASSERT_TRUE(apptest::updateFilter(settings, id, conditions));
    // The columns are joined into one text per row, so the whole row is compared at once. The
    // dates are stored without leading zeros and apart from the display format: 1 February is
    // "1/2/2024" here and "01/02/2024" on the button.
    EXPECT_EQ(settings.select(
                  QString("SELECT Filter_Column_Id || '|' || Filter_ValuesType || '|' || Filter_ApplyType || '|' || "
                          "Filter_Value1 || '|' || Filter_Value2 FROM Filter_table WHERE Filter_Id=%1")
                      .arg(id)),
              (QVariantList{QStringLiteral("1|4|0|1/2/2024|29/2/2024")}));

    const auto loaded = settings->loadFilterProfile(id);
    ASSERT_TRUE(loaded.contains(PROFILE_COL_RESULT_DATE));
    const Filter built = FilterDate::createFilter(loaded.value(PROFILE_COL_RESULT_DATE).value);
    EXPECT_EQ(describe(built), describe(recorder.lastFilter()));
    FilterDate restored(PROFILE_COL_RESULT_DATE, nullptr);
    SignalRecorder restoredRecorder(&restored);
    restored.onInit(loaded.value(PROFILE_COL_RESULT_DATE), true);
    EXPECT_EQ(describe(restoredRecorder.lastFilter()), describe(recorder.lastFilter()));
    // With true, onInit sends removeFilter first, so the button text is the second entry.
    EXPECT_EQ(restoredRecorder.texts().value(1), QStringLiteral("showFilterText:01/02/2024\n29/02/2024"));
}

// The slots as other parts connect them by name, and the virtual Apply and Cancel run through the meta-object.
TEST_F(FilterDateTest, SlotsByNameRunTheOverrides)
{
    FilterDate menu(PROFILE_COL_RESULT_DATE, nullptr);
    const QMetaObject* meta = menu.metaObject();
    EXPECT_STREQ(meta->className(), "FilterDate");
    QStringList ownSlots;
    // Starting at methodOffset leaves out the inherited methods. Each remaining one must be a
    // slot, so a signal added to the class itself would fail here.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        EXPECT_EQ(meta->method(i).methodType(), QMetaMethod::Slot) << meta->method(i).methodSignature().constData();
        ownSlots << QString::fromLatin1(meta->method(i).methodSignature());
    }
    // Both lists are sorted, so the order in which the class declares its slots does not matter to
    // this test.
    ownSlots.sort();
    QStringList expectedSlots{"onApply()",
                              "onReset()",
                              "onIntervalTypeChange(int)",
                              "setMaxDateStart(QDate)",
                              "setMinDateEnd(QDate)",
                              "onDateFormatChanged(QString)"};
    expectedSlots.sort();
    EXPECT_EQ(ownSlots, expectedSlots);
    EXPECT_NE(qobject_cast<FilterSubMenuWithApply*>(&menu), nullptr);

    SignalRecorder recorder(&menu);
    // invokeMethod returns false when no method of that name exists. Sender and receiver share one
    // thread, so the slot has finished when the call returns and its signals are already recorded.
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onApply"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onReset"));
    EXPECT_EQ(recorder.names(), (QStringList{"showFilterText", "applyFilter", "filterApplied", "removeFilter",
                                             "showFilterText", "filterApplied"}));
}

} // namespace filterdatetest
