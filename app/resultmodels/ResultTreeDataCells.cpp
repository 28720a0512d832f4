// The cells of the result lines: what a row line, a tool-group line without summary row and the result line show
// per profile column and role. A column without a value for a role gives an invalid value.
#include "resultmodels/ResultTreeData.h"

#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultDataStruct.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "utils/ControllerTypeIcons.h"
#include "utils/ResultKindIcons.h"
#include "utils/TorqueUnit.h"
#include "utils/Utils.h"
#include "widgets/SharedIcons.h"

#include "results/ResultEnumerations.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>

namespace {

// The same text as the unit in ResultTreeData.cpp, so messages about this class are logged under
// one name.
const char* const kResultTreeDataCellsUnit = "ResultTreeData";

const char* const kResultTreeDataNoCommonPart = "row.psCommonResultPart is NULL";
const char* const kResultTreeDataNoController = "row.psCommonResultPart->psCommonPath is NULL";

// The code relies on the order of these columns: a value column less the first value column is its
// monitoring index, and the lower limits all come before the first upper limit. Reordering the
// enumeration would break both.
constexpr int kResultTreeDataFirstValueColumn = PROFILE_COL_ANGLE_TREND;
constexpr int kResultTreeDataLastValueColumn = PROFILE_COL_PULSE_TREND;
constexpr int kResultTreeDataFirstLimitColumn = PROFILE_COL_ANGLE_MIN;
constexpr int kResultTreeDataLastLimitColumn = PROFILE_COL_TORQUE_RATE_MAX;
constexpr int kResultTreeDataFirstUpperLimitColumn = PROFILE_COL_ANGLE_MAX;

// The background of the lines that carry a spindle status (the summary lines).
const QColor kResultTreeDataSummaryBackground(201, 228, 255);

// Kinds 3 to 6 show "---" in place of monitoring values, and their rows get no icon for a status
// of -1.
bool resultTreeDataIsBatchType(int type)
{
    return type >= 3 && type <= 6;
}

// The monitoring columns that carry a trend: 35 to 51 and 54.
bool resultTreeDataIsTrendColumn(int column)
{
    // Columns 52 and 53 show a value but carry no trend, so rowData gives them no trend colour or
    // tool tip and treats their background like that of an ordinary column.
    return (column >= kResultTreeDataFirstValueColumn && column <= PROFILE_COL_TORQUE_RATE_TREND)
           || column == PROFILE_COL_PULSE_TREND;
}

// The monitoring value columns whose text the display function formats: 35 to 38 and 40 to 54.
bool resultTreeDataIsValueColumn(int column)
{
    // The excluded column lies inside the range but shows a sensor name, which
    // resultTreeDataRowDisplay handles in a case of its own.
    return column >= kResultTreeDataFirstValueColumn && column <= kResultTreeDataLastValueColumn
           && column != PROFILE_COL_CONTROLLING_TRANSDUCER;
}

bool resultTreeDataIsLimitColumn(int column)
{
    return column >= kResultTreeDataFirstLimitColumn && column <= kResultTreeDataLastLimitColumn;
}

// The helpers here work with int so that they can compare and subtract column numbers; this turns
// the number back into the enumeration that the row expects.
QVariant resultTreeDataRowValue(int column, const ResultToolRow& row)
{
    const Enum_ProfileColumn profileColumn = static_cast<Enum_ProfileColumn>(column);
    return row.data(profileColumn);
}

// The trend of a monitoring column's value (its second element); false when the row has none.
bool resultTreeDataTrend(int column, const ResultToolRow& row, int& trend)
{
    const QVariant value = resultTreeDataRowValue(column, row);
    if (value.type() != QVariant::List)
        return false;
    const QVariantList list = value.toList();
    // A list of one element has a value but no trend. The output is then left as the caller set
    // it, so it may be read only after a true result.
    if (list.size() <= 1)
        return false;
    trend = list.at(1).toInt();
    return true;
}

// The keys are looked up in the "QObject" context, so translations must be filed there; Qt returns
// the key itself when it finds none.
QString resultTreeDataTranslated(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

// The format is read from the settings on each call, so a changed format shows the next time a
// cell is read. An invalid date gives an empty text.
QString resultTreeDataDateText(const QDate& date)
{
    return date.toString(Settings::getInstance()->getDateFormat());
}

QString resultTreeDataTimeText(const QTime& time)
{
    return time.toString(Settings::getInstance()->getTimeFormat());
}

// Column 16: the unit counted from 1, with its name when it has one.
QVariant resultTreeDataUnitText(const CommonResultDataStruct& common)
{
    // An id of 2 with the name "A" gives the text "3 (A)"; without a name it gives the number 3,
    // and a negative id then gives no value.
    if (!common.unitName.isEmpty())
        return QStringLiteral("%1 (%2)").arg(common.tuId + 1).arg(common.unitName);
    if (common.tuId >= 0)
        return common.tuId + 1;
    return QVariant();
}

// Status 1 has an icon in every case, -1 only when the caller allows it. Any other status, 0
// included, gives an empty path, which resultTreeDataIcon turns into no decoration.
QString resultTreeDataStatusIcon(int status, bool nokShown)
{
    if (status == 1)
        return QStringLiteral(":/img/icones/ok.png");
    if (status == -1 && nokShown)
        return QStringLiteral(":/img/icones/nok.png");
    return QString();
}

QString resultTreeDataControllerIcon(const ControllerDataStruct& controller)
{
    // Tested before the type, because a workgroup has its own icon whatever its type says.
    if (controller.isWorkgroup)
        return QStringLiteral(":/img/icones/workgroup.png");
    return storedControllerIconPath(controller.type);
}

// An empty path becomes an invalid value, which a view takes as no decoration at all, and the icon
// store is not asked for it.
QVariant resultTreeDataIcon(const QString& path)
{
    if (path.isEmpty())
        return QVariant();
    return SharedIcons::icon(path);
}

// Decoration of the result line and the tool-group lines: the common part's type and status (the "nok" icon
// whatever the type) and the controller's type.
QVariant resultTreeDataCommonDecoration(int column, const CommonResultDataStruct& common)
{
    switch (column) {
    case PROFILE_COL_RESULT_TYPE:
        return resultTreeDataIcon(resultKindIconPath(common.resultType));
    case PROFILE_COL_RESULT_STATUS:
        return resultTreeDataIcon(resultTreeDataStatusIcon(common.generalStatus, true));
    case PROFILE_COL_CONTROLLER_TYPE:
        // A result without a controller record just has no icon here; decorationData logs the same
        // case for a row line.
        if (!common.psCommonPath)
            return QVariant();
        return resultTreeDataIcon(resultTreeDataControllerIcon(*common.psCommonPath));
    default:
        return QVariant();
    }
}

// Display of the result line (toolLine false) and of a tool-group line without summary row (toolLine true, of
// spindle iSpindle).
// A tool column (the tool's serial number or comment, the cable's serial number or comment) of the spindle's
// tool; logs missing when the result has no tool for the spindle.
QVariant resultTreeDataToolCell(int column, const CommonResultDataStruct& common, int spindle, const char* missing)
{
    // The map is keyed by the spindle id counted from 0, not by the number shown to the user.
    // Testing the iterator tells a missing tool from a tool whose texts are empty.
    const auto tool = common.mapToolData.constFind(spindle);
    if (tool == common.mapToolData.constEnd()) {
        APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(missing));
        return QVariant();
    }
    switch (column) {
    case PROFILE_COL_TOOL:
        return tool->toolSerialNumber;
    case PROFILE_COL_TEXT_26:
        return tool->toolUserComment;
    case PROFILE_COL_TEXT_27:
        return tool->cableSerialNumber;
    // Stands for PROFILE_COL_TEXT_28: both callers pass only the four tool columns, so a new tool
    // column needs its own case here.
    default:
        return tool->cableUserComment;
    }
}

// Row lines use this too: resultTreeDataRowDisplay passes their result-level columns on with
// toolLine false, so these columns read the same there as on the result line. With toolLine false
// the spindle is never read, which is why commonData can pass -1.
QVariant resultTreeDataCommonDisplay(int column, const CommonResultDataStruct& common, bool toolLine, int iSpindle)
{
    const ControllerDataStruct* controller = common.psCommonPath;
    switch (column) {
    case PROFILE_COL_RESULT_NUMBER:
        return common.resNum;
    case PROFILE_COL_RESULT_DATE:
        return resultTreeDataDateText(common.date);
    case PROFILE_COL_RESULT_TIME:
        return resultTreeDataTimeText(common.time);
    case PROFILE_COL_RESULT_DATE_TIME:
        return resultTreeDataDateText(common.date) + QLatin1Char(' ') + resultTreeDataTimeText(common.time);
    case PROFILE_COL_FACTORY:
        return controller ? QVariant(controller->factory) : QVariant();
    case PROFILE_COL_ASSEMBLY_LINE:
        return controller ? QVariant(controller->assemblyLine) : QVariant();
    case PROFILE_COL_STATION:
        return controller ? QVariant(controller->workingArea) : QVariant();
    case PROFILE_COL_CONTROLLER_NAME:
        return controller ? QVariant(controller->name) : QVariant();
    case PROFILE_COL_CONTROLLER_MAC:
        return controller ? QVariant(controller->mac) : QVariant();
    case PROFILE_COL_CONTROLLER_IP:
        return controller ? QVariant(controller->ip) : QVariant();
    case PROFILE_COL_CONTROLLER_SERIAL:
        return common.controllerSerial;
    case PROFILE_COL_TIGHTENING_UNIT:
        return resultTreeDataUnitText(common);
    case PROFILE_COL_TEXT_17:
        return common.unitName;
    case PROFILE_COL_AP_NUMBER:
        // A negative id means no value on the result line and on row lines, whereas a tool-group
        // line shows the id as it is. The pset number follows the same rule.
        return toolLine || common.apId >= 0 ? QVariant(common.apId) : QVariant();
    case PROFILE_COL_PSET_NUMBER:
        return toolLine || common.cycleId >= 0 ? QVariant(common.cycleId) : QVariant();
    case PROFILE_COL_PSET_NAME:
        return common.pPset ? QVariant(common.pPset->name) : QVariant();
    case PROFILE_COL_SPINDLE:
        // Spindles are stored from 0 and shown from 1, so id 0 reads 1; the result line covers all
        // spindles and stays blank.
        return toolLine ? QVariant(iSpindle + 1) : QVariant();
    case PROFILE_COL_TOOL:
    case PROFILE_COL_TEXT_26:
    case PROFILE_COL_TEXT_27:
    case PROFILE_COL_TEXT_28: {
        if (!toolLine)
            return QVariant();
        return resultTreeDataToolCell(column, common, iSpindle, "!mapToolData.contains(iSpindle)");
    }
    default:
        // The first identifier column maps to element 0 of tightCodes. The range test keeps the
        // index within the ten identifiers, provided their columns stay consecutive.
        if (column >= PROFILE_COL_IDENTIFIER_1 && column <= PROFILE_COL_IDENTIFIER_10)
            return common.tightCodes[column - PROFILE_COL_IDENTIFIER_1];
        return QVariant();
    }
}

// The display value of a monitoring value column of a row (35 to 38, 40 to 54): "---" for the batch kinds, the
// value's text when the row has one, else nothing.
QVariant resultTreeDataMonitoringDisplay(int column, const ResultToolRow& row)
{
    const CommonResultDataStruct* common = row.psCommonResultPart;
    if (!common)
        return QVariant();
    // Tested before the row's value, so these kinds show the dashes even without one. The dashes
    // are a valid value, so resultTreeDataLimitDisplay goes on to the row's limit for these kinds.
    if (resultTreeDataIsBatchType(common->resultType))
        return QStringLiteral("---");
    // Column 37 asks for index 37 - 35 = 2.
    const QVariant value = row.monitoringValue(column - kResultTreeDataFirstValueColumn);
    const QVariantList list = value.toList();
    if (value.type() != QVariant::List || list.isEmpty() || !list.first().isValid())
        return QVariant();
    const Enum_ProfileColumn profileColumn = static_cast<Enum_ProfileColumn>(column);
    return ResultTreeData::formatMonitoringValue(profileColumn, list.first().toDouble(), row);
}

// The display value of a limit column of a row (55 to 82). A limit is shown only when the row's own value of the
// limit's monitoring index is shown (never from another row's or another column's value).
QVariant resultTreeDataLimitDisplay(int column, const ResultToolRow& row)
{
    if (!row.psCommonResultPart)
        return QVariant();
    // Column 82 gives index 16, and 35 + 16 = 51 is the value column that decides whether this
    // limit is shown.
    const int index = ResultTreeData::monitoringIndexOfLimitColumn(column);
    const QVariant ownValue = resultTreeDataMonitoringDisplay(kResultTreeDataFirstValueColumn + index, row);
    // Only the validity of the value's text matters. A missing value gives dashes, while a value
    // whose limit is missing gives a blank further down.
    if (!ownValue.isValid())
        return QStringLiteral("---");
    if (column == PROFILE_COL_ANGLE_MIN || column == PROFILE_COL_ANGLE_MAX) {
        // With these step strategies the angle limits are replaced by dashes even if the row holds
        // them; the other limit columns are not affected.
        const int strategy = row.stepStrategy;
        if (strategy == 5 || strategy == 6 || strategy == 7 || strategy == 9)
            return QStringLiteral("---");
    }
    // Lower and upper limit share one index, so the side must come from the column: those before
    // the first upper limit column read the minimum, the rest the maximum.
    const QVariant limit = column < kResultTreeDataFirstUpperLimitColumn ? row.minMonitoring(index)
                                                                         : row.maxMonitoring(index);
    if (!limit.isValid())
        return QVariant();
    const Enum_ProfileColumn profileColumn = static_cast<Enum_ProfileColumn>(column);
    return ResultTreeData::formatMonitoringValue(profileColumn, limit.toDouble(), row);
}

// The pset's step count wins whatever the result type: step 2 of 5 reads "2 / 5". Without a pset
// only type 1 has a text, "2 / --", or "2 / 1" for unit types 4 and 11 when unitStepCount is set.
// The display sets it and userData does not, so the two roles can differ.
QVariant resultTreeDataStepText(const ResultToolRow& row, const CommonResultDataStruct& common, bool unitStepCount)
{
    if (common.pPset)
        return QStringLiteral("%1 / %2").arg(row.step).arg(common.pPset->nbSteps);
    if (common.resultType != 1)
        return QVariant();
    if (unitStepCount && (common.unitType == 4 || common.unitType == 11))
        return QStringLiteral("%1 / 1").arg(row.step);
    return QStringLiteral("%1 / --").arg(row.step);
}

// Result-level columns come from the common part, the others from the row itself. An invalid value
// is not final: displayData may still replace it with dashes.
QVariant resultTreeDataRowDisplay(int column, const ResultToolRow& row)
{
    const CommonResultDataStruct* common = row.psCommonResultPart;
    switch (column) {
    case PROFILE_COL_RESULT_NUMBER:
    case PROFILE_COL_RESULT_DATE:
    case PROFILE_COL_RESULT_TIME:
    case PROFILE_COL_RESULT_DATE_TIME:
    case PROFILE_COL_FACTORY:
    case PROFILE_COL_ASSEMBLY_LINE:
    case PROFILE_COL_STATION:
    case PROFILE_COL_CONTROLLER_NAME:
    case PROFILE_COL_CONTROLLER_MAC:
    case PROFILE_COL_CONTROLLER_IP:
    case PROFILE_COL_TIGHTENING_UNIT:
    case PROFILE_COL_TEXT_17:
    case PROFILE_COL_AP_NUMBER:
    case PROFILE_COL_PSET_NUMBER:
    case PROFILE_COL_PSET_NAME:
        if (!common) {
            APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(kResultTreeDataNoCommonPart));
            return QVariant();
        }
        // Passing false keeps negative ids blank, as on the result line.
        return resultTreeDataCommonDisplay(column, *common, false, row.iSpindleId);
    case PROFILE_COL_CONTROLLER_SERIAL:
        return common ? QVariant(common->controllerSerial) : QVariant();
    case PROFILE_COL_STEP:
        if (!common) {
            APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(kResultTreeDataNoCommonPart));
            return QVariant();
        }
        // Goes by the row's own type, not by the type of the whole result; rows of types 3 to 6
        // have no step to show.
        if (row.rowType >= 3 && row.rowType <= 6)
            return QVariant();
        return resultTreeDataStepText(row, *common, true);
    case PROFILE_COL_SPINDLE:
        // A row without a spindle (a negative id) stays blank, where adding 1 to -1 would show
        // spindle 0.
        return row.iSpindleId >= 0 ? QVariant(row.iSpindleId + 1) : QVariant();
    case PROFILE_COL_TOOL:
    case PROFILE_COL_TEXT_26:
    case PROFILE_COL_TEXT_27:
    case PROFILE_COL_TEXT_28: {
        if (!common) {
            APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(kResultTreeDataNoCommonPart));
            return QVariant();
        }
        return resultTreeDataToolCell(column, *common, row.iSpindleId,
                                      "!row.psCommonResultPart->mapToolData.contains(row.iSpindleId)");
    }
    case PROFILE_COL_INFORMATION:
        if (row.rowType >= 3 && row.rowType <= 6)
            return QVariant();
        return Utils::getSStopSource(row.stopSource);
    case PROFILE_COL_STEP_CONTROL:
        return static_cast<int>(row.stepControl);
    case PROFILE_COL_STEP_STRATEGY:
        return static_cast<int>(row.stepStrategy);
    case PROFILE_COL_BATCH_COUNT:
        return common ? QVariant(common->batchCount) : QVariant();
    // Needs this case because resultTreeDataIsValueColumn leaves the column out; otherwise the
    // cell would stay blank.
    case PROFILE_COL_CONTROLLING_TRANSDUCER:
        if (!common)
            return QVariant();
        return Utils::getSSecondSensor(row.toResultDataStruct().controlSensor);
    case PROFILE_COL_TORQUE_OFFSET:
        if (!common)
            return QVariant();
        return ResultTreeData::formatMonitoringValue(PROFILE_COL_TORQUE_OFFSET, row.torqueOffset, row);
    default:
        if (resultTreeDataIsValueColumn(column))
            return resultTreeDataMonitoringDisplay(column, row);
        if (resultTreeDataIsLimitColumn(column))
            return resultTreeDataLimitDisplay(column, row);
        if (column >= PROFILE_COL_IDENTIFIER_1 && column <= PROFILE_COL_IDENTIFIER_10) {
            if (!common)
                return QVariant();
            const QString& code = common->tightCodes[column - PROFILE_COL_IDENTIFIER_1];
            // An empty identifier becomes no value here, whereas the result line returns the empty
            // text itself.
            return code.isEmpty() ? QVariant() : QVariant(code);
        }
        return QVariant();
    }
}

} // namespace

