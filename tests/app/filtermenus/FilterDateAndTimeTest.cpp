// The date-and-time filter menu: the coupling of its two editors (suspended while a stored interval loads),
// the signals of apply, reset, onInit and save in order, the button text in the settings' date and time
// formats, and the condition it and makeFilter build, also from a profile stored in and read back from a
// real settings file.
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterDateAndTimeForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QEvent>
#include <QMetaMethod>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <vector>

namespace filterdateandtimetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Has no milliseconds, so texts built with it compare date-times to the second only.
const QString kIsoSeconds = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Flattens a condition into one line so that a mismatch can be read at once. The shift from 06:00
// to 14:00 gives "BeginDateTime>=2024-05-15T06:00:00 EndDateTime<=2024-05-15T14:00:00 AND 0",
// where the final number is the apply type.
QString describe(const Filter& f)
{
    QStringList parts;
    // The map runs in key order, which puts BeginDateTime before EndDateTime. A key without an
    // operator gives an empty one and so a different text, and a function adds a "/" suffix.
    for (auto it = f.values.cbegin(); it != f.values.cend(); ++it)
        parts << it.key() + f.operators.value(it.key()) + it.value().toDateTime().toString(kIsoSeconds)
                     + (f.functions.contains(it.key()) ? "/" + f.functions.value(it.key()) : QString());
    parts << f.connectors.join(',') << QString::number(f.applyType);
    return parts.join(' ');
}

// Has to keep the layout of describe(). It has no "/" part, so a condition that matches it also
// has no function on either bound.
QString expected(const char* start, const char* end)
{
    return QString("BeginDateTime>=%1 EndDateTime<=%2 AND 0").arg(QLatin1String(start), QLatin1String(end));
}

// Start comes first, then end, both read from the editors and not from the applied value, which
// can differ from them.
QString shown(const FilterDateAndTime& menu)
{
    return menu.form()->dtEdtStart->dateTime().toString(kIsoSeconds) + " "
           + menu.form()->dtEdtEnd->dateTime().toString(kIsoSeconds);
}

const QDateTime kShiftStart(QDate(2024, 5, 15), QTime(6, 0));
const QDateTime kShiftEnd(QDate(2024, 5, 15), QTime(14, 0));

// Each test gets its own fixture object, so a format changed through the settings in one test is
// not carried to the next by this member.
class FilterDateAndTimeTest : public ::testing::Test {
protected:
    // The order matters because the editors move each other. On a new menu showing the present
    // moment, the end at 14:00 pulls the start back to 14:00, and the start at 06:00 then lies
    // before the end and leaves it alone. Setting the end last fixes 14:00 whatever the start did
    // to it.
    void setShift(FilterDateAndTime& menu)
    {
        menu.form()->dtEdtEnd->setDateTime(kShiftEnd);
        menu.form()->dtEdtStart->setDateTime(kShiftStart);
        menu.form()->dtEdtEnd->setDateTime(kShiftEnd);
    }

    // The application comes before the settings object, which would otherwise make a core application.
    struct ApplicationFirst {
        ApplicationFirst() { ensureApplication(); }
    } application;
    // Members are built in the order they are declared, so this one must stay below application.
    apptest::LoadedSettings settings;
};

