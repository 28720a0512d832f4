// SpindleResultsColumns: the columns of the spindle results table and the rules of their cells, as plain
// values: header keys, the unit of each value column, the strategy keys, the status icons, the number texts in
// the current units, which columns a display shows and the height that fits the rows.
// Thread-safe: pure functions (the number texts read the settings they are given).
#pragma once

#include "utils/Units.h"

#include <QString>
#include <QVector>

class SoftSettings;

namespace SpindleResultsColumns {

enum Column : int {
    ColStatus = 0,
    ColStepStatus,
    ColStep,
    ColTool,
    ColStrategy,
    ColControl,
    ColStopSource,
    ColTorque,
    ColOffset,
    ColMean,
    ColMinimum,
    ColMaximum,
    ColAngle,
    ColumnCount
};

// The status that stands for none: no icon and no tooltip.
constexpr int kNoStatus = -3;

// The header key the form gives a column (translated in context "SpindleResultsTableWidget").
const char* headerKey(int column);
// Whether the column shows a value in a unit (7 to 12).
bool hasUnit(int column);
// The key of a unit column's title, before " (unit)".
const char* unitHeaderKey(int column);
// Torque for 7 to 11, angle for 12.
eUnitType unitTypeOf(int column);
// The strategy's key (Overview of the codes); null for a code without text (8, 10, 12 and any other).
const char* strategyKey(int strategy);
// 5, 6, 7 and 9.
bool isPrevailing(int strategy);
// The icon of column 0: step icons for an item of one spindle in one step, spindle icons otherwise.
QString statusIcon(int itemType, int status);

// The text of a unit column from the stored value (base unit): torques converted to the settings' torque unit
// and written with three adaptive decimals, angles written with one decimal below 1000. The offset is empty when
// it is 0; mean, minimum and maximum are empty without a prevailing strategy. Without settings nothing is
// converted.
QString valueText(int column, double storedValue, bool bPrevailing, const SoftSettings* settings);
// The title of a unit column: the translated key, " (", the unit's name, ")".
QString unitHeaderText(int column, const SoftSettings* settings);

// Whether each column is shown after a display of steps (or of tools), by the number of rows with an offset and
// of rows with a prevailing strategy.
QVector<bool> shownColumns(bool bStepsDisplay, int offsetCount, int prevailingCount);
// The height that shows the header and every row without a vertical scroll bar: the rows, the header, the frame
// on both sides, the horizontal scroll bar when the columns are wider than the table, and one pixel.
int fittingHeight(int rowsHeight, int headerHeight, int frameWidth, int scrollBarHeight);

} // namespace SpindleResultsColumns