// Maps a limit column to the index of the value it limits, so that minMonitoring, maxMonitoring
// and the value column can all be addressed with one number. The minimum and the maximum of a
// quantity give the same index.
int ResultTreeData::monitoringIndexOfLimitColumn(int column)
{
    switch (column) {
    case PROFILE_COL_ANGLE_MIN:
    case PROFILE_COL_ANGLE_MAX:
        return 0;
    case PROFILE_COL_TORQUE_MIN:
    case PROFILE_COL_TORQUE_MAX:
        return 1;
    case PROFILE_COL_CURRENT_MIN:
    case PROFILE_COL_CURRENT_MAX:
        return 5;
    default:
        // The two offsets differ by 14, the distance between a lower limit and its upper limit: 68
        // - 52 and 82 - 66 both give 16. Inserting a limit column means changing these numbers.
        if (column >= PROFILE_COL_ANGLE2VS1_MIN && column <= PROFILE_COL_TORQUE_RATE_MIN)
            return column - 52;
        if (column >= PROFILE_COL_ANGLE2VS1_MAX && column <= PROFILE_COL_TORQUE_RATE_MAX)
            return column - 66;
        // Lies above every index returned for a limit column, the highest of which is 16, so it
        // cannot be mistaken for one.
        return kNoMonitoringIndex;
    }
}

