/*
 * Gives the interface's virtual destructor its single definition outside the class.
 */
#include "charts/AxisTitledItem.h"

AxisTitledItem::~AxisTitledItem() = default;