TEST_F(FilterDateAndTimeTest, NewMenuShowsNowInTheSettingsFormatsAndApplyEmitsThatMoment)
{
    // The moments before and after construction bracket what the editors may show. The comparison
    // is in whole seconds, so lost milliseconds do not matter.
    const QDateTime before = QDateTime::currentDateTime();
    FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterDateAndTime"));
    EXPECT_EQ(menu.size(), QSize(271, 96));
    for (const QDateTimeEdit* edit : {menu.form()->dtEdtStart, menu.form()->dtEdtEnd}) {
        EXPECT_LE(before.toSecsSinceEpoch(), edit->dateTime().toSecsSinceEpoch());
        EXPECT_LE(edit->dateTime().toSecsSinceEpoch(), after.toSecsSinceEpoch());
        EXPECT_EQ(edit->displayFormat(), settings->getDateFormat() + " " + settings->getTimeFormat());
        EXPECT_TRUE(edit->calendarPopup());
    }
    SignalRecorder recorder(&menu);
    // Apply is clicked with the editors untouched, so a new menu can already give a filter.
    menu.form()->pBtnApply->click();
    const QString format = settings->getDateTimeFormat();
    // The button text comes first, then the condition, then the state. The 3 is the profile column
    // the menu was built for, the same number the settings test finds in Filter_Column_Id.
    EXPECT_EQ(recorder.texts(), (QStringList{"showFilterText:" + menu.form()->dtEdtStart->dateTime().toString(format)
                                                 + "\n" + menu.form()->dtEdtEnd->dateTime().toString(format),
                                             "applyFilter:3", "filterApplied:true"}));
    Filter f = recorder.lastFilter();
    // Compared with the editors and not with the clock, which has moved on since the menu was
    // built.
    EXPECT_EQ(f.values.value("BeginDateTime").toDateTime(), menu.form()->dtEdtStart->dateTime());
    EXPECT_EQ(f.values.value("EndDateTime").toDateTime(), menu.form()->dtEdtEnd->dateTime());
    EXPECT_TRUE(f.functions.isEmpty());
    EXPECT_EQ(f.match, &filterDateTimeInRange);
}

TEST_F(FilterDateAndTimeTest, EditorsDragEachOther)
{
    FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    struct Row {
        const char* name;
        std::function<void()> act;
        const char* shown;
    };
    // Moving the start to 06:01 stays inside the interval and leaves the end alone. Moving it to
    // 14:00 the next day takes the end along, and an end at 05:59:59 takes the start along, so
    // both editors then show the same moment.
    const std::vector<Row> rows = {
        {"start inside", [&] { menu.form()->dtEdtStart->setDateTime(kShiftStart.addSecs(60)); },
         "2024-05-15T06:01:00 2024-05-15T14:00:00"},
        {"start past the end", [&] { menu.form()->dtEdtStart->setDateTime(kShiftEnd.addDays(1)); },
         "2024-05-16T14:00:00 2024-05-16T14:00:00"},
        {"end before the start", [&] { menu.form()->dtEdtEnd->setDateTime(kShiftStart.addSecs(-1)); },
         "2024-05-15T05:59:59 2024-05-15T05:59:59"},
    };
    for (const Row& row : rows) {
        // The shift is restored for each row because all of them use the same menu.
        setShift(menu);
        SignalRecorder recorder(&menu);
        row.act();
        EXPECT_EQ(shown(menu), QLatin1String(row.shown)) << row.name;
        // Moving the editors changes nothing outside the menu; a filter goes out only when it is
        // applied.
        EXPECT_TRUE(recorder.names().isEmpty()) << row.name;
    }
}

