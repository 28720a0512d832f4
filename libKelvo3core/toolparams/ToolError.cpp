#include "toolparams/ToolError.h"

void ToolError::declareTable(SerializableClassTable<ToolError>& table)
{
    // Written in this order: ids 1 to 12, 23, 13 to 22, 24 to 27.
    table.name("ToolDefault")
        .attribute(1, "bToolAccessoriesError", &ToolError::bToolAccessoriesError, false)
        .attribute(2, "bToolAngleDefault", &ToolError::bToolAngleDefault, false)
        .attribute(3, "bToolCommunicationError", &ToolError::bToolCommunicationError, false)
        .attribute(4, "bToolEepromVersionError", &ToolError::bToolEepromVersionError, false)
        .attribute(5, "bToolGroundPowerError", &ToolError::bToolGroundPowerError, false)
        .attribute(6, "bToolMotorDataInvalid", &ToolError::bToolMotorDataInvalid, false)
        .attribute(7, "bToolMotorTuneRequired", &ToolError::bToolMotorTuneRequired, false)
        .attribute(8, "bToolOverCurrentLed", &ToolError::bToolOverCurrentLed, false)
        .attribute(9, "bToolTemperatureHigh", &ToolError::bToolTemperatureHigh, false)
        .attribute(10, "bToolTorqueOutOfRange", &ToolError::bToolTorqueOutOfRange, false)
        .attribute(11, "bToolTorquePowerDefault", &ToolError::bToolTorquePowerDefault, false)
        .attribute(12, "bToolOverSpeed", &ToolError::bToolOverSpeed, false)
        .attribute(23, "bToolTorqueOverload", &ToolError::bToolTorqueOverload, false)
        .attribute(13, "bToolOffsetFailure", &ToolError::bToolOffsetFailure, false)
        .attribute(14, "iToolOffsetValue", &ToolError::iToolOffsetValue, 0)
        .attribute(15, "bToolSpanFailure", &ToolError::bToolSpanFailure, false)
        .attribute(16, "iToolSpanValue", &ToolError::iToolSpanValue, 0)
        .attribute(17, "bAdditionalSensorOffsetFailure", &ToolError::bAdditionalSensorOffsetFailure, false)
        .attribute(18, "iAdditionalSensorOffsetValue", &ToolError::iAdditionalSensorOffsetValue, 0)
        .attribute(19, "bAdditionalSensorSpanFailure", &ToolError::bAdditionalSensorSpanFailure, false)
        .attribute(20, "iAdditionalSensorSpanValue", &ToolError::iAdditionalSensorSpanValue, 0)
        .attribute(21, "bRedundancyError", &ToolError::bRedundancyError, false)
        .attribute(22, "bToolNotCalibrated", &ToolError::bToolNotCalibrated, false)
        .attribute(24, "bToolMotorTuneRecommended", &ToolError::bToolMotorTuneRecommended, false)
        .attribute(25, "bToolMainTriggerError", &ToolError::bToolMainTriggerError, false)
        .attribute(26, "bToolReverseTriggerError", &ToolError::bToolReverseTriggerError, false)
        .attribute(27, "bToolPushStartTriggerError", &ToolError::bToolPushStartTriggerError, false);
}

bool ToolError::hasFault() const
{
    return bToolAccessoriesError || bToolAngleDefault || bToolCommunicationError || bToolEepromVersionError ||
           bToolGroundPowerError || bToolMotorDataInvalid || bToolMotorTuneRequired || bToolOverCurrentLed ||
           bToolTemperatureHigh || bToolTorqueOutOfRange || bToolTorquePowerDefault || bToolMainTriggerError ||
           bToolReverseTriggerError || bToolPushStartTriggerError;
}
