// The time filter menu: the coupling of its two times (suspended while a stored interval loads), the
// signals of apply, reset, onInit and save in order, the button text in the settings' time format, and the
// condition it and createFilter build, also from a profile stored in and read back from a real settings file.
#include "filtermenus/FilterTime.h"
#include "filtermenus/FilterTimeForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMetaMethod>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTranslator>

#include <functional>
#include <vector>

namespace filtertimetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Flattens a filter into one line so that a single comparison covers bounds, operators, functions,
// connectors and apply type. QMap iterates in key order, so BeginTime comes before EndTime: 06:00
// to 14:00 gives "BeginTime>=06:00:00.000/time EndTime<=14:00:00.000/time AND 0".
QString describe(const Filter& f)
{
    QStringList parts;
    for (auto it = f.values.cbegin(); it != f.values.cend(); ++it)
        parts << it.key() + f.operators.value(it.key()) + it.value().toTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                     + "/" + f.functions.value(it.key());
    parts << f.connectors.join(',') << QString::number(f.applyType);
    return parts.join(' ');
}

// Has to follow the layout of describe exactly. The bounds are given with milliseconds, as in
// "23:59:59.999", because describe prints them.
QString expected(const char* start, const char* end)
{
    return QString("BeginTime>=%1/time EndTime<=%2/time AND 0").arg(QLatin1String(start), QLatin1String(end));
}

// Uses a fixed format, so the result does not depend on the display format that the settings give
// to the edits.
QString shown(const QTimeEdit* start, const QTimeEdit* end)
{
    return start->time().toString(QStringLiteral("HH:mm:ss")) + " " + end->time().toString(QStringLiteral("HH:mm:ss"));
}

// The apply type is left as the structure sets it; both times go in as a list, start first.
struct_FilterConfiguration timeConfiguration(const QVariant& first, const QVariant& second)
{
    struct_FilterConfiguration config;
    config.value = QVariantList{first, second};
    config.valuesType = ARG_TIME_INTERVAL;
    return config;
}

class FilterTimeTest : public ::testing::Test {
protected:
    // A menu whose edits show 08:00:00 to 17:30:00.
    void setWorkingDay(FilterTime& menu)
    {
        // The order matters because the edits drag each other. If both show 05:00, raising the end
        // first lets the start rise to 08:00 without pushing it. If both show 20:00, the end pulls
        // the start down to 17:30 and the start then moves to 08:00. The last call pins the end at
        // 17:30 whatever the change of start did.
        menu.form()->tEdtEnd->setTime(QTime(17, 30));
        menu.form()->tEdtStart->setTime(QTime(8, 0));
        menu.form()->tEdtEnd->setTime(QTime(17, 30));
    }

    // The application comes before the settings object, which would otherwise make a core application.
    struct ApplicationFirst {
        // Members are built in the order of their declaration, so this one has to stay above
        // settings; its constructor does the work and it holds no data.
        ApplicationFirst() { ensureApplication(); }
    } application;
    // Google Test builds a new fixture for each test, so a time format changed in one test does
    // not reach the next through this object.
    apptest::LoadedSettings settings;
};

