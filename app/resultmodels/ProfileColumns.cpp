/*
 * Turns a view profile into the ordered columns of the result list and translates between column
 * numbers, text keys and header texts. setupColumns walks the profile's flags and takes each key
 * from keyOf; columnOfKey is the inverse of keyOf, found by trial; headerText looks the key up
 * again and breaks the text into lines. All of them read the same constant tables, so a key built
 * from a column is also the one the header lookup compares with. No state is kept between calls,
 * but the unit names come from Settings and the texts from the installed translators at the time
 * of the call.
 */
#include "resultmodels/ProfileColumns.h"

#include "settings/Settings.h"
#include "utils/Units.h"

#include <QCoreApplication>

namespace {

// The header keys are translated in the context of the paged result model, which shows them.
QString profileColumnsText(const char* key)
{
    // Qt returns the key itself when no translation is found, so an untranslated header shows as
    // its DCT_MOT_ name.
    return QCoreApplication::translate("ProfileResultTreeModel", key);
}

// The unit a header names after its text.
enum ProfileColumnsUnit { kProfileColumnsNoUnit = -1 };

// One column whose key and header are fixed: no unit, no limits. The lookups take the first row
// that matches, so a column and a key may each stand in one row only.
struct ProfileColumnsPlain {
    int column;
    const char* key;
    const char* header;
};

// Result, controller and tool columns, with their header keys.
const ProfileColumnsPlain kProfileColumnsPlain[] = {
    {PROFILE_COL_RESULT_NUMBER, "res_resNum", "DCT_MOT_RESULTS"},
    {PROFILE_COL_RESULT_DATE, "res_date", "DCT_MOT_DATE"},
    {PROFILE_COL_RESULT_TIME, "res_time", "DCT_MOT_HOUR_TIME"},
    {PROFILE_COL_RESULT_DATE_TIME, "res_date_time", "DCT_MOT_DATE_TIME"},
    {PROFILE_COL_RESULT_TYPE, "res_type", "DCT_MOT_TYPE"},
    {PROFILE_COL_RESULT_STATUS, "res_status", "DCT_MOT_STATUS"},
    {PROFILE_COL_FACTORY, "ctrl_factory", "DCT_MOT_FACTORY"},
    {PROFILE_COL_ASSEMBLY_LINE, "ctrl_assemblyLine", "DCT_MOT_ASSEMBLY_LINE"},
    {PROFILE_COL_STATION, "ctrl_workingArea", "DCT_MOT_WORKING_AREA"},
    {PROFILE_COL_CONTROLLER_NAME, "ControllerName", "DCT_MOT_SYSTEM_NAME"},
    {PROFILE_COL_CONTROLLER_TYPE, "ctrl_type", "DCT_MOT_SYSTEM_TYPE"},
    {PROFILE_COL_CONTROLLER_MAC, "ctrl_MAC", "DCT_MOT_MAC_ADDRESS"},
    {PROFILE_COL_CONTROLLER_SERIAL, "ctrl_serial", "DCT_MOT_SYSTEM_SERIAL_NUMBER"},
    {PROFILE_COL_CONTROLLER_IP, "ctrl_IP", "DCT_MOT_IP_ADDRESS"},
    {PROFILE_COL_TIGHTENING_UNIT, "res_tuID", "DCT_MOT_TIGHTENING_UNIT"},
    {PROFILE_COL_AP_NUMBER, "res_apNum", "DCT_MOT_ASSEMBLY_PROCESS"},
    {PROFILE_COL_PSET_NUMBER, "res_psetNum", "DCT_MOT_PSET"},
    {PROFILE_COL_PSET_NAME, "PsetName", "DCT_MOT_PSET_NAME"},
    {PROFILE_COL_STEP, "step", "DCT_MOT_STEP_NUMBER"},
    {PROFILE_COL_SPINDLE, "spindle", "DCT_MOT_TOOL"},
    {PROFILE_COL_TOOL, "Serial", "DCT_MOT_TOOL_SERIAL"},
    {PROFILE_COL_STEP_STATUS, "stepStatus", "DCT_MOT_STEP_STATUS"},
    {PROFILE_COL_TOOL_STATUS, "spindleStatus", "DCT_MOT_TOOL_STATUS"},
    {PROFILE_COL_INFORMATION, "stopSRC", "DCT_MOT_STOP_SOURCE"},
    {PROFILE_COL_CURVES_SELECTION, "curves_selection", "DCT_MOT_MULTI_CURVES_SELECTION"},
};

const char* const kProfileColumnsTorqueOffsetKey = "torqueOffset";
const char* const kProfileColumnsTightCodeKey = "res_tightCode";
// Appended to a monitoring key to form the keys of its limits: MONITOR_ANGLE gives
// MONITOR_ANGLE_INTERV_MIN. profileColumnsMonitoringKey builds with these suffixes and
// profileColumnsHeaderLine compares with them.
const char* const kProfileColumnsMinSuffix = "_INTERV_MIN";
const char* const kProfileColumnsMaxSuffix = "_INTERV_MAX";

// One monitoring kind: its value column, its limit columns (-1 without limits) and their header keys, the unit
// type its headers name (kProfileColumnsNoUnit for none). The rows are in the order of the profile's monitoring
// flags.
struct ProfileColumnsMonitoring {
    // Key of the value column, and the stem of both limit keys.
    const char* key;
    int column;
    const char* header;
    // An int rather than an eUnitType so that it can also hold kProfileColumnsNoUnit.
    int unitType;
    // The code tests minColumn alone to learn whether a kind has limits, so the two columns and
    // their two headers must be given together or left out together.
    int minColumn;
    int maxColumn;
    const char* minHeader;
    const char* maxHeader;
};

// The index is that of profile.bShowValues, so rows cannot be reordered on their own. A row too
// few would still compile: the rest of the array would be zeros, with a null key and column 0. For
// the kinds with limits the upper column is the lower one plus 14, as in 55 and 69 for the angle.
const ProfileColumnsMonitoring kProfileColumnsMonitoring[sCustomViewProfile::kMeasureCount] = {
    {"MONITOR_TORQUE", 36, "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", UNIT_TYPE_TORQUE, 56, 70,
     "DCT_MOT_TORQUE_MIN", "DCT_MOT_TORQUE_MAX"},
    {"MONITOR_ANGLE", 35, "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", UNIT_TYPE_ANGLE, 55, 69,
     "DCT_MOT_ANGLE_MIN", "DCT_MOT_ANGLE_MAX"},
    {"MONITOR_TORQUE_ADDITIONAL", 38, "DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS", UNIT_TYPE_TORQUE,
     -1, -1, nullptr, nullptr},
    {"MONITOR_ANGLE_ADDITIONAL", 37, "DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS", UNIT_TYPE_ANGLE, -1,
     -1, nullptr, nullptr},
    {"MONITOR_CONTROLLING_TRANSDUCER", 39, "DCT_MOT_CONTROLLING_TRANSDUCER", kProfileColumnsNoUnit, -1, -1, nullptr,
     nullptr},
    {"MONITOR_CURRENT", 40, "DCT_MOT_CURRENT", UNIT_TYPE_CURRENT, 57, 71, "DCT_MOT_CURRENT_MIN", "DCT_MOT_CURRENT_MAX"},
    {"MONITOR_ANGLE2VS1", 41, "DCT_MOT_ANGLE_2VS1", UNIT_TYPE_ANGLE, 58, 72, "DCT_MOT_ANGLE2VS1_MIN",
     "DCT_MOT_ANGLE2VS1_MAX"},
    {"MONITOR_ANGLE2PART1", 42, "DCT_MOT_ANGLE_2PART1", UNIT_TYPE_ANGLE, 59, 73,
     "DCT_MOT_MONITOR_ANGLE2PART1_INTERV_MIN", "DCT_MOT_MONITOR_ANGLE2PART1_INTERV_MAX"},
    {"MONITOR_ANGLE2PART2", 43, "DCT_MOT_ANGLE_2PART2", UNIT_TYPE_ANGLE, 60, 74,
     "DCT_MOT_MONITOR_ANGLE2PART2_INTERV_MIN", "DCT_MOT_MONITOR_ANGLE2PART2_INTERV_MAX"},
    {"MONITOR_TORQUE2VS1", 44, "DCT_MOT_2ND_TORQUE_VS_1ST", UNIT_TYPE_TORQUE, 61, 75, "DCT_MOT_TORQUE2VS1_MIN",
     "DCT_MOT_TORQUE2VS1_MAX"},
    {"MONITOR_MAXTORQUEWIN1", 45, "DCT_MOT_TORQUE_MAXWIN1", UNIT_TYPE_TORQUE, 62, 76, "DCT_MOT_MAXTORQUEWIN1_MIN",
     "DCT_MOT_MAXTORQUEWIN1_MAX"},
    {"MONITOR_MAXTORQUEWIN2", 46, "DCT_MOT_TORQUE_MAXWIN2", UNIT_TYPE_TORQUE, 63, 77, "DCT_MOT_MAXTORQUEWIN2_MIN",
     "DCT_MOT_MAXTORQUEWIN2_MAX"},
    {"MONITOR_OVERALLANGLE", 47, "DCT_MOT_OVERALL_ANGLE", UNIT_TYPE_ANGLE, 64, 78, "DCT_MOT_OVERALLANGLE_MIN",
     "DCT_MOT_OVERALLANGLE_MAX"},
    {"MONITOR_OVERALLTIME", 48, "DCT_MOT_OVERALL_TIME", UNIT_TYPE_TIME, 65, 79, "DCT_MOT_OVERALLTIME_MIN",
     "DCT_MOT_OVERALLTIME_MAX"},
    {"MONITOR_RUNDOWNANGLE", 49, "DCT_MOT_RUNDOWN_ANGLE", UNIT_TYPE_ANGLE, 66, 80, "DCT_MOT_RUNDOWN_ANGLE_MIN",
     "DCT_MOT_RUNDOWN_ANGLE_MAX"},
    {"MONITOR_TIME", 50, "DCT_MOT_TIME", UNIT_TYPE_TIME, 67, 81, "DCT_MOT_TIME_MIN", "DCT_MOT_TIME_MAX"},
    {"MONITOR_TORQUERATE", 51, "DCT_MOT_TORQUE_RATE", UNIT_TYPE_TORQUE_RATE, 68, 82, "DCT_MOT_TORQUERATE_MIN",
     "DCT_MOT_TORQUERATE_MAX"},
    {"MONITOR_ANGLE_OFFSET", 52, "DCT_MOT_ZERO_T_ANGLE", UNIT_TYPE_ANGLE, -1, -1, nullptr, nullptr},
    {"MONITOR_A0_TORQUERATE", 53, "DCT_MOT_A0_TORQUE_RATE", UNIT_TYPE_TORQUE_RATE, -1, -1, nullptr, nullptr},
    {"MONITOR_PULSE", 54, "DCT_MOT_PULSE", UNIT_TYPE_PULSE, -1, -1, nullptr, nullptr},
};

// Header keys of limits that no profile lays out as columns.
struct ProfileColumnsExtraLimit {
    // The whole key, suffix included, unlike the key of ProfileColumnsMonitoring.
    const char* key;
    const char* header;
    int unitType;
};

// These keys get a header text, but keyOf yields none of them, so columnOfKey answers -1 for them.
const ProfileColumnsExtraLimit kProfileColumnsExtraLimits[] = {
    {"MONITOR_2ANGLE_INTERV_MIN", "DCT_MOT_2ANGLE_MIN", UNIT_TYPE_ANGLE},
    {"MONITOR_2ANGLE_INTERV_MAX", "DCT_MOT_2ANGLE_MAX", UNIT_TYPE_ANGLE},
    {"MONITOR_2TORQUE_INTERV_MIN", "DCT_MOT_2TORQUE_MIN", UNIT_TYPE_TORQUE},
    {"MONITOR_2TORQUE_INTERV_MAX", "DCT_MOT_2TORQUE_MAX", UNIT_TYPE_TORQUE},
    {"MONITOR_PULSE_INTERV_MIN", "DCT_MOT_PULSE_MIN", UNIT_TYPE_PULSE},
    {"MONITOR_PULSE_INTERV_MAX", "DCT_MOT_PULSE_MAX", UNIT_TYPE_PULSE},
};

// An empty result means that the column has no row here, and keyOf then tries the other tables.
QString profileColumnsPlainKey(int column)
{
    for (const ProfileColumnsPlain& entry : kProfileColumnsPlain)
        if (entry.column == column)
            return QLatin1String(entry.key);
    return QString();
}

// For MONITOR_CURRENT, column 40 gives the key itself, 57 gives MONITOR_CURRENT_INTERV_MIN, 71
// gives MONITOR_CURRENT_INTERV_MAX, and another column gives an empty string.
QString profileColumnsMonitoringKey(const ProfileColumnsMonitoring& kind, int column)
{
    if (kind.column == column)
        return QLatin1String(kind.key);
    // Without this test a column of -1 would equal the -1 of a kind without limits and get a limit
    // key.
    if (kind.minColumn < 0)
        return QString();
    if (kind.minColumn == column)
        return QLatin1String(kind.key) + QLatin1String(kProfileColumnsMinSuffix);
    if (kind.maxColumn == column)
        return QLatin1String(kind.key) + QLatin1String(kProfileColumnsMaxSuffix);
    return QString();
}

// The header text of a key followed by the unit of its kind, " (unit)"; the torque-rate types name the torque
// and the angle unit.
QString profileColumnsWithUnit(const char* header, int unitType)
{
    const QString text = profileColumnsText(header);
    // Must come before the cast below: kProfileColumnsNoUnit is a marker of this code, not a unit
    // type to ask Settings for.
    if (unitType == kProfileColumnsNoUnit)
        return text;
    const QString unit = Settings::getInstance()->getUnitNameByType(static_cast<eUnitType>(unitType));
    return text + QLatin1String(" (") + unit + QLatin1Char(')');
}

// The header text of a key, on one line; empty for a key outside the tables.
QString profileColumnsHeaderLine(const QString& key)
{
    for (const ProfileColumnsPlain& entry : kProfileColumnsPlain)
        if (key == QLatin1String(entry.key))
            return profileColumnsText(entry.header);
    // For res_tightCode7 the part after the prefix is 7, and the text is the identifier header
    // followed by 7. The bare prefix has no number and ends with an empty text.
    if (key.startsWith(QLatin1String(kProfileColumnsTightCodeKey))) {
        bool isNumber = false;
        const int number = key.midRef(int(qstrlen(kProfileColumnsTightCodeKey))).toInt(&isNumber);
        // The key is rebuilt from the number and compared, since toInt also accepts spellings that
        // keyOf never writes: res_tightCode07 reads as 7 but is refused.
        if (isNumber && number >= 1 && number <= sCustomViewProfile::kTightCodeCount
            && key == QLatin1String(kProfileColumnsTightCodeKey) + QString::number(number))
            return profileColumnsText("DCT_MOT_IDENTIFIERS_SZ15") + QLatin1Char(' ') + QString::number(number);
        return QString();
    }
    if (key == QLatin1String(kProfileColumnsTorqueOffsetKey))
        return profileColumnsWithUnit("DCT_MOT_OFFSET", UNIT_TYPE_TORQUE);
    for (const ProfileColumnsMonitoring& kind : kProfileColumnsMonitoring) {
        if (key == QLatin1String(kind.key))
            return profileColumnsWithUnit(kind.header, kind.unitType);
        // Kinds without limits have null limit headers. Skipping them also lets
        // MONITOR_PULSE_INTERV_MIN pass the MONITOR_PULSE row and reach the extra limits below.
        if (kind.minColumn < 0)
            continue;
        if (key == QLatin1String(kind.key) + QLatin1String(kProfileColumnsMinSuffix))
            return profileColumnsWithUnit(kind.minHeader, kind.unitType);
        if (key == QLatin1String(kind.key) + QLatin1String(kProfileColumnsMaxSuffix))
            return profileColumnsWithUnit(kind.maxHeader, kind.unitType);
    }
    for (const ProfileColumnsExtraLimit& limit : kProfileColumnsExtraLimits)
        if (key == QLatin1String(limit.key))
            return profileColumnsWithUnit(limit.header, limit.unitType);
    return QString();
}

} // namespace

