/*
 * Loads and stores the run-reverse settings as named lines, gives them starting values for a tool,
 * checks them against it and turns them into the drive's numbered words. check() can itself lower
 * the stored speed, so running it before convert() may change what the drive receives. convert()
 * does no range check of its own: it turns battery tools away and leaves the rest to
 * convertCableTool(), which builds all the words before it appends them.
 */
#include "toolconfig/RunReverseParam.h"

#include "toolconfig/LegacyParamFile.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "conditions/CheckReport.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolconfig/CheckFindingWriter.h"
#include "toolconfig/DriveParameterBlock.h"
#include "toolparams/ToolParameters.h"
#include "utilities/NumberFunctions.h"

#include <string>

// The numbers go straight into the fields without a filter; judging them is left to check(). A
// null support or a mode of 2 or more leaves every field alone and still returns 0. A failure of
// beginLoad() is returned unchanged, before any line is read.
int RunReverseParam::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode >= 2)
        return 0;
    const LegacyParamFile::LogSite site{*this, "RunReverseParam.cpp", "RunReverseParam::Load"};
    const int result = LegacyParamFile::beginLoad(*support, *this, mode, site);
    if (result != 0)
        return result;
    support->readDouble("rRunReverseSpeed", rRunReverseSpeed);
    support->readDouble("rMinTorque", rMinTorque);
    support->readDouble("rMinAngle", rMinAngle);
    support->readDouble("rMaxTime", rMaxTime);
    support->readDouble("rPulseThreshold", rPulseThreshold);
    support->readUnsignedLong("uiPulseAmplitude", uiPulseAmplitude);
    support->readDouble("rCurveDuration", rCurveDuration);
    support->readInt("iMaxNumberOfTurns", iMaxNumberOfTurns);
    support->endLoad(this, 0);
    return 0;
}

// Writes the names that Load() reads, in the same order; a field added to one must be added to the
// other. A null support gives -1, and otherwise the result is that of beginStore() when it fails,
// or of endStore().
int RunReverseParam::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const LegacyParamFile::LogSite site{*this, "RunReverseParam.cpp", "RunReverseParam::Store"};
    const int result = LegacyParamFile::beginStore(*support, *this, site);
    if (result != 0)
        return result;
    support->writeDouble("rRunReverseSpeed", rRunReverseSpeed);
    support->writeDouble("rMinTorque", rMinTorque);
    support->writeDouble("rMinAngle", rMinAngle);
    support->writeDouble("rMaxTime", rMaxTime);
    support->writeDouble("rPulseThreshold", rPulseThreshold);
    support->writeUnsignedLong("uiPulseAmplitude", uiPulseAmplitude);
    support->writeDouble("rCurveDuration", rCurveDuration);
    support->writeInt("iMaxNumberOfTurns", iMaxNumberOfTurns);
    return LegacyParamFile::endStore(*support, *this, site);
}

// ---- Against a tool ---------------------------------------------------------------------------------------

namespace {
const char* const kRunReverseParamUnit = "RunReverseParam.cpp";
const double kTolerance = 1e-7;
// The speed of a winch tool's slow gear stays below this share of the full speed.
const double kWinchRatio = 6.888;

double rounded(double value, int32_t digits)
{
    return roundHalfUpToDecimals(value, digits);
}

bool above(double value, double bound)
{
    return isGreaterWithTolerance(value, bound, kTolerance);
}

bool below(double value, double bound)
{
    return isLessWithTolerance(value, bound, kTolerance);
}

// Builds texts such as "min torque = 51 (mandatory <= 50)"; kind carries both the word and the
// comparison sign.
std::string bounded(const char* what, double value, const char* kind, double bound)
{
    return std::string(what) + CheckFindingWriter::number(value) + " (" + kind + " " + CheckFindingWriter::number(bound)
           + ")";
}
} // namespace

