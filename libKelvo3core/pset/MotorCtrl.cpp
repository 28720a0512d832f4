#include "pset/MotorCtrl.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/WinchSpeedRatio.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <limits>

void MotorCtrl::declareTable(SerializableClassTable<MotorCtrl>& table)
{
    table.name("MotorCtrl")
        .numbersWithin(0.0)
        .attribute(1, "rSpeed", &MotorCtrl::rSpeed, 50.0)
        .attribute(2, "rTransitionTime", &MotorCtrl::rTransitionTime, 0.4)
        .attribute(3, "tEnumExternalStop", &MotorCtrl::tEnumExternalStop, 0)
        .attribute(4, "tEnumExternalStopResult", &MotorCtrl::tEnumExternalStopResult, 1)
        .attribute(5, "tEnumRotationDirection", &MotorCtrl::tEnumRotationDirection, 0)
        // Compared by MotorCtrl::isIdentical only (the derived classes leave it out).
        .field("tEnumSpindleAction", &MotorCtrl::tEnumSpindleAction, -1)
        .notCompared();
}

std::vector<CheckTest> MotorCtrl::boundTests(const Bounds& b)
{
    const double warnMin = std::isnan(b.warningMin) ? b.errorMin : b.warningMin;
    std::vector<CheckTest> tests;
    if (!std::isnan(b.errorMax))
        tests.push_back(CheckTest::above(b.errorMax, b.errorCode, b.errorMin, b.errorMax));
    if (!std::isnan(b.warningMax))
        tests.push_back(
            CheckTest::above(b.warningMax, b.warningCode, warnMin, b.warningMax).loggedAt(Loggable::WARNING));
    if (!std::isnan(b.errorMin))
        tests.push_back(CheckTest::below(b.errorMin, b.errorCode, b.errorMin, b.errorMax));
    if (!std::isnan(b.warningMin))
        tests.push_back(
            CheckTest::below(b.warningMin, b.warningCode, warnMin, b.warningMax).loggedAt(Loggable::WARNING));
    return tests;
}

void MotorCtrl::check(const ToolParameters& tool, const CycleParameterPerSpindle&, int32_t& result, CheckReport& report,
                      bool reportOk, bool skipSpeed, bool skipTransitionTime) const
{
    const bool winch = tool.isKelvo2ToolWithWinch();
    ConditionCheck c(*this, "MotorCtrl.cpp", "check", tEnumSpindleAction, result, report, reportOk);
    if (!skipSpeed) {
        double max = tool.getToolMaximumSpeed();
        if (winch && tEnumSpindleAction == 6) {
            const int32_t raw = static_cast<int32_t>(tool.getVELUSpeed(max) * 0.1);
            max = tool.getOSKASpeed(raw) / kWinchSpeedRatio;
        } else if (winch) {
            max /= kWinchSpeedRatio;
        }
        c.run({"Speed : ", 204, rSpeed, 2, 0.01, max},
              {CheckTest::above(max, 0x800, 0.01, max), CheckTest::below(0.01, 0x800, 0.01, max, " should be > ")});
    }
    if (!skipTransitionTime) {
        const double errorMax = winch ? 1.5 : (tool.isBatteryTool() ? 99.0 : 600.0);
        const double errorMin = winch ? 0.3 : 0.05;
        c.run({"TransitionTime: ", 205, rTransitionTime, 3, errorMin, errorMax},
              boundTests({errorMin, 0.2, 2.0, errorMax, 0x1000, 0x8}));
    }
    if (tool.isToolEquippedOfATubeNut()) {
        const int32_t wanted = tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection() ? 1 : 0;
        if (tEnumRotationDirection != wanted) {
            c.log(Loggable::ERROR, "wrong direction setting with tubenut tool");
            c.add(0x2000, 207, ConditionCheck::kCheckInfo, -1.0, -1.0);
        }
    }
}

void MotorCtrl::setDefault(const ToolParameters& tool, bool)
{
    rTransitionTime = 0.4;
    tEnumExternalStop = 0;
    tEnumExternalStopResult = 1;
    tEnumRotationDirection = 0;
    rSpeed = 0.1 * tool.getToolMaximumSpeed();
    if (tool.isToolEquippedOfATubeNut() && tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection())
        tEnumRotationDirection = 1;
    tEnumRotationDirection = tool.convertRotationDirection(tEnumRotationDirection);
    if (tool.isKelvo2ToolWithWinch())
        rTransitionTime = 0.3;
    if (tool.isWifiTool())
        rSpeed = tool.getToolMaximumSpeed();
}

bool MotorCtrl::commonValuesEqual(const MotorCtrl& other) const
{
    return rSpeed == other.rSpeed && rTransitionTime == other.rTransitionTime
           && tEnumExternalStop == other.tEnumExternalStop && tEnumExternalStopResult == other.tEnumExternalStopResult
           && tEnumRotationDirection == other.tEnumRotationDirection;
}

bool MotorCtrl::isIdentical(const MotorCtrl* other) const
{
    if (other == this)
        return true;
    return other != nullptr && commonValuesEqual(*other) && getTypeMotorCtrl() == other->getTypeMotorCtrl()
           && tEnumSpindleAction == other->tEnumSpindleAction;
}

ConditionParameter MotorCtrl::parameterById(int32_t id) const
{
    auto& self = const_cast<MotorCtrl&>(*this);
    switch (id) {
    case 204:
        return ConditionParameter::real(self.rSpeed);
    case 205:
        return ConditionParameter::real(self.rTransitionTime);
    case 206:
        return ConditionParameter::integer(self.tEnumExternalStop, 5);
    case 207:
        return ConditionParameter::integer(self.tEnumRotationDirection, 4);
    case 219:
        return ConditionParameter::integer(self.tEnumExternalStopResult, 2);
    default:
        return ConditionParameter::none();
    }
}

bool MotorCtrl::find(const int32_t& id, double& value) const
{
    return parameterById(id).read(value);
}

bool MotorCtrl::find(const int32_t& id, uint32_t& value) const
{
    double read = 0.0;
    if (!find(id, read))
        return false;
    value = ConditionParameter::truncatedLowBits(read);
    return true;
}

bool MotorCtrl::findAndSet(const int32_t& id, const double& value)
{
    if (parameterById(id).write(value))
        return true;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "MotorCtrl.cpp", __LINE__, true, "findAndSet", OMString::format("unable to find %i", id));
    return false;
}

bool MotorCtrl::findAndSet(const int32_t& id, const int32_t& value)
{
    return findAndSet(id, static_cast<double>(value));
}

bool MotorCtrl::findAndSet(const int32_t& id, const uint32_t& value)
{
    return findAndSet(id, static_cast<double>(value));
}

SERIALIZABLE_TABLE_INSTANCE(MotorCtrl)