TEST_F(FilterTimeTest, NewMenuShowsItsCreationTimeAndApplyEmitsThatMoment)
{
    // The two clock reads enclose the constructor, which gives a range for the time the new edits
    // show.
    const QTime before = QTime::currentTime();
    FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
    const QTime after = QTime::currentTime();
    const FilterTimeForm* ui = menu.form();
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterTime"));
    EXPECT_EQ(menu.size(), QSize(252, 85));
    for (const QTimeEdit* edit : {ui->tEdtStart, ui->tEdtEnd}) {
        // Only a run across midnight can see the clock wrap between the two reads.
        if (before <= after) {
            // Whole seconds are compared: an edit holding 10:00:00 must pass when the first read
            // was 10:00:00.700.
            EXPECT_LE(before.msecsSinceStartOfDay() / 1000, edit->time().msecsSinceStartOfDay() / 1000);
            EXPECT_LE(edit->time().msecsSinceStartOfDay() / 1000, after.msecsSinceStartOfDay() / 1000);
        }
        EXPECT_EQ(edit->displayFormat(), settings->getTimeFormat());
    }
    EXPECT_EQ(ui->lblEnd->property("lblType").toString(), QStringLiteral("minitransparentLabel"));

    SignalRecorder recorder(&menu);
    ui->pBtnApply->click();
    // The button text is the start and the end, each in the settings' format, joined by a line
    // break.
    const QString text = ui->tEdtStart->time().toString(settings->getTimeFormat()) + "\n"
                         + ui->tEdtEnd->time().toString(settings->getTimeFormat());
    EXPECT_EQ(recorder.texts(), (QStringList{"showFilterText:" + text, "applyFilter:2", "filterApplied:true"}));
    const Filter f = recorder.lastFilter();
    EXPECT_EQ(f.values.value("BeginTime").toTime(), ui->tEdtStart->time());
    EXPECT_EQ(f.values.value("EndTime").toTime(), ui->tEdtEnd->time());
    EXPECT_EQ(f.match, &filterTimeInRange);
    // The start lies on the edge of an interval that may be a single moment, so this passes only
    // if the bounds are inclusive. The cast is needed because f is const while match takes
    // modifiable parameters.
    EXPECT_TRUE(f.match(ui->tEdtStart->time(), const_cast<Filter&>(f).values));
}

TEST_F(FilterTimeTest, EditsDragEachOtherSoThatNoIntervalCrossesMidnight)
{
    FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
    const FilterTimeForm* ui = menu.form();
    struct Row {
        const char* name;
        std::function<void()> act;
        const char* times;
    };
    // Each row starts from 08:00:00 to 17:30:00. A start of 22:00 lies past the end and takes the
    // end with it; an end of 01:15 lies before the start and pulls the start down. A change that
    // keeps the order leaves the other edit alone.
    const std::vector<Row> rows = {
        {"start raised inside", [&] { ui->tEdtStart->setTime(QTime(9, 0)); }, "09:00:00 17:30:00"},
        {"start raised past the end", [&] { ui->tEdtStart->setTime(QTime(22, 0)); }, "22:00:00 22:00:00"},
        {"end lowered below the start", [&] { ui->tEdtEnd->setTime(QTime(1, 15)); }, "01:15:00 01:15:00"},
        {"end raised", [&] { ui->tEdtEnd->setTime(QTime(23, 59, 59)); }, "08:00:00 23:59:59"},
    };
    for (const Row& row : rows) {
        // The menu is shared by the rows, so the interval is restored before each one.
        setWorkingDay(menu);
        SignalRecorder recorder(&menu);
        row.act();
        EXPECT_EQ(shown(ui->tEdtStart, ui->tEdtEnd), QLatin1String(row.times)) << row.name;
        // Moving the edits emits nothing, even when one drags the other; the filter changes only
        // when it is applied.
        EXPECT_TRUE(recorder.names().isEmpty()) << row.name;
    }
}

