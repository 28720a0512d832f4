#include "toolframes/BTLocalProgramCodec.h"

#include "conditions/CheckReport.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTorque.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/TighteningStep.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLocalProgramCoherency.h"
#include "toolframes/BTLocalProgramShape.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <memory>
#include <string>

namespace {
using LpType = BTFieldCodec::Type;
constexpr uint8_t kLpTorqueControlCode = 5;
constexpr uint8_t kLpAngleControlCode = 6;
constexpr int64_t kLpWord = 0xFFFF;
constexpr int64_t kLpSignedWord = 0x7FFF;
constexpr int64_t kLpLong = 0xFFFFFFFFLL;
constexpr int64_t kLpByte = 0xFF;
constexpr uint8_t kLpUnknownSpeedControl = 255;
constexpr int32_t kLpOutside = 18;
constexpr double kLpZeroSpeed = 1e-7;

// The magnitude rounded half away from zero; a NaN stays a NaN.
double lpRoundMagnitude(double value)
{
    const double m = std::fabs(value);
    const double r = std::floor(m);
    return m - r >= 0.5 ? std::floor(m + 1.0) : r;
}

// The value truncated toward zero to a 16-bit integer, its low byte.
uint8_t lpTruncatedByte(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0)
        return 0;
    return static_cast<uint8_t>(static_cast<int64_t>(std::trunc(value)) & kLpByte);
}

// Model speed-control mode to the record's code and back: 0 and 3 swap.
uint8_t lpSpeedControlCode(int32_t mode)
{
    switch (mode) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 0;
    default:
        return kLpUnknownSpeedControl;
    }
}

int32_t lpSpeedControlMode(uint32_t code)
{
    switch (code) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 0;
    default:
        return -1;
    }
}

uint32_t lpReadField(const BTFieldCodec& record, uint16_t offset, LpType type)
{
    if (!BTRecordFields::isPresent(offset))
        return 0;
    int64_t value = 0;
    return record.readField(offset, type, value) == BTFrameStatus::SUCCESS ? static_cast<uint32_t>(value) : 0u;
}
} // namespace

BTLocalProgramCodec::BTLocalProgramCodec(const BTLocalProgramLayout& layout, const BTLocalProgramLayout* plainLayout)
    : itsLayout(layout), itsPlainLayout(plainLayout != nullptr ? *plainLayout : layout)
{
}

int64_t BTLocalProgramCodec::roundToLimit(double value, int64_t limit)
{
    const double r = lpRoundMagnitude(value);
    if (!(r <= static_cast<double>(limit)))
        return 0;
    const int64_t whole = static_cast<int64_t>(r);
    return value < 0 ? -whole : whole;
}

bool BTLocalProgramCodec::logError(const char* method, const OMString& message) const
{
    KLOG(Loggable::ERROR, itsLayout.file, method, message);
    return false;
}

bool BTLocalProgramCodec::coherencyCheck(const Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
                                         CheckReport& report) const
{
    return BTLocalProgramCoherency::check(*this, itsLayout.file, program, tool, spindleNumber, report);
}

bool BTLocalProgramCodec::build(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
                                CheckReport& report)
{
    return buildRecord(itsPlainLayout, aBuffer, program, tool, spindleNumber, report, nullptr);
}

bool BTLocalProgramCodec::build(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool, int32_t spindleNumber,
                                CheckReport& report, const RunReverseParam& runReverse)
{
    if (!BTRecordFields::isPresent(itsLayout.runReverseSpeed))
        return build(aBuffer, program, tool, spindleNumber, report);
    return buildRecord(itsLayout, aBuffer, program, tool, spindleNumber, report, &runReverse);
}

