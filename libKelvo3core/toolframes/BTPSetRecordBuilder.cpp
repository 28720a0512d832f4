/*
 * Turns a tightening program held in model objects into the fixed-size binary record of a battery
 * tool, and reads a few head fields back from a stored one. A build runs head, steps, tail and
 * then one closing block inside a work envelope, and the output buffer is touched at the last step
 * alone. Field positions, sizes and optional fields come from the layout, so the same code serves
 * several record versions. Field writes report nothing at the call: a write outside its part is
 * remembered and tested once the part is complete. One pass object travels through all parts,
 * converting units and carrying the previous step to the next.
 */
#include "toolframes/BTPSetRecordBuilder.h"

#include "pset/CycleParameterPerSpindle.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/SelfTapStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/TighteningStep.h"
#include "pset/VibrationOnNOKStep.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolframes/PSetBTInfos.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// The largest raw torque the tool's converter gives (MAX_BT_TOOL_ADC_VALUE).
constexpr uint32_t kMaxToolAdcValue = 2047;
// Marks a program without a removable accessory; it is the one negative number that buildHead
// accepts.
constexpr int32_t kNoAccessoryId = -1;
// One below the 16-bit maximum: 65535 is what -1 becomes in 16 bits, so it is refused as a real
// accessory number.
constexpr int64_t kLargestAccessoryNumber = 0xFFFE;
// The same 16 bytes that extractPsetInfos reads back as four 32-bit parts.
constexpr uint32_t kGuidSize = 16;
// Kept as a double so that a scaled coefficient can be compared before any conversion to an
// integer.
constexpr double kLargestU32 = 4294967295.0;
} // namespace

// The layout is kept by reference, and the step builder is handed references to its sub-tables, so
// the layout must outlive this object.
BTPSetRecordBuilder::BTPSetRecordBuilder(const BTProgramLayout& layout)
    : itsLayout(layout), itsSteps(layout.step, layout.motorCtrl, layout.control, layout.monitoring)
{
}

// Called once at the end of a part rather than after each write; the logged offset is the one the
// field set recorded as failing.
bool BTPSetRecordBuilder::inside(const BTRecordFields& fields, const char* method) const
{
    if (fields.ok())
        return true;
    KLOG(Loggable::ERROR, itsLayout.file, method,
         "Field outside the record: offset=" + std::to_string(fields.getFailedOffset()));
    return false;
}

int32_t BTPSetRecordBuilder::build(RhpBinary& aBuffer, const SpindlePrgForBT& program,
                                   const RunReverseParam& runReverse, const CycleParameterPerSpindle& spindleParameters,
                                   const ToolParameters& tool)
{
    // All writing goes to this envelope's own record. An early return simply drops it, which is
    // how a refusal leaves aBuffer unchanged.
    BTFrameEnvelope envelope(itsLayout.size);
    if (!envelope.begin(itsLayout.size))
        return BTFrameStatus::BUILD_REFUSED;
    // The two layout flags decide whether the pass applies the torque coefficient to program and
    // step torques; the closing block bypasses that scaling for its torques.
    BTProgramPass pass(tool, itsLayout.scalesTorque, itsLayout.scalesStepTorque);
    BTRecordFields record(envelope.fields());
    const int32_t status = buildPSetData(pass, record, program, spindleParameters);
    // The status is handed on as it is, so that a caller can tell a step kind the layout does not
    // handle (12) from a plain refusal (1).
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // The block is a window of its own, with offsets counted from its start, and it is therefore
    // tested separately from the record.
    BTRecordFields block = record.sub(itsLayout.block, itsLayout.blockSize);
    // Both variants fill the same bytes of the record, so exactly one is written, chosen by the
    // tool's equipment and not by the program.
    const bool blockWritten = tool.isToolEquippedOfATubeNut()
                                  ? buildReindexTubenutParam(pass, block, spindleParameters)
                                  : buildRunReverseBTProgram(pass, block, runReverse, spindleParameters);
    if (!blockWritten || !inside(block, "build") || !inside(record, "build"))
        return BTFrameStatus::BUILD_REFUSED;
    // This comes last because it closes the record and appends it. Any failure here is reported as
    // a refusal, whatever code the envelope gave.
    return envelope.finish(aBuffer) == BTFrameStatus::SUCCESS ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
}

