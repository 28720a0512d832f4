// SpindleActionTrend: the trend code (Enum_TREND, -1 to 4) of 18 values of one step on one spindle against
// their limits. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class SpindleActionTrend : public SerializableTable<SpindleActionTrend, SerializableCompatiblePersistentItem> {
public:
    // Number of codes of a raw trend record.
    static constexpr int kRawTrendCodes = 18;

    SpindleActionTrend() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SpindleActionTrend)

    static void declareTable(SerializableClassTable<SpindleActionTrend>& table);

    // The trends of the sensor that controlled the step (controlSensor 1: the tool's own sensor) and of the
    // other one.
    int32_t getControlSensorAngleTrend(int32_t controlSensor) const;
    int32_t getOtherSensorAngleTrend(int32_t controlSensor) const;
    int32_t getControlSensorTorqueTrend(int32_t controlSensor) const;
    int32_t getOtherSensorTorqueTrend(int32_t controlSensor) const;

    // Copies the 18 codes of a raw trend record (in attribute id order) without check: 0; 32 for a null record.
    virtual int32_t convert(const int32_t* rawTrend);

    MODEL_ATTRIBUTE(int32_t, tEnum2ndPartAngle1Trend, TEnum2ndPartAngle1Trend)
    MODEL_ATTRIBUTE(int32_t, tEnum2ndPartAngle2Trend, TEnum2ndPartAngle2Trend)
    MODEL_ATTRIBUTE(int32_t, tEnumAngleAdditionalSensorTrend, TEnumAngleAdditionalSensorTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumAngleAdditionalSensorVs1stTrend, TEnumAngleAdditionalSensorVs1stTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumAngleTrend, TEnumAngleTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumCurrentTrend, TEnumCurrentTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumGyroscopeAngleTrend, TEnumGyroscopeAngleTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumMaxTorqueWindow1Trend, TEnumMaxTorqueWindow1Trend)
    MODEL_ATTRIBUTE(int32_t, tEnumMaxTorqueWindow2Trend, TEnumMaxTorqueWindow2Trend)
    MODEL_ATTRIBUTE(int32_t, tEnumOverallAngleTrend, TEnumOverallAngleTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumOverallTimeTrend, TEnumOverallTimeTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumPulseCount, TEnumPulseCount)
    MODEL_ATTRIBUTE(int32_t, tEnumRundownAngleTrend, TEnumRundownAngleTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumTimeTrend, TEnumTimeTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumTorqueAdditionalSensorTrend, TEnumTorqueAdditionalSensorTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumTorqueAdditionalSensorVs1stTrend, TEnumTorqueAdditionalSensorVs1stTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumTorqueRateTrend, TEnumTorqueRateTrend)
    MODEL_ATTRIBUTE(int32_t, tEnumTorqueTrend, TEnumTorqueTrend)
};

SERIALIZABLE_TABLE_EXTERN(SpindleActionTrend)
