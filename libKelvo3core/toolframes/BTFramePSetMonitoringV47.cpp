#include "toolframes/BTFramePSetMonitoringV47.h"

#include "toolframes/BTFramePSetMonitoringV42.h"

namespace {
BTMonitoringLayout makeMonitoringV47()
{
    BTMonitoringLayout l = BTFramePSetMonitoringV42::layout();
    l.file = "BTFramePSetMonitoringV47.cpp";
    return l;
}
} // namespace

BTFramePSetMonitoringV47::BTFramePSetMonitoringV47() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV47::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV47();
    return table;
}
