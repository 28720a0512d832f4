#include "results/Curve.h"

#include "results/CurveChannelRow.h"
#include "results/CurveControlSensorCodec.h"
#include "serialization/TimeValueSecondsCodec.h"
#include "results/CurveEvolutiveIdRow.h"
#include "serialization/GuidTextCodec.h"
#include "results/CurvePointCountCodec.h"

#include <algorithm>

namespace {
typedef CurveChannelRow<Curve, float> FloatChannel;
typedef CurveChannelRow<Curve, int16_t> MarkerChannel;
typedef SerializableValueRow<Curve, UniqueIdentifier, GuidTextCodec> GuidRow;

bool isStepMarker(int16_t marker)
{
    return marker == Curve::kStepMarkerSTX || marker == Curve::kStepMarkerSPX;
}
} // namespace

Curve::Curve()
{
    allocateBuffers();
    resetToDefault();
}

void Curve::allocateBuffers()
{
    for (Channel* channel : {&sAngle, &sAngleAdditionalSensor, &sCurrent, &sOverallAngle, &sSpeed, &sTorque,
                             &sTorqueAdditionalSensor, &sTorqueRate})
        channel->reset(new float[kBufferSize]());
    sCtrlMarker.reset(new int16_t[kBufferSize]());
    sMntrMarker.reset(new int16_t[kBufferSize]());
}

void Curve::declareTable(SerializableClassTable<Curve>& table)
{
    const uint32_t size = kBufferSize;
    const auto first = &Curve::uiFirstPointIndex;
    const auto count = &Curve::uiCurvePointCount;
    const auto present = &Curve::bAreAdditionalSensorDataPresent;
    table.name("Curve")
        .row(new SerializableValueRow<Curve, TimeValue, TimeValueSecondsCodec>(1, "tCurveDate", &Curve::tCurveDate,
                                                                               TimeValue(), -1))
        .attribute(2, "sComment", &Curve::sComment, "")
        .attribute(3, "bGlobalReport", &Curve::bGlobalReport, false)
        .attribute(37, "bGlobalResultReport", &Curve::bGlobalResultReport, false)
        .attribute(4, "uiCurveSpindleId", &Curve::uiCurveSpindleId, 0)
        .row(new GuidRow(5, "sResultGUID", &Curve::sResultGUID, UniqueIdentifier(), -1))
        .row(new GuidRow(6, "sCurveGUID", &Curve::sCurveGUID, UniqueIdentifier(), -1))
        .row(new GuidRow(7, "sPsetGUID", &Curve::sPsetGUID, UniqueIdentifier(), -1))
        .attribute(8, "sToolManufacturerName", &Curve::sToolManufacturerName, "N/A")
        .attribute(9, "sToolModel", &Curve::sToolModel, "N/A")
        .attribute(10, "sToolSerialNumber", &Curve::sToolSerialNumber, "N/A")
        .attribute(33, "sToolComment", &Curve::sToolComment, "N/A")
        .attribute(11, "rCurveSettingsRecordTime", &Curve::rCurveSettingsRecordTime, 0.0)
        .attribute(12, "rCurveSettingsStartTorque", &Curve::rCurveSettingsStartTorque, 0.0)
        .attribute(13, "uiCurveSettingsStartStepId", &Curve::uiCurveSettingsStartStepId, 0)
        .attribute(40, "rCurveTimeElapsed", &Curve::rCurveTimeElapsed, 0.0)
        .row(new SerializableValueRow<Curve, uint32_t, CurvePointCountCodec<kBufferSize>>(14, "uiCurvePointCount",
                                                                                          count, 0, -1))
        .attribute(15, "uiCurvePointDuration", &Curve::uiCurvePointDuration, 0)
        .attribute(16, "sTighteningStationName", &Curve::sTighteningStationName, "N/A")
        .attribute(32, "sTighteningStationComment", &Curve::sTighteningStationComment, "N/A")
        .attribute(17, "uiCurveNb", &Curve::uiCurveNb, 0)
        .attribute(34, "uiTUId", &Curve::uiTUId, 0)
        .row(new CurveEvolutiveIdRow<Curve>(41, "iEvolutiveTUId", &Curve::iEvolutiveTUId, &Curve::uiTUId, -1))
        .attribute(35, "uiTightResultId", &Curve::uiTightResultId, 0)
        .attribute(36, "uiNbDigits", &Curve::uiNbDigits, 0)
        .row(new MarkerChannel(18, "sCtrlMarker", &Curve::sCtrlMarker, size, first, count))
        .row(new MarkerChannel(19, "sMntrMarker", &Curve::sMntrMarker, size, first, count))
        .row(new FloatChannel(20, "sTorque", &Curve::sTorque, size, first, count, 4))
        .row(new FloatChannel(21, "sAngle", &Curve::sAngle, size, first, count, 3))
        .row(new FloatChannel(22, "sCurrent", &Curve::sCurrent, size, first, count, 3))
        .row(new FloatChannel(23, "sTorqueRate", &Curve::sTorqueRate, size, first, count, 4))
        .row(new FloatChannel(24, "sSpeed", &Curve::sSpeed, size, first, count, 2))
        .row(new FloatChannel(25, "sOverallAngle", &Curve::sOverallAngle, size, first, count, 3))
        .attribute(30, "bAreAdditionalSensorDataPresent", present, false)
        .row(new FloatChannel(28, "sAngleAdditionalSensor", &Curve::sAngleAdditionalSensor, size, first, count, 3,
                              present))
        .row(new FloatChannel(29, "sTorqueAdditionalSensor", &Curve::sTorqueAdditionalSensor, size, first, count, 4,
                              present))
        .attribute(26, "uiPsetId", &Curve::uiPsetId, 0)
        .attribute(27, "uiAPId", &Curve::uiAPId, 0)
        .row(new SerializableValueRow<Curve, Enum_SENSOR, CurveControlSensorCodec>(
            31, "tControlSensor", &Curve::tControlSensor, Enum_EMBEDDED_SENSOR, -1))
        .attribute(38, "sVIN", &Curve::sVIN, "")
        .attribute(39, "tResultType", &Curve::tResultType, 0)
        .field("uiFirstPointIndex", first, 0u);
}