bool BTLocalProgramCodec::buildRecord(const BTLocalProgramLayout& layout, RhpBinary& aBuffer, Cycle& program,
                                      const ToolParameters& tool, int32_t spindleNumber, CheckReport& report,
                                      const RunReverseParam* runReverse)
{
    BTFrameEnvelope envelope(layout.size);
    if (!envelope.begin(layout.size))
        return false;
    BTRecordFields fields(envelope.fields());
    fields.u16(layout.number, program.getIId());
    // A program without an identifier gets one now, and keeps it whatever follows.
    if (program.getItsUniqueId().isNull())
        program.getItsUniqueId().generate();
    uint8_t guid[kFieldSize] = {};
    if (buildGUID(guid, program.getItsUniqueId()) == 0)
        return false;
    fields.bytes(layout.guid, guid, kFieldSize);
    uint8_t description[UINT8_MAX] = {};
    const uint32_t descriptionLength = layout.descriptionLength < sizeof description ? layout.descriptionLength : 0u;
    buildDescription(description, descriptionLength, program.getSDescription());
    fields.bytes(layout.description, description, descriptionLength);
    if (!coherencyCheck(program, tool, spindleNumber, report))
        return logError("build", "Coherency check error");
    Target target{fields, report, spindleNumber};
    if (!convertPSetToLocalProgram(layout, target, program, spindleNumber))
        return logError("build", "Conversion to LocalProgram failed");
    if (runReverse != nullptr && !convertRunReverseToLocalProgram(layout, target, tool, *runReverse))
        return logError("build", "Conversion RunReverse to LocalProgram failed");
    if (!fields.ok())
        return logError("build", "Field outside the record: offset=" + std::to_string(fields.getFailedOffset()));
    return envelope.finish(aBuffer) == BTFrameStatus::SUCCESS;
}

void BTLocalProgramCodec::scaled(Target& target, uint16_t offset, BTFieldCodec::Type type, double value, double factor,
                                 int64_t limit, const Finding& finding)
{
    const double x = value * factor;
    const double magnitude = lpRoundMagnitude(x);
    if (!(magnitude <= static_cast<double>(limit))) {
        // Written as the rounding gives it, the field would hold 0 (or a NaN's garbage): refused instead.
        target.fits = false;
        target.report.addCheckMsg(static_cast<uint32_t>(target.spindle), finding.stepType, finding.code,
                                  finding.parameterId, kLpOutside, 0.0, static_cast<double>(limit) / factor, -1);
        logError("convertPSetToLocalProgram",
                 OMString::format("%s does not fit its field: %.10g", finding.name, value));
        return;
    }
    const int64_t rounded = roundToLimit(x, limit);
    switch (type) {
    case LpType::U8:
    case LpType::I8:
        target.fields.u8(offset, rounded);
        break;
    case LpType::U16:
    case LpType::I16:
        target.fields.u16(offset, rounded);
        break;
    default:
        target.fields.u32(offset, rounded);
        break;
    }
}

void BTLocalProgramCodec::torque(Target& target, uint16_t offset, double value, const Finding& finding,
                                 const BTLocalProgramLayout& layout)
{
    const bool wide = layout.torqueType == LpType::U32;
    scaled(target, offset, layout.torqueType, value, 100.0, wide ? kLpLong : kLpWord, finding);
}