// Fills the fields ahead of the steps. GUIDs, date and description are first encoded into local
// buffers and copied to the record only if the encoder did not answer 0; numbers that might not
// fit are tested and logged before they are written.
int32_t BTPSetRecordBuilder::buildHead(BTProgramPass& pass, BTRecordFields& record, const SpindlePrgForBT& program,
                                       const CycleParameterPerSpindle& spindleParameters) const
{
    const ToolParameters& tool = pass.getTool();
    uint8_t guid[kGuidSize] = {};
    if (buildGUID(guid, program.getSPsetGuid()) == 0)
        return BTFrameStatus::BUILD_REFUSED;
    record.bytes(itsLayout.psetGuid, guid, kGuidSize);
    uint8_t date[BTPartialFrameDateTimeV32::kFieldSize] = {};
    const TimeValue lastChange = program.getTLastChangeDate();
    if (buildDateTime(date, &lastChange) == 0)
        return BTFrameStatus::BUILD_REFUSED;
    record.bytes(itsLayout.lastChangeDate, date, sizeof date);
    record.u16(itsLayout.psetNumber, program.getIPsetId());
    // The buffer starts as zeros and has the full field length, so the whole field is written even
    // when the text is shorter.
    std::vector<uint8_t> description(itsLayout.descriptionLength, 0);
    if (buildDescription(description.data(), itsLayout.descriptionLength, program.getSDescription()) == 0)
        return BTFrameStatus::BUILD_REFUSED;
    record.bytes(itsLayout.description, description.data(), itsLayout.descriptionLength);
    record.u32(itsLayout.calibrationValue, tool.getVELUCalibrationValue(0));
    // Layouts without this field skip the range test too, so a coefficient that would be refused
    // elsewhere does not stop their build.
    if (BTRecordFields::isPresent(itsLayout.torqueCoefficient)) {
        const CalibrationFactorsParameters& factors = spindleParameters.getItsCalibrationFactorsParameters();
        // Scaled by 65536 and rounded to nearest, as 16.16 fixed point: 1.5 gives 98304. This
        // value serves the range test alone; the one written comes from
        // getTorqueCoefficientFixedPoint.
        const double coefficient = std::floor(factors.getRTorqueCoefficient() * 65536.0 + 0.5);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well. A coefficient of 65536.0 gives 4294967296 and is one too large.
        if (!(coefficient >= 0.0 && coefficient <= kLargestU32)) {
            KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
                 "Torque coefficient does not fit its field: " + std::to_string(factors.getRTorqueCoefficient()));
            return BTFrameStatus::BUILD_REFUSED;
        }
        record.u32(itsLayout.torqueCoefficient, factors.getTorqueCoefficientFixedPoint(true));
    }
    // Held in 64 bits so that the range test sees the full number before it is narrowed to the
    // 16-bit field: 65534 passes, 65535 and -2 are refused.
    const int64_t accessory = program.getIRemovableAccessoryId();
    if (accessory != kNoAccessoryId && (accessory < 0 || accessory > kLargestAccessoryNumber)) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
             "Removable accessory number does not fit its field: " + std::to_string(accessory));
        return BTFrameStatus::BUILD_REFUSED;
    }
    record.u16(itsLayout.accessoryNumber, accessory);
    uint8_t accessoryGuid[kGuidSize] = {};
    if (buildGUID(accessoryGuid, program.getSRemovableAccessoryGuid()) == 0)
        return BTFrameStatus::BUILD_REFUSED;
    record.bytes(itsLayout.accessoryGuid, accessoryGuid, kGuidSize);
    if (BTRecordFields::isPresent(itsLayout.rotationDirection)) {
        // The head holds the program's own direction, the opposite of run reverse, so the flag is
        // flipped before conversion: 0 becomes 1, anything else becomes 0.
        // buildRunReverseBTProgram converts the same setting without flipping it.
        const int32_t reverse = spindleParameters.getItsCalibrationFactorsParameters().getTRunReverseDirection();
        record.u8(itsLayout.rotationDirection, tool.convertRotationDirection(reverse == 0 ? 1 : 0));
    }
    record.u8(itsLayout.lastSpindleProgram, program.getBLastSpindlePrg());
    record.u8(itsLayout.externalStop, spindleParameters.getTExternalStopPset());
    if (BTRecordFields::isPresent(itsLayout.gyroAngleLimit)) {
        const GyroMonitoringParameters& gyro = spindleParameters.getItsGyroMonitoringParameters();
        // With the compass disabled the limit is written as 0, whatever angle is configured, and
        // so cannot cause a refusal.
        const int64_t limit = gyro.getBECompassEnabled() ? pass.angle(gyro.getRGyroAngleLimit()) : 0;
        // The converted angle is tested in 64 bits, so a negative or oversized limit stops the
        // build instead of being cut to 32 bits.
        if (!BTRecordFields::fits(BTFieldCodec::Type::U32, limit)) {
            KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
                 "Gyro angle limit does not fit its field: " + std::to_string(limit));
            return BTFrameStatus::BUILD_REFUSED;
        }
        record.u32(itsLayout.gyroAngleLimit, limit);
    }
    return BTFrameStatus::SUCCESS;
}

