#include "toolframes/BTResultCommon.h"

#include "results/LedState.h"
#include "results/Result.h"
#include "results/TightCode.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "utilities/NumberFunctions.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolparams/ToolParameters.h"

int32_t BTResultCommon::extractFrame(const RhpBinary& buffer, const Loggable& logger, uint32_t workAreaSize,
                                     const char* unit, int32_t tuNumber, int32_t& corrupted,
                                     const std::function<int32_t(const BTFieldCodec& frame)>& decode)
{
    corrupted = 0;
    BTFrameEnvelope envelope(workAreaSize);
    const int32_t opened = envelope.open(buffer, logger, unit);
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    const int32_t status = decode(envelope.fields());
    BTCorruptedResultDump::afterDecode(corrupted, buffer, tuNumber);
    return status;
}

int32_t BTResultCommon::extractHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber,
                                    const BTPartialFrameGUIDV32& guids, const BTPartialFrameDateTimeV32& times)
{
    static constexpr uint32_t kGuidOffset = 2;
    static constexpr uint32_t kEndTimeOffset = 18;
    result.resetToDefault();
    result.setUiIdTightStation(static_cast<uint32_t>(tuNumber));
    if (!frame.contains(0, kEndTimeOffset + 8))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    int32_t status = guids.extractGUID(result.getItsUid(), frame.getData() + kGuidOffset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TimeValue end;
    status = times.extractDateTime(&end, frame.getData() + kEndTimeOffset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setTimeEnd(end);
    result.setTimeBegining(result.getTimeEnd());
    return BTFrameStatus::SUCCESS;
}

void BTResultCommon::extractTightCodeTexts(Result& result, const BTFieldCodec& frame, uint32_t offset, uint32_t count)
{
    static constexpr uint32_t kTextLength = 30;
    for (uint32_t i = 1; i <= count; ++i) {
        TightCode* code = result.newItsTightCode(i);
        if (code == nullptr)
            continue;
        OMString text;
        frame.readText(offset + kTextLength * (i - 1), kTextLength, text);
        code->setSCode(text);
        if (code->isEmpty())
            result.deleteItsTightCode(i);
    }
}

OMString BTResultCommon::prefixedFileField(int32_t spindleNumber, const char* unit)
{
    return OMString::format("[TU:%d]", spindleNumber) + unit;
}

uint32_t BTResultCommon::displayDecimalsOfTool(const Loggable& logger, const ToolParameters& toolParameters,
                                               const char* fileField, const char* method)
{
    const double maximum = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque();
    if (maximum <= 0.0 && Loggable::isLevelEnabled(Loggable::WARNING))
        logger.log(Loggable::WARNING, fileField, __LINE__, true, method, OMString("rMaxTorque negative or null"));
    return decimalsForMagnitude(maximum);
}

uint32_t BTResultCommon::displayDecimalsOfTool(const Loggable& logger, const ToolParameters& toolParameters,
                                               int32_t spindleNumber, const char* unit, const char* method)
{
    const double maximum = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque();
    if (maximum <= 0.0 && Loggable::isLevelEnabled(Loggable::WARNING))
        logger.log(Loggable::WARNING, prefixedFileField(spindleNumber, unit).c_str(), __LINE__, true, method,
                   OMString("rMaxTorque negative or null"));
    return decimalsForMagnitude(maximum);
}

bool BTResultCommon::isMissing(const Loggable& logger, const void* entry, const char* entryName, int32_t spindleNumber,
                               const char* unit, const char* method)
{
    if (entry != nullptr)
        return false;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, prefixedFileField(spindleNumber, unit).c_str(), __LINE__, true, method,
                   OMString(entryName) + " is NULL");
    return true;
}

void BTResultCommon::addLedStates(Result& result, int32_t spindleNumber, uint16_t word)
{
    LedState* led = result.newItsLedState();
    led->setISpindleID(spindleNumber);
    led->setBGreenLedState((word & 0x1) != 0);
    led->setBYellowLedState((word & 0x2) != 0);
    led->setBRedLedState((word & 0x4) != 0);
    led->setBFourthLedState((word & 0x8) != 0);
}

UniqueIdentifier* BTResultCommon::curveUidOfSpindle(Result& result, int32_t spindleNumber)
{
    UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber);
    if (curve == nullptr) {
        curve = result.newItsUid_CrvRes();
        curve->setIKey(spindleNumber);
    }
    return curve;
}

double BTResultCommon::frameCalibration(uint32_t raw, double coefficient, const ToolParameters& toolParameters)
{
    return calibrationOrToolsOwn(static_cast<double>(raw) * coefficient * FIXED_POINT_16, toolParameters);
}

double BTResultCommon::calibrationOrToolsOwn(double calibration, const ToolParameters& toolParameters)
{
    return calibration != toolParameters.getCalibrationValue(0) ? calibration : 0.0;
}

bool BTResultCommon::mapStepType(uint32_t stepType, int32_t& control, int32_t& strategy)
{
    static const int32_t kMap[17][2] = {{-1, -1}, {7, 7}, {7, 6}, {6, 3}, {6, 4}, {0, 0},   {1, 0},   {2, 0},  {3, 0},
                                        {4, 0},   {5, 0}, {0, 1}, {1, 1}, {0, 0}, {-1, -1}, {-1, -1}, {-1, -1}};
    if (stepType == 13 || stepType > 16)
        return false;
    control = kMap[stepType][0];
    strategy = kMap[stepType][1];
    return true;
}

int32_t BTResultCommon::batchStatus(const Loggable& logger, const char* fileField, int8_t raw, int8_t highestKept)
{
    if (raw >= 0 && raw <= highestKept)
        return raw;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, fileField, __LINE__, true, "extractBatchStatus",
                   OMString::format("Incorrect batch status=%d", int32_t(raw)));
    return -1;
}

int32_t BTResultCommon::generalStatus(const Loggable& logger, const char* fileField, int8_t raw)
{
    if (raw == -1)
        return -1;
    if (raw == 0 || raw == 1)
        return raw;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, fileField, __LINE__, true, "extractGeneralStatus",
                   OMString::format("Incorrect general status=%d", int32_t(raw)));
    return -2;
}
