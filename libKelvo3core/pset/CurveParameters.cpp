#include "pset/CurveParameters.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

void CurveParameters::declareTable(SerializableClassTable<CurveParameters>& table)
{
    table.name("CurveParameters")
        .attribute(1, "iStartStep", &CurveParameters::iStartStep, 1)
        .attribute(2, "rStartTorque", &CurveParameters::rStartTorque, 0.0)
        .attribute(3, "rTime", &CurveParameters::rTime, 1.0)
        .attribute(4, "sComment", &CurveParameters::sComment, OMString())
        .attribute(5, "bOffsetInCurves", &CurveParameters::bOffsetInCurves, true);
}

void CurveParameters::restoreDefaults()
{
    resetToDefault();
    sComment = " ";
}

int32_t CurveParameters::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    ConditionCheck c(*this, "CurveParameters", "CurveParameters::check", -1, result, report, reportOk);
    const double t = ConditionCheck::r3(tool.getToolMaximumTorque());
    if (rStartTorque == 0.0) {
        if (reportOk)
            c.add(0, 10101, ConditionCheck::kCheckInfo, 0.0, 0.0);
    } else {
        c.run({"Start Torque: ", 10101, rStartTorque, 3, 0.0, t},
              {CheckTest::above(t, 0x100, 0.0, t, " must be  <= ")});
    }
    const double upper = tool.isBatteryTool() ? 99.0 : 300.0;
    c.run({"Time: ", 10102, rTime, 3, 1.0, upper}, {CheckTest::above(upper, 0x1000, 1.0, upper, " must be  <= "),
                                                    CheckTest::below(1.0, 0x1000, 1.0, upper, " must be  >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(CurveParameters)
