// ToolProductionActionReport: the report of a production or calibration action run on a tool: the action,
// how it ended (error flag and stop source) and the calibration results it produced (tune correction and
// angle linearisation tables, commutation offsets, motor alignment, rotor position offset, angle delay,
// shunt and gyroscope calibrations). Each table element is an attribute of its own. Reading starts from an
// all-zero report; out-of-range enumerations read as 0 with a reading error.
// Not thread-safe: a plain value held by the tool session that owns it.
#pragma once

#include "base/ModelAttribute.h"
#include "results/ResultEnumerations.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

// Production actions of a tool, 0 to 7.
enum PRODUCTION_ACTION : int32_t { PRODUCTION_ACTION_UNKNOW = 0 };
// States of a gyroscope calibration, 0 to 3.
enum GYRO_CALIB : int32_t { GYRO_CALIB_IDLE = 0 };

class ToolProductionActionReport
    : public SerializableTable<ToolProductionActionReport, SerializableCompatiblePersistentItem> {
public:
    static constexpr uint32_t kTuneCorrRows = 2;
    static constexpr uint32_t kTuneCorrColumns = 16;
    static constexpr uint32_t kAngleLinearSize = 50;

    ToolProductionActionReport() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ToolProductionActionReport)
    ~ToolProductionActionReport() override = default;

    static void declareTable(SerializableClassTable<ToolProductionActionReport>& table);

    // The attributes in the table's order, then the four enumerations in the order eGyroCalibStatus,
    // tActionId, tEnumError, tEnumStopSource (the order of their reading errors).
    void unserializeAttributes(UnserializerForAttributes& u) override;

    // Both tables, commutation, motor alignment, rotor offset, the Orvik flag, angle delay and its
    // coefficient, shunt calibration, action, error and stop source to 0; the gyroscope results are kept.
    void resetCalibrationData();

    // Indexed accessors; the indexes are not checked (row 0..1, column 0..15, index 0..49, array index 0..1).
    int32_t getAiTuneCorrTable(uint32_t row, uint32_t column) const
    {
        return aiTuneCorrTable[kTuneCorrColumns * row + column];
    }
    void setAiTuneCorrTable(uint32_t row, uint32_t column, int32_t value)
    {
        aiTuneCorrTable[kTuneCorrColumns * row + column] = value;
    }
    int32_t getAiAngleLinearTable(uint32_t index) const { return aiAngleLinearTable[index]; }
    void setAiAngleLinearTable(uint32_t index, int32_t value) { aiAngleLinearTable[index] = value; }
    int32_t getIShuntCalibrationOffset(uint32_t index) const { return iShuntCalibrationOffset[index]; }
    void setIShuntCalibrationOffset(uint32_t index, int32_t value) { iShuntCalibrationOffset[index] = value; }
    int32_t getIShuntCalibrationSpan(uint32_t index) const { return iShuntCalibrationSpan[index]; }
    void setIShuntCalibrationSpan(uint32_t index, int32_t value) { iShuntCalibrationSpan[index] = value; }

    MODEL_ATTRIBUTE(int32_t, iCommutationOffsetCos, ICommutationOffsetCos)
    MODEL_ATTRIBUTE(int32_t, iCommutationOffsetSin, ICommutationOffsetSin)
    MODEL_ATTRIBUTE(int32_t, iMotorAlignElectricalOffset, IMotorAlignElectricalOffset)
    MODEL_ATTRIBUTE(int32_t, iMotorAlignNbOfPoles, IMotorAlignNbOfPoles)
    MODEL_ATTRIBUTE(int32_t, iShuntCalibrationResult, IShuntCalibrationResult)
    MODEL_ATTRIBUTE(int32_t, iTuneCorrAngleDelay, ITuneCorrAngleDelay)
    MODEL_ATTRIBUTE(PRODUCTION_ACTION, tActionId, TActionId)
    MODEL_ATTRIBUTE(Enum_ERROR, tEnumError, TEnumError)
    MODEL_ATTRIBUTE(Enum_STOP_SOURCE, tEnumStopSource, TEnumStopSource)
    MODEL_ATTRIBUTE(int32_t, iGyroCalibZeroRateX, IGyroCalibZeroRateX)
    MODEL_ATTRIBUTE(int32_t, iGyroCalibZeroRateY, IGyroCalibZeroRateY)
    MODEL_ATTRIBUTE(int32_t, iGyroCalibZeroRateZ, IGyroCalibZeroRateZ)
    MODEL_ATTRIBUTE(int32_t, iGyroCalibTemperature, IGyroCalibTemperature)
    MODEL_ATTRIBUTE(GYRO_CALIB, eGyroCalibStatus, EGyroCalibStatus)
    MODEL_ATTRIBUTE(double, fAngleDelayCoef, FAngleDelayCoef)
    MODEL_ATTRIBUTE(uint32_t, uRotorPositionOffset, URotorPositionOffset)
    MODEL_ATTRIBUTE(bool, bOrvikCalibData, BOrvikCalibData)

private:
    int32_t aiTuneCorrTable[kTuneCorrRows * kTuneCorrColumns];
    int32_t aiAngleLinearTable[kAngleLinearSize];
    int32_t iShuntCalibrationOffset[2];
    int32_t iShuntCalibrationSpan[2];
};

SERIALIZABLE_TABLE_EXTERN(ToolProductionActionReport)
