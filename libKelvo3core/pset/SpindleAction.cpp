/*
 * Keeps the settings common to the spindle steps and gives access to them by numeric parameter id.
 * A check runs the common ranges, then the derived step's own checks through
 * checkAdditionalParameters, then the sensor test, all adding to the same codes and report. The
 * lookups here know only the common ids; getParameterValue goes through findRouted, which can also
 * reach the parts of a derived step. Two pulse settings matter only on tools that support pulses,
 * and the ramp only in control mode 1.
 */
#include "pset/SpindleAction.h"

#include "conditions/CheckReport.h"
#include "conditions/ConditionCheck.h"
#include "conditions/ConditionParameter.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <cmath>

void SpindleAction::declareTable(SerializableClassTable<SpindleAction>& table)
{
    // These defaults equal what setDefault writes for a pulse tool; for other tools setDefault may
    // clear the pulse values.
    table.name("SpindleAction")
        .numbersWithin(0.0)
        .attribute(5, "rMaximumTime", &SpindleAction::rMaximumTime, 10.0)
        .attribute(6, "rPulseAmplitude", &SpindleAction::rPulseAmplitude, 100.0)
        .attribute(7, "tPulseControlMode", &SpindleAction::tPulseControlMode, 0)
        .attribute(8, "uiPulseAmplitudeRampDuration", &SpindleAction::uiPulseAmplitudeRampDuration, 15u)
        // Filled by the holder of the step (macro step, spindle program), never stored.
        .field("bContinueOnNok", &SpindleAction::bContinueOnNok, false)
        .field("bIgnoreNokForFinalReporting", &SpindleAction::bIgnoreNokForFinalReporting, false)
        .field("bRejectOnTimeout", &SpindleAction::bRejectOnTimeout, true)
        .field("bStoreResults", &SpindleAction::bStoreResults, true)
        .field("rErgoStopTime", &SpindleAction::rErgoStopTime, 0.0)
        .field("rPostStepDelay", &SpindleAction::rPostStepDelay, 0.0)
        .field("uiNumOfTheStep", &SpindleAction::uiNumOfTheStep, 0u);
}

void SpindleAction::copy(const SpindleAction& other)
{
    if (&other == this)
        return;
    // The step number belongs to the place this step holds, not to its settings. It is saved
    // before the copy and written back last, so it survives whatever the attribute copy does.
    const uint32_t number = uiNumOfTheStep;
    copyAttributesFrom(other);
    bContinueOnNok = other.bContinueOnNok;
    bIgnoreNokForFinalReporting = other.bIgnoreNokForFinalReporting;
    bRejectOnTimeout = other.bRejectOnTimeout;
    bStoreResults = other.bStoreResults;
    rErgoStopTime = other.rErgoStopTime;
    rPostStepDelay = other.rPostStepDelay;
    uiNumOfTheStep = number;
}

void SpindleAction::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                          CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "SpindleAction.cpp", "check", getStepKind(), codes, report, reportOk);
    // A delay of 120 is within range on a mains tool but too long on a battery tool.
    const double max = tool.isBatteryTool() ? 99.0 : 600.0;
    c.run({"PostStepDelay: ", 113, rPostStepDelay, 3, 0.0, max},
          {CheckTest::above(max, 0x1000, 0.0, max), CheckTest::below(0.0, 0x1000, 0.0, max)});
    // Leaving the range 0 to max gives 0x100, while a time under 5, such as 3, gives the warning
    // code 0x1.
    c.run({"MaximumTime: ", 100, rMaximumTime, 3, 0.0, max},
          {CheckTest::above(max, 0x100, 0.0, max), CheckTest::below(0.0, 0x100, 0.0, max),
           CheckTest::below(5.0, 0x1, 5.0, max).loggedAt(Loggable::WARNING)});
    // Other tools are skipped because setDefault may leave them an amplitude of 0, which is below
    // the minimum of 1.
    if (tool.isPulseSupported()) {
        c.run({"PulseAmplitude: ", 116, rPulseAmplitude, 0, 1.0, 100.0},
              {CheckTest::above(100.0, 0x200000, 1.0, 100.0), CheckTest::below(1.0, 0x200000, 1.0, 100.0)});
        // The ramp has a hard range of 2 to 50 and an advised one of 10 to 25. A value of 30 gives
        // only the warning code 0x1, 60 exceeds the hard limit as well, and the default of 15
        // meets both ranges.
        if (tPulseControlMode == 1) {
            c.run({"uiPulseAmplitudeRampDuration : ", 121, static_cast<double>(uiPulseAmplitudeRampDuration), 0, 2.0,
                   50.0},
                  {CheckTest::above(50.0, 0x200000, 2.0, 50.0),
                   CheckTest::above(25.0, 0x1, 10.0, 25.0)
                       .withLabel("uiPulseAmplitudeRampDuration: ")
                       .loggedAt(Loggable::WARNING),
                   CheckTest::below(2.0, 0x200000, 2.0, 50.0),
                   CheckTest::below(10.0, 0x1, 10.0, 25.0, " should be => ").loggedAt(Loggable::WARNING)});
        }
    }
    // The derived step checks its parts here, after the common ranges and before the sensor test.
    checkAdditionalParameters(tool, spindle, codes, report, reportOk);
    checkToolAdaptedToSpindleActionRegardingAdditionalSensor(tool, codes, report, reportOk);
}

