// Custom view profiles with their one default, and filter profiles with their conditions.
#include "SavedProfiles.h"
#include "SettingsTestSupport.h"

#include <QSignalSpy>

namespace {

using settingstest::LoadedSettings;

// Builds a repeatable profile, so a test can call it again with the same seed to get the expected
// value instead of keeping a copy. Seed 7 gives step selection 1, measure 7 shown and 8 January;
// seed 12 gives step selection 0, measure 12 and 13 January.
sCustomViewProfile sampleProfile(int seed)
{
    sCustomViewProfile p;
    p.iStepSelection = seed % 2;
    p.bShowFactory = true;
    p.bShowAPID = true;
    p.bShowTighteningUnit = false;
    p.bShowValues[19] = true; // pulse
    p.bShowValues[0] = false;
    // Has to follow the line that clears index 0, so that seed 0 shows that measure again. The
    // remainder keeps the index between 0 and 19.
    p.bShowValues[seed % 20] = true;
    p.bShowTightCodes[9] = true;
    p.bShowTolerance = true;
    // The seed picks the day of January, so it must stay between 0 and 30; a larger one gives an
    // invalid date. Different seeds give different dates, which lets a test tell which save a row
    // came from.
    p.dtLastModifDate = QDateTime(QDate(2024, 1, 1 + seed), QTime(10, 20, 30));
    return p;
}

// Compares a selection of the members, so a newly stored member needs its own line here.
// sSortColumn is not among them, because loading a named profile leaves it as the caller had it.
// The checks are not fatal: one call reports every difference.
void expectSameStored(const sCustomViewProfile& a, const sCustomViewProfile& b)
{
    EXPECT_EQ(a.iStepSelection, b.iStepSelection);
    EXPECT_EQ(a.bShowFactory, b.bShowFactory);
    EXPECT_EQ(a.bShowAPID, b.bShowAPID);
    EXPECT_EQ(a.bShowTighteningUnit, b.bShowTighteningUnit);
    EXPECT_EQ(a.bShowTolerance, b.bShowTolerance);
    EXPECT_EQ(a.bShowTrend, b.bShowTrend);
    for (int i = 0; i < sCustomViewProfile::kMeasureCount; ++i)
        EXPECT_EQ(a.bShowValues[i], b.bShowValues[i]) << i;
    for (int i = 0; i < sCustomViewProfile::kTightCodeCount; ++i)
        EXPECT_EQ(a.bShowTightCodes[i], b.bShowTightCodes[i]) << i;
    EXPECT_EQ(a.dtLastModifDate, b.dtLastModifDate);
}

// CustomViewprofiles hands the default's name back through its reference argument and returns the
// list of names, which is dropped here. An empty result means that no profile has the mark.
QString defaultOf(Settings* settings)
{
    QString name;
    settings->CustomViewprofiles(name);
    return name;
}

// The empty name selects the built-in view, which overwrites the caller's struct except for the
// modification date. A name that is not stored returns false and must leave the struct as it was.
TEST(SettingsViewProfiles, BuiltInAndUnknownProfiles)
{
    LoadedSettings settings;
    sCustomViewProfile profile = sampleProfile(3);
    // A value the built-in view does not have, so the check below shows that the sort column is
    // really replaced.
    profile.sSortColumn = QStringLiteral("x");
    const QDateTime kept = profile.dtLastModifDate;
    ASSERT_TRUE(settings->loadProfile(QString(), profile));
    const sCustomViewProfile builtIn;
    EXPECT_EQ(profile.iStepSelection, 1);
    EXPECT_EQ(profile.sSortColumn, QStringLiteral("res_resNum"));
    EXPECT_FALSE(profile.bSortAscending);
    EXPECT_TRUE(profile.bShowCurveSelection);
    EXPECT_TRUE(profile.bShowTighteningUnit && profile.bShowPsetID && profile.bShowPsetName && profile.bShowResultID
                && profile.bShowResultDate && profile.bShowResultTime && profile.bShowResultStatus
                && profile.bShowStepStatus && profile.bShowSpindle && profile.bShowToolSerial && profile.bShowStopSrc
                && profile.bShowStep && profile.bShowTrend && profile.bShowValues[0] && profile.bShowValues[1]);
    // sampleProfile switched the factory, the APID and the tolerance on, so these checks prove
    // that the load also writes the false values and does not only add the true ones.
    EXPECT_FALSE(profile.bShowFactory || profile.bShowAPID || profile.bShowResultDateTime || profile.bShowValues[2]
                 || profile.bShowTightCodes[0] || profile.bShowTolerance);
    EXPECT_EQ(profile.dtLastModifDate, kept);

    // Seed 4 is built a second time for the comparison, so a change made by the failed load would
    // show.
    sCustomViewProfile unchanged = sampleProfile(4);
    EXPECT_FALSE(settings->loadProfile(QStringLiteral("nobody"), unchanged));
    expectSameStored(unchanged, sampleProfile(4));
    EXPECT_FALSE(settings->profileExist(QStringLiteral("nobody")));
}

// Follows one profile through save, load, update and load again, and checks the signal the update
// sends.
TEST(SettingsViewProfiles, SaveLoadAndUpdateRoundTrip)
{
    LoadedSettings settings;
    sCustomViewProfile stored = sampleProfile(7);
    // The stored struct and the loading one get different sort texts: "mine" surviving the load
    // shows that the sort column is left to the caller and not taken from the saved profile.
    stored.sSortColumn = QStringLiteral("kept sort");
    ASSERT_TRUE(apptest::saveCustomViewProfile(settings, QStringLiteral("one"), false, stored));
    EXPECT_TRUE(settings->profileExist(QStringLiteral("one")));
    sCustomViewProfile loaded;
    loaded.sSortColumn = QStringLiteral("mine");
    ASSERT_TRUE(settings->loadProfile(QStringLiteral("one"), loaded));
    expectSameStored(loaded, stored);
    EXPECT_EQ(loaded.sSortColumn, QStringLiteral("mine"));
    // The two columns without a member stay null.
    EXPECT_EQ(settings.select(
                  QStringLiteral("SELECT Show2Angle IS NULL AND Show2Torque IS NULL FROM CustomView_ViewParameters")),
              QVariantList{1});

    // Created after the save, so it counts only what the update sends.
    QSignalSpy updated(settings.get(), &Settings::profileUpdated);
    // Seed 12 differs from seed 7 in the step selection, the date and the shown measures. As
    // loaded still holds the first result, the second load must also switch measure 7 off again.
    sCustomViewProfile changed = sampleProfile(12);
    ASSERT_TRUE(apptest::updateCustomViewProfile(settings, QStringLiteral("one"), true, changed));
    // Fatal, because the next line reads the first signal by index.
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).toString(), QStringLiteral("one"));
    ASSERT_TRUE(settings->loadProfile(QStringLiteral("one"), loaded));
    expectSameStored(loaded, changed);
    // An update of a name without a row changes nothing and still succeeds.
    EXPECT_TRUE(apptest::updateCustomViewProfile(settings, QStringLiteral("ghost"), false, changed));
    // The count stays at one, so an update never turns into an insert.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM CustomView_ViewParameters")), QVariantList{1});
}

