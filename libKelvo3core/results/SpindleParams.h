// SpindleParams: the tool and spindle data of one spindle at the time of a result (tool model, serial
// numbers, comments, last torque calibration day, maximum torque, torque/current factor, counters, version of
// the tool's application). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/TimeValue.h"

class ToolParameters;

class SpindleParams : public SerializableTable<SpindleParams, SerializableCompatiblePersistentItem> {
public:
    SpindleParams() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SpindleParams)

    static void declareTable(SerializableClassTable<SpindleParams>& table);

    // Fills the tool's data from its parameters (not the spindle, the cable texts, the counters or the
    // maintenance alarm).
    void updateFromToolParameters(const ToolParameters& parameters);

    const TimeValue& getTorqueLastCalibrationDate() const { return TorqueLastCalibrationDate; }
    void setTorqueLastCalibrationDate(const TimeValue& value) { TorqueLastCalibrationDate = value; }
    bool getBIsSecondSensorPresent() const { return bIsSecondSensorPresent; }
    OMString getSSerialNumberSecondSensor() const { return sSerialNumberSecondSensor; }

    MODEL_ATTRIBUTE(bool, bToolMaintenanceAlarm, BToolMaintenanceAlarm)
    MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID)
    MODEL_ATTRIBUTE(double, rToolMaximumTorque, RToolMaximumTorque)
    MODEL_ATTRIBUTE(double, rTorqueCurrentFactor, RTorqueCurrentFactor)
    MODEL_ATTRIBUTE(OMString, sCableSerialNumber, SCableSerialNumber)
    MODEL_ATTRIBUTE(OMString, sCableUserComment, SCableUserComment)
    MODEL_ATTRIBUTE(OMString, sModel, SModel)
    MODEL_ATTRIBUTE(OMString, sSerialNumber, SSerialNumber)
    MODEL_ATTRIBUTE(OMString, sUserComment, SUserComment)
    MODEL_ATTRIBUTE(uint32_t, uiPartialToolCounter, UiPartialToolCounter)
    MODEL_ATTRIBUTE(uint32_t, uiTotalToolCounter, UiTotalToolCounter)
    MODEL_ATTRIBUTE(uint16_t, usApplicationBuild, UsApplicationBuild)
    MODEL_ATTRIBUTE(uint16_t, usApplicationRevision, UsApplicationRevision)
    MODEL_ATTRIBUTE(uint16_t, usApplicationVersion, UsApplicationVersion)

private:
    static OMString calibrationDayText(const SpindleParams& params);
    static void setCalibrationDay(SpindleParams& params, const OMString& text);
    static OMString sampleDayText(uint32_t seed);

    TimeValue TorqueLastCalibrationDate;
    bool bIsSecondSensorPresent;
    OMString sSerialNumberSecondSensor;
};

SERIALIZABLE_TABLE_EXTERN(SpindleParams)