void Curve::setUiTUId(uint32_t value)
{
    uiTUId = value;
    iEvolutiveTUId = static_cast<int32_t>(value);
}

void Curve::addCurvePoint(double rAngle, double rCurrent, double rOverallAngle, double rSpeed, double rTorque,
                          double rTorqueRate, int32_t iCtrlMarker, int32_t iMntrMarker, double rAngleAdditionalSensor,
                          double rTorqueAdditionalSensor)
{
    if (uiCurvePointCount >= kBufferSize)
        return;
    setCurvePoint(rAngle, rCurrent, rOverallAngle, rSpeed, rTorque, rTorqueRate, iCtrlMarker, iMntrMarker,
                  static_cast<uint16_t>(uiCurvePointCount), rAngleAdditionalSensor, rTorqueAdditionalSensor);
    ++uiCurvePointCount;
}

void Curve::setCurvePoint(double rAngle, double rCurrent, double rOverallAngle, double rSpeed, double rTorque,
                          double rTorqueRate, int32_t iCtrlMarker, int32_t iMntrMarker, uint16_t uiIndex,
                          double rAngleAdditionalSensor, double rTorqueAdditionalSensor)
{
    if (uiIndex >= kBufferSize)
        return;
    sAngle[uiIndex] = static_cast<float>(rAngle);
    sCurrent[uiIndex] = static_cast<float>(rCurrent);
    sOverallAngle[uiIndex] = static_cast<float>(rOverallAngle);
    sSpeed[uiIndex] = static_cast<float>(rSpeed);
    sTorque[uiIndex] = static_cast<float>(rTorque);
    sTorqueRate[uiIndex] = static_cast<float>(rTorqueRate);
    sCtrlMarker[uiIndex] = static_cast<int16_t>(iCtrlMarker);
    sMntrMarker[uiIndex] = static_cast<int16_t>(iMntrMarker);
    sAngleAdditionalSensor[uiIndex] = static_cast<float>(rAngleAdditionalSensor);
    sTorqueAdditionalSensor[uiIndex] = static_cast<float>(rTorqueAdditionalSensor);
}

