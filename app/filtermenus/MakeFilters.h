// makeFilters: the column conditions of a saved filter profile, each made by the static builder of the
// column's filter menu, so that a condition restored from a profile is the one the menu emits when the user
// applies the same choice. Only the stored values are read: every condition made here applies to the result
// row (apply type 0). Columns without a builder (10, 32 to 34, 52, 53, 83, 84, above 94) a number entry
// without a number and a controller type not chosen yet give no condition.
// Thread-safe: no state, no widget, no translator; the result model's builder calls it on its own thread.
#pragma once

#include "filters/Filter.h"
#include "filters/FilterConfiguration.h"

#include <QMap>

QMap<Enum_ProfileColumn, Filter> makeFilters(
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& configurations);
