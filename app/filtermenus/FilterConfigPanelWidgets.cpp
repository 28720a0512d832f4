// The configuration widget of each column kind of the filter configuration panel's catalogue.
#include "filtermenus/FilterConfigPanel.h"

#include "filtermenus/FilterConfigAPStatus.h"
#include "filtermenus/FilterConfigController.h"
#include "filtermenus/FilterConfigDate.h"
#include "filtermenus/FilterConfigDateAndTime.h"
#include "filtermenus/FilterConfigFloatIntervalle.h"
#include "filtermenus/FilterConfigIdentifier.h"
#include "filtermenus/FilterConfigNumber.h"
#include "filtermenus/FilterConfigResultType.h"
#include "filtermenus/FilterConfigStatus.h"
#include "filtermenus/FilterConfigStopSrc.h"
#include "filtermenus/FilterConfigTime.h"
#include "filtermenus/FilterConfigTorqueIntervalle.h"
#include "filtermenus/FilterConfigTrend.h"

namespace {

// The unit code of the degree in the settings' unit list.
const int kFilterConfigPanelDegree = 1;

} // namespace

// The number selects the widget class and the column is passed on unchecked, so the caller must
// pair the two correctly. The widget has no parent, and the caller owns it until it is given one.
FilterConfigInterface* FilterConfigPanel::createConfigWidget(int kind, const Enum_ProfileColumn& column,
                                                             const QString& unitText)
{
    // The numbers are a contract with the callers: renumbering a case here without changing the
    // catalogue would show the wrong widget for a column.
    switch (kind) {
    case 0:
        return new FilterConfigIdentifier(column, nullptr);
    case 1:
        return new FilterConfigNumber(column, nullptr);
    case 2:
        return new FilterConfigController(column, nullptr);
    case 3:
        return new FilterConfigResultType(column, nullptr);
    case 4:
        // One class serves the result, step and tool status; it picks its icons and its apply type
        // from the column.
        return new FilterConfigStatus(column, nullptr);
    case 5:
        return new FilterConfigAPStatus(column, nullptr);
    case 6:
        return new FilterConfigTrend(column, nullptr);
    case 7:
        return new FilterConfigDate(column, nullptr);
    case 8:
        return new FilterConfigTime(column, nullptr);
    case 9:
        return new FilterConfigDateAndTime(column, nullptr);
    case 10:
        return new FilterConfigStopSrc(column, nullptr);
    case 11:
        return new FilterConfigTorqueIntervalle(column, nullptr);
    case 12:
        // Kinds 12 and 13 build the same class through different constructors: 12 passes a fixed
        // unit code, 13 a finished unit text.
        return new FilterConfigFloatIntervalle(column, kFilterConfigPanelDegree, nullptr);
    case 13:
        return new FilterConfigFloatIntervalle(column, unitText, nullptr);
    default:
        // Callers must test for null before they connect or show the result.
        return nullptr;
    }
}
