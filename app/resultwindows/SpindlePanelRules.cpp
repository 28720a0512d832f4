/*
 * Turns the codes and values of a result into what the spindle panel shows: table rows, number
 * texts, colours, pictures and text keys. It consists of constant tables and functions without
 * state, so no call depends on an earlier one. For colours, a raw status is first narrowed by
 * signedStatus, then Utils supplies the colour, and codes 3 and 4 get white text. For pictures,
 * the statuses are compared as given, mostly with 1 and -1, and an empty string means no picture.
 * The batch test overrides the family and status rules in several of these functions.
 */
#include "resultwindows/SpindlePanelRules.h"

#include "resultmodels/ResultItemKind.h"
#include "utils/PsetUtils.h"
#include "utils/TighteningUnitUtils.h"
#include "utils/TorqueUnit.h"
#include "utils/Utils.h"

#include <QCoreApplication>

namespace {

using SpindleRow = SpindlePanelRules::MonitoringRow;

// The position is the row number in the monitoring table, and kControlTorqueRow (0) and
// kControlAngleRow (6) point into it, so a reordering must change them too. A missing entry would
// still compile and leave null keys at the end. Take the item keys as written:
// "TorqueAdditional_value" goes with "Torque_Additional_status", so one cannot be derived from the
// other.
const SpindleRow kSpindleRowTable[SpindlePanelRules::kMonitoringRows] = {
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"), "Torque_value",
     "Torque_status", UNIT_TYPE_TORQUE, SpindlePanelRules::FormatAdaptive},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS"),
     "TorqueAdditional_value", "Torque_Additional_status", UNIT_TYPE_TORQUE, SpindlePanelRules::FormatAdaptive},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_2VS1"), "Torque2ndVs1st_value", "Torque2ndVs1st_status",
     UNIT_TYPE_TORQUE, SpindlePanelRules::FormatAdaptive},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_MAXWIN1"), "MaxTorqueWin1_value", "MaxTorqueWin1_status",
     UNIT_TYPE_TORQUE, SpindlePanelRules::FormatAdaptive},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_MAXWIN2"), "MaxTorqueWin2_value", "MaxTorqueWin2_status",
     UNIT_TYPE_TORQUE, SpindlePanelRules::FormatAdaptive},
    // The torque rate is shown in the torque unit.
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_RATE"), "TorqueRate_value", "TorqueRate_status",
     UNIT_TYPE_TORQUE, SpindlePanelRules::FormatAdaptive},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"), "Angle_value",
     "Angle_status", UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS"),
     "AngleAdditional_value", "Angle_Additional_status", UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_ANGLE_2VS1"), "Angle2ndVs1st_value", "Angle2ndVs1st_status",
     UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_ANGLE_2PART1"), "Angle2ndPart1_value", "Angle2ndPart1_status",
     UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_ANGLE_2PART2"), "Angle2ndPart2_value", "Angle2ndPart2_status",
     UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_OVERALL_ANGLE"), "OverAllAngle_value", "OverAllAngle_status",
     UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_RUNDOWN_ANGLE"), "RundownAngle_value", "RundownAngle_status",
     UNIT_TYPE_ANGLE, SpindlePanelRules::FormatAngle},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_CURRENT"), "Current_value", "Current_status", UNIT_TYPE_CURRENT,
     SpindlePanelRules::FormatAdaptive},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TIME"), "Time_value", "Time_status", UNIT_TYPE_TIME,
     SpindlePanelRules::FormatTime},
    {QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_OVERALL_TIME"), "OverAllTime_value", "OverAllTime_status",
     UNIT_TYPE_TIME, SpindlePanelRules::FormatTime},
};

// By strategy code; null where a code has no text.
const char* const kSpindleStrategyKeys[] = {
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TIGHTENING"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_LOOSENING"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_SELFTAP"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_SELFTAP_STANDARD"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_SELFTAP_ADVANCED"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_STRATEGY_PREVAILING"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_STRATEGY_FORWARD_PREVAILING"),
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_STRATEGY_BACKWARD_PREVAILING"),
    nullptr,
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_TORQUE_CONTROL_PREVAILING"),
    nullptr,
    QT_TRANSLATE_NOOP("SpindlePanel", "DCT_MOT_RESIDUAL_TORQUE_ANGLE_STRATEGY"),
};
// Counted from the array, so the bounds test in strategyKey follows when a code is added; now 12,
// for codes 0 to 11.
const int kSpindleStrategyKeyCount = static_cast<int>(sizeof(kSpindleStrategyKeys) / sizeof(kSpindleStrategyKeys[0]));

