/*
 * Holds the settings of the socket relaxation move, derives defaults from a tool and checks the
 * values against that tool and its spindle. Defaults are laid down in layers, general values
 * first, then those of the winch tool, then the torque of a pulse tool, so later layers win. The
 * check compares each value with a hard range and, for all but the timeout, with a tighter bound
 * that has its own smaller code. Findings are gathered in one bit mask, which is returned.
 */
#include "pset/SocketRelaxationParameters.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/WinchSpeedRatio.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"

#include <algorithm>

void SocketRelaxationParameters::declareTable(SerializableClassTable<SocketRelaxationParameters>& table)
{
    // The timeout default here is 2.0, while restoreDefaults sets 0 and setDefault picks 0 or 2 by
    // tool.
    table.name("SocketRelaxationParameters")
        .attribute(3, "rReleaseAngle", &SocketRelaxationParameters::rReleaseAngle, 5.0)
        .attribute(1, "bSocketRelaxationEnabled", &SocketRelaxationParameters::bSocketRelaxationEnabled, false)
        .attribute(5, "rTorqueLimit", &SocketRelaxationParameters::rTorqueLimit, 5.0)
        .attribute(4, "rSpeed", &SocketRelaxationParameters::rSpeed, 50.0)
        .attribute(2, "rAccelerationTime", &SocketRelaxationParameters::rAccelerationTime, 0.4)
        .attribute(6, "rReleaseThreshold", &SocketRelaxationParameters::rReleaseThreshold, 0.0)
        .attribute(7, "rReleaseTimeout", &SocketRelaxationParameters::rReleaseTimeout, 2.0);
}

void SocketRelaxationParameters::restoreDefaults()
{
    resetToDefault();
    // This has to follow the reset, which puts the timeout back to the table's 2.0.
    rReleaseTimeout = 0.0;
}

void SocketRelaxationParameters::setDefault(const ToolParameters& tool)
{
    const double speed = tool.getToolMaximumSpeed();
    const double t = tool.getToolMaximumTorque();
    bSocketRelaxationEnabled = true;
    rReleaseAngle = 5.0;
    rAccelerationTime = 0.4;
    rReleaseThreshold = 0.0;
    rReleaseTimeout = 0.0;
    // With a maximum speed of 1000 and a maximum torque of 100 this gives a speed of 100 and a
    // torque limit of 5.
    rSpeed = 0.1 * speed;
    rTorqueLimit = 0.05 * t;
    // For the same figures the winch tool gets a speed of 1000 / 50 = 20 and a torque limit taken
    // from 0.01 * 100 = 1.
    if (ConditionCheck::isWinchTool(tool)) {
        rAccelerationTime = 0.3;
        rSpeed = Kelvo3Converter::roundToDecimals(speed / 50.0, 2);
        rTorqueLimit = ConditionCheck::r3(0.01 * t);
        rReleaseTimeout = 2.0;
    }
    // Being last, this replaces the torque limit of either case above: a continuous torque of 60
    // gives 3. The other values stay.
    if (tool.isPulseSupported())
        rTorqueLimit = 0.05 * tool.getToolContinuousTorque(true);
}

