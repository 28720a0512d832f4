/*
 * Answers questions about the marker ids of recorded curves: identifier name, translated label,
 * display category, and whether a marker applies to a curve type. Names and labels come straight
 * from constant tables or are built from the id, while categories and applicability are read from
 * one process-wide store. Lookups of that store's categories and applicability call
 * setupMarkerTables() first, which fills it on the first call and returns at once afterwards.
 * Category labels follow another path: they stay null strings until retranslateMarkerCategories()
 * runs, and it has to run again after a language change because the store keeps translated text.
 */
#include "charts/CurveMarkerTables.h"

#include <QObject>

namespace {

// A row has no id of its own; its position in the array is the id. Rows therefore have to stay in
// the order of Hrte_CtrlMarker_et, since nothing compares the name with the enumerator.
struct CtrlMarkerRow {
    const char* name;
    const char* labelKey; // null: no label
    // Value of Enum_DisplayCurveCtrlMarker, copied into the store by setupMarkerTables(). 0 stands
    // for a marker without a category of its own: id 21 has category 13, id 22 has 0.
    int category;
};

// By controller id, 0 to 33.
const CtrlMarkerRow kCtrlMarkers[CurveMarkerIds::kCtrlMarkerCount] = {
    {"Hrte_ctrlMarker_NO", nullptr, 0},
    {"Hrte_ctrlMarker_TAAF", "DCT_MOT_FINAL_ANGLE", 1},
    {"Hrte_ctrlMarker_HOT", "DCT_MOT_HOLD_TORQUE_PEAK", 0},
    {"Hrte_ctrlMarker_ABA", "DCT_MOT_ABORT_ANGLE_SZ22", 2},
    {"Hrte_ctrlMarker_TATP", "DCT_MOT_TORQUE_PEAK", 3},
    {"Hrte_ctrlMarker_ABT", "DCT_MOT_ABORT_TORQUE_SZ22", 4},
    {"Hrte_ctrlMarker_TAPA", "DCT_MOT_TARGET_PLASTIC_ANGLE", 0},
    {"Hrte_ctrlMarker_ABMAXTR", "DCT_MOT_MAX_TORQUE_RATE", 5},
    {"Hrte_ctrlMarker_ABMINTR", "DCT_MOT_MIN_TORQUE_RATE", 6},
    {"Hrte_ctrlMarker_TATR", "DCT_MOT_TARGET_TORQUE_RATE", 7},
    {"Hrte_ctrlMarker_SP", "DCT_MOT_SPEED", 0},
    {"Hrte_ctrlMarker_RUSP", "DCT_MOT_RUNDOWN_SPEED", 8},
    {"Hrte_ctrlMarker_DOSP", "DCT_MOT_DOWNSHIFT_SPEED", 9},
    {"Hrte_ctrlMarker_FISP", "DCT_MOT_FINAL_SPEED", 10},
    {"Hrte_ctrlMarker_BRAT", "DCT_MOT_BREAKAWAY_TORQUE_SZ15", 11},
    {"Hrte_ctrlMarker_STX", nullptr, 0},
    {"Hrte_ctrlMarker_RETH", "DCT_MOT_REHIT_THRESHOLD", 0},
    {"Hrte_ctrlMarker_REA", "DCT_MOT_REHIT_ANGLE", 0},
    {"Hrte_ctrlMarker_RET", "DCT_MOT_REHIT_TORQUE", 0},
    {"Hrte_ctrlMarker_RELA", "DCT_MOT_RELEASE_ANGLE", 0},
    {"Hrte_ctrlMarker_TOL", "DCT_MOT_TORQUE_LIMIT", 0},
    {"Hrte_ctrlMarker_OVTHA", "DCT_MOT_OVERALL_ANGLE_THRESHOLD", 13},
    {"Hrte_ctrlMarker_OVMINA", "DCT_MOT_MIN_OVERALL_ANGLE", 0},
    {"Hrte_ctrlMarker_OVMAXA", "DCT_MOT_MAX_OVERALL_ANGLE", 0},
    {"Hrte_ctrlMarker_TAAP", "DCT_MOT_ANGLE_PEAK", 14},
    {"Hrte_ctrlMarker_TATF", "DCT_MOT_FINAL_TORQUE", 15},
    {"Hrte_ctrlMarker_SPX", nullptr, 0},
    {"Hrte_ctrlMarker_REFTR", "DCT_MOT_TORQUE_RATE_REFERENCE", 16},
    {"Hrte_ctrlMarker_TAAF2", "DCT_MOT_FINAL_ANGLE_2ND_SENSOR", 17},
    {"Hrte_ctrlMarker_TATP2", "DCT_MOT_TORQUE_PEAK_2ND_SENSOR", 18},
    {"Hrte_ctrlMarker_TAAP2", "DCT_MOT_ANGLE_PEAK_2ND_SENSOR", 19},
    {"Hrte_ctrlMarker_TRCA", "DCT_MOT_TORQUE_RATE_CALCULATION_ANGLE", 20},
    {"Hrte_ctrlMarker_PULSE", nullptr, 0},
    {"Hrte_ctrlMarker_ZERO", nullptr, 0},
};

// No category here, unlike the controller rows: setupMarkerTables() computes it from ranges of
// ids, so moving an id also means checking those ranges.
struct MntrMarkerRow {
    const char* name;
    const char* labelKey; // null: no label
};

// Monitoring ids 0 to 37 and 242; the step ids are built from their number, 236 to 241 have neither.
const MntrMarkerRow kMntrMarkers[38] = {
    {"Hrte_mntrMarker_NO", nullptr},
    {"Hrte_mntrMarker_TMIN", "DCT_MOT_TORQUE_MIN"},
    {"Hrte_mntrMarker_TMAX", "DCT_MOT_TORQUE_MAX"},
    {"Hrte_mntrMarker_AMIN", "DCT_MOT_ANGLE_MIN"},
    {"Hrte_mntrMarker_AMAX", "DCT_MOT_ANGLE_MAX"},
    {"Hrte_mntrMarker_ATH", "DCT_MOT_ANGLE_THRESHOLD"},
    {"Hrte_mntrMarker_TIMIN", "DCT_MOT_MIN_TIME"},
    {"Hrte_mntrMarker_TIMAX", "DCT_MOT_MAX_TIME"},
    {"Hrte_mntrMarker_AMIN2", "DCT_MOT_2ANGLE_MIN"},
    {"Hrte_mntrMarker_AMAX2", "DCT_MOT_2ANGLE_MAX"},
    {"Hrte_mntrMarker_CMIN", "DCT_MOT_MIN_CURRENT"},
    {"Hrte_mntrMarker_CMAX", "DCT_MOT_MAX_CURRENT"},
    {"Hrte_mntrMarker_CTH", "DCT_MOT_CURRENT_THRESHOLD"},
    {"Hrte_mntrMarker_SRTH", "DCT_MOT_SELF_TAP_THRESHOLD"},
    {"Hrte_mntrMarker_ASTST", nullptr},
    {"Hrte_mntrMarker_AENST", nullptr},
    {"Hrte_mntrMarker_STTH2", nullptr},
    {"Hrte_mntrMarker_AFAO", nullptr},
    {"Hrte_mntrMarker_STMAX1", nullptr},
    {"Hrte_mntrMarker_STMIN1", nullptr},
    {"Hrte_mntrMarker_ASTMIN1", nullptr},
    {"Hrte_mntrMarker_ASTMAX1", nullptr},
    {"Hrte_mntrMarker_STMAX2", nullptr},
    {"Hrte_mntrMarker_STMIN2", nullptr},
    {"Hrte_mntrMarker_ASTMIN2", nullptr},
    {"Hrte_mntrMarker_ASTMAX2", nullptr},
    {"Hrte_mntrMarker_PRTH", "DCT_MOT_PREVAILING_THRESHOLD"},
    {"Hrte_mntrMarker_VSPR", "DCT_MOT_START_VALUE_PREVAILING"},
    {"Hrte_mntrMarker_VEPR", "DCT_MOT_END_VALUE_PREVAILING"},
    {"Hrte_mntrMarker_APRB1", "DCT_MOT_PREVAILING_BACKWARD_ANGLE_PERCENT1"},
    // The same label as id 29.
    {"Hrte_mntrMarker_APRB2", "DCT_MOT_PREVAILING_BACKWARD_ANGLE_PERCENT1"},
    {"Hrte_mntrMarker_OVTHTI", "DCT_MOT_OVERALL_THRESHOLD_TIME"},
    {"Hrte_mntrMarker_OVMINTI", "DCT_MOT_OVERALL_THRESHOLD_MIN_TIME"},
    {"Hrte_mntrMarker_OVMMAXTI", "DCT_MOT_OVERALL_THRESHOLD_MAX_TIME"},
    {"Hrte_mntrMarker_MSTOP", "DCT_MOT_MOTOR_STOP"},
    {"Hrte_mntrMarker_TRTH", "DCT_MOT_TORQUE_RATE_THRESHOLD"},
    {"Hrte_mntrMarker_TATR", "DCT_MOT_FINAL_TORQUE_RATE"},
    {"Hrte_mntrMarker_ATH2", "DCT_MOT_ANGLE_THRESHOLD_2ND_SENSOR"},
};

// Kept outside kMntrMarkers because id 242 lies far past its 38 rows; the name and label functions
// test for this id separately.
const char* const kResidualTorqueName = "Hrte_mntrMarker_RESIDUAL_TORQUE";
const char* const kResidualTorqueKey = "DCT_MOT_TORQUE_RESIDUAL_TORQUE";

// Category label keys; null: no label.
const char* const kCtrlCategoryKeys[CurveMarkerIds::kCtrlCategoryCount] = {
    nullptr,
    "DCT_MOT_FINAL_ANGLE",
    "DCT_MOT_ABORT_ANGLE_SZ22",
    "DCT_MOT_TORQUE_PEAK",
    "DCT_MOT_ABORT_TORQUE_SZ22",
    "DCT_MOT_MAX_TORQUE_RATE",
    "DCT_MOT_MIN_TORQUE_RATE",
    "DCT_MOT_TARGET_TORQUE_RATE",
    "DCT_MOT_RUNDOWN_SPEED",
    "DCT_MOT_DOWNSHIFT_SPEED",
    "DCT_MOT_FINAL_SPEED",
    "DCT_MOT_BREAKAWAY_TORQUE_SZ15",
    nullptr,
    "DCT_MOT_OVERALL_ANGLE_THRESHOLD",
    "DCT_MOT_ANGLE_PEAK",
    "DCT_MOT_FINAL_TORQUE",
    "DCT_MOT_TORQUE_RATE_REFERENCE",
    "DCT_MOT_FINAL_ANGLE_2ND_SENSOR",
    "DCT_MOT_TORQUE_PEAK_2ND_SENSOR",
    "DCT_MOT_ANGLE_PEAK_2ND_SENSOR",
    "DCT_MOT_TORQUE_RATE_CALCULATION_ANGLE",
};

// The position is the value of Enum_DisplayCurveMntrMarker. The first two entries are null, so
// retranslateMarkerCategories() leaves the labels of categories 0 and 1 untouched.
const char* const kMntrCategoryKeys[CurveMarkerIds::kMntrCategoryCount] = {
    nullptr,
    nullptr,
    "DCT_MOT_TORQUE_MIN",
    "DCT_MOT_TORQUE_MAX",
    "DCT_MOT_ANGLE_MIN",
    "DCT_MOT_ANGLE_MAX",
    "DCT_MOT_ANGLE_THRESHOLD",
    "DCT_MOT_MIN_TIME",
    "DCT_MOT_MAX_TIME",
    "DCT_MOT_PREVAILING_THRESHOLD",
    "DCT_MOT_START_VALUE_PREVAILING",
    "DCT_MOT_END_VALUE_PREVAILING",
    "DCT_MOT_MOTOR_STOP",
    "DCT_MOT_TORQUE_RATE_THRESHOLD",
    "DCT_MOT_FINAL_TORQUE_RATE",
    "DCT_MOT_ANGLE_THRESHOLD_2ND_SENSOR",
    "DCT_MOT_START_STEP",
    "DCT_MOT_END_STEP",
    "DCT_MOT_START_JOG",
    "DCT_MOT_END_JOG",
    "DCT_MOT_START_ANOK",
    "DCT_MOT_END_ANOK",
    "DCT_MOT_START_RELEASE",
    "DCT_MOT_END_RELEASE",
    "DCT_MOT_TORQUE_RESIDUAL_TORQUE",
};

// The process-wide markerTables.
struct MarkerTableStore {
    // Set by setupMarkerTables() on its first call. It says nothing about the labels, which are
    // filled separately.
    bool bReady = false;
    // Indexed by marker id; holds the category as a plain int so that it compares directly with
    // the enumerators.
    int ctrlCategory[CurveMarkerIds::kCtrlMarkerCount] = {};
    int mntrCategory[CurveMarkerIds::kMntrMarkerCount] = {};
    // First index marker id, second curve type; ctrlMarkerApplies() checks both ranges before
    // reading.
    bool ctrlApplies[CurveMarkerIds::kCtrlMarkerCount][CurveMarkerIds::kCurveTypeCount] = {};
    bool mntrApplies[CurveMarkerIds::kMntrMarkerCount][CurveMarkerIds::kCurveTypeCount] = {};
    // Indexed by category, not by marker id, so all markers of one category share a label.
    QString ctrlLabels[CurveMarkerIds::kCtrlCategoryCount];
    QString mntrLabels[CurveMarkerIds::kMntrCategoryCount];
};

// The store is built on the first call, so code that runs during static initialisation can use it
// too. All callers get the same object by reference and changes are seen everywhere.
MarkerTableStore& markerTables()
{
    static MarkerTableStore s_tables;
    return s_tables;
}

// Both step ranges hold 99 ids and follow each other without a gap: 38 to 136 start steps, 137 to
// 235 end them, and 236 is the first id after them.
constexpr int kFirstStartStep = Hrte_mntrMarker_STARTSTEP_0;
constexpr int kLastStartStep = Hrte_mntrMarker_STARTSTEP_98;
constexpr int kFirstEndStep = Hrte_mntrMarker_ENDSTEP_0;
constexpr int kLastEndStep = Hrte_mntrMarker_ENDSTEP_98;
constexpr int kFirstUnnamed = kLastEndStep + 1;
// The by-category walks end here: the residual torque id lies beyond the monitoring walk.
constexpr int kLastCtrlSearched = Hrte_ctrlMarker_TRCA;
// Evaluates to 241, so a search for DISPLAY_MNTR_RESIDUAL_TORQUE, the category of id 242 alone,
// ends without a match.
constexpr int kLastMntrSearched = Hrte_mntrMarker_RESIDUAL_TORQUE - 1;

// The translation of a key, that of the empty key for none.
QString translatedMarkerKey(const char* key)
{
    if (!key)
        key = "";
    // The key is looked up in the translation context QObject. As it is a run-time value, lupdate
    // cannot collect it from this call, so the keys must get into the translation files another
    // way.
    return QObject::tr(key);
}

} // namespace