// Overwrites the settings with starting values. The pulse threshold is the exception: it is set
// only for a pulse tool that is not a digital wrench, and otherwise keeps its former value.
void RunReverseParam::initForTool(const ToolParameters& tool)
{
    iMaxNumberOfTurns = 999;
    rMaxTime = 30.0;
    rMinAngle = 720.0;
    rMinTorque = 1.0;
    rRunReverseSpeed = 50.0;
    uiPulseAmplitude = 100;
    rCurveDuration = 0.0;
    if (tool.isDigitalWrench())
        rMinAngle = 3.0;
    else if (tool.isPulseSupported())
        rPulseThreshold = tool.getToolContinuousTorque(true);
}

// Each block tests one value and adds at most one finding for it. Mandatory limits are tested
// before the recommended ones on the same side, because a value beyond the first is also beyond
// the second. With reportAll, a value that passes adds a finding with code 0, which leaves the
// mask unchanged. Not const, because the speed block may correct its field.
uint16_t RunReverseParam::check(const ToolParameters& tool, CheckReport& report, bool reportAll)
{
    CheckFindingWriter findings(report, kRunReverseParamUnit, "check");
    const bool wrench = tool.isDigitalWrench();
    const bool battery = tool.isBatteryTool();
    const ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();

    // Minimum torque, against the tool's maximum and the recommended share of it.
    {
        const double tMax = tool.getToolMaximumTorque();
        const double v = rounded(rMinTorque, 3);
        // For a maximum of 50 the recommended range is 1 to 5. A torque of 51 or -1 gives code
        // 256, while 6 or 0.5 gives code 1. The texts use the rounded bounds, and the findings
        // carry the unrounded ones.
        const double mandatory = rounded(tMax, 3);
        const double low = rounded(0.02 * tMax, 3);
        const double high = rounded(0.1 * tMax, 3);
        if (above(v, mandatory))
            findings.add(256, 603, 0.0, tMax, bounded("min torque = ", v, "mandatory <=", mandatory));
        else if (above(v, high))
            findings.add(1, 603, 0.02 * tMax, 0.1 * tMax, bounded("min torque = ", v, "recommanded <=", high), true);
        else if (below(v, 0.0))
            findings.add(256, 603, 0.0, tMax, bounded("min torque = ", v, "mandatory >=", 0.0));
        else if (below(v, low))
            findings.add(1, 603, 0.02 * tMax, 0.1 * tMax, bounded("min torque = ", v, "recommanded >=", low), true);
        else if (reportAll)
            findings.add(0, 603, 0.0, tMax);
    }

    // Minimum angle: 16-bit tools reach 65535 degrees at most.
    {
        // A digital wrench gets the larger limit whatever its family or 16-bit setting.
        const double aMax = !wrench
                                    && (characteristics.getTToolFamily() == 6
                                        || characteristics.getIsLimitedTo16BitValues())
                                ? 65535.0
                                : 99999.0;
        // For a wrench this equals the mandatory minimum, so the recommendation below cannot fire.
        // For other tools an angle of 100 gives code 2.
        const double aRec = wrench ? 0.0 : 180.0;
        const double v = rounded(rMinAngle, 1);
        if (above(v, aMax))
            findings.add(512, 602, 0.0, aMax, bounded("min angle = ", v, "mandatory <=", aMax));
        else if (below(v, 0.0))
            findings.add(512, 602, 0.0, aMax, bounded("min angle = ", v, "mandatory >=", 0.0));
        else if (below(v, aRec))
            findings.add(2, 602, aRec, aMax, bounded("min angle = ", v, "recommanded >=", aRec), true);
        else if (reportAll)
            findings.add(0, 602, 0.0, aMax);
    }

    // Maximum time.
    {
        // The lower bound is 0.1 for every tool, so a time of 0 is refused.
        const double timeMax = battery ? 99.0 : 600.0;
        const double v = rounded(rMaxTime, 3);
        if (above(v, timeMax))
            findings.add(4096, 601, 0.1, timeMax, bounded("max time = ", v, "mandatory <=", timeMax));
        else if (below(v, 0.1))
            findings.add(4096, 601, 0.1, timeMax, bounded("max time = ", v, "mandatory >=", 0.1));
        else if (reportAll)
            findings.add(0, 601, 0.1, timeMax);
    }

    // Speed in percent of the tool's; a winch tool runs either slow (up to 1/6.888) or from 60 % on.
    {
        const double v = rounded(rRunReverseSpeed, 2);
        // 100 / 6.888 rounds to 14.52. A winch tool may therefore use 14.52 or 60, while 30 is
        // reported.
        const double winchLimit = rounded(100.0 / kWinchRatio, 2);
        if (below(v, 1.0) || above(v, 100.0)) {
            findings.add(2048, 604, 1.0, 100.0,
                         "run reverse speed = " + CheckFindingWriter::number(v) + "( mandatory >= "
                             + CheckFindingWriter::number(1.0) + " and <= " + CheckFindingWriter::number(100.0) + ")");
            // Only an excessive speed is corrected: 120 is reported and then stored as 100, while
            // 0.5 is reported and kept. The message still shows 120, because v was taken before
            // the change.
            if (above(v, 100.0)) {
                KLOG(Loggable::ERROR, kRunReverseParamUnit, "RunReverseParam::check()",
                     "RunReverseSpeed set default max tool speed");
                rRunReverseSpeed = 100.0;
            }
        } else if (tool.isKelvo2ToolWithWinch()) {
            if (above(v, winchLimit) && below(v, 60.0))
                findings.add(2048, 604, 60.0, 100.0,
                             "run reverse speed = " + CheckFindingWriter::number(v)
                                 + " (mandatory <= " + CheckFindingWriter::number(winchLimit)
                                 + " and >= " + CheckFindingWriter::number(60.0) + ")");
            else if (reportAll)
                findings.add(0, 604, 1.0, 100.0);
        } else if (below(v, 30.0)) {
            // A recommendation for tools without a winch only; a winch tool may run at 10 without
            // a finding.
            findings.add(4, 604, 30.0, 100.0, bounded("run reverse speed = ", v, "recommanded >=", 30.0), true);
        } else if (reportAll) {
            findings.add(0, 604, 1.0, 100.0);
        }
    }

    // Turns, whole numbers.
    {
        // Compared as integers, so neither rounding nor tolerance is needed.
        const int32_t nMax = tool.getMaxOutputTurns();
        const std::string n = std::to_string(iMaxNumberOfTurns);
        if (iMaxNumberOfTurns > nMax)
            findings.add(512, 600, 1.0, nMax,
                         "max number of turns = " + n + " (mandatory <= " + std::to_string(nMax) + ")");
        else if (iMaxNumberOfTurns < 1)
            findings.add(512, 600, 1.0, nMax, "max number of turns = " + n + " (mandatory >= 1)");
        else if (reportAll)
            findings.add(0, 600, 1.0, nMax);
    }

    // Other tools skip both pulse checks, so whatever their pulse fields hold is not reported.
    if (tool.isPulseSupported()) {
        const double thresholdMax = rounded(tool.getToolContinuousTorque(false), 3);
        const double threshold = rounded(rPulseThreshold, 3);
        if (above(threshold, thresholdMax))
            findings.add(256, 605, 0.0, thresholdMax,
                         bounded("Pulse Threshold = ", threshold, "mandatory <=", thresholdMax));
        else if (below(threshold, 0.0))
            findings.add(256, 605, 0.0, thresholdMax, bounded("Pulse Threshold = ", threshold, "mandatory >=", 0.0));
        else if (reportAll)
            findings.add(0, 605, 0.0, thresholdMax);

        // The field is unsigned, so the lower test catches just one value, 0.
        const double amplitude = rounded(uiPulseAmplitude, 3);
        if (above(amplitude, 100.0))
            findings.add(32, 606, 1.0, 100.0, bounded("Pulse Amplitude = ", amplitude, "mandatory <=", 100.0));
        else if (below(amplitude, 1.0))
            findings.add(32, 606, 1.0, 100.0, bounded("Pulse Amplitude = ", amplitude, "mandatory >=", 1.0));
        else if (reportAll)
            findings.add(0, 606, 1.0, 100.0);
    }

    {
        // A duration of 0 is accepted here, unlike the maximum time, although both use code 4096;
        // the parameter ids 601 and 607 tell them apart.
        const double curveMax = battery ? 99.0 : 300.0;
        const double v = rounded(rCurveDuration, 3);
        if (above(v, curveMax))
            findings.add(4096, 607, 0.0, curveMax,
                         "Curve Duration = " + CheckFindingWriter::number(v) + " must be less than "
                             + CheckFindingWriter::number(curveMax));
        else if (below(v, 0.0))
            findings.add(4096, 607, 0.0, curveMax,
                         "Curve Duration = " + CheckFindingWriter::number(v) + " must be greater than "
                             + CheckFindingWriter::number(0.0));
        else if (reportAll)
            findings.add(0, 607, 0.0, curveMax);
    }
    // Combines the codes of all findings: a torque over its maximum and a time over its limit give
    // 256 + 4096 = 4352.
    return findings.getMask();
}