TEST_F(FilterDateAndTimeTest, SignalSequencesOfApplyResetInitAndSave)
{
    struct_FilterConfiguration stored;
    // The interval crosses midnight and differs from the shift in the editors, so the texts show
    // which of the two a row applied.
    stored.value = QVariantList{QDateTime(QDate(2024, 1, 2), QTime(22, 0)), QDateTime(QDate(2024, 1, 3), QTime(6, 0))};
    stored.valuesType = ARG_DATE_TIME_INTERVAL;
    // applied tells whether an applied value is held and isApplied is the menu's flag. They part
    // after resetFilter(false): the value is gone, but without "filterApplied:false" the flag
    // stays true.
    struct Row {
        const char* name;
        bool applyFirst;
        std::function<void(FilterDateAndTime&)> act;
        QStringList texts;
        bool applied;
        bool isApplied;
        bool resetEnabled;
    };
    // Written with the date and time formats of the freshly loaded settings, so other defaults
    // there would change these texts.
    const QString shift = QStringLiteral("15/05/2024 06:00:00\n15/05/2024 14:00:00");
    const QString night = QStringLiteral("02/01/2024 22:00:00\n03/01/2024 06:00:00");
    // Cancel removes the filter and then empties the text, while resetFilter does it the other way
    // round. onInit(true) sends a removal even on a menu with nothing applied, then applies the
    // stored interval. onInit(false) shows that interval and reports it as applied without sending
    // a condition. applyFiltersTime(true, false) withdraws the filter but leaves Cancel enabled,
    // as it also is on a new menu.
    const std::vector<Row> rows = {
        {"apply",
         false,
         [](FilterDateAndTime& m) { m.form()->pBtnApply->click(); },
         {"showFilterText:" + shift, "applyFilter:3", "filterApplied:true"},
         true,
         true,
         true},
        {"cancel button",
         true,
         [](FilterDateAndTime& m) { m.form()->pBtnReset->click(); },
         {"removeFilter:3", "showFilterText:", "filterApplied:false"},
         false,
         false,
         false},
        {"cancel with nothing applied",
         false,
         [](FilterDateAndTime& m) { m.onReset(); },
         {"removeFilter:3", "showFilterText:", "filterApplied:false"},
         false,
         false,
         false},
        {"resetFilter(true)",
         true,
         [](FilterDateAndTime& m) { m.resetFilter(true); },
         {"showFilterText:", "removeFilter:3", "filterApplied:false"},
         false,
         false,
         false},
        {"resetFilter(false)",
         true,
         [](FilterDateAndTime& m) { m.resetFilter(false); },
         {"showFilterText:", "removeFilter:3"},
         false,
         true,
         false},
        {"onInit(true)",
         false,
         [&](FilterDateAndTime& m) { m.onInit(stored, true); },
         {"removeFilter:3", "showFilterText:" + night, "applyFilter:3", "filterApplied:true"},
         true,
         true,
         true},
        {"onInit(false)",
         true,
         [&](FilterDateAndTime& m) { m.onInit(stored, false); },
         {"showFilterText:" + night, "filterApplied:true"},
         true,
         true,
         true},
        {"applyFiltersTime(true, false)",
         true,
         [](FilterDateAndTime& m) { m.applyFiltersTime(true, false); },
         {"removeFilter:3", "showFilterText:", "filterApplied:false"},
         false,
         false,
         true},
        {"showCurrentFilter applied",
         true,
         [](FilterDateAndTime& m) { m.showCurrentFilter(); },
         {"showFilterText:" + shift},
         true,
         true,
         true},
        {"showCurrentFilter not applied",
         false,
         [](FilterDateAndTime& m) { m.showCurrentFilter(); },
         {},
         false,
         false,
         true},
        {"save",
         true,
         [](FilterDateAndTime& m) {
             // save answers through this flag. Its value is checked in the test of save; here only
             // the lack of signals and the unchanged state count.
             bool b;
             m.save(b);
         },
         {},
         true,
         true,
         true},
    };
    for (const Row& row : rows) {
        FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
        setShift(menu);
        // Runs before the recorder exists, so the signals of this first apply are not part of the
        // row's texts.
        if (row.applyFirst)
            menu.onApply();
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.texts) << row.name;
        EXPECT_EQ(menu.lastAppliedValue().isValid(), row.applied) << row.name;
        EXPECT_EQ(menu.isApplied(), row.isApplied) << row.name;
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
    }
}