QString getCtrlMarkerName(Hrte_CtrlMarker_et eMarker)
{
    // The enum has int as its fixed underlying type, so a raw number cast to it may hold any int.
    // This test keeps such a value from indexing past the table.
    if (eMarker < 0 || eMarker >= CurveMarkerIds::kCtrlMarkerCount)
        return QStringLiteral("");
    return QString::fromLatin1(kCtrlMarkers[eMarker].name);
}

QString getCtrlMarkerLabel(Hrte_CtrlMarker_et eMarker)
{
    // Ids 0, 32 and 33 are turned away here; ids 15 and 26 pass but have a null key, which ends in
    // the same translation of the empty key.
    if (eMarker < Hrte_ctrlMarker_TAAF || eMarker > Hrte_ctrlMarker_TRCA)
        return translatedMarkerKey(nullptr);
    return translatedMarkerKey(kCtrlMarkers[eMarker].labelKey);
}

QString getMntrMarkerName(Hrte_MntrMarker_et eMarker)
{
    const int id = eMarker;
    if (id >= 0 && id < kFirstStartStep)
        return QString::fromLatin1(kMntrMarkers[id].name);
    // Names count steps from 0, labels from 1: id 38 is named Hrte_mntrMarker_STARTSTEP_0, while
    // getMntrMarkerLabel() gives it the number 1.
    if (id >= kFirstStartStep && id <= kLastStartStep)
        return QStringLiteral("Hrte_mntrMarker_STARTSTEP_%1").arg(id - kFirstStartStep);
    if (id >= kFirstEndStep && id <= kLastEndStep)
        return QStringLiteral("Hrte_mntrMarker_ENDSTEP_%1").arg(id - kFirstEndStep);
    if (id == Hrte_mntrMarker_RESIDUAL_TORQUE)
        return QString::fromLatin1(kResidualTorqueName);
    return QStringLiteral("");
}