// The order of the calls below is the order of the columns. Both lists are emptied first and then
// grow together, so the key at a position belongs to the column at the same position.
void ProfileColumns::setupColumns(const sCustomViewProfile& profile, QStringList& keys,
                                  QList<Enum_ProfileColumn>& columns)
{
    keys.clear();
    columns.clear();
    auto add = [&keys, &columns](int column, bool shown) {
        if (!shown)
            return;
        keys << keyOf(column);
        columns << static_cast<Enum_ProfileColumn>(column);
    };
    // The monitoring kind of that flag: its value column, then with tolerance its limits.
    auto addMonitoring = [&add, &profile](int index) {
        // The same index picks the table row and the profile flag; it is not checked, so callers
        // stay within 0 to kMeasureCount - 1.
        const ProfileColumnsMonitoring& kind = kProfileColumnsMonitoring[index];
        if (!profile.bShowValues[index])
            return;
        add(kind.column, true);
        // The tolerance flag adds nothing on its own: limits appear only behind a shown value. The
        // angle (index 1) with tolerance gives columns 35, 55 and 69, in that order.
        if (kind.minColumn >= 0 && profile.bShowTolerance) {
            add(kind.minColumn, true);
            add(kind.maxColumn, true);
        }
    };

    // Some flags show two columns set apart in the list: bShowResultID gives the type here and the
    // number below, bShowSpindle the tool status here and the spindle further down.
    add(PROFILE_COL_RESULT_TYPE, profile.bShowResultID);
    add(PROFILE_COL_RESULT_STATUS, profile.bShowResultStatus);
    add(PROFILE_COL_CURVES_SELECTION, profile.bShowCurveSelection);
    add(PROFILE_COL_TOOL_STATUS, profile.bShowSpindle);
    add(PROFILE_COL_STEP_STATUS, profile.bShowStepStatus);

    add(PROFILE_COL_RESULT_NUMBER, profile.bShowResultID);
    add(PROFILE_COL_RESULT_DATE, profile.bShowResultDate);
    add(PROFILE_COL_RESULT_TIME, profile.bShowResultTime);
    add(PROFILE_COL_RESULT_DATE_TIME, profile.bShowResultDateTime);
    add(PROFILE_COL_PSET_NUMBER, profile.bShowPsetID);
    add(PROFILE_COL_AP_NUMBER, profile.bShowAPID);
    add(PROFILE_COL_PSET_NAME, profile.bShowPsetName);
    add(PROFILE_COL_STEP, profile.bShowStep);
    add(PROFILE_COL_INFORMATION, profile.bShowStopSrc);

    // Torque first, its offset between the value and its limits; the offset also stands alone.
    const bool showTorque = profile.bShowValues[0];
    // Index 0 is laid out by hand because addMonitoring would leave no place for the offset
    // between the value and its limits.
    add(PROFILE_COL_TORQUE_TREND, showTorque);
    add(PROFILE_COL_TORQUE_OFFSET, profile.bShowTorqueOffset);
    add(PROFILE_COL_TORQUE_MIN, showTorque && profile.bShowTolerance);
    add(PROFILE_COL_TORQUE_MAX, showTorque && profile.bShowTolerance);
    // Indexes 1 to 4 stand here, before the place and controller columns; the loop at the end
    // takes the rest from 5, so each kind is laid out once.
    for (int index = 1; index <= 4; ++index)
        addMonitoring(index);

    add(PROFILE_COL_FACTORY, profile.bShowFactory);
    add(PROFILE_COL_ASSEMBLY_LINE, profile.bShowAssemblyLine);
    add(PROFILE_COL_STATION, profile.bShowStation);
    add(PROFILE_COL_CONTROLLER_TYPE, profile.bShowControllerName);
    add(PROFILE_COL_CONTROLLER_NAME, profile.bShowControllerName);
    add(PROFILE_COL_CONTROLLER_MAC, profile.bShowControllerMAC);
    add(PROFILE_COL_CONTROLLER_SERIAL, profile.bShowControllerSerial);
    add(PROFILE_COL_CONTROLLER_IP, profile.bShowControllerIP);
    add(PROFILE_COL_TIGHTENING_UNIT, profile.bShowTighteningUnit);
    add(PROFILE_COL_SPINDLE, profile.bShowSpindle);
    add(PROFILE_COL_TOOL, profile.bShowToolSerial);

    // The identifier columns are consecutive. keyOf and isFilterableColumn know them up to
    // PROFILE_COL_IDENTIFIER_10, so a larger kTightCodeCount needs both extended.
    for (int code = 0; code < sCustomViewProfile::kTightCodeCount; ++code)
        add(PROFILE_COL_IDENTIFIER_1 + code, profile.bShowTightCodes[code]);

    for (int index = 5; index < sCustomViewProfile::kMeasureCount; ++index)
        addMonitoring(index);
}

