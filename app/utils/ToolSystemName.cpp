/*
 * Picks the label's form by controller type; an empty serial still leaves the separator, so name
 * "A" with type 50 gives "A - ".
 */
#include "utils/ToolSystemName.h"

namespace {
const int kBatteryToolType = 50;
const int kStandaloneBatteryToolType = 51;
} // namespace

QString toolSystemName(const QString& name, int controllerType, const QString& serial)
{
    switch (controllerType) {
    case kBatteryToolType:
        return name + QStringLiteral(" - ") + serial;
    case kStandaloneBatteryToolType:
        return name + QStringLiteral(" - Standalone - ") + serial;
    default:
        return name;
    }
}