// The steps are one continuous story: each starts from the profiles and the mark the step before
// left, so a step inserted or moved changes the expectations of those after it. After each step
// the object's answer and the number of marked rows in the file are both checked.
TEST(SettingsViewProfiles, TheDefaultMarkMoves)
{
    // One operation with the state expected after it. newName is read only for 'r' and is null
    // otherwise. An empty defaultAfter means no default, and namesAfter is the sorted list joined
    // by spaces, so the names themselves must not contain one.
    struct Step {
        const char* action; // s: save, S: save asking default, u/U: update, d: delete, r: rename
        const char* name;
        const char* newName;
        bool result;
        const char* defaultAfter;
        const char* namesAfter;
    } steps[] = {
        {"s", "b", nullptr, true, "b", "b"}, // the first profile is the default whatever it asks
        {"s", "a", nullptr, true, "b", "a b"},
        {"S", "c", nullptr, true, "c", "a b c"}, // asking takes the mark
        {"r", "c", "z", true, "z", "a b z"}, // a rename keeps it
        {"d", "z", nullptr, true, "a", "a b"}, // a delete hands it to the first remaining profile
        {"s", "a", nullptr, true, "b", "a b"}, // saving over the default: the other one inherits
        {"U", "a", nullptr, true, "a", "a b"},
        {"u", "a", nullptr, true, "", "a b"}, // updated without the mark: no default left
        {"s", "c", nullptr, true, "c", "a b c"}, // ... until a save gives it again
        {"d", "nobody", nullptr, true, "c", "a b c"},
        {"d", "a", nullptr, true, "c", "b c"},
        {"d", "b", nullptr, true, "c", "c"},
        {"d", "c", nullptr, true, "", ""},
    };
    LoadedSettings settings;
    QSignalSpy deleted(settings.get(), &Settings::profileDeleted);
    // A running total, like the spy's count, which is never cleared between steps. The table above
    // brings it to 6: one replacing save and five deletes, the one of "nobody" included.
    int expectedDeletions = 0;
    for (const Step& s : steps) {
        const QString name = QLatin1String(s.name);
        // Read before the operation runs, because a save creates the name and would make this true
        // for a new profile as well.
        const bool existed = settings->profileExist(name);
        bool result = false;
        switch (s.action[0]) {
        case 's':
            result = apptest::saveCustomViewProfile(settings, name, false, sampleProfile(1));
            // Saving over an existing profile deletes the old one first and sends profileDeleted
            // for it. The bool adds 1 in that case and 0 for a new name.
            expectedDeletions += existed;
            break;
        case 'S':
            result = apptest::saveCustomViewProfile(settings, name, true, sampleProfile(1));
            expectedDeletions += existed;
            break;
        case 'u':
            result = apptest::updateCustomViewProfile(settings, name, false, sampleProfile(2));
            break;
        case 'U':
            result = apptest::updateCustomViewProfile(settings, name, true, sampleProfile(2));
            break;
        case 'd':
            result = apptest::deleteCustomViewProfile(settings, name);
            // Added without looking at existed: deleting an unknown name also succeeds and sends
            // the signal.
            ++expectedDeletions;
            break;
        case 'r':
            // Nothing is added to the expected deletions, so a rename must not send profileDeleted
            // although the old name disappears.
            result = apptest::renameCustomViewProfile(settings, name, QLatin1String(s.newName), sampleProfile(3));
            break;
        }
        const std::string label = std::string(s.action) + " " + s.name;
        EXPECT_EQ(result, s.result) << label;
        EXPECT_EQ(defaultOf(settings.get()), QLatin1String(s.defaultAfter)) << label;
        QString ignored;
        EXPECT_EQ(settings->CustomViewprofiles(ignored).join(QLatin1Char(' ')), QLatin1String(s.namesAfter)) << label;
        // Looks in the file for the mark the object reports: exactly one marked row while there is
        // a default, none otherwise. This catches a mark that moved without being taken from its
        // former owner.
        EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM CustomView_ViewParameters WHERE isDefault"))
                      .first()
                      .toInt(),
                  QLatin1String(s.defaultAfter).isEmpty() ? 0 : 1)
            << label;
        EXPECT_EQ(deleted.count(), expectedDeletions) << label;
    }
}

