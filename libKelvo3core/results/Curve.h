// Curve: the sampled record of one spindle's tightening: eight measured channels (torque, angle, current,
// torque rate, speed, overall angle, and the angle and torque of an additional sensor) and two marker
// channels, with what ties it to its result and program, the tool and station texts, the recording settings
// and the date. Stored in the markup text form with a fixed number of decimals per channel.
// Every buffer holds 2004 entries; the counted samples are uiCurvePointCount entries from buffer index
// uiFirstPointIndex. Whatever those two numbers say, no operation reaches beyond the 2004 entries.
// Thread rule: not thread-safe; a curve is used by one thread at a time.
#pragma once

#include "framework/OMString.h"
#include "results/Enum_SENSOR.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <cstdint>
#include <memory>

class Curve : public SerializableTable<Curve, SerializableCompatiblePersistentItem> {
public:
    // Entries of every sample buffer.
    static constexpr uint32_t kBufferSize = 2004;
    // Controller markers that open a step.
    static constexpr int16_t kStepMarkerSTX = 15;
    static constexpr int16_t kStepMarkerSPX = 26;

    Curve();
    SERIALIZABLE_TABLE_COPY(Curve)

    static void declareTable(SerializableClassTable<Curve>& table);

    void unserializeReset() { resetToDefault(); }

    // Appends a sample at buffer index uiCurvePointCount (nothing once the buffers are full).
    void addCurvePoint(double rAngle, double rCurrent, double rOverallAngle, double rSpeed, double rTorque,
                       double rTorqueRate, int32_t iCtrlMarker, int32_t iMntrMarker, double rAngleAdditionalSensor,
                       double rTorqueAdditionalSensor);
    // Places a sample at a buffer index (nothing beyond the buffers); the count is not changed.
    void setCurvePoint(double rAngle, double rCurrent, double rOverallAngle, double rSpeed, double rTorque,
                       double rTorqueRate, int32_t iCtrlMarker, int32_t iMntrMarker, uint16_t uiIndex,
                       double rAngleAdditionalSensor, double rTorqueAdditionalSensor);

    // Steps. Step -1 is the whole counted curve; step 0 (and any other negative step) runs from buffer
    // index 0 to the first step marker; step s > 0 from step marker s to step marker s + 1 (the first
    // marker also counts as marker 0). A curve without counted samples has empty steps.
    // Buffer index of the n-th step marker among the counted samples (n = 0 and 1 both give the first), or
    // the end of the counted samples when there are fewer.
    uint32_t findStepMarker(uint32_t n) const;
    // Counted samples whose controller marker opens a step.
    uint32_t getNbSteps() const;
    // Entries that the extraction operations write for this step.
    uint32_t getNbPointsInStep(int32_t iStep) const;
    // The step's samples of one channel into pDestination from index 0 (at most kBufferSize entries).
    void getStepAngle(double* pDestination, int32_t iStep) const;
    void getStepAngleAdditionalSensor(double* pDestination, int32_t iStep) const;
    void getStepCurrent(double* pDestination, int32_t iStep) const;
    void getStepOverallAngle(double* pDestination, int32_t iStep) const;
    void getStepSpeed(double* pDestination, int32_t iStep) const;
    // Also gives the largest torque of the step, 0 when none is above 0.
    void getStepTorque(double* pDestination, int32_t iStep, double& rMaxTorque) const;
    void getStepTorqueAdditionalSensor(double* pDestination, int32_t iStep) const;
    void getStepTorqueRate(double* pDestination, int32_t iStep) const;
    void getStepCtrlMarker(int32_t* pDestination, int32_t iStep) const;
    void getStepMntrMarker(int32_t* pDestination, int32_t iStep) const;

