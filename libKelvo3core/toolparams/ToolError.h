// ToolError: the fault record of a tool (stored under the class name "ToolDefault"): its fault flags and the
// measured offset and span values that go with the transducer failures. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ToolError : public SerializableTable<ToolError, SerializableCompatiblePersistentItem> {
public:
    ToolError() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ToolError)

    static void declareTable(SerializableClassTable<ToolError>& table);

    // True when any of the 23 flags is set (the four measured values do not count).
    bool hasAnyFlag() const;
    // True when a flag worth a report is set (a status copies the record into its result then).
    bool isReportable() const;
    // True when a flag that makes the tool faulty is set.
    bool isToolFaulty() const;
    // One bit per flag (bits 0 to 15 and 20 to 26). Only flags contribute: the measured offset and span
    // values are not flags and never set a bit, so bits 16 to 19 stay 0.
    uint32_t getBitField() const;
    // The lines of the set flags, each transducer failure followed by its measured value; empty when none.
    OMString dump() const;

    MODEL_ATTRIBUTE(bool, bToolAccessoriesError, BToolAccessoriesError)
    MODEL_ATTRIBUTE(bool, bToolAngleDefault, BToolAngleDefault)
    MODEL_ATTRIBUTE(bool, bToolCommunicationError, BToolCommunicationError)
    MODEL_ATTRIBUTE(bool, bToolEepromVersionError, BToolEepromVersionError)
    MODEL_ATTRIBUTE(bool, bToolGroundPowerError, BToolGroundPowerError)
    MODEL_ATTRIBUTE(bool, bToolMotorDataInvalid, BToolMotorDataInvalid)
    MODEL_ATTRIBUTE(bool, bToolMotorTuneRequired, BToolMotorTuneRequired)
    MODEL_ATTRIBUTE(bool, bToolOverCurrentLed, BToolOverCurrentLed)
    MODEL_ATTRIBUTE(bool, bToolTemperatureHigh, BToolTemperatureHigh)
    MODEL_ATTRIBUTE(bool, bToolTorqueOutOfRange, BToolTorqueOutOfRange)
    MODEL_ATTRIBUTE(bool, bToolTorquePowerDefault, BToolTorquePowerDefault)
    MODEL_ATTRIBUTE(bool, bToolOverSpeed, BToolOverSpeed)
    MODEL_ATTRIBUTE(bool, bToolOffsetFailure, BToolOffsetFailure)
    MODEL_ATTRIBUTE(int32_t, iToolOffsetValue, IToolOffsetValue)
    MODEL_ATTRIBUTE(bool, bToolSpanFailure, BToolSpanFailure)
    MODEL_ATTRIBUTE(int32_t, iToolSpanValue, IToolSpanValue)
    MODEL_ATTRIBUTE(bool, bAdditionalSensorOffsetFailure, BAdditionalSensorOffsetFailure)
    MODEL_ATTRIBUTE(int32_t, iAdditionalSensorOffsetValue, IAdditionalSensorOffsetValue)
    MODEL_ATTRIBUTE(bool, bAdditionalSensorSpanFailure, BAdditionalSensorSpanFailure)
    MODEL_ATTRIBUTE(int32_t, iAdditionalSensorSpanValue, IAdditionalSensorSpanValue)
    MODEL_ATTRIBUTE(bool, bRedundancyError, BRedundancyError)
    MODEL_ATTRIBUTE(bool, bToolNotCalibrated, BToolNotCalibrated)
    MODEL_ATTRIBUTE(bool, bToolTorqueOverload, BToolTorqueOverload)
    MODEL_ATTRIBUTE(bool, bToolMotorTuneRecommended, BToolMotorTuneRecommended)
    MODEL_ATTRIBUTE(bool, bToolMainTriggerError, BToolMainTriggerError)
    MODEL_ATTRIBUTE(bool, bToolReverseTriggerError, BToolReverseTriggerError)
    MODEL_ATTRIBUTE(bool, bToolPushStartTriggerError, BToolPushStartTriggerError)

private:
    struct Flags;
};

SERIALIZABLE_TABLE_EXTERN(ToolError)