// The list is sorted by character code, so capitals come first and "Alpha" and "alpha" are two
// profiles. The dates are returned in the order of the names, not of the saves.
TEST(SettingsViewProfiles, NamesAreSortedWithTheirDates)
{
    LoadedSettings settings;
    QString name;
    QList<QDateTime> dates;
    // Without any profile the list and the default's name are both empty.
    EXPECT_TRUE(settings->CustomViewprofiles(name, dates).isEmpty());
    EXPECT_TRUE(name.isEmpty());
    const char* const names[] = {"beta", "Alpha", "alpha", "Zed"};
    // The index is also the seed: "beta" is saved with 1 January, "Alpha" with the 2nd, "alpha"
    // with the 3rd and "Zed" with the 4th.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(apptest::saveCustomViewProfile(settings, QLatin1String(names[i]), false, sampleProfile(i)));
    const QStringList sorted = settings->CustomViewprofiles(name, dates);
    EXPECT_EQ(sorted, (QStringList{"Alpha", "Zed", "alpha", "beta"}));
    // The first profile saved became the default and stays it, although it sorts last.
    EXPECT_EQ(name, QStringLiteral("beta"));
    ASSERT_EQ(dates.size(), 4);
    // Position 0 is "Alpha", saved second with seed 1, so its date is 2 January. Dates left in the
    // order of the saves would give 1 January here.
    EXPECT_EQ(dates.at(0), sampleProfile(1).dtLastModifDate);
    EXPECT_EQ(dates.at(1), sampleProfile(3).dtLastModifDate);
    EXPECT_EQ(dates.at(2), sampleProfile(2).dtLastModifDate);
    EXPECT_EQ(dates.at(3), sampleProfile(0).dtLastModifDate);
}

