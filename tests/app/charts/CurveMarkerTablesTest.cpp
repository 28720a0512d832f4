// The marker tables: identifier names, labels and categories of the controller and monitoring ids, category
// labels and their language, the lookup of a category's stored name, applicability and the curve type names.
#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkers.h"

#include "ChartsTestSupport.h"
#include "MarkerTestSupport.h"

#include <gtest/gtest.h>

namespace curvemarkertablestest {

using markertest::InstalledTranslator;

// Twelve copies match the twelve curve types 0 to 11, so the result can be compared with a whole
// applicability list in one step.
QStringList repeated(const char* entry)
{
    QStringList list;
    for (int i = 0; i < 12; ++i)
        list << QLatin1String(entry);
    return list;
}

// The CurveMarkers object is destroyed again on return. The tests that follow therefore rely on
// what its construction leaves behind outside the object, not on the object itself.
void setUp()
{
    chartstest::ensureApplication();
    CurveMarkers markers;
    (void)markers;
}

TEST(CurveMarkerTables, ControllerIdsHaveTheirNamesLabelsAndCategories)
{
    setUp();
    // Category 0 does not imply an empty label: ids 2 and 20 have a label but no category of their
    // own, while 0, 15, 26, 32 and 33 have a name alone. Ids 34 and -1 lie just outside the table
    // on either side and must give empty texts and category 0.
    const struct {
        int id;
        const char* name;
        const char* label; // without translation the label is the key
        int category;
    } cases[] = {
        {0, "Hrte_ctrlMarker_NO", "", 0},
        {1, "Hrte_ctrlMarker_TAAF", "DCT_MOT_FINAL_ANGLE", 1},
        {2, "Hrte_ctrlMarker_HOT", "DCT_MOT_HOLD_TORQUE_PEAK", 0},
        {4, "Hrte_ctrlMarker_TATP", "DCT_MOT_TORQUE_PEAK", 3},
        {14, "Hrte_ctrlMarker_BRAT", "DCT_MOT_BREAKAWAY_TORQUE_SZ15", 11},
        {15, "Hrte_ctrlMarker_STX", "", 0},
        {20, "Hrte_ctrlMarker_TOL", "DCT_MOT_TORQUE_LIMIT", 0},
        {21, "Hrte_ctrlMarker_OVTHA", "DCT_MOT_OVERALL_ANGLE_THRESHOLD", 13},
        {25, "Hrte_ctrlMarker_TATF", "DCT_MOT_FINAL_TORQUE", 15},
        {26, "Hrte_ctrlMarker_SPX", "", 0},
        {29, "Hrte_ctrlMarker_TATP2", "DCT_MOT_TORQUE_PEAK_2ND_SENSOR", 18},
        {31, "Hrte_ctrlMarker_TRCA", "DCT_MOT_TORQUE_RATE_CALCULATION_ANGLE", 20},
        {32, "Hrte_ctrlMarker_PULSE", "", 0},
        {33, "Hrte_ctrlMarker_ZERO", "", 0},
        {34, "", "", 0},
        {-1, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto id = static_cast<Hrte_CtrlMarker_et>(c.id);
        // QString equality treats null and empty alike, so the rows with "" accept either. The
        // test of the lookup by category below is the one that tells them apart.
        EXPECT_EQ(getCtrlMarkerName(id), QLatin1String(c.name)) << c.id;
        EXPECT_EQ(getCtrlMarkerLabel(id), QLatin1String(c.label)) << c.id;
        EXPECT_EQ(ctrlMarkerCategory(c.id), c.category) << c.id;
    }
}

TEST(CurveMarkerTables, MonitoringIdsHaveTheirNamesLabelsAndCategories)
{
    setUp();
    // The step ids form two runs of 99, and the label counts from one where the name counts from
    // zero: id 136 is 38 + 98, hence STARTSTEP_98 with the label "99". Ids 236 and 241 have no
    // name or label but still a category, 18 and 23. Id 0 has category 1 here, unlike controller
    // id 0.
    const struct {
        int id;
        const char* name;
        const char* label;
        int category;
    } cases[] = {
        {0, "Hrte_mntrMarker_NO", "", 1},
        {1, "Hrte_mntrMarker_TMIN", "DCT_MOT_TORQUE_MIN", 2},
        {5, "Hrte_mntrMarker_ATH", "DCT_MOT_ANGLE_THRESHOLD", 6},
        {7, "Hrte_mntrMarker_TIMAX", "DCT_MOT_MAX_TIME", 8},
        {8, "Hrte_mntrMarker_AMIN2", "DCT_MOT_2ANGLE_MIN", 0},
        {14, "Hrte_mntrMarker_ASTST", "", 0},
        {26, "Hrte_mntrMarker_PRTH", "DCT_MOT_PREVAILING_THRESHOLD", 9},
        {28, "Hrte_mntrMarker_VEPR", "DCT_MOT_END_VALUE_PREVAILING", 11},
        {29, "Hrte_mntrMarker_APRB1", "DCT_MOT_PREVAILING_BACKWARD_ANGLE_PERCENT1", 0},
        {30, "Hrte_mntrMarker_APRB2", "DCT_MOT_PREVAILING_BACKWARD_ANGLE_PERCENT1", 0},
        {33, "Hrte_mntrMarker_OVMMAXTI", "DCT_MOT_OVERALL_THRESHOLD_MAX_TIME", 0},
        {34, "Hrte_mntrMarker_MSTOP", "DCT_MOT_MOTOR_STOP", 12},
        {37, "Hrte_mntrMarker_ATH2", "DCT_MOT_ANGLE_THRESHOLD_2ND_SENSOR", 15},
        {38, "Hrte_mntrMarker_STARTSTEP_0", "DCT_MOT_START_STEP 1", 16},
        {136, "Hrte_mntrMarker_STARTSTEP_98", "DCT_MOT_START_STEP 99", 16},
        {137, "Hrte_mntrMarker_ENDSTEP_0", "DCT_MOT_END_STEP 1", 17},
        {235, "Hrte_mntrMarker_ENDSTEP_98", "DCT_MOT_END_STEP 99", 17},
        {236, "", "", 18},
        {241, "", "", 23},
        {242, "Hrte_mntrMarker_RESIDUAL_TORQUE", "DCT_MOT_TORQUE_RESIDUAL_TORQUE", 24},
        {243, "", "", 0},
        {-1, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto id = static_cast<Hrte_MntrMarker_et>(c.id);
        EXPECT_EQ(getMntrMarkerName(id), QLatin1String(c.name)) << c.id;
        EXPECT_EQ(getMntrMarkerLabel(id), QLatin1String(c.label)) << c.id;
        EXPECT_EQ(mntrMarkerCategory(c.id), c.category) << c.id;
    }
    // The step labels take the translated word.
    InstalledTranslator english(QStringLiteral("en:"));
    // Marker labels are translated at the time of the call, so installing a translator is enough
    // to change them. Category labels behave differently and need retranslateMarkerCategories().
    EXPECT_EQ(getMntrMarkerLabel(static_cast<Hrte_MntrMarker_et>(38)), QStringLiteral("en:DCT_MOT_START_STEP 1"));
    EXPECT_EQ(getCtrlMarkerLabel(Hrte_ctrlMarker_TATP), QStringLiteral("en:DCT_MOT_TORQUE_PEAK"));
}

TEST(CurveMarkerTables, ACategoryIsStoredUnderItsLowestIdSearchedUpToTheLastButOne)
{
    setUp();
    // Several ids can share a category, as 0, 2 and 15 share category 0; the lowest one supplies
    // the name. Category 12 is found at no searched id and gives the null string.
    const struct {
        int category;
        const char* name; // null: the null string
    } ctrl[] = {{0, "Hrte_ctrlMarker_NO"},
                {1, "Hrte_ctrlMarker_TAAF"},
                {12, nullptr},
                {18, "Hrte_ctrlMarker_TATP2"},
                {20, "Hrte_ctrlMarker_TRCA"}};
    for (const auto& c : ctrl) {
        const QString name = getCtrlMarkerNameByCategory(static_cast<Enum_DisplayCurveCtrlMarker>(c.category));
        // The null check has to stand apart from the comparison below it, because an empty QString
        // equals a null one and QLatin1String(nullptr) is empty too.
        EXPECT_EQ(name.isNull(), c.name == nullptr) << c.category;
        EXPECT_EQ(name, QLatin1String(c.name)) << c.category;
    }
    // Category 18 is found at id 236, whose name is empty, so the result is empty but not null.
    // Category 24 belongs to id 242, the last one, which the search does not reach, so the result
    // is null. A stored selection depends on this: the residual torque is kept as an empty entry.
    const struct {
        int category;
        const char* name;
    } mntr[] = {{0, "Hrte_mntrMarker_AMIN2"},
                {1, "Hrte_mntrMarker_NO"},
                {6, "Hrte_mntrMarker_ATH"},
                {15, "Hrte_mntrMarker_ATH2"},
                {16, "Hrte_mntrMarker_STARTSTEP_0"},
                {17, "Hrte_mntrMarker_ENDSTEP_0"},
                {18, ""},
                {23, ""},
                {24, nullptr}};
    for (const auto& c : mntr) {
        const QString name = getMntrMarkerNameByCategory(static_cast<Enum_DisplayCurveMntrMarker>(c.category));
        EXPECT_EQ(name.isNull(), c.name == nullptr) << c.category;
        EXPECT_EQ(name, QLatin1String(c.name)) << c.category;
    }
}

TEST(CurveMarkerTables, CategoryLabelsKeepTheirLanguageUntilRetranslated)
{
    setUp();
    {
        // The inner scope removes the translator before the first label is read. The prefixed
        // texts below can then come only from labels stored by the retranslation, not from a
        // translation made during the call.
        InstalledTranslator english(QStringLiteral("en:"));
        retranslateMarkerCategories();
    }
    EXPECT_EQ(ctrlCategoryLabel(DISPLAY_CTRL_FINAL_ANGLE), QStringLiteral("en:DCT_MOT_FINAL_ANGLE"));
    EXPECT_EQ(ctrlCategoryLabel(DISPLAY_CTRL_TORQUE_RATE_CALCULATION_ANGLE),
              QStringLiteral("en:DCT_MOT_TORQUE_RATE_CALCULATION_ANGLE"));
    // Categories without members of their own keep a label.
    EXPECT_EQ(mntrCategoryLabel(DISPLAY_MNTR_START_JOG), QStringLiteral("en:DCT_MOT_START_JOG"));
    EXPECT_EQ(mntrCategoryLabel(DISPLAY_MNTR_RESIDUAL_TORQUE), QStringLiteral("en:DCT_MOT_TORQUE_RESIDUAL_TORQUE"));
    for (const auto category : {DISPLAY_CTRL_NONE, DISPLAY_CTRL_UNUSED})
        EXPECT_TRUE(ctrlCategoryLabel(category).isEmpty()) << category;
    for (const auto category : {DISPLAY_MNTR_NONE, DISPLAY_MNTR_NO_MARKER})
        EXPECT_TRUE(mntrCategoryLabel(category).isEmpty()) << category;

    // The translator is gone: the labels stay until the next retranslation.
    EXPECT_EQ(mntrCategoryLabel(DISPLAY_MNTR_MOTOR_STOP), QStringLiteral("en:DCT_MOT_MOTOR_STOP"));
    // Retranslating without a translator brings the plain keys back. The labels are shared by the
    // whole process, so this also keeps the prefix from leaking into the tests that follow.
    retranslateMarkerCategories();
    EXPECT_EQ(mntrCategoryLabel(DISPLAY_MNTR_MOTOR_STOP), QStringLiteral("DCT_MOT_MOTOR_STOP"));
    EXPECT_EQ(ctrlCategoryLabel(DISPLAY_CTRL_FINAL_ANGLE), QStringLiteral("DCT_MOT_FINAL_ANGLE"));
}

TEST(CurveMarkerTables, SettingUpAgainChangesNothing)
{
    setUp();
    QList<int> before;
    // The range takes in one id before and one after the monitoring table. The controller table is
    // shorter, so many of these ids lie beyond its end and must answer 0 both times.
    for (int id = -1; id <= CurveMarkerIds::kMntrMarkerCount; ++id)
        before << ctrlMarkerCategory(id) << mntrMarkerCategory(id);
    // The tables were already filled by setUp(). Running both steps once more must neither shift a
    // category nor clear an applicability flag.
    setupMarkerTables();
    resetMarkerApplyTables();
    QList<int> after;
    for (int id = -1; id <= CurveMarkerIds::kMntrMarkerCount; ++id)
        after << ctrlMarkerCategory(id) << mntrMarkerCategory(id);
    EXPECT_EQ(after, before);
    for (int id = 0; id < CurveMarkerIds::kMntrMarkerCount; ++id)
        for (int type = 0; type < CurveMarkerIds::kCurveTypeCount; ++type) {
            EXPECT_TRUE(mntrMarkerApplies(id, type));
            // Controller ids 0 to 33 apply to each curve type. From 34 on the query has to answer
            // false instead of reading past the shorter table.
            EXPECT_EQ(ctrlMarkerApplies(id, type), id < CurveMarkerIds::kCtrlMarkerCount);
        }
}

TEST(CurveMarkers, ApplicabilityQueriesAnswerInsideTheTablesAndLogOutside)
{
    setUp();
    // These queries are stricter than ctrlMarkerApplies() and mntrMarkerApplies(): id 0 lies in
    // both tables and applies there, yet here it is refused and logged like an id or curve type
    // outside the range.
    const struct {
        bool ctrl;
        int id;
        int type;
        bool applies;
    } cases[] = {
        {true, 33, 11, true}, {true, 1, 0, true},     {true, 34, 0, false},   {true, 0, 2, false},
        {true, 4, 12, false}, {true, 4, -1, false},   {false, 242, 11, true}, {false, 1, 0, true},
        {false, 0, 2, false}, {false, 243, 0, false}, {false, 5, 12, false},
    };
    for (const auto& c : cases) {
        // A recorder for each case starts the count from nothing, so a message is charged to the
        // query that caused it: none for an accepted pair, exactly one for a refused pair.
        chartstest::MessageRecorder log;
        const auto type = static_cast<eCurveType>(c.type);
        const bool applies = c.ctrl
                                 ? CurveMarkers::getIsCtrlMarkersCurveTypeApply(static_cast<Hrte_CtrlMarker_et>(c.id),
                                                                                type)
                                 : CurveMarkers::getIsMntrMarkersCurveTypeApply(static_cast<Hrte_MntrMarker_et>(c.id),
                                                                                type);
        EXPECT_EQ(applies, c.applies) << c.ctrl << " " << c.id << " " << c.type;
        EXPECT_EQ(log.countContaining(QStringLiteral("Out of bond marker/curve values")), c.applies ? 0 : 1)
            << c.ctrl << " " << c.id << " " << c.type;
    }
    EXPECT_EQ(CurveMarkers::getMarkerApplyList(true, 4), repeated("1"));
    EXPECT_EQ(CurveMarkers::getMarkerApplyList(false, 242), repeated("1"));
    // An id outside the table still gives a full list of twelve entries, all "0", so a caller can
    // rely on its length.
    EXPECT_EQ(CurveMarkers::getMarkerApplyList(true, 34), repeated("0"));
}

TEST(CurveMarkers, CurveTypeNames)
{
    // There is no setUp() here, so when this test runs alone the names must be available without
    // filled marker tables. Values on either side of 0 to 11 give the fallback text, not an empty
    // one.
    const struct {
        int type;
        const char* name;
    } cases[] = {
        {0, "CURVE_ANGLE_BY_TIME"},
        {1, "CURVE_TORQUE_BY_TIME"},
        {2, "CURVE_TORQUE_BY_ANGLE"},
        {3, "CURVE_ADDITIONAL_TORQUE_BY_ANGLE"},
        {4, "CURVE_ADDITIONAL_TORQUE_BY_TIME"},
        {5, "CURVE_ADDITIONAL_ANGLE_BY_TIME"},
        {6, "CURVE_TORQUE_RATE"},
        {7, "CURVE_TORQUE_BY_OVERALL_ANGLE"},
        {8, "CURVE_CURRENT_BY_TIME"},
        {9, "CURVE_SPEED_BY_TIME"},
        {10, "CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE"},
        {11, "CURVE_POSITION_BY_TIME"},
        {12, "unknown curve type"},
        {-1, "unknown curve type"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurveMarkers::getCurveTypeName(static_cast<eCurveType>(c.type)), QLatin1String(c.name)) << c.type;
}

TEST(CurveMarkers, DisplayTypesAreTheCategoriesOfTheNonZeroIds)
{
    setUp();
    // 99 and -1 come from a damaged curve: they have no category and are left out.
    const uint ctrl[] = {0, 4, 4, 20, 31, 99, uint(-1)};
    // The 7 is there beforehand to show that categories are added to the set and the set is not
    // cleared. Id 4 occurs twice and gives 3 once, id 20 gives 0 and id 31 gives 20. The 0
    // therefore comes from id 20, since id 0 is skipped.
    QSet<int> ctrlTypes{7};
    CurveMarkers::getCtrlMarkersDisplayTypes(ctrl, 7, static_cast<eCurveType>(2), ctrlTypes);
    EXPECT_EQ(ctrlTypes, (QSet<int>{7, 3, 0, 20}));

    // Id 0 is left out although its category is 1. Ids 38 and 100 are both start steps and merge
    // into 16, 137 gives 17 and 242 gives 24, while 300 and -5 lie outside the table.
    const int mntr[] = {0, 5, 38, 100, 137, 242, 300, -5};
    QSet<int> mntrTypes;
    CurveMarkers::getMntrMarkersDisplayTypes(mntr, 8, static_cast<eCurveType>(1), mntrTypes);
    EXPECT_EQ(mntrTypes, (QSet<int>{6, 16, 17, 24}));
    // The count bounds the walk.
    QSet<int> firstTwo;
    CurveMarkers::getMntrMarkersDisplayTypes(mntr, 2, static_cast<eCurveType>(1), firstTwo);
    EXPECT_EQ(firstTwo, QSet<int>{6});
}

TEST(CurveMarkers, TraceListsTheApplicabilityOfEveryId)
{
    setUp();
    // The trace prints category labels, so they are brought back to the plain keys first, whatever
    // language an earlier test left in them.
    retranslateMarkerCategories();
    chartstest::MessageRecorder log;
    CurveMarkers::traceMarkerApply();
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(log.countContaining(QStringLiteral("marker num;marker name;CURVE_ANGLE_BY_TIME;")), 1);
    EXPECT_EQ(log.countContaining(QStringLiteral("CURVE_POSITION_BY_TIME;\n")), 1);
    // The leading line break ties the match to the start of a row; without it "4;" would also be
    // found in the row of id 14. One flag follows for each of the twelve curve types.
    EXPECT_EQ(log.countContaining(QStringLiteral("\n4;DCT_MOT_TORQUE_PEAK;1;1;1;1;1;1;1;1;1;1;1;1\n")), 1);
    // Id 2 has a marker label of its own but category 0, whose label is empty. The row therefore
    // shows the fallback text and carries no flags.
    EXPECT_EQ(log.countContaining(QStringLiteral("\n2;No marker name.;\n")), 1);
    // The last monitoring id is listed as well, although the search for a stored name stops before
    // it.
    EXPECT_EQ(log.countContaining(QStringLiteral("\n242;DCT_MOT_TORQUE_RESIDUAL_TORQUE;1;1;1;1;1;1;1;1;1;1;1;1\n")), 1);
}

} // namespace curvemarkertablestest