// Unit type and step strategy are checked first and may replace any figure with dashes; only then
// does the column choose the conversion and the text format. The value must come in unconverted.
QString ResultTreeData::formatMonitoringValue(const Enum_ProfileColumn& column, const double& value,
                                              const ResultToolRow& row)
{
    const CommonResultDataStruct* common = row.psCommonResultPart;
    // A row without a common part counts as unit type 0, so its value is still formatted.
    const int unitType = common ? common->unitType : 0;
    // For these unit types no column keeps its figure, whatever value the row holds, the torque
    // offset included.
    if (unitType == 4 || unitType == 6 || unitType == 7 || unitType == 9 || unitType == 11)
        return QStringLiteral("---");
    // Here only the four listed columns keep their figure. Limit columns are not on the list, so
    // the angle limits also turn into dashes although the angle itself is shown. displayData
    // repeats this list, and both must change together.
    if (unitType == 8 && row.stepStrategy == 11 && column != PROFILE_COL_ANGLE_TREND
        && column != PROFILE_COL_TORQUE_TREND && column != PROFILE_COL_ADDITIONAL_TORQUE_TREND
        && column != PROFILE_COL_CONTROLLING_TRANSDUCER)
        return QStringLiteral("---");
    const Settings* settings = Settings::getInstance();
    switch (column) {
    case PROFILE_COL_ANGLE_TREND:
    case PROFILE_COL_ADDITIONAL_ANGLE_TREND:
    case PROFILE_COL_ANGLE2VS1_TREND:
    case PROFILE_COL_ANGLE2PART1_TREND:
    case PROFILE_COL_ANGLE2PART2_TREND:
    case PROFILE_COL_OVERALL_ANGLE_TREND:
    case PROFILE_COL_RUNDOWN_ANGLE_TREND:
    case PROFILE_COL_ZERO_T_ANGLE:
    case PROFILE_COL_ANGLE_MIN:
    case PROFILE_COL_ANGLE2VS1_MIN:
    case PROFILE_COL_ANGLE2PART1_MIN:
    case PROFILE_COL_ANGLE2PART2_MIN:
    case PROFILE_COL_OVERALL_ANGLE_MIN:
    case PROFILE_COL_RUNDOWN_ANGLE_MIN:
    case PROFILE_COL_ANGLE_MAX:
    case PROFILE_COL_ANGLE2VS1_MAX:
    case PROFILE_COL_ANGLE2PART1_MAX:
    case PROFILE_COL_ANGLE2PART2_MAX:
    case PROFILE_COL_OVERALL_ANGLE_MAX:
    case PROFILE_COL_RUNDOWN_ANGLE_MAX:
        // Negative stands for no value and is tested before conversion: -1 gives dashes, while 0
        // is a real angle and is formatted.
        if (value < 0)
            return QStringLiteral("---");
        return Utils::getSValueByUnitType(settings->convertValueByType(value, UNIT_TYPE_ANGLE), UNIT_TYPE_ANGLE);
    case PROFILE_COL_TORQUE_TREND:
    case PROFILE_COL_ADDITIONAL_TORQUE_TREND:
    case PROFILE_COL_TORQUE2VS1_TREND:
    case PROFILE_COL_MAX_TORQUE_WIN1_TREND:
    case PROFILE_COL_MAX_TORQUE_WIN2_TREND:
    case PROFILE_COL_A0_TORQUE_RATE:
    case PROFILE_COL_TORQUE_MIN:
    case PROFILE_COL_TORQUE2VS1_MIN:
    case PROFILE_COL_MAX_TORQUE_WIN1_MIN:
    case PROFILE_COL_MAX_TORQUE_WIN2_MIN:
    case PROFILE_COL_TORQUE_RATE_MIN:
    case PROFILE_COL_TORQUE_MAX:
    case PROFILE_COL_TORQUE2VS1_MAX:
    case PROFILE_COL_MAX_TORQUE_WIN1_MAX:
    case PROFILE_COL_MAX_TORQUE_WIN2_MAX:
    case PROFILE_COL_TORQUE_RATE_MAX:
        // The same rule as for angles; it also covers both limits of the torque rate, but not the
        // measured rate, which has its own case below.
        if (value < 0)
            return QStringLiteral("---");
        return TorqueUnit::formatDoubleAdaptive(settings->convertValueByType(value, UNIT_TYPE_TORQUE), 3);
    // Kept apart from the torques above because a measured rate may be negative: -0.5 is formatted
    // here, where the group above would give dashes.
    case PROFILE_COL_TORQUE_RATE_TREND:
        return TorqueUnit::formatDoubleAdaptive(settings->convertValueByType(value, UNIT_TYPE_TORQUE), 3);
    case PROFILE_COL_CURRENT_TREND:
    case PROFILE_COL_CURRENT_MIN:
    case PROFILE_COL_CURRENT_MAX:
        return Utils::getSValueByUnitType(settings->convertValueByType(value, UNIT_TYPE_CURRENT), 9);
    case PROFILE_COL_OVERALL_TIME_TREND:
    case PROFILE_COL_TIME_TREND:
    case PROFILE_COL_OVERALL_TIME_MIN:
    case PROFILE_COL_TIME_MIN:
    case PROFILE_COL_OVERALL_TIME_MAX:
    case PROFILE_COL_TIME_MAX:
        return Utils::getSValueByUnitType(settings->convertValueByType(value, UNIT_TYPE_TIME), UNIT_TYPE_CURRENT);
    case PROFILE_COL_TORQUE_OFFSET:
        // Exactly 0 counts as no offset. There is no test for negative values, so a negative
        // offset is converted and shown.
        if (value == 0.0)
            return QLatin1String("");
        return TorqueUnit::formatDoubleAdaptive(settings->convertValueByType(value, UNIT_TYPE_TORQUE), 3);
    default:
        // Takes the columns without a case, such as the pulse trend: no unit conversion and at
        // most six significant digits, so 12.5 stays "12.5" and 1234567 becomes "1.23457e+06".
        return QString::number(value, 'g', 6);
    }
}