// Picks the step writer by the action's kind number. The casts are static and unchecked, so
// getStepKind must agree with the object's real class; a new kind needs both a case here and a
// writer in the step builder.
int32_t BTPSetRecordBuilder::buildStep(BTProgramPass& pass, BTRecordFields& step, SpindleAction& action) const
{
    const int32_t kind = action.getStepKind();
    bool written = false;
    switch (kind) {
    case 0:
        written = itsSteps.buildTighteningStep(pass, step, static_cast<TighteningStep&>(action));
        break;
    case 1:
        written = itsSteps.buildSelfTapStep(pass, step, static_cast<SelfTapStep&>(action));
        break;
    case 2:
        written = itsSteps.buildLooseningStep(pass, step, static_cast<LooseningStep&>(action));
        break;
    case 3:
        written = itsSteps.buildJogStep(pass, step, static_cast<JogStep&>(action));
        break;
    case 4:
        written = itsSteps.buildPrevailingStep(pass, step, static_cast<PrevailingStep&>(action));
        break;
    case 5:
        written = itsSteps.buildLooseningOnNOKStep(pass, step, static_cast<LooseningOnNOKStep&>(action));
        break;
    case 6:
        written = itsSteps.buildSocketReleaseStep(pass, step, static_cast<SocketReleaseStep&>(action));
        break;
    case 7:
        written = itsSteps.buildVibrationOnNOKStep(pass, step, static_cast<VibrationOnNOKStep&>(action));
        break;
    case 8:
        // This is the one path that answers NOT_HANDLED_IN_API. The step is not skipped: the
        // status ends the whole build.
        if (!itsLayout.step.buildsExternalTool) {
            KLOG(Loggable::WARNING, itsLayout.file, "buildPSetData", "External Tool Step not handled in current API");
            return BTFrameStatus::NOT_HANDLED_IN_API;
        }
        written = itsSteps.buildExternalToolStep(pass, step, static_cast<ExternalToolStep&>(action));
        break;
    default:
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData", "tEnumSpindleAction undefined" + std::to_string(kind));
        return BTFrameStatus::BUILD_REFUSED;
    }
    // Two things must hold: the writer accepted the step, and none of its fields fell outside the
    // step record.
    return written && inside(step, "buildPSetData") ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
}