// ---- Filter profiles --------------------------------------------------------------------------------------

struct_FilterConfiguration condition(const QVariant& value, Enum_ARG_Types kind,
                                     Enum_FilterApplication apply = FILTER_APPLY_RESULT)
{
    // Nothing checks that the value suits the kind: the caller has to pass a list of two for the
    // interval kinds and a single value for the others.
    struct_FilterConfiguration c;
    c.value = value;
    c.valuesType = kind;
    c.applyType = apply;
    return c;
}

// Writes one condition of each of six kinds, checks the exact texts in the table, then checks that
// reading them gives the same values back.
TEST(SettingsFilterProfiles, ConditionsAreStoredAsTextsAndReadBack)
{
    LoadedSettings settings;
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("f"), id));
    // A QMap iterates in key order, so the rows are expected by ascending column code (1, 2, 3, 8,
    // 20, 83) whatever the order of the assignments below.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    conditions[PROFILE_COL_RESULT_DATE] = condition(QVariantList{QDate(2024, 3, 5), QDate(2024, 3, 7)},
                                                    ARG_DATE_INTERVAL);
    conditions[PROFILE_COL_RESULT_TIME] = condition(QVariantList{QTime(7, 5, 9), QTime(17, 0, 0)}, ARG_TIME_INTERVAL);
    conditions[PROFILE_COL_RESULT_DATE_TIME] = condition(
        QVariantList{QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), QDateTime(QDate(2024, 11, 12), QTime(13, 14, 15))},
        ARG_DATE_TIME_INTERVAL);
    // Doubles keep a decimal part in the text: 2.0 is expected as "2.0" and not as "2".
    conditions[PROFILE_COL_TORQUE_OFFSET] = condition(QVariantList{-1.5, 2.0}, ARG_NUMBER_INTERVAL, FILTER_APPLY_STEP);
    conditions[PROFILE_COL_STATION] = condition(QStringLiteral("S1"), ARG_TEXT);
    conditions[PROFILE_COL_AP_STATUS] = condition(3, ARG_INTEGER_CODE, FILTER_APPLY_TOOL);
    ASSERT_TRUE(apptest::updateFilter(settings, id, conditions));

    EXPECT_EQ(
        settings.select(
            QStringLiteral("SELECT Filter_Column_Id || ' ' || Filter_ValuesType || ' ' || Filter_ApplyType "
                           "|| ' ' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table ORDER BY rowid")),
        (QVariantList{"1 4 0 5/3/2024|7/3/2024", "2 5 0 07:05:09|17:00:00",
                      "3 6 0 2/1/2024 03:04:05|12/11/2024 13:14:15", "8 3 0 S1|", "20 0 2 3|", "83 2 1 -1.5|2.0"}));

    const auto loaded = settings->loadFilterProfile(id);
    // The sizes are compared first, because value() on a missing key does not fail but returns a
    // default condition.
    ASSERT_EQ(loaded.size(), conditions.size());
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        const struct_FilterConfiguration& back = loaded.value(it.key());
        EXPECT_EQ(back.valuesType, it.value().valuesType) << it.key();
        EXPECT_EQ(back.applyType, it.value().applyType) << it.key();
    }
    // Dates, times and numbers must come back as lists of two typed values, not as the texts in
    // the table. The station and the status are converted before they are compared, so the type of
    // their variant is left open.
    EXPECT_EQ(loaded.value(PROFILE_COL_RESULT_DATE).value, conditions[PROFILE_COL_RESULT_DATE].value);
    EXPECT_EQ(loaded.value(PROFILE_COL_RESULT_TIME).value, conditions[PROFILE_COL_RESULT_TIME].value);
    EXPECT_EQ(loaded.value(PROFILE_COL_RESULT_DATE_TIME).value, conditions[PROFILE_COL_RESULT_DATE_TIME].value);
    EXPECT_EQ(loaded.value(PROFILE_COL_TORQUE_OFFSET).value, (QVariantList{-1.5, 2.0}));
    EXPECT_EQ(loaded.value(PROFILE_COL_STATION).value.toString(), QStringLiteral("S1"));
    EXPECT_EQ(loaded.value(PROFILE_COL_AP_STATUS).value.toInt(), 3);

    // Replacing with an empty set removes every condition.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> none;
    EXPECT_TRUE(apptest::updateFilter(settings, id, none));
    EXPECT_TRUE(settings->loadFilterProfile(id).isEmpty());
}