// Asks the column's own rule first and steps in only when that gives nothing. Dashes then fill the
// gap for unit type 8 with strategy 11, since a cell without a value never reached
// formatMonitoringValue, which would have written them.
QVariant ResultTreeData::displayData(const Enum_ProfileColumn& column, const ResultToolRow& row)
{
    const QVariant value = resultTreeDataRowDisplay(column, row);
    if (value.isValid())
        return value;
    const CommonResultDataStruct* common = row.psCommonResultPart;
    // The lower bound keeps dashes out of the columns up to the batch count, where a missing value
    // stays blank.
    if (common && common->unitType == 8 && row.stepStrategy == 11 && column > PROFILE_COL_BATCH_COUNT
        && column != PROFILE_COL_ANGLE_TREND && column != PROFILE_COL_TORQUE_TREND
        && column != PROFILE_COL_ADDITIONAL_TORQUE_TREND && column != PROFILE_COL_CONTROLLING_TRANSDUCER)
        return QStringLiteral("---");
    return value;
}

QVariant ResultTreeData::decorationData(const Enum_ProfileColumn& column, const ResultToolRow& row)
{
    const int number = column;
    const bool needsCommonPart = number == PROFILE_COL_RESULT_TYPE || number == PROFILE_COL_RESULT_STATUS
                                 || number == PROFILE_COL_STEP_STATUS || number == PROFILE_COL_TOOL_STATUS;
    // Leaves before the pointer checks, so that columns without an icon do not log an error for a
    // row that lacks its common part.
    if (!needsCommonPart && number != PROFILE_COL_CONTROLLER_TYPE)
        return QVariant();
    const CommonResultDataStruct* common = row.psCommonResultPart;
    if (!common) {
        APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(kResultTreeDataNoCommonPart));
        return QVariant();
    }
    // Required for all five icon columns, so a row without a controller record shows no status
    // icon either, although the status does not come from the controller.
    if (!common->psCommonPath) {
        APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(kResultTreeDataNoController));
        return QVariant();
    }
    if (number == PROFILE_COL_CONTROLLER_TYPE)
        return resultTreeDataIcon(resultTreeDataControllerIcon(*common->psCommonPath));
    // A missing value converts to 0, which matches neither 1 nor -1 and so gives no status icon.
    const int value = resultTreeDataRowValue(number, row).toInt();
    switch (number) {
    case PROFILE_COL_RESULT_TYPE:
        return resultTreeDataIcon(resultKindIconPath(value));
    case PROFILE_COL_RESULT_STATUS:
        // The row's value picks the icon, but the type of the whole result decides whether -1 may
        // show: a row of a type 3 result gets none, while the result line always shows it.
        return resultTreeDataIcon(resultTreeDataStatusIcon(value, !resultTreeDataIsBatchType(common->resultType)));
    case PROFILE_COL_STEP_STATUS:
        if (value == -1)
            return SharedIcons::icon(QStringLiteral(":/img/icones/step.png"));
        if (value == 1)
            return SharedIcons::icon(QStringLiteral(":/img/icones/stepOk.png"));
        return QVariant();
    // Only the tool status is left here: the first test let five columns through, and the other
    // four are dealt with above.
    default:
        if (value == -1)
            return SharedIcons::icon(QStringLiteral(":/img/icones/spindle.png"));
        if (value == 1)
            return SharedIcons::icon(QStringLiteral(":/img/icones/spindleOk.png"));
        return QVariant();
    }
}