// The overall limits belong to the whole cycle, yet they are repeated in each step record, after
// the step's own fields. A disabled monitoring writes its flag as 0 and leaves its thresholds and
// limits untouched.
void BTPSetRecordBuilder::buildOverall(BTProgramPass& pass, BTRecordFields& step,
                                       const CycleParameterPerSpindle& spindleParameters) const
{
    const BTStepLayout::Overall& at = itsLayout.step.overall;
    const OverallTimeMonitoring& time = spindleParameters.getItsOverallTimeMonitoring();
    if (time.getTOverallTimeMode() == 0) {
        step.u8(at.timeOn, 0);
    } else {
        step.u8(at.timeOn, 1);
        step.u16(at.timeThreshold, pass.programTorque(time.getROverallTimeThreshold()));
        step.u16(at.minTime, pass.time(time.getRMinOverallTime()));
        step.u16(at.maxTime, pass.time(time.getRMaxOverallTime()));
    }
    const OverallAngleControl& angle = spindleParameters.getItsOverallAngleControl();
    const int32_t mode = angle.getOverallAngleMode();
    // Modes 1 and 2 are the active ones and go to the record unchanged. Any other value switches
    // the angle control off.
    if (mode == 1 || mode == 2) {
        step.u8(at.angleOn, 1);
        step.u8(at.angleMode, mode);
        step.u16(at.angleThreshold, pass.programTorque(angle.getROverallAngleThreshold()));
        step.u32(at.minAngle, pass.angle(angle.getRMinOverallAngle()));
        step.u32(at.maxAngle, pass.angle(angle.getRMaxOverallAngle()));
    } else {
        step.u8(at.angleOn, 0);
        // Unexpected modes are logged but never refuse the program. Where the layout tolerates
        // mode 3 it is disabled silently and mode 4 logs a warning; under the other layouts both
        // log an error.
        if (itsLayout.toleratesOverallAngleModeThree) {
            if (mode != 0 && mode != 3)
                KLOG(Loggable::WARNING, itsLayout.file, "buildPSetData",
                     "OverallAngleControl incorrect value (" + std::to_string(mode) + ") => DISABLE");
        } else if (mode != 0) {
            KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
                 "OverallAngleControl incorrect value, set to default DISABLED");
        }
    }
}

// Writes the program-wide fields that do not depend on the steps: curve, cycle start, fastener
// removal, bandwidth and pulse threshold. It returns nothing, so the caller must test the record
// afterwards.
void BTPSetRecordBuilder::buildTail(BTProgramPass& pass, BTRecordFields& record, const SpindlePrgForBT& program,
                                    const CycleParameterPerSpindle& spindleParameters) const
{
    const ToolParameters& tool = pass.getTool();
    const CurveParameters& curve = spindleParameters.getItsCurveParameters();
    record.u16(itsLayout.curveStartTorque, pass.programTorque(curve.getRStartTorque()));
    record.u16(itsLayout.curveStartStep, program.getICurveStartStep());
    record.u16(itsLayout.curveTime, pass.time(curve.getRTime()));
    record.u8(itsLayout.offsetInCurves, curve.getBOffsetInCurves());

    const MeasurementControl& measurement = spindleParameters.getItsMeasurementControl();
    record.u16(itsLayout.cycleStartTorque, pass.programTorque(measurement.getRCycleStartTorque()));
    // At most 1.06 times the tool's maximum torque where the layout caps it, and never above what the tool's
    // converter gives; compared whole and unsigned, so that no large raw value passes as a small or negative one.
    const double limit = tool.getToolMaximumTorque() * 1.06 * tool.getCalibrationValueCoeff();
    const double requested = measurement.getRRemoveFastenerTorqueLimit();
    const bool capped = itsLayout.capsRemoveFastenerLimit && requested > limit;
    // The cast to unsigned makes a negative conversion result huge: -1 becomes 4294967295, exceeds
    // 2047 and is brought down to 2047 below. An excessive limit is thus lowered and logged, not
    // refused.
    uint32_t removeFastener = static_cast<uint32_t>(pass.programTorque(capped ? limit : requested));
    if (removeFastener > kMaxToolAdcValue) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
             "removeFastenerTorqueLimit(" + std::to_string(removeFastener) + ") > MAX_BT_TOOL_ADC_VALUE("
                 + std::to_string(kMaxToolAdcValue) + ") --> Setting it to MAX_BT_TOOL_ADC_VALUE...");
        removeFastener = kMaxToolAdcValue;
    }
    record.u16(itsLayout.removeFastenerLimit, removeFastener);
    record.u8(itsLayout.rejectOnCycleAbort, program.getBRejectOnCycleAbort());
    record.u16(itsLayout.bandwidth, measurement.getTEnumBandwidth());
    // A tool without pulse support gets 0 here even if the program configures a threshold.
    record.u16(itsLayout.pulseThreshold,
               tool.isPulseSupported() ? pass.programTorque(measurement.getRPulseThreshold()) : 0);
}