const char kSpindlePictureStep[] = ":/img/icones/step.png";
const char kSpindlePictureStepOk[] = ":/img/icones/stepOk.png";
const char kSpindlePictureSpindle[] = ":/img/icones/spindle.png";
const char kSpindlePictureSpindleOk[] = ":/img/icones/spindleOk.png";
const char kSpindlePictureSpindleWhite[] = ":/img/icones/spindleWhite.png";
const char kSpindlePictureCheckOk[] = ":/img/icones/checkOK.png";
const char kSpindlePictureNok[] = ":/img/icones/nok.png";

// The tool status of a line that stands for a step.
const int kSpindleStepLineToolStatus = -3;

// Any status other than -1 and 1 gives an empty string. The status is not narrowed first, so 255
// does not count as -1 here.
QString spindlePictureByStatus(int status, const char* nok, const char* ok)
{
    if (status == -1)
        return QString::fromLatin1(nok);
    if (status == 1)
        return QString::fromLatin1(ok);
    return QString();
}

} // namespace

// Table rows are numbered without gaps, while legend rows have fixed numbers. With only prevailing
// rows, min, mean and max take table rows 5, 6 and 7, the table has 8 rows, and the legend shows
// 4, 6, 7 and 8; as legend row 5 stays hidden, the two still line up. With only an offset, it
// takes row 5 of 6 rows. With both, the offset is in row 5 and the prevailing values are in rows 6
// to 8.
SpindlePanelRules::TorqueLayout SpindlePanelRules::torqueLayout(bool prevailingStrategy, bool digitalWrench,
                                                                double torqueOffset)
{
    TorqueLayout layout;
    // A digital wrench gets no prevailing rows, whatever its strategy.
    const bool prevailing = prevailingStrategy && !digitalWrench;
    // An exact comparison: a negative or very small offset also gets its row.
    const bool offset = torqueOffset != 0.0;
    if (!prevailing && !offset)
        return layout;
    // The separator comes first, and only when at least one extra row follows it.
    layout.legendRows << kSeparatorRow;
    int next = kSeparatorRow + 1;
    if (offset) {
        layout.offsetRow = next++;
        layout.legendRows << 5;
    }
    if (prevailing) {
        layout.prevailingMinRow = next++;
        layout.prevailingMeanRow = next++;
        layout.prevailingMaxRow = next++;
        layout.legendRows << 6 << 7 << 8;
    }
    // With offset and prevailing rows the table keeps one empty row at its end.
    layout.rows = offset && prevailing ? 10 : next;
    return layout;
}

// The reference points into a constant table, so it stays valid for the whole run.
const SpindlePanelRules::MonitoringRow& SpindlePanelRules::monitoringRow(int row)
{
    return kSpindleRowTable[row >= 0 && row < kMonitoringRows ? row : 0];
}

QString SpindlePanelRules::monitoringNumber(double convertedValue, NumberFormat format)
{
    switch (format) {
    case FormatAngle:
        return Utils::getSValueByUnitType(convertedValue, UNIT_TYPE_ANGLE);
    case FormatTime:
        return Utils::getSValueByUnitType(convertedValue, UNIT_TYPE_CURRENT);
    // Leaves the switch for the return below, which also serves any value outside the enumeration.
    case FormatAdaptive:
        break;
    }
    return TorqueUnit::formatDoubleAdaptive(convertedValue, 3);
}

// Covers whatever familyHidesAngleTable accepts, since that function uses two of the same tests;
// keep it so when a family is added.
bool SpindlePanelRules::isFamilyWithoutMeasures(int toolFamily)
{
    return TighteningUnitUtils::isToolFamily4(toolFamily) || TighteningUnitUtils::isToolFamily6or7(toolFamily)
           || toolFamily == 9 || TighteningUnitUtils::isToolFamily11(toolFamily);
}

bool SpindlePanelRules::familyHidesAngleTable(int toolFamily)
{
    return TighteningUnitUtils::isToolFamily4(toolFamily) || TighteningUnitUtils::isToolFamily11(toolFamily);
}

// Both ends are included: 3 and 6 are batch kinds, 2 and 7 are not.
bool SpindlePanelRules::isBatchKind(int resultType)
{
    return resultType >= 3 && resultType <= 6;
}

// Keeps the low eight bits and reads them as signed: 255 becomes -1, while 3 stays 3.
int SpindlePanelRules::signedStatus(int status)
{
    return static_cast<qint8>(status);
}

// The answer comes from the colour name, so renaming "grey" in Utils would make every code count
// as a status.
bool SpindlePanelRules::hasStatus(int status)
{
    return Utils::getSValueStatusColorName(signedStatus(status)) != QLatin1String("grey");
}