QString getMntrMarkerLabel(Hrte_MntrMarker_et eMarker)
{
    const int id = eMarker;
    // Unlike the controller labels, a null key gives a plain empty string here without asking the
    // translator.
    if (id >= 1 && id < kFirstStartStep)
        return kMntrMarkers[id].labelKey ? translatedMarkerKey(kMntrMarkers[id].labelKey) : QStringLiteral("");
    // The added 1 makes the shown number start at 1: id 136 is 136 - 38 + 1 = 99.
    if (id >= kFirstStartStep && id <= kLastStartStep)
        return QStringLiteral("%1 %2").arg(translatedMarkerKey("DCT_MOT_START_STEP")).arg(id - kFirstStartStep + 1);
    if (id >= kFirstEndStep && id <= kLastEndStep)
        return QStringLiteral("%1 %2").arg(translatedMarkerKey("DCT_MOT_END_STEP")).arg(id - kFirstEndStep + 1);
    if (id == Hrte_mntrMarker_RESIDUAL_TORQUE)
        return translatedMarkerKey(kResidualTorqueKey);
    return QStringLiteral("");
}

// Returns a reference into the store, so an assignment by the caller changes the label for
// everyone. The category is used as an index unchecked and must be 0 to 20.
QString& ctrlCategoryLabel(Enum_DisplayCurveCtrlMarker eCategory)
{
    return markerTables().ctrlLabels[eCategory];
}