// For a trend column this role gives the trend number, not the measured value, and nothing if the
// row has no trend. The step column gives its text without the special case for unit types 4 and
// 11; other columns give the row's raw value.
QVariant ResultTreeData::userData(const Enum_ProfileColumn& column, const ResultToolRow& row)
{
    if (column == PROFILE_COL_STEP) {
        const CommonResultDataStruct* common = row.psCommonResultPart;
        if (!common) {
            APP_CRITICAL(kResultTreeDataCellsUnit, QLatin1String(kResultTreeDataNoCommonPart));
            return QVariant();
        }
        return resultTreeDataStepText(row, *common, false);
    }
    if (resultTreeDataIsTrendColumn(column)) {
        int trend = 0;
        return resultTreeDataTrend(column, row, trend) ? QVariant(trend) : QVariant();
    }
    return resultTreeDataRowValue(column, row);
}

// Trend colours and tool tips need three things at once: a trend column, trendColours switched on
// and a trend in the row. The trend lookup comes last in those conditions because it fills the
// variable read right after them.
QVariant ResultTreeData::rowData(const IndexIdentifier& id, const ResultToolRow& row, const Enum_ProfileColumn& column,
                                 const int& role, const bool& trendColours)
{
    const bool trendColumn = resultTreeDataIsTrendColumn(column);
    int trend = 0;
    switch (role) {
    case Qt::DisplayRole:
        return displayData(column, row);
    case Qt::DecorationRole:
        return decorationData(column, row);
    case Qt::ToolTipRole:
        if (!trendColumn || !trendColours || !resultTreeDataTrend(column, row, trend))
            return QVariant();
        switch (trend) {
        case 1:
            return resultTreeDataTranslated("DCT_MOT_LOW");
        case 2:
            return resultTreeDataTranslated("DCT_MOT_OK");
        case 3:
            return resultTreeDataTranslated("DCT_MOT_HIGH");
        case 4:
            return resultTreeDataTranslated("DCT_MOT_ABORT");
        default:
            return QString();
        }
    case Qt::BackgroundRole:
        // A valid tool status marks a summary line, so step lines keep the view's own background.
        // Trend columns skip this: with trendColours off, they stay uncoloured even on a summary
        // line.
        if (!trendColumn)
            return resultTreeDataRowValue(PROFILE_COL_TOOL_STATUS, row).isValid()
                       ? QVariant(kResultTreeDataSummaryBackground)
                       : QVariant();
        if (!trendColours || !resultTreeDataTrend(column, row, trend))
            return QVariant();
        return Utils::getValueStatusColor(trend);
    case Qt::ForegroundRole:
        if (!trendColumn || !trendColours || !resultTreeDataTrend(column, row, trend))
            return QVariant();
        // These trends get white text over the colour that the background role returns; for 1 and
        // 2 the invalid value leaves the view's own text colour in place.
        if (trend == 0 || trend == 3 || trend == 4)
            return QColor(Qt::white);
        return QVariant();
    case Qt::CheckStateRole:
        // Step lines have no tool status and so get no check box. The state itself comes from the
        // line's identifier, not from the row.
        if (column != PROFILE_COL_CURVES_SELECTION || !resultTreeDataRowValue(PROFILE_COL_TOOL_STATUS, row).isValid())
            return QVariant();
        return static_cast<int>(id.bCurveSelected ? Qt::Checked : Qt::Unchecked);
    case Qt::UserRole:
        return userData(column, row);
    default:
        return QVariant();
    }
}

