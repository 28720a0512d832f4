#include "toolframes/BTFramePSetMonitoringV56.h"

#include "toolframes/BTFramePSetMonitoringV53.h"

namespace {
BTMonitoringLayout makeMonitoringV56()
{
    BTMonitoringLayout l = BTFramePSetMonitoringV53::layout();
    l.file = "BTFramePSetMonitoringV56.cpp";
    return l;
}
} // namespace

BTFramePSetMonitoringV56::BTFramePSetMonitoringV56() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV56::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV56();
    return table;
}
