/*
 * Registers Filter with Qt's meta-type system, so queued signals can carry it.
 */
#include "filtermenus/FilterSubMenu.h"

#include <QMetaType>

FilterSubMenu::FilterSubMenu(QWidget* parent) : QMenu(parent)
{
    qRegisterMetaType<Filter>("Filter");
}

#include "moc_FilterSubMenu.cpp"