TEST_F(FilterTimeTest, SignalSequencesOfApplyResetInitAndSave)
{
    const struct_FilterConfiguration stored = timeConfiguration(QTime(6, 0), QTime(14, 0));
    // applied tells whether lastAppliedValue is valid and isApplied is the menu's own flag. They
    // are listed apart because resetFilter(false) clears the value and leaves the flag set.
    struct Row {
        const char* name;
        bool applyFirst;
        std::function<void(FilterTime&)> act;
        QStringList texts;
        bool applied;
        bool isApplied;
        bool resetEnabled;
    };
    const QString day = QStringLiteral("08:00:00\n17:30:00");
    const QString early = QStringLiteral("06:00:00\n14:00:00");
    // The order of signals is part of what is checked. onReset removes the filter before it clears
    // the text, while resetFilter clears the text first. onInit(true) removes the old filter and
    // then applies the stored one, while onInit(false) only shows the text and reports it as
    // applied. applyFiltersTime(true, false) sends the same signals as Cancel but leaves the
    // Cancel button enabled.
    const std::vector<Row> rows = {
        {"apply",
         false,
         [](FilterTime& m) { m.form()->pBtnApply->click(); },
         {"showFilterText:" + day, "applyFilter:2", "filterApplied:true"},
         true,
         true,
         true},
        {"cancel button",
         true,
         [](FilterTime& m) { m.form()->pBtnReset->click(); },
         {"removeFilter:2", "showFilterText:", "filterApplied:false"},
         false,
         false,
         false},
        {"cancel with nothing applied",
         false,
         [](FilterTime& m) { m.onReset(); },
         {"removeFilter:2", "showFilterText:", "filterApplied:false"},
         false,
         false,
         false},
        {"resetFilter(true)",
         true,
         [](FilterTime& m) { m.resetFilter(true); },
         {"showFilterText:", "removeFilter:2", "filterApplied:false"},
         false,
         false,
         false},
        {"resetFilter(false)",
         true,
         [](FilterTime& m) { m.resetFilter(false); },
         {"showFilterText:", "removeFilter:2"},
         false,
         true,
         false},
        {"onInit(true)",
         false,
         [&](FilterTime& m) { m.onInit(stored, true); },
         {"removeFilter:2", "showFilterText:" + early, "applyFilter:2", "filterApplied:true"},
         true,
         true,
         true},
        {"onInit(false)",
         true,
         [&](FilterTime& m) { m.onInit(stored, false); },
         {"showFilterText:" + early, "filterApplied:true"},
         true,
         true,
         true},
        {"applyFiltersTime(true, false)",
         true,
         [](FilterTime& m) { m.applyFiltersTime(true, false); },
         {"removeFilter:2", "showFilterText:", "filterApplied:false"},
         false,
         false,
         true},
        {"applyFiltersTime(false, true)",
         false,
         [](FilterTime& m) { m.applyFiltersTime(false, true); },
         {"showFilterText:" + day, "filterApplied:true"},
         true,
         true,
         true},
        {"showCurrentFilter applied",
         true,
         [](FilterTime& m) { m.showCurrentFilter(); },
         {"showFilterText:" + day},
         true,
         true,
         true},
        {"showCurrentFilter not applied", false, [](FilterTime& m) { m.showCurrentFilter(); }, {}, false, false, true},
        {"save",
         true,
         [](FilterTime& m) {
             // The flag is only an output of save and is not read; the row shows that saving emits
             // nothing and leaves the filter applied.
             bool b;
             m.save(b);
         },
         {},
         true,
         true,
         true},
    };
    for (const Row& row : rows) {
        FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
        setWorkingDay(menu);
        if (row.applyFirst)
            menu.onApply();
        // Comes after the optional onApply, so that the signals of the preparation stay out of the
        // compared list.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.texts) << row.name;
        EXPECT_EQ(menu.lastAppliedValue().isValid(), row.applied) << row.name;
        EXPECT_EQ(menu.isApplied(), row.isApplied) << row.name;
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
    }
}