// Filter profile ids past the int's range (a foreign or hand-edited file): left out with their conditions, never
// taken for the profile their narrowing names; a new profile whose id the file gives past it is refused, and the
// deletion of the profile the narrowing would have named leaves their rows.
TEST(SettingsFilterProfiles, ProfileIdsPastTheIntAreLeftOutNotTakenForAnother)
{
    // Template for a condition row, with the profile id and the value left open. Column 8 is the
    // station and kind 3 the text, as in the rows of the test above. The name hides the function
    // condition() inside this test.
    const QString condition = QStringLiteral(
        "INSERT INTO Filter_table (Filter_Id, Filter_Column_Id, Filter_ValuesType, Filter_ApplyType, Filter_Value1, "
        "Filter_Value2) VALUES (%1, 8, 3, 0, '%2', NULL)");
    // Both large ids become 1 when cut to 32 bits: 4294967297 is 2^32 + 1 and -4294967295 is -2^32
    // + 1. Each has a condition of its own, so taking either for profile 1 would show S9 or S8 in
    // place of S1.
    LoadedSettings settings(
        {QStringLiteral("DELETE FROM Filter_table"), QStringLiteral("DELETE FROM FilterProfile_table"),
         QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'near')"),
         QStringLiteral("INSERT INTO FilterProfile_table VALUES (4294967297, 'far')"),
         QStringLiteral("INSERT INTO FilterProfile_table VALUES (-4294967295, 'below')"),
         condition.arg(1).arg(QStringLiteral("S1")), condition.arg(QStringLiteral("4294967297"), QStringLiteral("S9")),
         condition.arg(QStringLiteral("-4294967295"), QStringLiteral("S8"))});
    EXPECT_EQ(settings->filterProfiles(), (QMap<QString, int>{{QStringLiteral("near"), 1}}));
    const auto near = settings->loadFilterProfile(1);
    ASSERT_EQ(near.size(), 1);
    EXPECT_EQ(near.value(PROFILE_COL_STATION).value.toString(), QStringLiteral("S1"));

    // The file gives a new profile an id above the largest present, here beyond 4294967297, which
    // does not fit an int. The call must fail, leave id at -1 and add nothing to the object's
    // list.
    int id = -1;
    EXPECT_FALSE(apptest::createNewFilterProfile(settings, QStringLiteral("new"), id));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(settings->filterProfiles(), (QMap<QString, int>{{QStringLiteral("near"), 1}}));

    // Only the row whose full id is 1 may go, together with its condition S1.
    ASSERT_TRUE(apptest::deleteFilterProfile(settings, 1));
    // Sorted by id, so "new" coming after "far" confirms that its id lies above 4294967297.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT group_concat(FilterProfile_name) FROM (SELECT FilterProfile_name "
                                             "FROM FilterProfile_table ORDER BY FilterProfile_id)")),
              QVariantList{QStringLiteral("below,far,new")});
    EXPECT_EQ(settings.select(QStringLiteral("SELECT group_concat(Filter_Value1) FROM (SELECT Filter_Value1 FROM "
                                             "Filter_table ORDER BY Filter_Id)")),
              QVariantList{QStringLiteral("S8,S9")});
}

