#include "filtermenus/FilterSubMenuWithApply.h"

FilterSubMenuWithApply::FilterSubMenuWithApply(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent)
{
}

#include "moc_FilterSubMenuWithApply.cpp"