// Works like ctrlCategoryLabel(), with a valid range of 0 to 24.
QString& mntrCategoryLabel(Enum_DisplayCurveMntrMarker eCategory)
{
    return markerTables().mntrLabels[eCategory];
}

// Several ids can share a category, and the lowest one wins. A category without a member, such as
// 12, gives a null string.
QString getCtrlMarkerNameByCategory(Enum_DisplayCurveCtrlMarker eCategory)
{
    setupMarkerTables();
    for (int id = 0; id <= kLastCtrlSearched; ++id) {
        if (markerTables().ctrlCategory[id] == eCategory)
            return getCtrlMarkerName(static_cast<Hrte_CtrlMarker_et>(id));
    }
    return QString();
}

// The lowest id stands for the whole category: DISPLAY_MNTR_START_STEP finds id 38 and returns
// Hrte_mntrMarker_STARTSTEP_0. The jog, ANOK and release categories do match an id, but one
// without a name, so they give an empty string rather than a null one.
QString getMntrMarkerNameByCategory(Enum_DisplayCurveMntrMarker eCategory)
{
    setupMarkerTables();
    for (int id = 0; id <= kLastMntrSearched; ++id) {
        if (markerTables().mntrCategory[id] == eCategory)
            return getMntrMarkerName(static_cast<Hrte_MntrMarker_et>(id));
    }
    return QString();
}

