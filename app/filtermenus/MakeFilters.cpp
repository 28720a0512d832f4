/*
 * Walks the stored configurations and hands each value to the static builder that fits its column.
 * Columns with a builder of their own are named in the switch; the others are sorted by number
 * into text and trend ranges. A column that fits neither, or whose stored value holds no choice,
 * is left out of the result.
 */
#include "filtermenus/MakeFilters.h"

#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterTime.h"
#include "filtermenus/StoredNumber.h"
#include "filtermenus/TrendFilter.h"
#include "filtermenus/filterAPStatus.h"

namespace {

// Column numbers that hold identifier texts; 12 to 15 and 17 count, for example, while 16 does
// not. The ranges must not overlap those of makeFiltersIsTrend, as the text test comes first and
// would win.
bool makeFiltersIsText(int column)
{
    return (column >= 6 && column <= 9) || (column >= 12 && column <= 15) || column == 17 || column == 19
           || column == 22 || (column >= 25 && column <= 28) || (column >= 85 && column <= 94);
}

bool makeFiltersIsTrend(int column)
{
    // 52 and 53 lie between the two ranges and give no condition.
    return (column >= 35 && column <= 51) || (column >= 54 && column <= 82);
}

} // namespace

QMap<Enum_ProfileColumn, Filter> makeFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& configurations)
{
    QMap<Enum_ProfileColumn, Filter> filters;
    for (auto it = configurations.cbegin(); it != configurations.cend(); ++it) {
        const int column = static_cast<int>(it.key());
        const QVariant& value = it.value().value;
        // Each named case ends in continue and so goes to the next configuration; the default
        // alone breaks out to the range tests below the switch.
        switch (column) {
        case PROFILE_COL_RESULT_NUMBER:
        case PROFILE_COL_AP_NUMBER:
        case PROFILE_COL_PSET_NUMBER:
        case PROFILE_COL_STEP:
        case PROFILE_COL_TIGHTENING_UNIT:
        case PROFILE_COL_SPINDLE: {
            // An entry without a number is no condition.
            const Filter number = FilterNumberMenu::createFilter(
                value, column == PROFILE_COL_TIGHTENING_UNIT || column == PROFILE_COL_SPINDLE ? -1 : 0);
            // An empty condition is not inserted, so the column is absent from the result rather
            // than present with nothing to test.
            if (!number.values.isEmpty())
                filters.insert(it.key(), number);
            continue;
        }
        case PROFILE_COL_RESULT_DATE:
            filters.insert(it.key(), FilterDate::createFilter(value));
            continue;
        case PROFILE_COL_RESULT_TIME:
            filters.insert(it.key(), FilterTime::createFilter(value));
            continue;
        case PROFILE_COL_RESULT_DATE_TIME:
            filters.insert(it.key(), FilterDateAndTime::makeFilter(value));
            continue;
        case PROFILE_COL_RESULT_TYPE:
            filters.insert(it.key(), FilterResultType::createFilter(value));
            continue;
        // The three status columns share one builder; the key of the map tells their conditions
        // apart.
        case PROFILE_COL_RESULT_STATUS:
        case PROFILE_COL_STEP_STATUS:
        case PROFILE_COL_TOOL_STATUS:
            filters.insert(it.key(), FilterStatusMenu::createFilter(value));
            continue;
        case PROFILE_COL_CONTROLLER_TYPE: {
            // A controller-type configuration holds no code until a type is chosen: no condition.
            bool hasCode = false;
            // Called for the flag alone: the number is dropped, and the builder gets the stored
            // value itself.
            StoredNumber::fromText(value.toString(), &hasCode);
            if (hasCode)
                filters.insert(it.key(), FilterControllerType::createFilter(value));
            continue;
        }
        case PROFILE_COL_AP_STATUS:
            filters.insert(it.key(), filterAPStatus::createFilter(value));
            continue;
        case PROFILE_COL_INFORMATION:
            filters.insert(it.key(), FilterStopSrc::createFilter(value));
            continue;
        default:
            break;
        }
        if (makeFiltersIsText(column))
            filters.insert(it.key(), FilterIdentifierMenu::createFilter(value));
        else if (makeFiltersIsTrend(column))
            filters.insert(it.key(), TrendFilter::createFilter(value));
    }
    return filters;
}
