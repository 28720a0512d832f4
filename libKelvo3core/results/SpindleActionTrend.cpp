#include "results/SpindleActionTrend.h"

#include "results/ResultEnumerations.h"

namespace {
const SerializableEnumCheck kTrendCheck{-2, 5, "Enum_TREND", "Enum_TREND_UNKNOW"};
}

void SpindleActionTrend::declareTable(SerializableClassTable<SpindleActionTrend>& table)
{
    // Every code is written as a signed 16-bit value, in id order.
    struct Row {
        uint32_t id;
        const char* name;
        int32_t SpindleActionTrend::*member;
    };
    static const Row rows[kRawTrendCodes] = {
        {1, "tEnumAngleAdditionalSensorTrend", &SpindleActionTrend::tEnumAngleAdditionalSensorTrend},
        {2, "tEnumAngleAdditionalSensorVs1stTrend", &SpindleActionTrend::tEnumAngleAdditionalSensorVs1stTrend},
        {3, "tEnum2ndPartAngle1Trend", &SpindleActionTrend::tEnum2ndPartAngle1Trend},
        {4, "tEnum2ndPartAngle2Trend", &SpindleActionTrend::tEnum2ndPartAngle2Trend},
        {5, "tEnumTorqueAdditionalSensorTrend", &SpindleActionTrend::tEnumTorqueAdditionalSensorTrend},
        {6, "tEnumTorqueAdditionalSensorVs1stTrend", &SpindleActionTrend::tEnumTorqueAdditionalSensorVs1stTrend},
        {7, "tEnumAngleTrend", &SpindleActionTrend::tEnumAngleTrend},
        {8, "tEnumCurrentTrend", &SpindleActionTrend::tEnumCurrentTrend},
        {9, "tEnumMaxTorqueWindow1Trend", &SpindleActionTrend::tEnumMaxTorqueWindow1Trend},
        {10, "tEnumMaxTorqueWindow2Trend", &SpindleActionTrend::tEnumMaxTorqueWindow2Trend},
        {11, "tEnumOverallAngleTrend", &SpindleActionTrend::tEnumOverallAngleTrend},
        {12, "tEnumOverallTimeTrend", &SpindleActionTrend::tEnumOverallTimeTrend},
        {13, "tEnumRundownAngleTrend", &SpindleActionTrend::tEnumRundownAngleTrend},
        {14, "tEnumTimeTrend", &SpindleActionTrend::tEnumTimeTrend},
        {15, "tEnumTorqueRateTrend", &SpindleActionTrend::tEnumTorqueRateTrend},
        {16, "tEnumTorqueTrend", &SpindleActionTrend::tEnumTorqueTrend},
        {17, "tEnumPulseCount", &SpindleActionTrend::tEnumPulseCount},
        {18, "tEnumGyroscopeAngleTrend", &SpindleActionTrend::tEnumGyroscopeAngleTrend},
    };
    table.name("SpindleActionTrend");
    for (const Row& row : rows)
        table.checked<int16_t>(row.id, row.name, row.member, Enum_TREND_UNKNOW, kTrendCheck);
}

int32_t SpindleActionTrend::getControlSensorAngleTrend(int32_t controlSensor) const
{
    return controlSensor == Enum_EMBEDDED_SENSOR ? tEnumAngleTrend : tEnumAngleAdditionalSensorTrend;
}

int32_t SpindleActionTrend::getOtherSensorAngleTrend(int32_t controlSensor) const
{
    return controlSensor == Enum_EMBEDDED_SENSOR ? tEnumAngleAdditionalSensorTrend : tEnumAngleTrend;
}

int32_t SpindleActionTrend::getControlSensorTorqueTrend(int32_t controlSensor) const
{
    return controlSensor == Enum_EMBEDDED_SENSOR ? tEnumTorqueTrend : tEnumTorqueAdditionalSensorTrend;
}

int32_t SpindleActionTrend::getOtherSensorTorqueTrend(int32_t controlSensor) const
{
    return controlSensor == Enum_EMBEDDED_SENSOR ? tEnumTorqueAdditionalSensorTrend : tEnumTorqueTrend;
}

int32_t SpindleActionTrend::convert(const int32_t* rawTrend)
{
    if (rawTrend == nullptr) {
        KLOG(Loggable::ERROR, "SpindleActionTrend", "SpindleActionTrend::convert", " &aTighteningTrend = NULL");
        return 32;
    }
    int32_t* const codes[kRawTrendCodes] = {&tEnumAngleAdditionalSensorTrend,
                                            &tEnumAngleAdditionalSensorVs1stTrend,
                                            &tEnum2ndPartAngle1Trend,
                                            &tEnum2ndPartAngle2Trend,
                                            &tEnumTorqueAdditionalSensorTrend,
                                            &tEnumTorqueAdditionalSensorVs1stTrend,
                                            &tEnumAngleTrend,
                                            &tEnumCurrentTrend,
                                            &tEnumMaxTorqueWindow1Trend,
                                            &tEnumMaxTorqueWindow2Trend,
                                            &tEnumOverallAngleTrend,
                                            &tEnumOverallTimeTrend,
                                            &tEnumRundownAngleTrend,
                                            &tEnumTimeTrend,
                                            &tEnumTorqueRateTrend,
                                            &tEnumTorqueTrend,
                                            &tEnumPulseCount,
                                            &tEnumGyroscopeAngleTrend};
    for (int i = 0; i < kRawTrendCodes; ++i)
        *codes[i] = rawTrend[i];
    return 0;
}

SERIALIZABLE_TABLE_INSTANCE(SpindleActionTrend)