// A single zero limit still shows: 0 and 12.5 give true, 0 and 0 give false.
bool SpindlePanelRules::torqueLimitsShown(double lower, double upper)
{
    return !(lower == 0.0 && upper == 0.0);
}

bool SpindlePanelRules::angleLimitsShown(double lower, double upper, int strategy)
{
    return torqueLimitsShown(lower, upper) && !PsetUtils::isPrevailingStrategy(strategy);
}

// The tool family counts only when the display comes from a row; batch kinds are refused in both
// cases.
bool SpindlePanelRules::measuredValuesShown(bool fromRow, int toolFamily, int resultType)
{
    if (fromRow && isFamilyWithoutMeasures(toolFamily))
        return false;
    return !isBatchKind(resultType);
}

QColor SpindlePanelRules::valueBackground(int status)
{
    return Utils::getValueStatusColor(signedStatus(status));
}

// White goes with the same codes as in statusStyleSheet; change both together so that cells and
// line edits keep matching.
QColor SpindlePanelRules::valueTextColour(int status)
{
    const int code = signedStatus(status);
    return code == 3 || code == 4 ? QColor(Qt::white) : QColor();
}

// Code 3 gives "color : white;", a line break and the background declaration. The last declaration
// has no semicolon, so anything appended must begin with one.
QString SpindlePanelRules::statusStyleSheet(int status)
{
    const int code = signedStatus(status);
    const QString background = QStringLiteral("background-color : ") + Utils::getSValueStatusColorName(code);
    if (code == 3 || code == 4)
        return QStringLiteral("color : white;\n") + background;
    return background;
}

// The order decides: a batch kind gets the white spindle whatever its statuses are.
QString SpindlePanelRules::rowStatusPicture(int resultType, int toolStatus, int stepStatus)
{
    if (isBatchKind(resultType))
        return QString::fromLatin1(kSpindlePictureSpindleWhite);
    // Here the tool status is a marker and no outcome, so the step status chooses the picture.
    // Without this branch, -3 would fall through to the tool pictures and give none.
    if (toolStatus == kSpindleStepLineToolStatus)
        return spindlePictureByStatus(stepStatus, kSpindlePictureStep, kSpindlePictureStepOk);
    return spindlePictureByStatus(toolStatus, kSpindlePictureSpindle, kSpindlePictureSpindleOk);
}

// Goes by the item's type instead of the -3 marker; every type other than RESULT_ITEM_TOOL is
// treated as a step.
QString SpindlePanelRules::itemStatusPicture(int itemType, int toolStatus, int stepStatus)
{
    if (itemType == RESULT_ITEM_TOOL)
        return spindlePictureByStatus(toolStatus, kSpindlePictureSpindle, kSpindlePictureSpindleOk);
    return spindlePictureByStatus(stepStatus, kSpindlePictureStep, kSpindlePictureStepOk);
}

QString SpindlePanelRules::reportPicture(int generalStatus, int resultType, const QString& current)
{
    if (generalStatus == 1)
        return QString::fromLatin1(kSpindlePictureCheckOk);
    // Returning current lets the caller set the result without a special case, as the picture then
    // stays the same.
    if (generalStatus == -1)
        return isBatchKind(resultType) ? current : QString::fromLatin1(kSpindlePictureNok);
    return QString();
}

// The result has 16 entries whatever the length of the input; rows past its end count as without
// value. Eight times true gives true for rows 1 to 5 and 7 only. The size is tested before at(),
// which must not be called out of range.
QList<bool> SpindlePanelRules::shownMonitoringRows(const QList<bool>& hasValue)
{
    QList<bool> shown;
    for (int row = 0; row < kMonitoringRows; ++row)
        shown << (row != kControlTorqueRow && row != kControlAngleRow && row < hasValue.size() && hasValue.at(row));
    return shown;
}

// Works on the filtered list, so values in rows 0 and 6 alone do not bring up the table.
bool SpindlePanelRules::monitoringTableShown(const QList<bool>& hasValue)
{
    return shownMonitoringRows(hasValue).contains(true);
}

// Null has two causes, a code outside 0 to 11 and the gaps at 8 and 10, so test the result before
// translating it.
const char* SpindlePanelRules::strategyKey(int strategy)
{
    return strategy >= 0 && strategy < kSpindleStrategyKeyCount ? kSpindleStrategyKeys[strategy] : nullptr;
}

// The cast turns a negative code into a very large number, so one comparison refuses both ends: -1
// and 5 give false, 4 gives true.
bool SpindlePanelRules::titleHasStopCondition(int strategy)
{
    return static_cast<unsigned>(strategy) <= 4u;
}