TEST_F(FilterTimeTest, OnInitLoadsBothTimesUnchangedAndLeavesNullOnesAsShown)
{
    struct Row {
        const char* name;
        QVariant value;
        const char* times;
        bool noonPasses;
    };
    // A bound that cannot be read leaves its edit as it was: "25:00:00" is no valid time, so the
    // end stays at 17:30, and the loaded start of 12:30 then excludes noon. A missing list acts
    // like two null times. In the first two rows noon equals the end and still passes, because the
    // bounds are inclusive.
    const std::vector<Row> rows = {
        {"two times", QVariantList{QTime(10, 0), QTime(12, 0)}, "10:00:00 12:00:00", true},
        {"stored texts", QVariantList{QStringLiteral("10:00:00"), QStringLiteral("12:00:00")}, "10:00:00 12:00:00",
         true},
        // The coupling is suspended: the interval stays reversed and matches nothing.
        {"start after end", QVariantList{QTime(18, 0), QTime(6, 0)}, "18:00:00 06:00:00", false},
        {"null times", QVariantList{QTime(), QTime()}, "08:00:00 17:30:00", true},
        {"unreadable end", QVariantList{QTime(12, 30), QStringLiteral("25:00:00")}, "12:30:00 17:30:00", false},
        {"no list", QVariant(), "08:00:00 17:30:00", true},
    };
    for (const Row& row : rows) {
        FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
        setWorkingDay(menu);
        SignalRecorder recorder(&menu);
        struct_FilterConfiguration config;
        config.value = row.value;
        // If the edits were still coupled while loading 18:00 to 06:00, the start would push the
        // end to 18:00 and the end would then pull the start to 06:00, giving 06:00 to 06:00
        // instead of the stored pair. Passing true makes the menu emit the filter that is read
        // below.
        menu.onInit(config, true);
        EXPECT_EQ(shown(menu.form()->tEdtStart, menu.form()->tEdtEnd), QLatin1String(row.times)) << row.name;
        Filter f = recorder.lastFilter();
        EXPECT_EQ(f.values.value("BeginTime").toTime(), menu.form()->tEdtStart->time()) << row.name;
        EXPECT_EQ(f.values.value("EndTime").toTime(), menu.form()->tEdtEnd->time()) << row.name;
        EXPECT_EQ(f.match(QTime(12, 0), f.values), row.noonPasses) << row.name;
        // Once loaded, the coupling acts again.
        menu.form()->tEdtStart->setTime(QTime(23, 0));
        // 23:00 lies after every end loaded above, so the end has to follow, also in the row whose
        // interval was reversed.
        EXPECT_EQ(menu.form()->tEdtEnd->time(), QTime(23, 0)) << row.name;
    }
}

TEST_F(FilterTimeTest, SaveGivesTheAppliedIntervalOrWhatTheEditsShow)
{
    FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
    setWorkingDay(menu);
    // Set to true beforehand, so the check for false shows that save writes the flag.
    bool active = true;
    struct_FilterConfiguration saved = menu.save(active);
    EXPECT_FALSE(active);
    // Nothing is applied yet, so save falls back to the times in the edits and marks them as not
    // active.
    EXPECT_EQ(saved.value.toList(), (QVariantList{QTime(8, 0), QTime(17, 30)}));
    EXPECT_EQ(saved.applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(saved.valuesType, ARG_TIME_INTERVAL);
    menu.onApply();
    // An edit made after Apply does not touch the applied interval: save still gives 08:00 to
    // 17:30 although the start shows 07:00.
    menu.form()->tEdtStart->setTime(QTime(7, 0));
    saved = menu.save(active);
    EXPECT_TRUE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{QTime(8, 0), QTime(17, 30)}));
    // Cancel drops the applied interval but keeps the edits, so the start of 07:00 now appears in
    // what save returns.
    menu.onReset();
    saved = menu.save(active);
    EXPECT_FALSE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{QTime(7, 0), QTime(17, 30)}));
}

TEST_F(FilterTimeTest, TimeFormatChangeReShowsAnAppliedFilterAndAlwaysReformatsTheEdits)
{
    FilterTime applied(PROFILE_COL_RESULT_TIME, nullptr);
    FilterTime idle(PROFILE_COL_RESULT_TIME, nullptr);
    // Passing false is enough to make this menu count as applied, which is what separates it from
    // the idle one.
    applied.onInit(timeConfiguration(QTime(6, 5), QTime(14, 0)), false);
    SignalRecorder appliedRecorder(&applied);
    SignalRecorder idleRecorder(&idle);
    settings->changeTimeFormat(QStringLiteral("HH.mm"));
    // The text is checked straight after the change, without running the event loop, so the menu
    // has to respond within the call.
    EXPECT_EQ(appliedRecorder.texts(), (QStringList{"showFilterText:06.05\n14.00"}));
    EXPECT_TRUE(idleRecorder.names().isEmpty());
    for (const FilterTime* menu : {&applied, &idle})
        EXPECT_EQ(menu->form()->tEdtStart->displayFormat(), QStringLiteral("HH.mm"));
    // Emptied so that the text from showCurrentFilter stands alone; it has to use the new format
    // as well.
    appliedRecorder.clear();
    applied.showCurrentFilter();
    EXPECT_EQ(appliedRecorder.texts(), (QStringList{"showFilterText:06.05\n14.00"}));
}