// Tries the plain columns, the identifiers, the torque offset and then the monitoring kinds; the
// first match wins. A column known to none of them gives an empty key.
QString ProfileColumns::keyOf(int column)
{
    const QString plain = profileColumnsPlainKey(column);
    if (!plain.isEmpty())
        return plain;
    // Keys count from 1: the column PROFILE_COL_IDENTIFIER_1 + 2 gives res_tightCode3.
    if (column >= PROFILE_COL_IDENTIFIER_1 && column <= PROFILE_COL_IDENTIFIER_10)
        return QLatin1String(kProfileColumnsTightCodeKey) + QString::number(column - PROFILE_COL_IDENTIFIER_1 + 1);
    if (column == PROFILE_COL_TORQUE_OFFSET)
        return QLatin1String(kProfileColumnsTorqueOffsetKey);
    for (const ProfileColumnsMonitoring& kind : kProfileColumnsMonitoring) {
        const QString key = profileColumnsMonitoringKey(kind, column);
        if (!key.isEmpty())
            return key;
    }
    return QString();
}

int ProfileColumns::columnOfKey(const QString& key)
{
    // keyOf also answers with an empty string for a column without a key, so an empty key would
    // match the first such column.
    if (key.isEmpty())
        return -1;
    // Going through keyOf keeps the two directions in agreement without a second table. Columns
    // above PROFILE_COL_CURVES_SELECTION are not tried, so that one has to stay the highest with a
    // key.
    for (int column = 0; column <= PROFILE_COL_CURVES_SELECTION; ++column)
        if (keyOf(column) == key)
            return column;
    return -1;
}