uint32_t Curve::countedEnd() const
{
    const uint64_t end = static_cast<uint64_t>(uiFirstPointIndex) + uiCurvePointCount;
    return static_cast<uint32_t>(std::min<uint64_t>(end, kBufferSize));
}

uint32_t Curve::findStepMarker(uint32_t n) const
{
    const uint32_t wanted = n == 0 ? 1 : n;
    const uint32_t end = countedEnd();
    uint32_t found = 0;
    for (uint32_t i = std::min(uiFirstPointIndex, kBufferSize); i < end; ++i) {
        if (isStepMarker(sCtrlMarker[i]) && ++found == wanted)
            return i;
    }
    return end;
}

uint32_t Curve::getNbSteps() const
{
    const uint32_t end = countedEnd();
    uint32_t steps = 0;
    for (uint32_t i = std::min(uiFirstPointIndex, kBufferSize); i < end; ++i)
        steps += isStepMarker(sCtrlMarker[i]) ? 1 : 0;
    return steps;
}

void Curve::stepRange(int32_t iStep, uint32_t& begin, uint32_t& end) const
{
    if (iStep == -1 || uiCurvePointCount == 0) {
        begin = std::min(uiFirstPointIndex, kBufferSize);
        end = countedEnd();
    } else if (iStep <= 0) {
        begin = 0;
        end = findStepMarker(0);
    } else {
        const uint32_t step = static_cast<uint32_t>(iStep);
        begin = findStepMarker(step);
        end = findStepMarker(step + 1);
    }
}

uint32_t Curve::getNbPointsInStep(int32_t iStep) const
{
    uint32_t begin = 0;
    uint32_t end = 0;
    stepRange(iStep, begin, end);
    return end - begin;
}

template <typename T, typename D>
void Curve::copyStep(const T* buffer, D* pDestination, int32_t iStep) const
{
    uint32_t begin = 0;
    uint32_t end = 0;
    stepRange(iStep, begin, end);
    for (uint32_t i = begin; i < end; ++i)
        pDestination[i - begin] = static_cast<D>(buffer[i]);
}

void Curve::getStepAngle(double* pDestination, int32_t iStep) const
{
    copyStep(sAngle.get(), pDestination, iStep);
}

void Curve::getStepAngleAdditionalSensor(double* pDestination, int32_t iStep) const
{
    copyStep(sAngleAdditionalSensor.get(), pDestination, iStep);
}

void Curve::getStepCurrent(double* pDestination, int32_t iStep) const
{
    copyStep(sCurrent.get(), pDestination, iStep);
}

void Curve::getStepOverallAngle(double* pDestination, int32_t iStep) const
{
    copyStep(sOverallAngle.get(), pDestination, iStep);
}

void Curve::getStepSpeed(double* pDestination, int32_t iStep) const
{
    copyStep(sSpeed.get(), pDestination, iStep);
}

void Curve::getStepTorque(double* pDestination, int32_t iStep, double& rMaxTorque) const
{
    copyStep(sTorque.get(), pDestination, iStep);
    rMaxTorque = 0.0;
    const uint32_t points = getNbPointsInStep(iStep);
    for (uint32_t i = 0; i < points; ++i)
        rMaxTorque = std::max(rMaxTorque, pDestination[i]);
}

void Curve::getStepTorqueAdditionalSensor(double* pDestination, int32_t iStep) const
{
    copyStep(sTorqueAdditionalSensor.get(), pDestination, iStep);
}

void Curve::getStepTorqueRate(double* pDestination, int32_t iStep) const
{
    copyStep(sTorqueRate.get(), pDestination, iStep);
}

void Curve::getStepCtrlMarker(int32_t* pDestination, int32_t iStep) const
{
    copyStep(sCtrlMarker.get(), pDestination, iStep);
}

void Curve::getStepMntrMarker(int32_t* pDestination, int32_t iStep) const
{
    copyStep(sMntrMarker.get(), pDestination, iStep);
}

SERIALIZABLE_TABLE_INSTANCE(Curve)
