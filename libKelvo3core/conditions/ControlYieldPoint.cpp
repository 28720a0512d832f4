#include "conditions/ControlYieldPoint.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

#include <string>
#include <vector>

void ControlYieldPoint::declareTable(SerializableClassTable<ControlYieldPoint>& table)
{
    table.name("ControlYieldPoint").attribute(201, "uiYieldRatio", &ControlYieldPoint::uiYieldRatio, 50u);
}

void ControlYieldPoint::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortAngle(0.0);
    setRAbortTorque(tool.getToolMaximumTorque());
    uiYieldRatio = 0;
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlYieldPoint::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                              CheckReport& report, bool reportOk)
{
    MonitoringAngle& angle = *getItsMonitoringAngle();
    MonitoringTorque& torque = *getItsMonitoringTorque();
    const double maxTorque = torque.getRMaxTorque();
    const double minTorque = torque.getRMinTorque();
    const double threshold = angle.getRAngleThreshold();

    ConditionCheck c(*this, "ControlYieldPoint", "ControlYieldPoint::check", getStepType(), result, report, reportOk);
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Tightening Step not authorized for ZARKO tool");
    } else {
        std::vector<CheckTest> tests{CheckTest::above(100.0, 0x100, 1.0, 100.0),
                                     CheckTest::below(1.0, 0x100, 1.0, 100.0).withSuffix(", (uiMandaMINValue)"),
                                     CheckTest::above(90.0, 0x1, 50.0, 90.0)};
        if (getStrategyType() != 1)
            tests.push_back(CheckTest::below(50.0, 0x1, 50.0, 90.0).withSuffix(", (uiRecomMINValue)"));
        c.run({"uiYieldRatio: ", 433, static_cast<double>(uiYieldRatio), 0, 1.0, 100.0}, tests);
    }
    // A code from 0x2000 on, found here or handed in, ends the check.
    if (result > 0x1FFF)
        return;
    ControlGenericTorqueRate::check(tool, spindle, result, report, reportOk);

    angle.setRCtxMaxTorque(maxTorque);
    angle.setRCtxMinTorque(minTorque);
    angle.setRCtxAbortTorque(getRAbortTorque());
    angle.setRCtxAbortAngle(getRAbortAngle());
    torque.setRCtxAbortTorque(getRAbortTorque());
    torque.setRCtxAbortAngle(getRAbortAngle());
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxMaxTorque(maxTorque);
        m.setRCtxMinTorque(minTorque);
        m.setRCtxAbortTorque(getRAbortTorque());
        m.setRCtxAbortAngle(getRAbortAngle());
        m.setRCtxAngleThreshold(threshold);
    });
}

void ControlYieldPoint::newLink(const OMString& className, const OMString& roleName)
{
    static const char* const kAdditional[] = {
        "MonitoringCurrent",    "MonitoringSlipOff",      "MonitoringStickSlip",    "Monitoring2ndSensor",
        "MonitoringTorqueRate", "Monitoring2ndPartAngle", "MonitoringRundownAngle", "MonitoringTime",
        "MonitoringRehit",      "MonitoringTorqueRatio",  "MonitoringPulses"};
    const std::string name = className.c_str();
    const std::string role = roleName.c_str();
    auto contains = [&name](const char* part) { return name.find(part) != std::string::npos; };
    if (role == "itsAdditionalMonitoringCondition") {
        for (const char* candidate : kAdditional) {
            if (contains(candidate)) {
                addItsAdditionalMonitoringCondition(createMonitoringCondition(candidate));
                return;
            }
        }
    }
    if ((role == "itsMonitoringTorque" && !contains("MonitoringTorque"))
        || (role == "itsMonitoringAngle" && !contains("MonitoringAngle"))) {
        if (Loggable::getLogLevel() > 1)
            log(Loggable::ERROR, "ControlYieldPoint", __LINE__, true, "ControlYieldPoint::newLink",
                OMString("newLink find for unknown monitoring ") += className);
        return;
    }
    if (role == "itsAdditionalMonitoringCondition" && contains("MonitoringYieldPoint")) {
        if (Loggable::getLogLevel() > 1)
            log(Loggable::ERROR, "ControlYieldPoint", __LINE__, true, "ControlYieldPoint::newLink",
                OMString("newLink try to create ") += className);
    }
}

ConditionParameter ControlYieldPoint::familyParameterById(int32_t id) const
{
    auto& self = const_cast<ControlYieldPoint&>(*this);
    if (id == 433)
        return ConditionParameter::unsignedInteger(self.uiYieldRatio);
    if (id == 441)
        return ConditionParameter::real(self.rTorsionValueRef());
    return ConditionParameter::none();
}

SERIALIZABLE_TABLE_INSTANCE(ControlYieldPoint)