int ctrlMarkerCategory(int iMarker)
{
    setupMarkerTables();
    // An id out of range gets 0, the same answer as a valid id without a category; use
    // isCtrlMarkerId() to tell them apart.
    return isCtrlMarkerId(iMarker) ? markerTables().ctrlCategory[iMarker] : 0;
}

int mntrMarkerCategory(int iMarker)
{
    setupMarkerTables();
    return isMntrMarkerId(iMarker) ? markerTables().mntrCategory[iMarker] : 0;
}

// Takes 64 bits so that a wide value can be tested before it is narrowed: 4294967297 is rejected
// here, while cut to 32 bits it would become 1.
bool isCtrlMarkerId(qint64 iMarker)
{
    return iMarker >= 0 && iMarker < CurveMarkerIds::kCtrlMarkerCount;
}

bool isMntrMarkerId(qint64 iMarker)
{
    return iMarker >= 0 && iMarker < CurveMarkerIds::kMntrMarkerCount;
}

bool ctrlMarkerApplies(int iMarker, int iCurveType)
{
    setupMarkerTables();
    // The range tests have to stay in front of the table access, since && stops at the first false
    // one. An unknown id or curve type therefore counts as not applicable.
    return isCtrlMarkerId(iMarker) && iCurveType >= 0 && iCurveType < CurveMarkerIds::kCurveTypeCount
           && markerTables().ctrlApplies[iMarker][iCurveType];
}