// A battery tool gets its own status and nothing is appended to block.
uint32_t RunReverseParam::convert(const ToolParameters& tool, const CycleParameterPerSpindle* spindle,
                                  int32_t byteOrder, RhpBinary& block, uint32_t word12, bool withCurve) const
{
    if (tool.isBatteryTool())
        return kBatteryTool;
    return convertCableTool(tool, spindle, byteOrder, block, word12, withCurve);
}

uint32_t RunReverseParam::convertCableTool(const ToolParameters& tool, const CycleParameterPerSpindle* spindle,
                                           int32_t byteOrder, RhpBinary& block, uint32_t word12, bool withCurve) const
{
    uint32_t status = 0;
    const double tMax = tool.getToolMaximumTorque();
    const double maxSpeed = tool.getToolMaximumSpeed();
    // The stored speed is a percentage of the tool's maximum: 50 on a maximum of 800 gives 400.
    double speed = maxSpeed * rRunReverseSpeed / 100.0;
    double winchSpeed = 0.0;
    // From 60 % on, both speeds are divided by the winch ratio. With a maximum of 688.8 and 80 %,
    // speed becomes 551.04 / 6.888 = 80 and winchSpeed 100. Below 60 % the speed stays undivided
    // and winchSpeed is 0, in word 4 as well.
    if (tool.isKelvo2ToolWithWinch() && rRunReverseSpeed >= 60.0) {
        winchSpeed = maxSpeed / kWinchRatio;
        speed /= kWinchRatio;
    }
    // A placeholder for a null spindle: the words are still computed with it, but the status set
    // below keeps them from being appended.
    int32_t direction = 1;
    if (spindle != nullptr) {
        direction = spindle->getItsCalibrationFactorsParameters().getTRunReverseDirection();
    } else {
        KLOG(Loggable::ERROR, kRunReverseParamUnit, "RunReverseParam::convertCableTool",
             " pCalibrationFactorsParameters set to NULL !");
        status |= kNoCalibration;
    }

    DriveParameterBlock words;
    words.setWord(0, tool.getVELUTime(rMaxTime));
    words.setSignedWord(1, tool.getVELUAngle(rMinAngle));
    words.setWord(2, tool.getVELUTorqueAsUInt(rMinTorque));
    words.setSignedWord(3, tool.getVELUSpeed(speed));
    words.setSignedWord(4, tool.getVELUSpeed(winchSpeed));
    // The product is formed in 64 bits: 100000 turns of 36000 raw units make 3600000000, more than
    // a signed 32-bit number holds.
    words.setSignedWord(5, static_cast<int64_t>(iMaxNumberOfTurns) * tool.getVELUAngle(360.0));
    words.setWord(6, tool.getVELUTorqueAsUInt(0.02 * tMax));
    words.setSignedWord(7, tool.getVELUAngle(180.0));
    // Without the curve the word is an explicit 0, whatever duration is stored.
    words.setWord(8, withCurve ? tool.getVELUTime(rCurveDuration) : 0u);
    words.setSignedWord(9, tool.convertRotationDirection(direction));
    words.setWord(12, word12);
    words.setSignedWord(13, tool.getVELUSpeed(maxSpeed));
    words.setSignedWord(14, tool.getVELUMaxAcceleration());
    words.setWord(15, tool.getVELUTorqueAsUInt(tMax));
    words.setSignedWord(16, tool.getVELUAngle(1.0));
    // Words 10, 11 and 17 to 29 are set for pulse tools only; for others they keep what a new
    // DriveParameterBlock holds.
    if (tool.isPulseSupported()) {
        const ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
        const MotorParameters& motor = characteristics.getItsMotorParameters();
        const uint64_t pulseSpeed = motor.getPulseFullSpeed();
        words.setWord(10, tool.getVELUTorqueAsUInt(tool.getTorqueCoefficient() * rPulseThreshold));
        // Multiplies before dividing, in 64-bit integers, so the fraction is dropped only at the
        // end: 1250 at 33 % gives 41250 / 100 = 412. Dividing 33 by 100 first would give 0.
        words.setSignedWord(11, tool.getVELUSpeed(static_cast<double>(pulseSpeed * uiPulseAmplitude / 100u)));
        words.setWord(17, motor.getPulseModeCapable());
        words.setSignedWord(18, tool.getVELUSpeed(static_cast<double>(pulseSpeed)));
        words.setWord(19, tool.getVELUTime(characteristics.getUiToolMaximumAccelerationPulse() / 1000000.0));
        // 0 when the tool gives no pulse acceleration, rather than a division by zero.
        words.setSignedWord(20, tool.getVELUAcceleration(characteristics.getPulseAcceleration()));
        words.setWord(21, tool.getVELUTorqueAsUInt(tool.getToolContinuousTorque(true)));
        // The floating-point divisor keeps the fraction: 1500 becomes 1.5, not 1.
        words.setWord(22, tool.getVELUTime(motor.getPulsePeriod() / 1000.0));
        words.setWord(23, tool.getVELUCurrent(motor.getPulseBackwardPower()));
        words.setWord(24, tool.getVELUTime(motor.getPulseForcedReverseDelay() / 1000.0));
        words.setSignedWord(25, DriveParameterBlock::truncated(motor.getPulseAngularShift()));
        words.setSignedWord(26, DriveParameterBlock::truncated(motor.getPulsePrevailingAngularShift()));
        words.setSignedWord(
            27, DriveParameterBlock::truncated(tool.getVELUTorque(characteristics.getRPulsePrevailingThreshold())));
        words.setWord(28, tool.getVELUCurrent(motor.getPulsePrevailingBackwardPower()));
        words.setWord(29, tool.getItsTorqueConfiguration().getUsSoftwareTorqueFilterFrequency());
    }

    if (!DriveParameterBlock::isKnownByteOrder(byteOrder)) {
        KLOG(Loggable::ERROR, kRunReverseParamUnit, "RunReverseParam::convertCableTool()",
             "Endianness Undefined : cannot convert ");
        // Added to the status instead of returned at once, so a missing calibration stays visible
        // in the same result.
        status += kUnknownByteOrder;
    }
    // A status containing kNoCalibration is never below it, so a block built with the placeholder
    // direction is not appended.
    if (status < kNoCalibration)
        words.appendTo(block, byteOrder);
    return status;
}

SERIALIZABLE_TABLE_INSTANCE(RunReverseParam)
