/*
 * Binds a step's two time limits to attribute and parameter ids, sets them per tool and checks
 * them. The maximum is judged against the stored minimum, so changing one field can alter the
 * verdict on the other.
 */
#include "conditions/MonitoringTime.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringTime::declareTable(SerializableClassTable<MonitoringTime>& table)
{
    table.name("MonitoringTime")
        .numbersWithin(0.0)
        .attribute(1, "rMaxTime", &MonitoringTime::rMaxTime, 99.0)
        .attribute(2, "rMinTime", &MonitoringTime::rMinTime, 0.0);
}

ConditionParameter MonitoringTime::parameterById(int32_t id) const
{
    // ConditionParameter is bound to the field itself so that a caller can write through it, which
    // is why the const of this method is cast away.
    auto& self = const_cast<MonitoringTime&>(*this);
    switch (id) {
    case 540:
        return ConditionParameter::real(self.rMaxTime);
    case 541:
        return ConditionParameter::real(self.rMinTime);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringTime::setDefault(const ToolParameters& tool, bool)
{
    rMinTime = 0.0;
    // Either battery power or pulse support is enough for 99.0, the same condition and ceiling
    // that check() applies to the maximum.
    rMaxTime = tool.isBatteryTool() || tool.isPulseSupported() ? 99.0 : 600.0;
}

void MonitoringTime::check(const ToolParameters& tool, const CycleParameterPerSpindle&, int32_t& result,
                           CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringTime", "MonitoringTime::check", getStepType(), result, report, reportOk);
    const double minimumLimit = tool.isBatteryTool() ? 99.0 : 600.0;
    c.run(
        {"MinTime: ", 541, rMinTime, 3, 0.0, minimumLimit},
        {CheckTest::above(minimumLimit, 0x1000, 0.0, minimumLimit), CheckTest::below(0.0, 0x1000, 0.0, minimumLimit)});
    const double maximumLimit = tool.isBatteryTool() || tool.isPulseSupported() ? 99.0 : 600.0;
    // The lower bound is rMinTime rather than zero, which catches a reversed window: with rMinTime
    // 10.0, an rMaxTime of 5.0 lies below its minimum.
    c.run({"MaxTime: ", 540, rMaxTime, 3, rMinTime, maximumLimit},
          {CheckTest::above(maximumLimit, 0x1000, rMinTime, maximumLimit),
           CheckTest::below(rMinTime, 0x1000, rMinTime, maximumLimit)});
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringTime)