TEST_F(FilterDateAndTimeTest, OnInitLoadsBothBoundsUnchangedAndLeavesInvalidOnesAsShown)
{
    // shown checks the editors, and shiftStartPasses checks the emitted condition with 06:00 on 15
    // May.
    struct Row {
        const char* name;
        QVariant value;
        const char* shown;
        bool shiftStartPasses;
    };
    // Reversed bounds stay as stored, which would fail if the editors still moved each other
    // during loading: 14:00 to 06:00 is shown and 06:00 does not pass. Null bounds or a missing
    // list leave the shift from setShift in place, and its start passes because the bound is
    // included.
    const std::vector<Row> rows = {
        {"two date-times", QVariantList{kShiftStart.addDays(-1), kShiftEnd}, "2024-05-14T06:00:00 2024-05-15T14:00:00",
         true},
        {"stored texts", QVariantList{QStringLiteral("14/5/2024 06:00:00"), QStringLiteral("15/5/2024 14:00:00")},
         "2024-05-14T06:00:00 2024-05-15T14:00:00", true},
        {"start after end", QVariantList{kShiftEnd, kShiftStart}, "2024-05-15T14:00:00 2024-05-15T06:00:00", false},
        {"null bounds", QVariantList{QDateTime(), QDateTime()}, "2024-05-15T06:00:00 2024-05-15T14:00:00", true},
        {"no list", QVariant(), "2024-05-15T06:00:00 2024-05-15T14:00:00", true},
    };
    for (const Row& row : rows) {
        FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
        setShift(menu);
        SignalRecorder recorder(&menu);
        struct_FilterConfiguration config;
        config.value = row.value;
        menu.onInit(config, true);
        EXPECT_EQ(shown(menu), QLatin1String(row.shown)) << row.name;
        Filter f = recorder.lastFilter();
        EXPECT_EQ(f.match(kShiftStart, f.values), row.shiftStartPasses) << row.name;
        // The sequence is the same for unusable values, so onInit with true applies whatever the
        // editors then show.
        EXPECT_EQ(recorder.names(), (QStringList{"removeFilter", "showFilterText", "applyFilter", "filterApplied"}))
            << row.name;
    }
}

TEST_F(FilterDateAndTimeTest, SaveGivesTheAppliedIntervalOrWhatTheEditorsShow)
{
    FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    setShift(menu);
    // Starts as true so that the false below can come only from save.
    bool active = true;
    // With nothing applied, save takes the interval from the editors and still fills in the apply
    // type and values type.
    struct_FilterConfiguration saved = menu.save(active);
    EXPECT_FALSE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{kShiftStart, kShiftEnd}));
    EXPECT_EQ(saved.applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(saved.valuesType, ARG_DATE_TIME_INTERVAL);
    menu.onApply();
    // Moves the end to 17 May after applying, so the editors and the applied interval differ. The
    // save that follows must return the applied one, ending on 15 May.
    menu.form()->dtEdtEnd->setDateTime(kShiftEnd.addDays(2));
    saved = menu.save(active);
    EXPECT_TRUE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{kShiftStart, kShiftEnd}));
    // Cancel drops the applied value but does not put the editors back, so the next save gives the
    // end on 17 May.
    menu.onReset();
    saved = menu.save(active);
    EXPECT_FALSE(active);
    EXPECT_EQ(saved.value.toList(), (QVariantList{kShiftStart, kShiftEnd.addDays(2)}));
}