    bool getBAreAdditionalSensorDataPresent() const { return bAreAdditionalSensorDataPresent; }
    void setBAreAdditionalSensorDataPresent(bool value) { bAreAdditionalSensorDataPresent = value; }
    bool getBGlobalReport() const { return bGlobalReport; }
    void setBGlobalReport(bool value) { bGlobalReport = value; }
    bool getBGlobalResultReport() const { return bGlobalResultReport; }
    void setBGlobalResultReport(bool value) { bGlobalResultReport = value; }
    int32_t getIEvolutiveTUId() const { return iEvolutiveTUId; }
    double getRCurveSettingsRecordTime() const { return rCurveSettingsRecordTime; }
    void setRCurveSettingsRecordTime(double value) { rCurveSettingsRecordTime = value; }
    double getRCurveSettingsStartTorque() const { return rCurveSettingsStartTorque; }
    void setRCurveSettingsStartTorque(double value) { rCurveSettingsStartTorque = value; }
    double getRCurveTimeElapsed() const { return rCurveTimeElapsed; }
    void setRCurveTimeElapsed(double value) { rCurveTimeElapsed = value; }
    OMString getSComment() const { return sComment; }
    void setSComment(const OMString& value) { sComment = value; }
    OMString getSTighteningStationComment() const { return sTighteningStationComment; }
    void setSTighteningStationComment(const OMString& value) { sTighteningStationComment = value; }
    OMString getSTighteningStationName() const { return sTighteningStationName; }
    void setSTighteningStationName(const OMString& value) { sTighteningStationName = value; }
    OMString getSToolComment() const { return sToolComment; }
    void setSToolComment(const OMString& value) { sToolComment = value; }
    OMString getSToolManufacturerName() const { return sToolManufacturerName; }
    void setSToolManufacturerName(const OMString& value) { sToolManufacturerName = value; }
    OMString getSToolModel() const { return sToolModel; }
    void setSToolModel(const OMString& value) { sToolModel = value; }
    OMString getSToolSerialNumber() const { return sToolSerialNumber; }
    void setSToolSerialNumber(const OMString& value) { sToolSerialNumber = value; }
    OMString getSVIN() const { return sVIN; }
    void setSVIN(const OMString& value) { sVIN = value; }
    Enum_SENSOR getTControlSensor() const { return tControlSensor; }
    void setTControlSensor(Enum_SENSOR value) { tControlSensor = value; }
    const TimeValue& getTCurveDate() const { return tCurveDate; }
    void setTCurveDate(const TimeValue& value) { tCurveDate = value; }
    int32_t getTResultType() const { return tResultType; }
    void setTResultType(int32_t value) { tResultType = value; }
    uint32_t getUiAPId() const { return uiAPId; }
    void setUiAPId(uint32_t value) { uiAPId = value; }
    uint32_t getUiCurveNb() const { return uiCurveNb; }
    void setUiCurveNb(uint32_t value) { uiCurveNb = value; }
    uint32_t getUiFirstPointIndex() const { return uiFirstPointIndex; }
    void setUiFirstPointIndex(uint32_t value) { uiFirstPointIndex = value; }
    uint32_t getUiCurvePointCount() const { return uiCurvePointCount; }
    void setUiCurvePointCount(uint32_t value) { uiCurvePointCount = value; }
    uint32_t getUiCurvePointDuration() const { return uiCurvePointDuration; }
    void setUiCurvePointDuration(uint32_t value) { uiCurvePointDuration = value; }
    int32_t getUiCurveSettingsStartStepId() const { return uiCurveSettingsStartStepId; }
    void setUiCurveSettingsStartStepId(int32_t value) { uiCurveSettingsStartStepId = value; }
    uint32_t getUiCurveSpindleId() const { return uiCurveSpindleId; }
    void setUiCurveSpindleId(uint32_t value) { uiCurveSpindleId = value; }
    uint32_t getUiNbDigits() const { return uiNbDigits; }
    void setUiNbDigits(uint32_t value) { uiNbDigits = value; }
    uint32_t getUiPsetId() const { return uiPsetId; }
    void setUiPsetId(uint32_t value) { uiPsetId = value; }
    uint32_t getUiTUId() const { return uiTUId; }
    // Sets the unit id and the producer's unit id together.
    void setUiTUId(uint32_t value);
    uint32_t getUiTightResultId() const { return uiTightResultId; }
    void setUiTightResultId(uint32_t value) { uiTightResultId = value; }
    UniqueIdentifier& getSPsetGUID() { return sPsetGUID; }
    const UniqueIdentifier& getSPsetGUID() const { return sPsetGUID; }
    UniqueIdentifier& getSResultGUID() { return sResultGUID; }
    const UniqueIdentifier& getSResultGUID() const { return sResultGUID; }
    UniqueIdentifier& getSCurveGUID() { return sCurveGUID; }
    const UniqueIdentifier& getSCurveGUID() const { return sCurveGUID; }

private:
    typedef std::unique_ptr<float[]> Channel;
    typedef std::unique_ptr<int16_t[]> Markers;

    // Buffer indices [begin, end) of a step, within the buffers.
    void stepRange(int32_t iStep, uint32_t& begin, uint32_t& end) const;
    // End of the counted samples, within the buffers.
    uint32_t countedEnd() const;
    template <typename T, typename D>
    void copyStep(const T* buffer, D* pDestination, int32_t iStep) const;
    void allocateBuffers();

    Channel sAngle;
    Channel sAngleAdditionalSensor;
    Channel sCurrent;
    Channel sOverallAngle;
    Channel sSpeed;
    Channel sTorque;
    Channel sTorqueAdditionalSensor;
    Channel sTorqueRate;
    Markers sCtrlMarker;
    Markers sMntrMarker;
    bool bAreAdditionalSensorDataPresent = false;
    bool bGlobalReport = false;
    bool bGlobalResultReport = false;
    int32_t iEvolutiveTUId = -1;
    double rCurveSettingsRecordTime = 0.0;
    double rCurveSettingsStartTorque = 0.0;
    double rCurveTimeElapsed = 0.0;
    OMString sComment;
    OMString sTighteningStationComment;
    OMString sTighteningStationName;
    OMString sToolComment;
    OMString sToolManufacturerName;
    OMString sToolModel;
    OMString sToolSerialNumber;
    OMString sVIN;
    Enum_SENSOR tControlSensor = Enum_EMBEDDED_SENSOR;
    TimeValue tCurveDate;
    int32_t tResultType = 0;
    uint32_t uiAPId = 0;
    uint32_t uiCurveNb = 0;
    uint32_t uiFirstPointIndex = 0;
    uint32_t uiCurvePointCount = 0;
    uint32_t uiCurvePointDuration = 0;
    int32_t uiCurveSettingsStartStepId = 0;
    uint32_t uiCurveSpindleId = 0;
    uint32_t uiNbDigits = 0;
    uint32_t uiPsetId = 0;
    uint32_t uiTUId = 0;
    uint32_t uiTightResultId = 0;
    UniqueIdentifier sPsetGUID;
    UniqueIdentifier sResultGUID;
    UniqueIdentifier sCurveGUID;
};

SERIALIZABLE_TABLE_EXTERN(Curve)
