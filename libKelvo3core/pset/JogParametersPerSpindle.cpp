/*
 * Holds the table, the defaults and the range check of a spindle's jog settings. Two sets of
 * defaults exist: fixed ones from the table, and ones scaled to a tool's speed and torque by
 * setDefault. The check works on the values as they stand and changes none of them; it gathers its
 * codes in one result through a shared ConditionCheck. Several limits depend on the tool, with
 * separate branches for winch, pulse and battery tools.
 */
#include "pset/JogParametersPerSpindle.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/WinchSpeedRatio.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void JogParametersPerSpindle::declareTable(SerializableClassTable<JogParametersPerSpindle>& table)
{
    // The attribute numbers don't follow the order of the lines: uiNumberOfRepetition has 9 yet
    // stands third.
    table.name("JogParametersPerSpindle")
        .attribute(1, "bJogEnabled", &JogParametersPerSpindle::bJogEnabled, false)
        .attribute(2, "ExternalStop", &JogParametersPerSpindle::ExternalStop, 0)
        .attribute(9, "uiNumberOfRepetition", &JogParametersPerSpindle::uiNumberOfRepetition, 1u)
        .attribute(5, "rRotationAngle", &JogParametersPerSpindle::rRotationAngle, 30.0)
        .attribute(3, "RotationDirection", &JogParametersPerSpindle::RotationDirection, 0)
        .attribute(6, "rSpeed", &JogParametersPerSpindle::rSpeed, 50.0)
        .attribute(4, "rRepetitionDelay", &JogParametersPerSpindle::rRepetitionDelay, 0.1)
        .attribute(7, "rStopTorque", &JogParametersPerSpindle::rStopTorque, 5.0)
        .attribute(8, "rTransitionTime", &JogParametersPerSpindle::rTransitionTime, 0.4);
}

void JogParametersPerSpindle::restoreDefaults()
{
    resetToDefault();
    // Must come after the reset, because the table's own default for this flag is false.
    bJogEnabled = true;
}

void JogParametersPerSpindle::setDefault(const ToolParameters& tool)
{
    // Each attribute of the table is assigned here, so nothing set earlier survives.
    bJogEnabled = true;
    ExternalStop = 0;
    RotationDirection = 0;
    uiNumberOfRepetition = 1;
    rRotationAngle = 30.0;
    rRepetitionDelay = 0.1;
    // For the winch tool 0.3 is also the lowest transition time that check accepts.
    rTransitionTime = ConditionCheck::isWinchTool(tool) ? 0.3 : 0.4;
    rSpeed = 0.1 * tool.getToolMaximumSpeed();
    // With a maximum torque of 60 and no pulse support this gives 3; a pulse tool takes its 5 %
    // from the continuous torque instead.
    rStopTorque = 0.05 * (tool.isPulseSupported() ? tool.getToolContinuousTorque(true) : tool.getToolMaximumTorque());
}

