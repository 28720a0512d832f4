// FilterTreeMenu: a filter menu of the controllers tree; its conditions are keyed by the item-data key of the
// tree entries they test. Its applied flag changes only through filterIsApplied.
// Loop thread only.
#pragma once

#include "filtermenus/FilterSubMenu.h"

class FilterTreeMenu : public FilterSubMenu {
    Q_OBJECT

public:
    explicit FilterTreeMenu(QWidget* parent);

signals:
    void applyFilter(QString sField, Filter filter);
    void removeFilter(QString sField);
    void updateFilter(QString sField, Filter filter);
};