TEST_F(FilterTimeTest, LanguageChangeRetranslatesTheFormAndKeepsTheTimeFormat)
{
    QTranslator english;
    ASSERT_TRUE(english.load(AppFolders::resourceFolder() + QStringLiteral("/translations/en-US.qm")));
    QCoreApplication::installTranslator(&english);
    FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
    // The menu is built with the English texts already installed, so its labels are overwritten
    // first. Otherwise the checks would pass even if the event did nothing.
    menu.form()->lblStart->setText(QStringLiteral("stale"));
    menu.form()->pBtnReset->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&menu, &change);
    // Taking the translator out only posts change events to the windows. They are not delivered
    // before the checks, so the English texts are still in place.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(menu.form()->lblStart->text(), QStringLiteral("Start"));
    EXPECT_EQ(menu.form()->pBtnReset->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(menu.form()->tEdtEnd->displayFormat(), settings->getTimeFormat());
}

TEST(FilterTimeCreate, ConditionFromStoredValues)
{
    struct Row {
        const char* name;
        QVariant value;
        QString bounds;
    };
    // Here a missing bound opens the interval to the edge of the day, where onInit would keep what
    // the edit shows: a null start gives 00:00:00.000 and an unreadable end gives 23:59:59.999. A
    // reversed interval is kept as stored.
    const std::vector<Row> rows = {
        {"two times", QVariantList{QTime(6, 0), QTime(14, 0, 30)}, expected("06:00:00.000", "14:00:30.000")},
        {"stored texts", QVariantList{QStringLiteral("06:00:00"), QStringLiteral("14:00:30")},
         expected("06:00:00.000", "14:00:30.000")},
        {"start after end", QVariantList{QTime(18, 0), QTime(6, 0)}, expected("18:00:00.000", "06:00:00.000")},
        {"null start", QVariantList{QTime(), QTime(14, 0)}, expected("00:00:00.000", "14:00:00.000")},
        {"unreadable end", QVariantList{QTime(6, 0), QStringLiteral("noon")}, expected("06:00:00.000", "23:59:59.999")},
        {"no list", QVariant(), expected("00:00:00.000", "23:59:59.999")},
    };
    for (const Row& row : rows) {
        const Filter f = FilterTime::createFilter(row.value);
        EXPECT_EQ(describe(f), row.bounds) << row.name;
        EXPECT_EQ(f.match, &filterTimeInRange) << row.name;
    }
    Filter f = FilterTime::createFilter(QVariantList{QTime(6, 0), QTime(14, 0)});
    // Both bounds belong to the interval and milliseconds count: 14:00 passes and 14:00:00.001
    // does not. A cell with a date is judged by its time of day alone.
    const struct {
        QVariant cell;
        bool passes;
    } cells[] = {
        {QTime(6, 0), true},
        {QTime(14, 0), true},
        {QDateTime(QDate(2020, 1, 1), QTime(14, 0)), true},
        {QTime(5, 59, 59, 999), false},
        {QTime(14, 0, 0, 1), false},
    };
    for (const auto& c : cells)
        EXPECT_EQ(f.match(c.cell, f.values), c.passes) << c.cell.toString().toStdString();
    // Two null times have to let the whole day through, from the first moment to the last
    // millisecond.
    Filter open = FilterTime::createFilter(QVariantList{QTime(), QTime()});
    for (const QTime& t : {QTime(0, 0), QTime(12, 0), QTime(23, 59, 59, 999)})
        EXPECT_TRUE(open.match(t, open.values));
}