int32_t JogParametersPerSpindle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                       CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    // With the jog off the result is 0 whatever the other values are, so out-of-range settings
    // come to light only once it is turned on.
    if (!bJogEnabled)
        return result;
    ConditionCheck c(*this, "JogParametersPerSpindle", "JogParametersPerSpindle::check", -1, result, report, reportOk);
    const bool winch = ConditionCheck::isWinchTool(tool);
    const bool pulse = tool.isPulseSupported();

    if (tool.isToolEquippedOfATubeNut()) {
        // The direction needed with a tube nut follows from the tool's gearing: 1 when motor and
        // output turn the same way, else 0.
        const int32_t required = tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection() ? 1 : 0;
        if (RotationDirection != required) {
            c.add(ConditionCheck::kToolCannotRun, 207, ConditionCheck::kCheckInfo, -1.0, -1.0);
            c.log(Loggable::ERROR, OMString::format("RotationDirection : %i must be identical to the one in "
                                                    "ToolCharacteristics as a tubenut is used",
                                                    RotationDirection));
        }
    }
    if (winch && RotationDirection != 0) {
        c.add(ConditionCheck::kToolCannotRun, 207, ConditionCheck::kCheckInfo, -1.0, -1.0);
        c.log(Loggable::ERROR, OMString::format("RotationDirection : %i must be Enum_ROTATION_DIR_CLOCKWISE for ZARKO",
                                                RotationDirection));
    }

    c.run({"RepetitionDelay : ", 10502, rRepetitionDelay, 3, 0.05, 99.0},
          {CheckTest::above(99.0, 0x1000, 0.05, 99.0, " must be <= "),
           CheckTest::above(1.0, 0x8, 0.05, 1.0, " must be <= "),
           CheckTest::below(0.05, 0x1000, 0.05, 99.0, " must be >= ")});

    // The upper angle limit comes from the tool, while 20 to 360 is a fixed inner range with its
    // own code: 15 degrees clears the floor of 0.1 but falls under 20, which is the 0x2 test.
    const double angleLimit = ConditionCheck::valueLimit(tool);
    c.run({"RotationAngle : ", 10503, rRotationAngle, 1, 0.1, angleLimit},
          {CheckTest::above(angleLimit, 0x200, 0.1, angleLimit, " must be <= "),
           CheckTest::above(360.0, 0x2, 20.0, 360.0, " must be <= "),
           CheckTest::below(0.1, 0x200, 0.1, angleLimit, " must be >= "),
           CheckTest::below(20.0, 0x2, 20.0, 360.0, " must be >= ")});

    const double speed = tool.getToolMaximumSpeed();
    // The winch tool's speed limit is its maximum speed divided by the ratio, so rSpeed is
    // compared on that reduced scale.
    const double maxSpeed = winch ? speed / kWinchSpeedRatio : speed;
    c.run({"Speed : ", 10504, rSpeed, 2, 0.01, maxSpeed},
          {CheckTest::above(maxSpeed, 0x800, 0.01, maxSpeed, " must be <= "),
           CheckTest::below(0.01, 0x800, 0.01, maxSpeed, " must be >= ")});

    const double t = tool.getToolMaximumTorque();
    const double removeLimit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    // Read by the pulse branches only, so the 0.0 of other tools never becomes a limit.
    const double continuous = pulse ? tool.getToolContinuousTorque(true) : 0.0;
    // Start values for a tool that is neither pulse nor winch: a maximum torque of 50 and a remove
    // limit of 30 give an upper limit of 30 and a warning threshold of 10.
    double torqueMax = ConditionCheck::r3(std::min(t, removeLimit));
    double warningMax = ConditionCheck::r3(0.2 * t);
    if (pulse) {
        torqueMax = ConditionCheck::r3(std::min(removeLimit, continuous));
        warningMax = ConditionCheck::r3(std::min(0.2 * continuous, removeLimit));
    }
    // Replaces the limits set above: with a maximum torque of 40 and a remove limit of 10, the
    // upper limit is 3 and the warning threshold 2.
    if (winch) {
        torqueMax = ConditionCheck::r3(std::min(removeLimit, 0.075 * t));
        warningMax = ConditionCheck::r3(0.05 * t);
    }
    // Has to follow the winch block: for a tool that is both, it lowers the winch limit to the
    // continuous torque if that is smaller.
    if (pulse) {
        torqueMax = ConditionCheck::r3(std::min(continuous, torqueMax));
        warningMax = ConditionCheck::r3(0.2 * continuous);
    }
    c.run({"StopTorque : ", 10505, rStopTorque, 3, 0.1, torqueMax},
          {CheckTest::above(torqueMax, 0x100, 0.1, torqueMax, " must be <= "),
           CheckTest::above(warningMax, 0x1, 0.1, warningMax, " must be <= "),
           CheckTest::below(0.1, 0x100, 0.1, torqueMax, " must be >= ")});

    // The winch test comes first, so a winch tool on battery gets 1.5 and not 99.
    const double timeMax = winch ? 1.5 : (tool.isBatteryTool() ? 99.0 : 600.0);
    const double timeMin = winch ? 0.3 : 0.05;
    c.run({"TransitionTime: ", 10506, rTransitionTime, 3, timeMin, timeMax},
          {CheckTest::above(timeMax, 0x1000, timeMin, timeMax, " must be <= "),
           CheckTest::above(0.5, 0x8, timeMin, 0.5, " must be <= "),
           CheckTest::below(timeMin, 0x1000, timeMin, timeMax, " must be >= ")});

    // The unsigned count is turned into a double to go through the same range tests; 0 repetitions
    // falls below the minimum of 1.
    ConditionCheck::Group repetitions{
        "NumberOfRepetition: ", 10507, static_cast<double>(uiNumberOfRepetition), 0, 1.0, 99.0};
    repetitions.raw = true;
    c.run(repetitions, {CheckTest::above(99.0, 0x1000, 1.0, 99.0, " must be <= "),
                        CheckTest::above(10.0, 0x8, 1.0, 10.0, " must be <= "),
                        CheckTest::below(1.0, 0x1000, 1.0, 99.0, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(JogParametersPerSpindle)