// A profile is identified by its id, not its name. Names may repeat, and an operation on an
// unknown id is harmless, except that conditions cannot be stored for one.
TEST(SettingsFilterProfiles, ProfilesNamesIdsAndFailures)
{
    LoadedSettings settings;
    int first = -1;
    int second = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("same"), first));
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("same"), second));
    EXPECT_NE(first, second);
    // The map is keyed by name, so of two profiles with the same name only the later one is
    // listed. Renaming the first makes both visible again.
    EXPECT_EQ(settings->filterProfiles(), (QMap<QString, int>{{QStringLiteral("same"), second}}));
    EXPECT_TRUE(apptest::updateFilterName(settings, first, QStringLiteral("other")));
    // Renaming an id without a row reports success and creates no profile, as the list below
    // shows.
    EXPECT_TRUE(apptest::updateFilterName(settings, 999, QStringLiteral("ghost")));
    EXPECT_EQ(settings->filterProfiles(),
              (QMap<QString, int>{{QStringLiteral("other"), first}, {QStringLiteral("same"), second}}));

    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    conditions[PROFILE_COL_FACTORY] = condition(QStringLiteral("F"), ARG_TEXT);
    ASSERT_TRUE(apptest::updateFilter(settings, first, conditions));
    // A profile that does not exist takes no condition (foreign key), and the failure changes nothing.
    int missing = 999;
    EXPECT_FALSE(apptest::updateFilter(settings, missing, conditions));
    // The one row left is the condition of the first profile.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM Filter_table")), QVariantList{1});

    QSignalSpy removed(settings.get(), &Settings::filterRemoved);
    EXPECT_TRUE(apptest::deleteFilterProfile(settings, first));
    EXPECT_TRUE(apptest::deleteFilterProfile(settings, missing));
    // The deletion of the unknown id also succeeds and sends its signal, hence two.
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(0).toInt(), first);
    // Deleting the profile took its condition along, so no row is left that points to a missing
    // id.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM Filter_table")), QVariantList{0});
    EXPECT_EQ(settings->filterProfiles(), (QMap<QString, int>{{QStringLiteral("same"), second}}));
    EXPECT_TRUE(settings->loadFilterProfile(first).isEmpty());
}

