#include "filtermenus/FilterConfigInterface.h"

#include <QMetaType>

FilterConfigInterface::FilterConfigInterface(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : QWidget(parent), eColumn(eColumn)
{
    qRegisterMetaType<struct_FilterConfiguration>("struct_FilterConfiguration");
}

#include "moc_FilterConfigInterface.cpp"