TEST_F(FilterDateAndTimeTest, DateOrTimeFormatChangeReShowsAnAppliedFilterAndReformatsTheEditors)
{
    FilterDateAndTime applied(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    // Never applied, so it shows that a format change makes no button text for a menu without a
    // filter.
    FilterDateAndTime idle(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    setShift(applied);
    applied.onApply();
    SignalRecorder appliedRecorder(&applied);
    SignalRecorder idleRecorder(&idle);
    // The two changes arrive one by one, and each shows the text again: first the new date with
    // the old time, 06:00:00, then both new formats, 06.00. No condition is sent again, since the
    // interval is the same.
    settings->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    settings->changeTimeFormat(QStringLiteral("HH.mm"));
    EXPECT_EQ(appliedRecorder.texts(), (QStringList{"showFilterText:2024-05-15 06:00:00\n2024-05-15 14:00:00",
                                                    "showFilterText:2024-05-15 06.00\n2024-05-15 14.00"}));
    EXPECT_TRUE(idleRecorder.names().isEmpty());
    // The editors of both menus follow the settings, whether or not a filter is applied.
    for (const FilterDateAndTime* menu : {&applied, &idle})
        EXPECT_EQ(menu->form()->dtEdtEnd->displayFormat(), QStringLiteral("yyyy-MM-dd HH.mm"));
}

TEST_F(FilterDateAndTimeTest, LanguageChangeRetranslatesTheForm)
{
    QTranslator english;
    // Ends the test if the translation file cannot be loaded, since the expected English texts
    // come from it.
    ASSERT_TRUE(english.load(AppFolders::resourceFolder() + QStringLiteral("/translations/en-US.qm")));
    QCoreApplication::installTranslator(&english);
    FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    // The translator was installed before the menu was built, so the labels could already be
    // English. Overwriting them makes sure that only the language event can bring the right texts
    // back.
    menu.form()->lblEnd->setText(QStringLiteral("stale"));
    menu.form()->pBtnApply->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the form has its new texts before the translator is taken
    // away.
    QCoreApplication::sendEvent(&menu, &change);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(menu.form()->lblEnd->text(), QStringLiteral("End"));
    EXPECT_EQ(menu.form()->pBtnApply->text(), QStringLiteral("Apply"));
    // Setting the texts again must not replace the editor's format with one that differs from the
    // settings.
    EXPECT_EQ(menu.form()->dtEdtEnd->displayFormat(), settings->getDateTimeFormat());
}

// Needs no fixture, because makeFilter is static and builds the condition from the stored value
// without a menu.
TEST(FilterDateAndTimeMake, ConditionFromStoredValues)
{
    struct Row {
        const char* name;
        QVariant value;
        QString bounds;
    };
    // A bound that cannot be read opens that side: a null start becomes year 1, and an end with
    // hour 25 becomes the last second of 9999. The number 7 is no list, so both sides open.
    // Reversed bounds are neither swapped nor rejected.
    const std::vector<Row> rows = {
        {"two date-times", QVariantList{kShiftStart, kShiftEnd},
         expected("2024-05-15T06:00:00", "2024-05-15T14:00:00")},
        {"stored texts", QVariantList{QStringLiteral("15/5/2024 06:00:00"), QStringLiteral("15/5/2024 14:00:00")},
         expected("2024-05-15T06:00:00", "2024-05-15T14:00:00")},
        {"start after end", QVariantList{kShiftEnd, kShiftStart},
         expected("2024-05-15T14:00:00", "2024-05-15T06:00:00")},
        {"null start", QVariantList{QDateTime(), kShiftEnd}, expected("0001-01-01T00:00:00", "2024-05-15T14:00:00")},
        {"unreadable end", QVariantList{kShiftStart, QStringLiteral("15/5/2024 25:00:00")},
         expected("2024-05-15T06:00:00", "9999-12-31T23:59:59")},
        {"no list", QVariant(7), expected("0001-01-01T00:00:00", "9999-12-31T23:59:59")},
    };
    for (const Row& row : rows) {
        const Filter f = FilterDateAndTime::makeFilter(row.value);
        EXPECT_EQ(describe(f), row.bounds) << row.name;
        EXPECT_EQ(f.match, &filterDateTimeInRange) << row.name;
    }
    // Both bounds included; start equal to end passes only that moment.
    Filter point = FilterDateAndTime::makeFilter(QVariantList{kShiftStart, kShiftStart});
    EXPECT_TRUE(point.match(kShiftStart, point.values));
    // One millisecond outside already fails, so the match works finer than the seconds that
    // describe() shows.
    EXPECT_FALSE(point.match(kShiftStart.addMSecs(1), point.values));
    EXPECT_FALSE(point.match(kShiftStart.addMSecs(-1), point.values));
    // Two null bounds still give a working condition, which lets an ordinary moment through.
    Filter open = FilterDateAndTime::makeFilter(QVariantList{QDateTime(), QDateTime()});
    EXPECT_TRUE(open.match(kShiftStart, open.values));
}

TEST_F(FilterDateAndTimeTest, SavedIntervalThroughTheSettingsFileGivesTheSameCondition)
{
    FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    setShift(menu);
    SignalRecorder recorder(&menu);
    menu.onApply();
    bool active = false;
    // save also sets active here, but what the test stores is the returned configuration, under
    // the column the menu was built for.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions{{PROFILE_COL_RESULT_DATE_TIME, menu.save(active)}};
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("Morning shift"), id));
    ASSERT_TRUE(apptest::updateFilter(settings, id, conditions));
    // Reads the stored row directly: column 3, values type 6, apply type 0 and the two bounds. The
    // bounds are kept as text with an unpadded month, 15/5/2024, unlike the 15/05/2024 on the
    // button, so the stored form does not follow the display format.
    EXPECT_EQ(settings.select(
                  QString("SELECT Filter_Column_Id || '|' || Filter_ValuesType || '|' || Filter_ApplyType || '|' || "
                          "Filter_Value1 || '|' || Filter_Value2 FROM Filter_table WHERE Filter_Id=%1")
                      .arg(id)),
              (QVariantList{QStringLiteral("3|6|0|15/5/2024 06:00:00|15/5/2024 14:00:00")}));
    const auto loaded = settings->loadFilterProfile(id);
    // Compares the condition made from the loaded profile with the one the menu emitted, so a
    // bound changed by writing or reading would show.
    EXPECT_EQ(describe(FilterDateAndTime::makeFilter(loaded.value(PROFILE_COL_RESULT_DATE_TIME).value)),
              describe(recorder.lastFilter()));
    // This menu gets no setShift and so starts at the present moment. It can give the same
    // condition only if onInit took the interval from the profile.
    FilterDateAndTime restored(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    SignalRecorder restoredRecorder(&restored);
    restored.onInit(loaded.value(PROFILE_COL_RESULT_DATE_TIME), true);
    EXPECT_EQ(describe(restoredRecorder.lastFilter()), describe(recorder.lastFilter()));
}

// The slots as other parts connect them by name, and the virtual Apply and Cancel run through the meta-object.
TEST_F(FilterDateAndTimeTest, SlotsByNameRunTheOverrides)
{
    FilterDateAndTime menu(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    const QMetaObject* meta = menu.metaObject();
    EXPECT_STREQ(meta->className(), "FilterDateAndTime");
    QStringList ownSlots;
    // Starting at methodOffset() leaves out inherited methods, so the loop lists only what this
    // class declares itself.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        // A signal declared in this class would fail here; those the tests record come from its
        // base classes.
        EXPECT_EQ(meta->method(i).methodType(), QMetaMethod::Slot) << meta->method(i).methodSignature().constData();
        ownSlots << QString::fromLatin1(meta->method(i).methodSignature());
    }
    // Both lists are sorted, so the order of declaration in the class does not matter but a slot
    // added, renamed or given other parameters does.
    ownSlots.sort();
    QStringList expectedSlots{"onApply()",
                              "onReset()",
                              "setMaxDateTimeStart(QDateTime)",
                              "setMinDateTimeEnd(QDateTime)",
                              "onTimeFormatChanged(QString)",
                              "onDateFormatChanged(QString)"};
    expectedSlots.sort();
    EXPECT_EQ(ownSlots, expectedSlots);
    EXPECT_NE(qobject_cast<FilterSubMenuWithApply*>(&menu), nullptr);

    SignalRecorder recorder(&menu);
    // The call is made by name, as a connection by text would do it. Menu and test share a thread,
    // so the slot runs at once and its signals are recorded before the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onApply"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onReset"));
    EXPECT_EQ(recorder.names(), (QStringList{"showFilterText", "applyFilter", "filterApplied", "removeFilter",
                                             "showFilterText", "filterApplied"}));
}

} // namespace filterdateandtimetest