// The member data() falls back on this for groups without a visible summary row. With no row to
// read, only text, icon and check box are answered; trend colours, tool tips and the user role
// stay empty.
QVariant ResultTreeData::data(const Enum_ProfileColumn& column, const int& role, const int& iSpindle,
                              const CommonResultDataStruct& common, const bool& curveSelected)
{
    switch (role) {
    case Qt::DisplayRole:
        return resultTreeDataCommonDisplay(column, common, true, iSpindle);
    case Qt::DecorationRole:
        return resultTreeDataCommonDecoration(column, common);
    case Qt::CheckStateRole:
        // Only the curve-selection column draws a check box; any other column would draw one in every cell.
        if (column != PROFILE_COL_CURVES_SELECTION)
            return QVariant();
        return static_cast<int>(curveSelected ? Qt::Checked : Qt::Unchecked);
    default:
        return QVariant();
    }
}

// The result line stands for no single spindle, so it passes -1 and leaves the spindle and tool
// columns blank. It answers no check state, so it has no check box.
QVariant ResultTreeData::commonData(const Enum_ProfileColumn& column, const int& role,
                                    const CommonResultDataStruct& common)
{
    switch (role) {
    case Qt::DisplayRole:
        return resultTreeDataCommonDisplay(column, common, false, -1);
    case Qt::DecorationRole:
        return resultTreeDataCommonDecoration(column, common);
    default:
        return QVariant();
    }
}

// Goes through the same function as the display role of commonData, so an exported result line has
// the same values as the one on screen.
QVariant ResultTreeData::resultCellText(const Enum_ProfileColumn& column, const CommonResultDataStruct& common)
{
    return resultTreeDataCommonDisplay(column, common, false, -1);
}