int32_t BTPSetRecordBuilder::buildPSetData(BTProgramPass& pass, BTRecordFields& record, const SpindlePrgForBT& program,
                                           const CycleParameterPerSpindle& spindleParameters) const
{
    // Clears the previous-step state, so that a pass used before does not influence the first step
    // of this program.
    pass.reset();
    if (!pass.getTool().isBatteryTool()) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData", "Tool parameters are not for BT");
        return BTFrameStatus::BUILD_REFUSED;
    }
    const int32_t headStatus = buildHead(pass, record, program, spindleParameters);
    if (headStatus != BTFrameStatus::SUCCESS)
        return headStatus;

    // Three checks come before any step is written: at least one action, no more than the program
    // itself allows, and no more than this layout has room for. With a program maximum of 20 and a
    // layout maximum of 15, 16 steps pass the second and fail the third.
    const uint32_t count = program.getNbSpindleAction();
    const uint32_t maxStep = program.getNbMaxStep();
    if (count == 0) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData", "No action found");
        return BTFrameStatus::BUILD_REFUSED;
    }
    if (count > maxStep) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
             "Step Number:" + std::to_string(count) + " >= Max Number:" + std::to_string(maxStep));
        return BTFrameStatus::BUILD_REFUSED;
    }
    if (count > itsLayout.maxSteps) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildPSetData",
             "Step Number:" + std::to_string(count) + " >= " + itsLayout.maxStepName + ":"
                 + std::to_string(itsLayout.maxSteps));
        return BTFrameStatus::BUILD_REFUSED;
    }
    // Counts the steps written, not the list positions. Null entries are skipped without leaving a
    // gap: for A, null, B the records go to stepAt(0) and stepAt(1).
    uint32_t index = 0;
    for (SpindleAction* action : program.getItsSpindleAction()) {
        if (action == nullptr)
            continue;
        BTRecordFields step = record.sub(itsLayout.stepAt(index), itsLayout.step.size);
        const int32_t status = buildStep(pass, step, *action);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        buildOverall(pass, step, spindleParameters);
        // A second test is needed because buildStep made its own before the overall fields were
        // written.
        if (!inside(step, "buildPSetData"))
            return BTFrameStatus::BUILD_REFUSED;
        // Done after the overall fields, so that the next step's builders are given the finished
        // record of this one.
        pass.setPreviousStep(step.view());
        ++index;
    }
    // The count is known only after the loop, and it is the number of records written, so skipped
    // null entries are not included.
    record.u16(itsLayout.stepCount, index);
    buildTail(pass, record, program, spindleParameters);
    return inside(record, "buildPSetData") ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
}

// Fills the closing block for a tool with a tube nut. Time and both angles are fixed values, while
// torque, speed and direction come from the reindex parameters and the tool. A false answer makes
// build drop the whole record, including the fields already written here.
bool BTPSetRecordBuilder::buildReindexTubenutParam(BTProgramPass& pass, BTRecordFields& block,
                                                   const CycleParameterPerSpindle& spindleParameters) const
{
    const BTProgramLayout::Reindex& at = itsLayout.reindex;
    const ToolParameters& tool = pass.getTool();
    block.u16(at.maxTime, pass.time(60.0));
    // Both angles are 10 more than one full turn of 360.
    block.u32(at.angle1, pass.angle(370.0));
    block.u32(at.angle2, pass.angle(370.0));
    const ReindexTubenutParam* reindex = spindleParameters.getItsReindexTubenutParam();
    if (reindex == nullptr) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildReindexTubenutParam",
             "No Reindex tubenut param in Pset Config. This should never happen as the check operation called "
             "previously should fail first !");
        return false;
    }
    // The block's torques are never scaled by the torque coefficient.
    block.u16(at.indexTorque,
              tool.getVELUTorqueAsUInt(reindex->getUiIndexTorque() * tool.getToolMaximumTorque() / 100.0));
    // The index speed is converted as it stands, unlike the run-reverse speed, which is a
    // percentage of the tool's maximum.
    block.u16(at.indexSpeed, pass.speed(reindex->getRIndexSpeed()));
    const int32_t sameWay = tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection() ? 1 : 0;
    // The converted direction is inverted: 0 is written as 1 and any other result as 0.
    block.u8(at.direction, tool.convertRotationDirection(sameWay) == 0 ? 1 : 0);
    block.u16(at.curveDuration, pass.time(0.0));
    return block.ok();
}