bool BTLocalProgramCodec::convertPSetToLocalProgram(const BTLocalProgramLayout& l, Target& t, const Cycle& program,
                                                    int32_t spindleNumber)
{
    BTLocalProgramShape shape(*this, l.file, "convertPSetToLocalProgram");
    if (!shape.findStep(program, spindleNumber))
        return false;
    BTRecordFields& f = t.fields;
    StopCondition& condition = *shape.getStopCondition();
    const MonitoringTorque& torques = *condition.getItsMonitoringTorque();
    const MonitoringAngle& angles = *condition.getItsMonitoringAngle();
    const bool torqueControl = shape.isTorqueControl();
    const int64_t speedLimit = l.speedFactor > 1.0 ? kLpWord : kLpSignedWord;
    f.u8(l.controlType, torqueControl ? kLpTorqueControlCode : kLpAngleControlCode);
    if (torqueControl)
        torque(t, l.targetTorque, static_cast<ControlTorque&>(condition).getRTargetTorque(),
               {"rTargetTorque", 414, 256, 0}, l);
    else
        scaled(t, l.targetAngle, LpType::U16, static_cast<ControlAngle&>(condition).getRTargetAngle(), 1.0, kLpWord,
               {"rTargetAngle", 404, 512, 0});
    scaled(t, l.minAngle, LpType::U16, angles.getRMinAngle(), 1.0, kLpWord, {"rMinAngle", 514, 512, 0});
    scaled(t, l.maxAngle, LpType::U16, angles.getRMaxAngle(), 1.0, kLpWord, {"rMaxAngle", 513, 512, 0});
    torque(t, l.minTorque, torques.getRMinTorque(), {"rMinTorque", 543, 256, 0}, l);
    torque(t, l.maxTorque, torques.getRMaxTorque(), {"rMaxTorque", 542, 256, 0}, l);
    if (torqueControl) {
        scaled(t, l.abortAngle, LpType::U16, condition.getRAbortAngle(), 1.0, kLpWord, {"rAbortAngle", 400, 512, 0});
        torque(t, l.abortTorque, torques.getRMaxTorque(), {"rMaxTorque", 542, 256, 0}, l);
    } else {
        scaled(t, l.abortAngle, LpType::U16, angles.getRMaxAngle(), 1.0, kLpWord, {"rMaxAngle", 513, 512, 0});
        torque(t, l.abortTorque, condition.getRAbortTorque(), {"rAbortTorque", 401, 256, 0}, l);
    }
    torque(t, l.angleThreshold, angles.getRAngleThreshold(), {"rAngleThreshold", 512, 256, 0}, l);
    f.u8(l.enabled, program.getBEnabled() ? 1 : 0);

    if (!shape.findSpindle(program, spindleNumber))
        return false;
    const CycleParameterPerSpindle& spindle = *shape.getSpindle();
    f.u8(l.clockwise, spindle.getItsCalibrationFactorsParameters().getTRunReverseDirection() == 0 ? 1 : 0);
    const ErgoStopParameters& ergo = spindle.getItsErgoStopParameters();
    f.u8(l.ergoStopEnabled, ergo.getBErgoStopEnabled() ? 1 : 0);
    scaled(t, l.ergoStopTime, LpType::U8, ergo.getRErgoStopTime(), 100.0, kLpByte, {"rErgoStopTime", 101, 4096, 0});
    const MeasurementControl& measurement = spindle.getItsMeasurementControl();
    torque(t, l.cycleStartTorque, measurement.getRCycleStartTorque(), {"rPsetStartTorque", 10600, 256, -1}, l);
    torque(t, l.removeFastenerLimit, measurement.getRRemoveFastenerTorqueLimit(),
           {"rRemoveFastenerTorqueLimit", 10601, 256, -1}, l);

    TighteningStep& step = *shape.getStep();
    const TighteningMotorCtrl& motor = *step.getItsTighteningMotorCtrl();
    scaled(t, l.rundownSpeed, LpType::U16, motor.getRRundownSpeed(), l.speedFactor, speedLimit,
           {"rRundownSpeed", 216, 2048, 0});
    scaled(t, l.downshiftSpeed, LpType::U16, motor.getRDownshiftSpeed(), l.speedFactor, speedLimit,
           {"rDownshiftSpeed", 213, 2048, 0});
    torque(t, l.downshiftTorque, motor.getRDownshiftTorque(), {"rDownshiftTorque", 214, 256, 0}, l);
    scaled(t, l.maximumTime, LpType::U16, step.getRMaximumTime(), 100.0, kLpSignedWord, {"rMaximumTime", 100, 4096, 0});
    scaled(t, l.transitionTime, LpType::U16, motor.getRTransitionTime(), 100.0, kLpSignedWord,
           {"rAccelerationTime", 205, 4096, 0});
    torque(t, l.pulseThreshold, measurement.getRPulseThreshold(), {"rPulseThreshold", 10603, 256, -1}, l);
    f.u8(l.pulseAmplitude, lpTruncatedByte(step.getRPulseAmplitude()));
    if (BTRecordFields::isPresent(l.finalSpeed)) {
        scaled(t, l.finalSpeed, LpType::U16, motor.getRFinalSpeed(), 10.0, kLpWord, {"rFinalSpeed", 215, 2048, 0});
        f.u8(l.speedControl, lpSpeedControlCode(motor.getTEnumSpeedControl()));
    }
    if (BTRecordFields::isPresent(l.pulseControlMode)) {
        f.u8(l.pulseControlMode, step.getTPulseControlMode() == 1 ? 2 : 1);
        // Half the whole amplitude (not of its low byte), rounded up.
        const double a = step.getRPulseAmplitude();
        const int64_t amplitude = std::isfinite(a) && std::fabs(a) < 2147483648.0 ? static_cast<int64_t>(std::trunc(a))
                                                                                  : 0;
        f.u8(l.halfPulseAmplitude, (amplitude + (amplitude & 1)) / 2);
        f.u8(l.pulseRampDuration, step.getUiPulseAmplitudeRampDuration());
    }
    return t.fits;
}

bool BTLocalProgramCodec::convertRunReverseToLocalProgram(const BTLocalProgramLayout& layout, Target& target,
                                                          const ToolParameters& tool, const RunReverseParam& runReverse)
{
    const double speed = tool.getToolMaximumSpeed() * runReverse.getRRunReverseSpeed() / 100.0;
    scaled(target, layout.runReverseSpeed, LpType::U16, speed, 10.0, kLpWord, {"rRunReverseSpeed", 0, 2048, -1});
    return target.fits;
}

