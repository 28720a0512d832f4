/*
 * Binds a filter menu to its column and passes its filterApplied signal on to its own
 * filterIsApplied.
 */
#include "filtermenus/FilterColumnMenu.h"

FilterColumnMenu::FilterColumnMenu(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterSubMenu(parent), eColumn(eColumn)
{
    filter.applyType = FILTER_APPLY_RESULT;
    connect(this, &FilterSubMenu::filterApplied, this, &FilterSubMenu::filterIsApplied);
}

#include "moc_FilterColumnMenu.cpp"