bool SpindleAction::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    // The step number is not reset, as it does not depend on the tool.
    bContinueOnNok = false;
    bIgnoreNokForFinalReporting = false;
    bRejectOnTimeout = true;
    bStoreResults = true;
    rErgoStopTime = 0.0;
    rMaximumTime = 10.0;
    rPostStepDelay = 0.0;
    // A pulse tool always gets fresh pulse values, even when keepPulseValues is set. For other
    // tools the flag decides between keeping them and clearing them to 0, and it is also the
    // answer.
    if (tool.isPulseSupported()) {
        tPulseControlMode = 0;
        rPulseAmplitude = 100.0;
        uiPulseAmplitudeRampDuration = 15;
        return true;
    }
    if (!keepPulseValues) {
        tPulseControlMode = 0;
        rPulseAmplitude = 0.0;
        uiPulseAmplitudeRampDuration = 0;
    }
    return keepPulseValues;
}

bool SpindleAction::isIdentical(const SpindleAction* other) const
{
    // The same object is equal without a comparison, and null is never equal.
    return other == this || (other != nullptr && tableEquals(*other));
}

void SpindleAction::setPulseControlModeFromCode(int32_t code)
{
    // Codes count from 1 and modes from 0: code 1 gives mode 0 and code 2 gives mode 1. Any other
    // code leaves the mode unchanged.
    if (code == 1)
        tPulseControlMode = 0;
    else if (code == 2)
        tPulseControlMode = 1;
}

double SpindleAction::getHalfPulseAmplitude() const
{
    // The fraction is dropped first, then the half is rounded up: 75.9 becomes 75 and gives 38,
    // while 100 gives 50.
    const uint32_t whole = static_cast<uint32_t>(rPulseAmplitude);
    return static_cast<double>((whole + 1) / 2);
}

bool SpindleAction::find(const int32_t& id, double& value) const
{
    switch (id) {
    case 100:
        value = rMaximumTime;
        return true;
    case 101:
        value = rErgoStopTime;
        return true;
    case 102:
        value = bRejectOnTimeout ? 1.0 : 0.0;
        return true;
    case 103:
        value = bContinueOnNok ? 1.0 : 0.0;
        return true;
    case 113:
        value = rPostStepDelay;
        return true;
    case 114:
        value = uiNumOfTheStep;
        return true;
    case 115:
        value = bStoreResults ? 1.0 : 0.0;
        return true;
    case 116:
        value = rPulseAmplitude;
        return true;
    case 118:
        value = bIgnoreNokForFinalReporting ? 1.0 : 0.0;
        return true;
    case 121:
        value = uiPulseAmplitudeRampDuration;
        return true;
    case 122:
        // A mode above 1 is reported as not found and value is left untouched.
        if (tPulseControlMode > 1)
            return false;
        value = tPulseControlMode;
        return true;
    default:
        return false;
    }
}