int32_t BTLocalProgramCodec::checkRecord(const BTLocalProgramLayout& layout, const RhpBinary& aBuffer,
                                         const char* method)
{
    const uint32_t size = aBuffer.getLength();
    if (size != layout.size || aBuffer.getData() == nullptr) {
        logError(method, "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* data = aBuffer.getData();
    const uint32_t declared = static_cast<uint32_t>((data[0] << 8) | data[1]);
    if (declared != layout.size) {
        logError(method, "Incorrect data size, uiDataSize=" + std::to_string(declared));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint16_t stored = static_cast<uint16_t>((data[layout.crc()] << 8) | data[layout.crc() + 1]);
    const uint16_t computed = BTFrameEnvelope::crcOf(data, layout.crc());
    if (stored != computed) {
        logError(method,
                 "Incorrect CRC, uiCRC=" + std::to_string(stored) + ", uiRecalculatedCRC=" + std::to_string(computed));
        return BTFrameStatus::INCORRECT_CRC;
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTLocalProgramCodec::extract(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer)
{
    const int32_t status = checkRecord(itsLayout, aBuffer, "extract");
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const BTFieldCodec record(aBuffer.getData(), aBuffer.getLength());
    bool invalid = false;
    if (convertLocalProgramToPSet(program, spindleNumber, record, invalid))
        return BTFrameStatus::SUCCESS;
    if (invalid) {
        logError("extract", "LocalProgram invalid");
        return BTFrameStatus::INVALID_CONTENT;
    }
    logError("extract", "Conversion from LocalProgram failed");
    return BTFrameStatus::BUILD_REFUSED;
}

int32_t BTLocalProgramCodec::extract(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer,
                                     const ToolParameters& tool, RunReverseParam& runReverse)
{
    if (!BTRecordFields::isPresent(itsLayout.runReverseSpeed))
        return extract(program, spindleNumber, aBuffer);
    const int32_t status = extract(program, spindleNumber, aBuffer);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const BTFieldCodec record(aBuffer.getData(), aBuffer.getLength());
    if (!convertLocalProgramToRunReverse(runReverse, record, tool)) {
        // The program stays with the caller.
        logError("extract", "LocalProgram invalid");
        return BTFrameStatus::INVALID_CONTENT;
    }
    return BTFrameStatus::SUCCESS;
}

bool BTLocalProgramCodec::convertLocalProgramToRunReverse(RunReverseParam& runReverse, const BTFieldCodec& record,
                                                          const ToolParameters& tool)
{
    runReverse.resetToDefault();
    const double maximum = tool.getToolMaximumSpeed();
    if (std::fabs(maximum) < kLpZeroSpeed)
        return false;
    const double speed = lpReadField(record, itsLayout.runReverseSpeed, LpType::U16) / 10.0;
    runReverse.setRRunReverseSpeed(speed * 100.0 / maximum);
    return true;
}

bool BTLocalProgramCodec::convertLocalProgramToPSet(Cycle*& program, int32_t spindleNumber, const BTFieldCodec& record,
                                                    bool& invalid)
{
    const char* method = "convertLocalProgramToPSet";
    const BTLocalProgramLayout& l = itsLayout;
    if (program != nullptr)
        return logError(method, "Input param Cycle not NULL");
    UniqueIdentifier guid;
    if (record.getSize() < l.guid + kFieldSize || extractGUID(&guid, record.getData() + l.guid) != 0)
        return logError(method, "extractGUID ERROR");
    invalid = false;
    if (guid.isNull()) {
        KLOG(Loggable::WARNING, l.file, method, "Missing GUID : invalid LocalProgram");
        invalid = true;
        return false;
    }
    const LpType torqueType = l.torqueType;
    auto u8 = [&record](uint16_t offset) { return lpReadField(record, offset, LpType::U8); };
    auto u16 = [&record](uint16_t offset) { return lpReadField(record, offset, LpType::U16); };
    auto torque = [&record, torqueType](uint16_t offset) { return lpReadField(record, offset, torqueType) / 100.0; };

    auto spindle = std::make_unique<CycleParameterPerSpindle>();
    spindle->setUiSpindleNumber(static_cast<uint32_t>(spindleNumber));
    spindle->getItsCalibrationFactorsParameters().setTRunReverseDirection(u8(l.clockwise) == 0 ? 1 : 0);
    spindle->getItsErgoStopParameters().setBErgoStopEnabled(u8(l.ergoStopEnabled) != 0);
    spindle->getItsErgoStopParameters().setRErgoStopTime(u8(l.ergoStopTime) / 100.0);
    MeasurementControl& measurement = spindle->getItsMeasurementControl();
    measurement.setRRemoveFastenerTorqueLimit(torque(l.removeFastenerLimit));
    measurement.setRCycleStartTorque(torque(l.cycleStartTorque));
    measurement.setRPulseThreshold(torque(l.pulseThreshold));

    const uint32_t controlType = u8(l.controlType);
    if (controlType != kLpTorqueControlCode && controlType != kLpAngleControlCode) {
        logError(method, "ControlType unknown");
        invalid = true;
        return false;
    }
    if (controlType == kLpAngleControlCode)
        logError(method, "ControlType step_TIGHT_ANGLE");
    const bool torqueControl = controlType == kLpTorqueControlCode;
    auto step = std::make_unique<TighteningStep>(torqueControl ? BTLocalProgramShape::kTorqueControl
                                                               : BTLocalProgramShape::kAngleControl);
    TighteningMotorCtrl& motor = *step->getItsTighteningMotorCtrl();
    motor.setRRundownSpeed(u16(l.rundownSpeed) / l.speedFactor);
    motor.setRDownshiftSpeed(u16(l.downshiftSpeed) / l.speedFactor);
    motor.setRDownshiftTorque(torque(l.downshiftTorque));
    motor.setRTransitionTime(u16(l.transitionTime) / 100.0);
    step->setRMaximumTime(u16(l.maximumTime) / 100.0);
    StopCondition* condition = step->getItsTighteningStrategy()->getItsStopCondition();
    if (condition == nullptr)
        return logError(method, "StopCondition is NULL");
    if (auto* control = dynamic_cast<ControlTorque*>(condition); control != nullptr && torqueControl)
        control->setRTargetTorque(torque(l.targetTorque));
    else if (auto* angle = dynamic_cast<ControlAngle*>(condition); angle != nullptr && !torqueControl)
        angle->setRTargetAngle(u16(l.targetAngle));
    else
        return logError(method, "StopCondition is NULL");
    condition->setRAbortTorque(torque(l.abortTorque));
    condition->setRAbortAngle(u16(l.abortAngle));
    condition->getItsMonitoringTorque()->setRMinTorque(torque(l.minTorque));
    condition->getItsMonitoringTorque()->setRMaxTorque(torque(l.maxTorque));
    condition->getItsMonitoringAngle()->setRAngleThreshold(torque(l.angleThreshold));
    condition->getItsMonitoringAngle()->setRMinAngle(u16(l.minAngle));
    condition->getItsMonitoringAngle()->setRMaxAngle(u16(l.maxAngle));
    step->setRPulseAmplitude(u8(l.pulseAmplitude));
    if (BTRecordFields::isPresent(l.finalSpeed)) {
        motor.setRFinalSpeed(u16(l.finalSpeed) / 10.0);
        motor.setTEnumSpeedControl(lpSpeedControlMode(u8(l.speedControl)));
    }
    if (BTRecordFields::isPresent(l.pulseControlMode)) {
        const uint32_t mode = u8(l.pulseControlMode);
        if (mode == 1 || mode == 2)
            step->setTPulseControlMode(mode == 2 ? 1 : 0);
        step->setUiPulseAmplitudeRampDuration(u8(l.pulseRampDuration));
    }

    auto entry = std::make_unique<IdBroche>();
    entry->setISpindleNb(spindleNumber);
    entry->setItsSpindleAction(step.get());
    auto rotation = std::make_unique<RotationMacStep>();
    rotation->addItsSpindleAction(step.release());
    rotation->addItsIdBroche(entry.release());
    rotation->setSEnabledSpindle(OMString(std::to_string(spindleNumber)));
    auto group = std::make_unique<GroupOfTools>();
    OMList<uint32_t> tools;
    tools.add(static_cast<uint32_t>(spindleNumber));
    group->setListOfTools(tools);

    auto cycle = std::make_unique<Cycle>();
    cycle->setIId(static_cast<int32_t>(u16(l.number)));
    cycle->setBEnabled(u8(l.enabled) != 0);
    cycle->addItsMacStep(rotation.release());
    cycle->getItsUniqueId().setFromUUIDString(guid.getUUIDString());
    cycle->addItsGroupOfTools(group.release());
    cycle->addItsCycleParameterPerSpindle(spindle.release());
    OMString description;
    record.readText(l.description, l.descriptionLength, description);
    cycle->setSDescription(description);
    program = cycle.release();
    return true;
}
