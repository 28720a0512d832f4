#include "toolframes/BTFramePSetMonitoringV43.h"

#include "toolframes/BTFramePSetMonitoringV42.h"

namespace {
BTMonitoringLayout makeMonitoringV43()
{
    BTMonitoringLayout l = BTFramePSetMonitoringV42::layout();
    l.file = "BTFramePSetMonitoringV43.cpp";
    return l;
}
} // namespace

BTFramePSetMonitoringV43::BTFramePSetMonitoringV43() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV43::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV43();
    return table;
}
