#include "conditions/Monitoring2ndPartAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void Monitoring2ndPartAngle::declareTable(SerializableClassTable<Monitoring2ndPartAngle>& table)
{
    table.name("Monitoring2ndPartAngle")
        .numbersWithin(0.0)
        .attribute(1, "rCrossOverTorque", &Monitoring2ndPartAngle::rCrossOverTorque, 0.0)
        .attribute(2, "rMaxAngle1", &Monitoring2ndPartAngle::rMaxAngle1, 0.0)
        .attribute(3, "rMaxAngle2", &Monitoring2ndPartAngle::rMaxAngle2, 0.0)
        .attribute(4, "rMinAngle1", &Monitoring2ndPartAngle::rMinAngle1, 0.0)
        .attribute(5, "rMinAngle2", &Monitoring2ndPartAngle::rMinAngle2, 0.0);
}

ConditionParameter Monitoring2ndPartAngle::parameterById(int32_t id) const
{
    auto& self = const_cast<Monitoring2ndPartAngle&>(*this);
    switch (id) {
    case 502:
        return ConditionParameter::real(self.rCrossOverTorque);
    case 503:
        return ConditionParameter::real(self.rMaxAngle1);
    case 504:
        return ConditionParameter::real(self.rMaxAngle2);
    case 505:
        return ConditionParameter::real(self.rMinAngle1);
    case 507:
        return ConditionParameter::real(self.rMinAngle2);
    default:
        return ConditionParameter::none();
    }
}

void Monitoring2ndPartAngle::setDefault(const ToolParameters& tool, bool)
{
    rCrossOverTorque = 0.05 * tool.getToolMaximumTorque();
    rMaxAngle1 = 200.0;
    rMaxAngle2 = 400.0;
    rMinAngle1 = 100.0;
    rMinAngle2 = 300.0;
}

void Monitoring2ndPartAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                   CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "Monitoring2ndPartAngle", "Monitoring2ndPartAngle::check", getStepType(), result, report,
                     reportOk);
    const double t = std::min(tool.getToolMaximumTorque(),
                              spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    const double a = getRCtxAngleThreshold();
    const double m = (getRCtxMaxTorque() + getRCtxMinTorque()) / 2.0;
    const double limit = ConditionCheck::valueLimit(tool);
    c.run({"CrossOverTorque: ", 502, rCrossOverTorque, 3, a, t},
          {CheckTest::above(t, 0x100, a, t), CheckTest::above(m, 0x1, a, m), CheckTest::below(a, 0x100, a, t)});
    // One window: its upper end tests 0 before the window, its lower end the window before 0.
    auto window = [&](const char* highLabel, int32_t highId, double high, const char* lowLabel, int32_t lowId,
                      double low) {
        c.run({highLabel, highId, high, 1, 0.0, limit},
              {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit),
               CheckTest::below(low, 0x2, low, limit)});
        c.run({lowLabel, lowId, low, 1, 0.0, limit},
              {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::above(high, 0x2, 0.0, high),
               CheckTest::below(0.0, 0x200, 0.0, limit)});
    };
    window("MaxAngle1: ", 503, rMaxAngle1, "MinAngle1: ", 505, rMinAngle1);
    window("MaxAngle2: ", 504, rMaxAngle2, "MinAngle2: ", 507, rMinAngle2);
}

SERIALIZABLE_TABLE_INSTANCE(Monitoring2ndPartAngle)
