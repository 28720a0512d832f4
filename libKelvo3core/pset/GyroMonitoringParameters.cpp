#include "pset/GyroMonitoringParameters.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

void GyroMonitoringParameters::declareTable(SerializableClassTable<GyroMonitoringParameters>& table)
{
    table.name("GyroMonitoringParameters")
        .attribute(1, "bECompassEnabled", &GyroMonitoringParameters::bECompassEnabled, false)
        .attribute(2, "rGyroAngleLimit", &GyroMonitoringParameters::rGyroAngleLimit, 30.0);
}

int32_t GyroMonitoringParameters::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    if (!bECompassEnabled)
        return result;
    ConditionCheck c(*this, "GyroMonitoringParameters", "check", -1, result, report, reportOk);
    const bool modelWithout = tool.isSpecialModel1() || tool.isSpecialModel2() || tool.isSpecialModel3();
    if (modelWithout || !tool.getItsToolAccessoryConfiguration().getIsToolEquippedOfAGyroscope()) {
        c.log(Loggable::ERROR, "Tool not equiped with a gyroscope (eCompass)");
        // One entry for the finding, carrying the code the check returns, whichever way the gyroscope is missing.
        report.addCheckMsg(0, -1, kNoGyroscope, 11300, ConditionCheck::kCheckInfo, -1.0, -1.0, -1);
        result |= kNoGyroscope;
    }
    c.run({"GyroAngleLimit: ", 11301, rGyroAngleLimit, 1, 0.0, 180.0},
          {CheckTest::above(180.0, 0x200, 0.0, 180.0, " must be <= "),
           CheckTest::below(0.0, 0x200, 0.0, 180.0, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(GyroMonitoringParameters)