// A delete the file refuses is undone there whole and reported: the profile keeps its conditions, in the file and
// in the object.
TEST(SettingsFilterProfiles, AFailedDeleteRollsBack)
{
    // RAISE(ABORT) undoes only the statement it stops and leaves the transaction open. Conditions
    // deleted earlier in the same change come back only if the whole transaction is rolled back.
    LoadedSettings settings({QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON FilterProfile_table "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("kept"), id));
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    conditions[PROFILE_COL_FACTORY] = condition(QStringLiteral("F"), ARG_TEXT);
    ASSERT_TRUE(apptest::updateFilter(settings, id, conditions));
    // Created before the refused delete: filterRemoved must not be sent for a profile that is
    // still there.
    QSignalSpy removed(settings.get(), &Settings::filterRemoved);
    EXPECT_FALSE(apptest::deleteFilterProfile(settings, id));
    EXPECT_EQ(removed.count(), 0);
    // The object is asked first and the file after it, because each could be right without the
    // other: the object must not drop the profile before the file has accepted the delete.
    EXPECT_EQ(settings->loadFilterProfile(id).value(PROFILE_COL_FACTORY).value, QVariant(QStringLiteral("F")));
    EXPECT_EQ(settings->filterProfiles(), (QMap<QString, int>{{QStringLiteral("kept"), id}}));
    EXPECT_EQ(settings.select(QStringLiteral("SELECT FilterProfile_name FROM FilterProfile_table")),
              QVariantList{"kept"});
    EXPECT_EQ(settings.select(QStringLiteral("SELECT Filter_Value1 FROM Filter_table")), QVariantList{"F"});
}

} // namespace

namespace {

// Replacing a profile deletes the old row before the insert: an insert the file refuses must not lose it. The
// refusal undoes the whole change in the file, is reported, and leaves the object as it was.
TEST(SettingsViewProfiles, AFailedSaveOrRenameKeepsTheFormerProfile)
{
    LoadedSettings settings;
    // "kept" is given the default mark, so the refused changes below put both its row and its mark
    // at stake.
    ASSERT_TRUE(apptest::saveCustomViewProfile(settings, QStringLiteral("kept"), true, sampleProfile(5)));
    ASSERT_TRUE(apptest::saveCustomViewProfile(settings, QStringLiteral("other"), false, sampleProfile(6)));
    // Both saves are in the file before the trigger is: a save still queued would meet it.
    settings->flushWrites();
    // The trigger stops an insert only for the names 'kept' and 'renamed'. Deletes and the name
    // 'third' pass, so the refusal comes after the old row has been removed, and the last rename
    // can still succeed.
    apptest::runSql(
        settings.file(),
        {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CustomView_ViewParameters "
                        "WHEN NEW.Profile IN ('kept', 'renamed') BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    // isDefault is part of the text so that a mark handed to "other" would show. Seeds 5 and 9
    // both give step selection 1, so the date tells them apart: 6 January for the former profile,
    // 10 January for the refused one.
    const QString kept = QStringLiteral("SELECT Profile || ' ' || isDefault || ' ' || StepSelection || ShowFactory || "
                                        "ShowTolerance || ' ' || lastModifDate FROM CustomView_ViewParameters "
                                        "ORDER BY Profile");
    const QVariantList before = settings.select(kept);
    ASSERT_EQ(before.size(), 2);
    // Replacing the default without asking for the mark would pass it to "other". The refusal must
    // undo that step too, not only bring the row back.
    EXPECT_FALSE(apptest::saveCustomViewProfile(settings, QStringLiteral("kept"), false, sampleProfile(9)));
    EXPECT_EQ(settings.select(kept), before);
    // Here the insert is refused under the new name, while the row to be restored has the old one.
    EXPECT_FALSE(apptest::renameCustomViewProfile(settings, QStringLiteral("kept"), QStringLiteral("renamed"),
                                                  sampleProfile(9)));
    EXPECT_EQ(settings.select(kept), before);
    sCustomViewProfile loaded;
    // The object must still answer with seed 5, so it may not keep the values of seed 9 from the
    // two refused calls.
    ASSERT_TRUE(settings->loadProfile(QStringLiteral("kept"), loaded));
    expectSameStored(loaded, sampleProfile(5));
    // Later operations are stored normally.
    EXPECT_TRUE(
        apptest::renameCustomViewProfile(settings, QStringLiteral("other"), QStringLiteral("third"), sampleProfile(6)));
    EXPECT_EQ(settings.select(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters ORDER BY Profile")),
              (QVariantList{"kept", "third"}));
    QString ignored;
    // The object's list and its default agree with the file after the failures and the successful
    // rename.
    EXPECT_EQ(settings->CustomViewprofiles(ignored), (QStringList{"kept", "third"}));
    EXPECT_EQ(ignored, QStringLiteral("kept"));
}

} // namespace

namespace {

// A write whose commit fails (here a deferred foreign key that its row breaks, checked only at the commit) is
// undone in the file and reported: the writer's connection keeps no transaction open, so the next write is stored.
TEST(SettingsProfilesCommit, AFailedCommitIsReportedAndLeavesNoTransactionOpen)
{
    // The parent table stays empty, so a row with 1 in orphan has no parent. Because the key is
    // deferred, the insert itself succeeds and only the commit fails. The two triggers add such a
    // row when a profile or a condition named 'orphaned' is written, so one ordinary save can be
    // made to fail at its very last step.
    LoadedSettings settings(
        {QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)"),
         QStringLiteral("CREATE TABLE orphan (p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"),
         QStringLiteral("CREATE TRIGGER orphanProfile AFTER INSERT ON CustomView_ViewParameters "
                        "WHEN NEW.Profile = 'orphaned' BEGIN INSERT INTO orphan VALUES (1); END"),
         QStringLiteral("CREATE TRIGGER orphanFilter AFTER INSERT ON Filter_table "
                        "WHEN NEW.Filter_Value1 = 'orphaned' BEGIN INSERT INTO orphan VALUES (1); END")});
    // SQLite keeps a transaction open when its commit fails on a deferred key. Without an explicit
    // rollback the next save would find it still open, which is why a normal save follows at once.
    EXPECT_FALSE(apptest::saveCustomViewProfile(settings, QStringLiteral("orphaned"), false, sampleProfile(1)));
    EXPECT_TRUE(apptest::saveCustomViewProfile(settings, QStringLiteral("after"), false, sampleProfile(2)));
    // Only the second profile may be found: 'orphaned' had been inserted before the commit failed
    // and must be gone again.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT Profile FROM CustomView_ViewParameters "
                                             "WHERE Profile IN ('orphaned', 'after')")),
              QVariantList{"after"});

    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("f"), id));
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    // This value fires the second trigger, which takes the same failure through the storing of
    // filter conditions.
    conditions[PROFILE_COL_FACTORY] = condition(QStringLiteral("orphaned"), ARG_TEXT);
    EXPECT_FALSE(apptest::updateFilter(settings, id, conditions));
    EXPECT_TRUE(settings.select(QStringLiteral("SELECT Filter_Value1 FROM Filter_table")).isEmpty());
    // The object must not show conditions that the file did not keep.
    EXPECT_TRUE(settings->loadFilterProfile(id).isEmpty());
    // The same profile and column with an ordinary value: the failed attempt must not stand in the
    // way of a repeat.
    conditions[PROFILE_COL_FACTORY] = condition(QStringLiteral("F"), ARG_TEXT);
    EXPECT_TRUE(apptest::updateFilter(settings, id, conditions));
    EXPECT_EQ(settings.select(QStringLiteral("SELECT Filter_Value1 FROM Filter_table")), QVariantList{"F"});
    // The rows the triggers added belonged to the failed transactions, so they must have been
    // undone with them.
    EXPECT_TRUE(settings.select(QStringLiteral("SELECT p FROM orphan")).isEmpty());
}

} // namespace