int32_t SocketRelaxationParameters::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                          CheckReport& report, bool reportOk, bool wideAngle) const
{
    int32_t result = 0;
    // A block that is switched off reports nothing, whatever its values are.
    if (!bSocketRelaxationEnabled)
        return result;
    ConditionCheck c(*this, "SocketRelaxationParameters", "SocketRelaxationParameters::check", -1, result, report,
                     reportOk);
    const bool winch = ConditionCheck::isWinchTool(tool);
    const bool pulse = tool.isPulseSupported();
    // The tube nut finding does not end the check; the ranges below are still examined.
    if (tool.isToolEquippedOfATubeNut()) {
        c.add(ConditionCheck::kToolCannotRun, 207, ConditionCheck::kCheckInfo, -1.0, -1.0);
        c.log(Loggable::ERROR, "Socket relaxation cannot be performed with a tubenut");
    }

    // The winch test comes first, so a winch tool gets 1.5 even if it is also a battery tool.
    const double timeMax = winch ? 1.5 : (tool.isBatteryTool() ? 99.0 : 600.0);
    const double timeMin = winch ? 0.3 : 0.05;
    // A time of 0.7 on a tool with the 600 limit is within the hard range but above 0.5, so it
    // gives only the code 0x8.
    c.run({"AccelerationTime: ", 11001, rAccelerationTime, 3, timeMin, timeMax},
          {CheckTest::above(timeMax, 0x1000, timeMin, timeMax, " must be <= "),
           CheckTest::above(0.5, 0x8, timeMin, 0.5, " must be <= "),
           CheckTest::below(timeMin, 0x1000, timeMin, timeMax, " must be >= ")});

    // wideAngle is asked first and lifts the limit to 9999 for the winch tool too.
    const double angleMax = wideAngle ? 9999.0 : (winch ? 180.0 : 60.0);
    c.run({"ReleaseAngle: ", 11002, rReleaseAngle, 1, 0.0, angleMax},
          {CheckTest::above(angleMax, 0x200, 0.0, angleMax, " must be <= "),
           CheckTest::above(5.0, 0x2, 0.0, 5.0, " must be <= "),
           CheckTest::below(0.0, 0x200, 0.0, angleMax, " must be >= ")});

    const double speed = tool.getToolMaximumSpeed();
    const double speedMax = winch ? speed / kWinchSpeedRatio : speed;
    // The winch tool has a separate, tighter bound at speed / 50, the quotient its default is made
    // from. For other tools both bounds are the maximum speed.
    const double speedWarning = winch ? speed / 50.0 : speed;
    c.run({"Speed: ", 11003, rSpeed, 2, 0.01, speedMax},
          {CheckTest::above(speedMax, 0x800, 0.01, speedMax, " must be < "),
           CheckTest::above(speedWarning, 0x4, 0.01, speedWarning, " must be <= "),
           CheckTest::below(0.01, 0x800, 0.01, speedMax, " must be > ")});

    const double t = tool.getToolMaximumTorque();
    const double removeLimit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const double continuous = pulse ? tool.getToolContinuousTorque(true) : 0.0;
    // With a maximum of 100 and a remove-fastener limit of 133.1 the bounds start from 100 and 20.
    // A pulse tool with a continuous torque of 60 brings them down to 60 and 0.2 * 60 = 12.
    double torqueMax = ConditionCheck::r3(std::min(t, removeLimit));
    double warningMax = ConditionCheck::r3(0.2 * t);
    if (pulse) {
        torqueMax = ConditionCheck::r3(std::min(continuous, torqueMax));
        warningMax = ConditionCheck::r3(std::min(0.2 * continuous, removeLimit));
    }
    // Set after the pulse case so that it replaces either earlier value; torqueMax is left alone.
    if (winch)
        warningMax = ConditionCheck::r3(0.01 * t);
    c.run({"TorqueLimit: ", 11004, rTorqueLimit, 3, 0.1, torqueMax},
          {CheckTest::above(torqueMax, 0x100, 0.1, torqueMax, " must be <= "),
           CheckTest::above(warningMax, 0x1, 0.1, warningMax, " must be <= "),
           CheckTest::below(0.1, 0x100, 0.1, torqueMax, " must be >= ")});

    const double thresholdMax = ConditionCheck::r3(pulse ? continuous : std::min(t, removeLimit));
    // Without pulse support this reuses warningMax, so it must come after the winch adjustment
    // above.
    const double thresholdWarning = pulse ? ConditionCheck::r3(0.2 * continuous) : warningMax;
    c.run(
        {"ReleaseThresold: ", 11005, rReleaseThreshold, 3, 0.0, thresholdMax},
        {CheckTest::above(thresholdMax, 0x100, 0.0, thresholdMax, " must be <= "),
         CheckTest::above(thresholdWarning, 0x1, 0.0, thresholdWarning, " must be <= ").withLabel("ReleaseThresold : "),
         CheckTest::below(0.0, 0x100, 0.0, thresholdMax, " must be >= ")});

    // Both default timeouts, 0 and 2, lie inside this range, and there is no tighter bound.
    c.run({"ReleaseTimeout: ", 11006, rReleaseTimeout, 3, 0.0, 10.0},
          {CheckTest::above(10.0, 0x1000, 0.0, 10.0, " must be <= "),
           CheckTest::below(0.0, 0x1000, 0.0, 10.0, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(SocketRelaxationParameters)