// Fills the closing block for tools without a tube nut, from the run-reverse parameters. Speed is
// a percentage and the maximum angle a number of turns, so both are turned into absolute values
// here.
bool BTPSetRecordBuilder::buildRunReverseBTProgram(BTProgramPass& pass, BTRecordFields& block,
                                                   const RunReverseParam& runReverse,
                                                   const CycleParameterPerSpindle& spindleParameters) const
{
    const BTProgramLayout::RunReverse& at = itsLayout.runReverse;
    const ToolParameters& tool = pass.getTool();
    block.u16(at.maxTime, pass.time(runReverse.getRMaxTime()));
    block.u32(at.minAngle, pass.angle(runReverse.getRMinAngle()));
    // The block's torques are never scaled by the torque coefficient.
    block.u16(at.minTorque, tool.getVELUTorqueAsUInt(runReverse.getRMinTorque()));
    // A percentage of the tool's maximum speed: 50 with a maximum of 1200 gives 600 before
    // conversion.
    block.u16(at.speed, pass.speed(runReverse.getRRunReverseSpeed() * tool.getToolMaximumSpeed() / 100.0));
    // One full turn is converted first and then multiplied, so 3 turns give exactly three times
    // the converted 360.0.
    block.u32(at.maxAngle,
              static_cast<uint32_t>(runReverse.getIMaxNumberOfTurns()) * static_cast<uint32_t>(pass.angle(360.0)));
    block.u8(at.direction, tool.convertRotationDirection(
                               spindleParameters.getItsCalibrationFactorsParameters().getTRunReverseDirection()));
    const bool pulse = tool.isPulseSupported();
    // Threshold and amplitude are both 0 without pulse support. The amplitude uses the step
    // builder's formula, so equal percentages give equal targets in steps and block.
    block.u16(at.pulseThreshold, pulse ? tool.getVELUTorqueAsUInt(runReverse.getRPulseThreshold()) : 0);
    block.u16(at.pulseAmplitude,
              pulse ? BTPSetStepBuilder::computePulseTarget(runReverse.getUiPulseAmplitude(), tool) : 0);
    block.u16(at.curveDuration, pass.time(runReverse.getRCurveDuration()));
    return block.ok();
}

int32_t BTPSetRecordBuilder::extractPsetInfos(const RhpBinary& aBuffer, PSetBTInfos& infos)
{
    // Working on a zero-filled copy of full record size lets the reads below use the layout's
    // offsets even if the stored data is shorter; bytes beyond the record size are ignored.
    std::vector<uint8_t> head(itsLayout.size, 0);
    const uint32_t length = aBuffer.getLength() < itsLayout.size ? aBuffer.getLength() : itsLayout.size;
    // An empty buffer is not copied from, so its data pointer is not used at all.
    if (length != 0)
        std::copy(aBuffer.getData(), aBuffer.getData() + length, head.begin());
    const BTFieldCodec fields(head.data(), itsLayout.size);
    // Number and GUID choose their place independently: a layout may name a separate place for one
    // and fall back to the accessory field for the other.
    const uint16_t numberAt = BTRecordFields::isPresent(itsLayout.infoNumber) ? itsLayout.infoNumber
                                                                              : itsLayout.accessoryNumber;
    const uint16_t guidAt = BTRecordFields::isPresent(itsLayout.infoGuid) ? itsLayout.infoGuid
                                                                          : itsLayout.accessoryGuid;
    uint16_t number = 0;
    fields.readU16LE(numberAt, number);
    infos.setNumber(number);
    uint32_t parts[4] = {};
    // Four consecutive little-endian words: a GUID at offset 100 is read at 100, 104, 108 and 112.
    for (uint32_t i = 0; i < 4; ++i)
        fields.readU32LE(guidAt + 4 * i, parts[i]);
    UniqueIdentifier& identifier = infos.getItsUniqueIdentifier();
    identifier.setPart1(parts[0]);
    identifier.setPart2(parts[1]);
    identifier.setPart3(parts[2]);
    identifier.setPart4(parts[3]);
    OMString description;
    fields.readText(itsLayout.description, itsLayout.descriptionLength, description);
    infos.setDescription(description);
    return BTFrameStatus::SUCCESS;
}
