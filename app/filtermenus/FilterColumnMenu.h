// FilterColumnMenu: a filter menu bound to one result column. It reports its condition keyed by the column
// (applyFilter replaces any earlier condition of the column, removeFilter drops it, updateFilter replaces
// the one in force) and is loaded from and saved to the stored form of a column filter.
// Loop thread only.
#pragma once

#include "filtermenus/FilterSubMenu.h"

class FilterColumnMenu : public FilterSubMenu {
    Q_OBJECT

public:
    FilterColumnMenu(const Enum_ProfileColumn& eColumn, QWidget* parent);

    Enum_ProfileColumn column() const { return eColumn; }

    // Loads a stored configuration (editors, values, text or icons); with bApply also removeFilter and then
    // applyFilter; filterApplied follows the result.
    virtual void onInit(const struct_FilterConfiguration& configuration, bool bApply) = 0;
    // The stored form of the current choice; bHasFilter tells whether a condition is chosen.
    virtual struct_FilterConfiguration save(bool& bHasFilter) = 0;

signals:
    void applyFilter(Enum_ProfileColumn eColumn, Filter filter);
    void removeFilter(Enum_ProfileColumn eColumn);
    void updateFilter(Enum_ProfileColumn eColumn, Filter filter);

protected:
    const Enum_ProfileColumn eColumn;
};