bool mntrMarkerApplies(int iMarker, int iCurveType)
{
    setupMarkerTables();
    return isMntrMarkerId(iMarker) && iCurveType >= 0 && iCurveType < CurveMarkerIds::kCurveTypeCount
           && markerTables().mntrApplies[iMarker][iCurveType];
}

// Runs its body once per process. There is no locking, so the first use must not overlap between
// threads.
void setupMarkerTables()
{
    MarkerTableStore& t = markerTables();
    if (t.bReady)
        return;
    t.bReady = true;
    for (int id = 0; id < CurveMarkerIds::kCtrlMarkerCount; ++id)
        t.ctrlCategory[id] = kCtrlMarkers[id].category;
    for (int id = 0; id < CurveMarkerIds::kMntrMarkerCount; ++id) {
        // Ids that no branch below takes, 8 to 25 and 29 to 33, keep 0. The last branch has no
        // upper limit and covers 236 to 242: id 236 gives 236 - 236 + 18 = 18, start of jog, and
        // id 242 gives 24, residual torque. Each offset works only while ids and categories run in
        // the same order, for example 26 to 28 onto 9 to 11.
        int category = 0;
        if (id <= Hrte_mntrMarker_TIMAX)
            category = id + 1;
        else if (id >= Hrte_mntrMarker_PRTH && id <= Hrte_mntrMarker_VEPR)
            category = id - Hrte_mntrMarker_PRTH + DISPLAY_MNTR_PREVAILING_THRESHOLD;
        else if (id >= Hrte_mntrMarker_MSTOP && id <= Hrte_mntrMarker_ATH2)
            category = id - Hrte_mntrMarker_MSTOP + DISPLAY_MNTR_MOTOR_STOP;
        else if (id >= kFirstStartStep && id <= kLastStartStep)
            category = DISPLAY_MNTR_START_STEP;
        else if (id >= kFirstEndStep && id <= kLastEndStep)
            category = DISPLAY_MNTR_END_STEP;
        else if (id >= kFirstUnnamed)
            category = id - kFirstUnnamed + DISPLAY_MNTR_START_JOG;
        t.mntrCategory[id] = category;
    }
    // Until this call the applicability tables hold false throughout, so no marker would apply to
    // any curve type without it.
    resetMarkerApplyTables();
}

// Translates with the language installed at the time of the call. Categories with a null key are
// skipped and keep the label they have.
void retranslateMarkerCategories()
{
    setupMarkerTables();
    MarkerTableStore& t = markerTables();
    for (int category = 0; category < CurveMarkerIds::kCtrlCategoryCount; ++category) {
        if (kCtrlCategoryKeys[category])
            t.ctrlLabels[category] = translatedMarkerKey(kCtrlCategoryKeys[category]);
    }
    for (int category = 0; category < CurveMarkerIds::kMntrCategoryCount; ++category) {
        if (kMntrCategoryKeys[category])
            t.mntrLabels[category] = translatedMarkerKey(kMntrCategoryKeys[category]);
    }
}

// Lets every marker apply to every curve type, with categories and labels left alone. It does not
// call setupMarkerTables(), which itself calls this as its last step; a reset before the first
// setup is simply repeated there.
void resetMarkerApplyTables()
{
    MarkerTableStore& t = markerTables();
    for (auto& row : t.ctrlApplies)
        for (bool& entry : row)
            entry = true;
    for (auto& row : t.mntrApplies)
        for (bool& entry : row)
            entry = true;
}
