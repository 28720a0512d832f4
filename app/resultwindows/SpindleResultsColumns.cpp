/*
 * Describes the columns of the spindle results table: header keys, units, cell texts, icons and
 * which columns show. Column numbers index the key tables directly, and the columns from ColTorque
 * on form one block with units, which hasUnit tests for the other functions. A stored value is
 * converted through SoftSettings and then written as text; without settings it is written
 * unconverted. headerKey, unitHeaderKey and strategyKey return keys that still need translating,
 * while unitHeaderText returns a finished text.
 */
#include "resultwindows/SpindleResultsColumns.h"

#include "resultmodels/ResultItemKind.h"
#include "settings/SoftSettings.h"
#include "utils/PsetUtils.h"
#include "utils/TorqueUnit.h"
#include "utils/Utils.h"

#include <QCoreApplication>

namespace SpindleResultsColumns {

namespace {

// The position is the column number, so a new column needs its entry at the same place here and,
// from ColTorque on, in kUnitHeaderKeys as well.
const char* const kHeaderKeys[ColumnCount] = {
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_TOOL_STATUS"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STEP_STATUS"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STEP"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_TOOL"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STRATEGY"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_CONTROL"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STOP_SOURCE"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_TORQUE"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_OFFSET"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_AVERAGE"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_MINIMUM_abbr"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_MAXIMUM_abbr"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_ANGLE"),
};

// Entry 0 belongs to ColTorque. Only the first and last keys differ from those in kHeaderKeys.
const char* const kUnitHeaderKeys[ColumnCount - ColTorque] = {
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_OFFSET"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_AVERAGE"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_MINIMUM_abbr"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_MAXIMUM_abbr"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"),
};

// Strategy codes 0 to 11; null where a code has no text.
const char* const kStrategyKeys[] = {
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_TIGHTENING"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_LOOSENING"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_SELFTAP"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_SELFTAP_STANDARD"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_SELFTAP_ADVANCED"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STRATEGY_PREVAILING"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STRATEGY_FORWARD_PREVAILING"),
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_STRATEGY_BACKWARD_PREVAILING"),
    nullptr,
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_TORQUE_CONTROL_PREVAILING"),
    nullptr,
    QT_TRANSLATE_NOOP("SpindleResultsTableWidget", "DCT_MOT_RESIDUAL_TORQUE_ANGLE_STRATEGY"),
};

} // namespace

const char* headerKey(int column)
{
    return column >= 0 && column < ColumnCount ? kHeaderKeys[column] : nullptr;
}

// Relies on the unit columns being the last ones of the enumeration; a column without unit must go
// before ColTorque.
bool hasUnit(int column)
{
    return column >= ColTorque && column < ColumnCount;
}

// hasUnit also guards the index, which runs from 0 for ColTorque to 5 for the last column.
const char* unitHeaderKey(int column)
{
    return hasUnit(column) ? kUnitHeaderKeys[column - ColTorque] : nullptr;
}

// Answers torque for every column but ColAngle, even for those without unit, so ask hasUnit first.
eUnitType unitTypeOf(int column)
{
    return column == ColAngle ? UNIT_TYPE_ANGLE : UNIT_TYPE_TORQUE;
}

// Null for codes outside 0 to 11 and for the gaps at 8 and 10.
const char* strategyKey(int strategy)
{
    const int count = static_cast<int>(sizeof kStrategyKeys / sizeof kStrategyKeys[0]);
    return strategy >= 0 && strategy < count ? kStrategyKeys[strategy] : nullptr;
}

bool isPrevailing(int strategy)
{
    return PsetUtils::isPrevailingStrategy(strategy);
}

// Every status other than 1 gets the plain picture, so 0 and -1 look the same; any type but
// RESULT_ITEM_STEP_SPINDLE counts as a spindle.
QString statusIcon(int itemType, int status)
{
    if (itemType == RESULT_ITEM_STEP_SPINDLE)
        return status == 1 ? QStringLiteral(":/img/icones/stepOk.png") : QStringLiteral(":/img/icones/step.png");
    return status == 1 ? QStringLiteral(":/img/icones/spindleOk.png") : QStringLiteral(":/img/icones/spindle.png");
}

// An empty text means that the cell has nothing to show. A torque of 0 is still written, whereas
// an offset of 0 is left empty, and so are mean, minimum and maximum outside a prevailing
// strategy.
QString valueText(int column, double storedValue, bool bPrevailing, const SoftSettings* settings)
{
    if (!hasUnit(column))
        return QString();
    // Tests the stored value, before the unit conversion.
    if (column == ColOffset && storedValue == 0.0)
        return QString();
    if ((column == ColMean || column == ColMinimum || column == ColMaximum) && !bPrevailing)
        return QString();
    const eUnitType type = unitTypeOf(column);
    const double shown = settings ? settings->convertValueByType(storedValue, type) : storedValue;
    if (type == UNIT_TYPE_ANGLE)
        return Utils::getSValueByUnitType(shown, UNIT_TYPE_ANGLE);
    return TorqueUnit::formatDoubleAdaptive(shown, 3);
}

QString unitHeaderText(int column, const SoftSettings* settings)
{
    const char* key = unitHeaderKey(column);
    if (!key)
        return QString();
    // With null settings the unit is empty and the brackets remain, so the header ends in " ()".
    const QString unit = settings ? settings->getUnitNameByType(unitTypeOf(column)) : QString();
    return QCoreApplication::translate("SpindleResultsTableWidget", key) + QStringLiteral(" (") + unit
           + QLatin1Char(')');
}

// Starts with all columns shown and restricts only those that depend on the arguments. With false,
// 0 and 2, the two step columns and the offset are hidden, while mean, minimum and maximum show.
// Of the counts, only whether they are above 0 matters.
QVector<bool> shownColumns(bool bStepsDisplay, int offsetCount, int prevailingCount)
{
    QVector<bool> shown(ColumnCount, true);
    shown[ColStepStatus] = bStepsDisplay;
    shown[ColStep] = bStepsDisplay;
    shown[ColOffset] = offsetCount > 0;
    for (int column : {ColMean, ColMinimum, ColMaximum})
        shown[column] = prevailingCount > 0;
    return shown;
}

// The frame counts twice, for the top and bottom edges. Rows of 100, a header of 24, a frame of 1
// and no scroll bar (0) give 100 + 24 + 2 + 0 + 1 = 127.
int fittingHeight(int rowsHeight, int headerHeight, int frameWidth, int scrollBarHeight)
{
    return rowsHeight + headerHeight + 2 * frameWidth + scrollBarHeight + 1;
}

} // namespace SpindleResultsColumns
