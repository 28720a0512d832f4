#include "pset/MeasurementControl.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"

namespace {
const double kBatteryRemoveLimit = 3720.0;
}

void MeasurementControl::declareTable(SerializableClassTable<MeasurementControl>& table)
{
    table.name("MeasurementControl")
        .attribute(3, "tEnumBandwidth", &MeasurementControl::tEnumBandwidth, 10)
        .attribute(1, "rCycleStartTorque", &MeasurementControl::rCycleStartTorque, 1.0)
        .attribute(2, "rRemoveFastenerTorqueLimit", &MeasurementControl::rRemoveFastenerTorqueLimit, 999999.0)
        .attribute(4, "rPulseThreshold", &MeasurementControl::rPulseThreshold, 0.0)
        .attribute(5, "tReportCondition", &MeasurementControl::tReportCondition, 0);
}

void MeasurementControl::restoreDefaults()
{
    resetToDefault();
    rRemoveFastenerTorqueLimit = 50.0;
}

int32_t MeasurementControl::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    ConditionCheck c(*this, "MeasurementControl", "MeasurementControl::check", -1, result, report, reportOk);
    const double t = ConditionCheck::r3(tool.getToolMaximumTorque());
    const bool wrench = tool.isDigitalWrench();

    const double m = wrench ? ConditionCheck::r3(t * 0.01) : 0.0;
    c.run({"Cycle Start Torque: ", 10600, rCycleStartTorque, 3, m, t},
          {CheckTest::above(t, 0x100, m, t, " must be <= "), CheckTest::below(m, 0x100, m, t, " must be >= ")});

    // The remove-fastener messages carry the bound alone, without the value.
    double upper = 999999.0;
    if (tool.isBatteryTool())
        upper = kBatteryRemoveLimit;
    else if (wrench)
        upper = ConditionCheck::r3(t * 1.1);
    c.setLogging(false);
    const int32_t code = c.run({"", 10601, rRemoveFastenerTorqueLimit, 2, 0.0, upper},
                               {CheckTest::above(upper, 0x100, 0.0, upper), CheckTest::below(0.0, 0x100, 0.0, upper)});
    c.setLogging(true);
    if (code != 0) {
        const bool tooHigh = ConditionCheck::greater(Kelvo3Converter::roundToDecimals(rRemoveFastenerTorqueLimit, 2),
                                                     Kelvo3Converter::roundToDecimals(upper, 2));
        c.log(Loggable::ERROR, tooHigh ? OMString::format("Remove Fastener Torque Limit must be <= %.10g",
                                                          Kelvo3Converter::roundToDecimals(upper, 2))
                                       : OMString("Remove Fastener Torque Limit must be >= 0"));
    }

    if (tool.isPulseSupported()) {
        const double continuous = ConditionCheck::r3(tool.getToolContinuousTorque(true));
        c.run({"Pulse Threshold: ", 10603, rPulseThreshold, 3, 0.0, continuous},
              {CheckTest::above(continuous, 0x100, 0.0, continuous, " must be <= "),
               CheckTest::below(0.0, 0x100, 0.0, continuous, " must be >= ")});
    }
    return result;
}

void MeasurementControl::setDefault(const ToolParameters& tool, bool keep)
{
    tEnumBandwidth = 10;
    tReportCondition = 0;
    rCycleStartTorque = 1.0;
    if (!keep)
        rPulseThreshold = 0.0;
    if (tool.isPulseSupported())
        rPulseThreshold = 1.0;
    const double t = tool.getToolMaximumTorque();
    double factor = 1.2;
    if (tool.isDigitalWrench()) {
        rCycleStartTorque = t * 0.1;
        factor = 1.0;
    }
    rRemoveFastenerTorqueLimit = t * factor;
    if (tool.isBatteryTool() && rRemoveFastenerTorqueLimit > kBatteryRemoveLimit)
        rRemoveFastenerTorqueLimit = kBatteryRemoveLimit;
}

SERIALIZABLE_TABLE_INSTANCE(MeasurementControl)