// The lines are broken after the unit is added, so the blank before its parenthesis counts too:
// "Torque (Nm)" becomes two lines. An unknown key gives an empty text.
QString ProfileColumns::headerText(const QString& key)
{
    return withLineBreaks(profileColumnsHeaderLine(key));
}

QString ProfileColumns::withLineBreaks(const QString& text)
{
    const QChar blank = QLatin1Char(' ');
    const QChar lineBreak = QLatin1Char('\n');
    QString broken = text;
    // With at most two blanks each word gets its own line, three lines at most.
    if (text.count(blank) <= 2) {
        broken.replace(blank, lineBreak);
        return broken;
    }
    // Longer texts break at the first blank from position 8 and the first from 16, again three
    // lines at most. In "Angle second part one (deg)" these are the blanks at 12 and 17. A break
    // replaces one character by one, so positions do not shift, and a blank already replaced is
    // not found again.
    for (int from : {8, 16}) {
        const int position = broken.indexOf(blank, from);
        if (position >= 0)
            broken[position] = lineBreak;
    }
    return broken;
}

// Decides by column number alone, whether or not the profile shows the column. A column not listed
// is not filterable, such as the statuses, the controller's name and its serial number.
bool ProfileColumns::isFilterableColumn(int column)
{
    switch (column) {
    case PROFILE_COL_RESULT_NUMBER:
    case PROFILE_COL_RESULT_DATE:
    case PROFILE_COL_RESULT_TIME:
    case PROFILE_COL_RESULT_DATE_TIME:
    case PROFILE_COL_FACTORY:
    case PROFILE_COL_ASSEMBLY_LINE:
    case PROFILE_COL_STATION:
    case PROFILE_COL_CONTROLLER_ID:
    case PROFILE_COL_CONTROLLER_TYPE:
    case PROFILE_COL_CONTROLLER_MAC:
    case PROFILE_COL_CONTROLLER_IP:
    case PROFILE_COL_TIGHTENING_UNIT:
    case PROFILE_COL_AP_NUMBER:
    case PROFILE_COL_PSET_NUMBER:
        return true;
    default:
        // The identifiers are tested as a range, with the same bounds as in keyOf.
        return column >= PROFILE_COL_IDENTIFIER_1 && column <= PROFILE_COL_IDENTIFIER_10;
    }
}
