/*
 * Passes the parent on; the class adds just its signals.
 */
#include "filtermenus/FilterTreeMenu.h"

FilterTreeMenu::FilterTreeMenu(QWidget* parent) : FilterSubMenu(parent) {}

#include "moc_FilterTreeMenu.cpp"