TEST_F(FilterTimeTest, SavedIntervalThroughTheSettingsFileGivesTheSameCondition)
{
    FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
    setWorkingDay(menu);
    SignalRecorder recorder(&menu);
    // Applied before saving, so that the stored interval and the filter held by the recorder
    // describe the same thing.
    menu.onApply();
    bool active = false;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions{{PROFILE_COL_RESULT_TIME, menu.save(active)}};
    // Filled in by createNewFilterProfile; the later calls use it to find the profile.
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("Working day"), id));
    ASSERT_TRUE(apptest::updateFilter(settings, id, conditions));
    // Joins the stored columns into one text, so a single comparison checks the column, the values
    // type, the apply type and both times. The times are stored as text in hours, minutes and
    // seconds.
    EXPECT_EQ(settings.select(
                  QString("SELECT Filter_Column_Id || '|' || Filter_ValuesType || '|' || Filter_ApplyType || '|' || "
                          "Filter_Value1 || '|' || Filter_Value2 FROM Filter_table WHERE Filter_Id=%1")
                      .arg(id)),
              (QVariantList{QStringLiteral("2|5|0|08:00:00|17:30:00")}));
    const auto loaded = settings->loadFilterProfile(id);
    // The stored texts have to give the condition that the menu emitted, down to operators and
    // milliseconds, when it is built without a menu.
    EXPECT_EQ(describe(FilterTime::createFilter(loaded.value(PROFILE_COL_RESULT_TIME).value)),
              describe(recorder.lastFilter()));
    FilterTime restored(PROFILE_COL_RESULT_TIME, nullptr);
    SignalRecorder restoredRecorder(&restored);
    // The second way back goes through a new menu: onInit loads the edits and emits a filter,
    // which must equal the first one.
    restored.onInit(loaded.value(PROFILE_COL_RESULT_TIME), true);
    EXPECT_EQ(describe(restoredRecorder.lastFilter()), describe(recorder.lastFilter()));
}

// The slots as other parts connect them by name, and the virtual Apply and Cancel run through the meta-object.
TEST_F(FilterTimeTest, SlotsByNameRunTheOverrides)
{
    FilterTime menu(PROFILE_COL_RESULT_TIME, nullptr);
    const QMetaObject* meta = menu.metaObject();
    EXPECT_STREQ(meta->className(), "FilterTime");
    QStringList ownSlots;
    // Starting at methodOffset leaves out inherited methods, so only those declared by FilterTime
    // itself are listed, and each must be a slot.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        EXPECT_EQ(meta->method(i).methodType(), QMetaMethod::Slot) << meta->method(i).methodSignature().constData();
        ownSlots << QString::fromLatin1(meta->method(i).methodSignature());
    }
    ownSlots.sort();
    // Argument types appear in Qt's normalized form, where a const reference to QTime is written
    // as QTime. A slot added to or renamed in FilterTime has to be entered here too.
    QStringList expectedSlots{"onApply()", "onReset()", "setMaxTimeStart(QTime)", "setMinTimeEnd(QTime)",
                              "onTimeFormatChanged(QString)"};
    // Both lists are sorted, so the order of declaration in the class does not matter.
    expectedSlots.sort();
    EXPECT_EQ(ownSlots, expectedSlots);
    EXPECT_NE(qobject_cast<FilterSubMenuWithApply*>(&menu), nullptr);

    SignalRecorder recorder(&menu);
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onApply"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onReset"));
    // The last three names show that the call by name reaches the Cancel of this class, which
    // removes the filter before it clears the text.
    EXPECT_EQ(recorder.names(), (QStringList{"showFilterText", "applyFilter", "filterApplied", "removeFilter",
                                             "showFilterText", "filterApplied"}));
}

} // namespace filtertimetest