bool SpindleAction::find(const int32_t& id, int32_t& value) const
{
    double read = 0.0;
    if (!find(id, read))
        return false;
    // Truncation goes toward zero, so 2.9 reads as 2. When the id is unknown the caller's value is
    // not changed.
    value = static_cast<int32_t>(std::trunc(read));
    return true;
}

bool SpindleAction::findAndSet(const int32_t& id, const double& value)
{
    // Id 114, the step number, can be read through find but is not accepted here. Flags take any
    // non-zero number as true, so writing 5 to id 102 reads back as 1. Ranges are not tested at
    // this point; check does that.
    switch (id) {
    case 100:
        rMaximumTime = value;
        return true;
    case 101:
        rErgoStopTime = value;
        return true;
    case 102:
        bRejectOnTimeout = value != 0.0;
        return true;
    case 103:
        bContinueOnNok = value != 0.0;
        return true;
    case 113:
        rPostStepDelay = value;
        return true;
    case 115:
        bStoreResults = value != 0.0;
        return true;
    case 116:
        rPulseAmplitude = value;
        return true;
    case 118:
        bIgnoreNokForFinalReporting = value != 0.0;
        return true;
    case 121:
        uiPulseAmplitudeRampDuration = static_cast<uint32_t>(value);
        return true;
    case 122:
        tPulseControlMode = static_cast<int32_t>(value);
        return true;
    default:
        return false;
    }
}

bool SpindleAction::findAndSet(const int32_t& id, const int32_t& value)
{
    // A double holds each 32-bit integer exactly, so nothing is lost on the way to the common
    // switch.
    return findAndSet(id, static_cast<double>(value));
}

bool SpindleAction::findAndSet(const int32_t& id, const uint32_t& value)
{
    return findAndSet(id, static_cast<double>(value));
}

bool SpindleAction::refusedWithTubeNut(const ToolParameters& tool, int32_t& codes, CheckReport& report,
                                       const char* file, const char* method, const char* message)
{
    if (!tool.isToolEquippedOfATubeNut())
        return false;
    // A null message suppresses only the log entry; the report entry and the code 0x2000 are still
    // made.
    if (message != nullptr && Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, file, __LINE__, true, method, message);
    report.addCheckMsg(0, getStepKind(), 0x2000, getStepParameterId(), ConditionCheck::kCheckInfo, -1.0, -1.0, -1);
    // The code is OR-ed in so that findings already collected remain.
    codes |= 0x2000;
    return true;
}

bool SpindleAction::getParameterValue(const int32_t& id, double& value) const
{
    const int32_t kind = getStepKind();
    // Steps of kind 8 and 10 answer false for each id, before any lookup takes place.
    return kind != 8 && kind != 10 && findRouted(id, value);
}

bool SpindleAction::getParameterValue(const int32_t& id, uint32_t& value) const
{
    double read = 0.0;
    if (!getParameterValue(id, read))
        return false;
    value = ConditionParameter::truncatedLowBits(read);
    return true;
}

bool SpindleAction::isUsingAdditionalSensor() const
{
    double mode = 0.0;
    // Id 500 is not among the common ids, so the value has to come from a part of the derived
    // step. If it is not found, the step counts as using no additional sensor; a mode of 0.4
    // truncates to 0 and counts the same.
    return getParameterValue(500, mode) && std::trunc(mode) != 0.0;
}

void SpindleAction::checkToolAdaptedToSpindleActionRegardingAdditionalSensor(const ToolParameters& tool, int32_t& codes,
                                                                             CheckReport& report, bool)
{
    // A step that uses the sensor needs a tool that is not battery driven and has sensor
    // parameters. A battery tool is therefore reported even if it has such parameters.
    if (!isUsingAdditionalSensor() || (!tool.isBatteryTool() && tool.hasAdditionalSensorParameters()))
        return;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "SpindleAction.cpp", __LINE__, true,
            "checkToolAdaptedToSpindleActionRegardingAdditionalSensor",
            "Sensor mode error (BT or no available additional sensor on tool)");
    report.addCheckMsg(0, getStepKind(), 0x20000, 500, ConditionCheck::kCheckInfo, -1.0, -1.0, -1);
    // The code is added whether or not error logging is enabled.
    codes |= 0x20000;
}

SERIALIZABLE_TABLE_INSTANCE(SpindleAction)
