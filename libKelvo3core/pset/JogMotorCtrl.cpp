#include "pset/JogMotorCtrl.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kSocketReleaseStep = 6;
constexpr int32_t kJogStep = 3;
} // namespace

void JogMotorCtrl::declareTable(SerializableClassTable<JogMotorCtrl>& table)
{
    table.name("JogMotorCtrl")
        .numbersWithin(0.0)
        .attribute(101, "rPostJogDelay", &JogMotorCtrl::rPostJogDelay, 0.0)
        .attribute(102, "rRepetitionDelay", &JogMotorCtrl::rRepetitionDelay, 0.1)
        .attribute(103, "rRotationAngle", &JogMotorCtrl::rRotationAngle, 30.0)
        .attribute(104, "rStopTorque", &JogMotorCtrl::rStopTorque, 5.0)
        .attribute(105, "uiRepetitions", &JogMotorCtrl::uiRepetitions, 1u)
        .attribute(106, "rReleaseThreshold", &JogMotorCtrl::rReleaseThreshold, 0.0);
}

void JogMotorCtrl::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                         CheckReport& report, bool reportOk) const
{
    const int32_t kind = getTEnumSpindleAction();
    if (kind == kSocketReleaseStep || kind == kJogStep) {
        const bool winch = tool.isKelvo2ToolWithWinch();
        const bool pulse = tool.isPulseSupported();
        const double limit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
        const double maxTorque = tool.getToolMaximumTorque();
        const double continuous = tool.getToolContinuousTorque(true);

        // Stop-torque maxima: the plain ones, then the pulse and winch-tool adjustments in the step's order.
        double stopMax = std::min(limit, maxTorque);
        double stopWarn = 0.2 * maxTorque;
        auto pulseAdjust = [&] {
            if (pulse) {
                stopMax = std::min(limit, continuous);
                stopWarn = std::min(limit, 0.2 * continuous);
            }
        };
        auto winchAdjust = [&] {
            if (winch) {
                stopMax = std::min(limit, 0.075 * maxTorque);
                stopWarn = 0.05 * maxTorque;
            }
        };
        if (kind == kSocketReleaseStep) {
            pulseAdjust();
            winchAdjust();
        } else {
            winchAdjust();
            pulseAdjust();
        }
        stopMax = ConditionCheck::r3(stopMax);
        stopWarn = ConditionCheck::r3(stopWarn);

        ConditionCheck c(*this, "JogMotorCtrl.cpp", "check", kind, result, report, reportOk);
        const double timeMin = winch ? 0.3 : 0.05;
        const double timeMax = winch ? 1.5 : (tool.isBatteryTool() ? 99.0 : 600.0);
        auto transitionTime = [&] {
            c.run({"TransitionTime: ", 205, getRTransitionTime(), 3, timeMin, timeMax},
                  boundTests({timeMin, kNone, 0.5, timeMax, 0x1000, 0x8}));
        };
        std::vector<CheckTest> stopTests = boundTests({0.1, kNone, stopWarn, stopMax, 0x100, 0x1});
        if (kind == kSocketReleaseStep) {
            stopTests[0].withLabel("StopTorque: ");
            stopTests[2].withLabel("StopTorque: ");
            const double angleMax = winch ? 180.0 : 60.0;
            transitionTime();
            c.run({"RotationAngle: ", 201, rRotationAngle, 1, 0.0, angleMax},
                  boundTests({0.0, kNone, 5.0, angleMax, 0x200, 0x2}));
            c.run({"StopTorque : ", 218, rStopTorque, 3, 0.1, stopMax}, stopTests);
            const double releaseMax = ConditionCheck::r3(std::min(limit, pulse ? continuous : maxTorque));
            const double releaseWarn = pulse ? ConditionCheck::r3(0.2 * continuous) : stopWarn;
            c.run({"ReleaseThresold: ", 220, rReleaseThreshold, 3, 0.0, releaseMax},
                  {CheckTest::above(releaseMax, 0x100, 0.0, releaseMax), CheckTest::below(0.0, 0x100, 0.0, releaseMax),
                   CheckTest::above(releaseWarn, 0x1, 0.0, releaseWarn).withLabel("ReleaseThresold : ")});
        } else {
            const double large = ConditionCheck::valueLimit(tool);
            c.run({"RotationAngle : ", 201, rRotationAngle, 1, 0.1, large},
                  boundTests({0.1, 30.0, 360.0, large, 0x200, 0x2}));
            c.run({"StopTorque : ", 218, rStopTorque, 3, 0.1, stopMax}, stopTests);
            transitionTime();
            c.run({"Repetitions: ", 203, static_cast<double>(uiRepetitions), 0, 1.0, 99.0},
                  boundTests({1.0, kNone, 10.0, 99.0, 0x1000, 0x8}));
            c.run({"RepetitionDelay : ", 200, rRepetitionDelay, 3, 0.05, 99.0},
                  boundTests({0.05, kNone, 1.0, 99.0, 0x1000, 0x8}));
            c.run({"PostJogDelay : ", 202, rPostJogDelay, 3, 0.0, 99.0},
                  boundTests({0.0, kNone, 0.5, 99.0, 0x1000, 0x8}));
        }
    }
    MotorCtrl::check(tool, spindle, result, report, reportOk, false, true);
}

void JogMotorCtrl::setDefault(const ToolParameters& tool, bool flag, bool jogAngle)
{
    rPostJogDelay = 0.0;
    rRepetitionDelay = 0.1;
    rRotationAngle = jogAngle ? 30.0 : 5.0;
    uiRepetitions = 1;
    rReleaseThreshold = 0.0;
    rStopTorque = 0.05 * (tool.isPulseSupported() ? tool.getToolContinuousTorque(true) : tool.getToolMaximumTorque());
    MotorCtrl::setDefault(tool, flag);
}

bool JogMotorCtrl::isIdentical(const MotorCtrl* other) const
{
    if (other == this)
        return true;
    const auto* jog = dynamic_cast<const JogMotorCtrl*>(other);
    return jog != nullptr && commonValuesEqual(*jog) && attributesEqual(*jog);
}

ConditionParameter JogMotorCtrl::parameterById(int32_t id) const
{
    auto& self = const_cast<JogMotorCtrl&>(*this);
    switch (id) {
    case 200:
        return ConditionParameter::real(self.rRepetitionDelay);
    case 201:
        return ConditionParameter::real(self.rRotationAngle);
    case 202:
        return ConditionParameter::real(self.rPostJogDelay);
    case 203:
        return ConditionParameter::unsignedInteger(self.uiRepetitions);
    case 218:
        return ConditionParameter::real(self.rStopTorque);
    case 220:
        return ConditionParameter::real(self.rReleaseThreshold);
    default:
        return MotorCtrl::parameterById(id);
    }
}

SERIALIZABLE_TABLE_INSTANCE(JogMotorCtrl)
