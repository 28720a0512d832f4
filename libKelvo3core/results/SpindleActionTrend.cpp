#include "results/SpindleActionTrend.h"

#include "results/ResultEnumerations.h"

namespace {
const SerializableEnumCheck kTrendCheck{-2, 5, "Enum_TREND", "Enum_TREND_UNKNOW"};
}

void SpindleActionTrend::declareTable(SerializableClassTable<SpindleActionTrend>& table)
{
    table.name("SpindleActionTrend")
        .checked<int16_t>(1, "tEnumAngleAdditionalSensorTrend", &SpindleActionTrend::tEnumAngleAdditionalSensorTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(2, "tEnumAngleAdditionalSensorVs1stTrend", &SpindleActionTrend::tEnumAngleAdditionalSensorVs1stTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(3, "tEnum2ndPartAngle1Trend", &SpindleActionTrend::tEnum2ndPartAngle1Trend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(4, "tEnum2ndPartAngle2Trend", &SpindleActionTrend::tEnum2ndPartAngle2Trend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(5, "tEnumTorqueAdditionalSensorTrend", &SpindleActionTrend::tEnumTorqueAdditionalSensorTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(6, "tEnumTorqueAdditionalSensorVs1stTrend", &SpindleActionTrend::tEnumTorqueAdditionalSensorVs1stTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(7, "tEnumAngleTrend", &SpindleActionTrend::tEnumAngleTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(8, "tEnumCurrentTrend", &SpindleActionTrend::tEnumCurrentTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(9, "tEnumMaxTorqueWindow1Trend", &SpindleActionTrend::tEnumMaxTorqueWindow1Trend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(10, "tEnumMaxTorqueWindow2Trend", &SpindleActionTrend::tEnumMaxTorqueWindow2Trend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(11, "tEnumOverallAngleTrend", &SpindleActionTrend::tEnumOverallAngleTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(12, "tEnumOverallTimeTrend", &SpindleActionTrend::tEnumOverallTimeTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(13, "tEnumRundownAngleTrend", &SpindleActionTrend::tEnumRundownAngleTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(14, "tEnumTimeTrend", &SpindleActionTrend::tEnumTimeTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(15, "tEnumTorqueRateTrend", &SpindleActionTrend::tEnumTorqueRateTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(16, "tEnumTorqueTrend", &SpindleActionTrend::tEnumTorqueTrend, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(17, "tEnumPulseCount", &SpindleActionTrend::tEnumPulseCount, Enum_TREND_UNKNOW, kTrendCheck)
        .checked<int16_t>(18, "tEnumGyroscopeAngleTrend", &SpindleActionTrend::tEnumGyroscopeAngleTrend, Enum_TREND_UNKNOW, kTrendCheck);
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
    int32_t* const codes[kRawTrendCodes] = {&tEnumAngleAdditionalSensorTrend, &tEnumAngleAdditionalSensorVs1stTrend, &tEnum2ndPartAngle1Trend, &tEnum2ndPartAngle2Trend, &tEnumTorqueAdditionalSensorTrend, &tEnumTorqueAdditionalSensorVs1stTrend, &tEnumAngleTrend, &tEnumCurrentTrend, &tEnumMaxTorqueWindow1Trend, &tEnumMaxTorqueWindow2Trend, &tEnumOverallAngleTrend, &tEnumOverallTimeTrend, &tEnumRundownAngleTrend, &tEnumTimeTrend, &tEnumTorqueRateTrend, &tEnumTorqueTrend, &tEnumPulseCount, &tEnumGyroscopeAngleTrend};
    for (int i = 0; i < kRawTrendCodes; ++i)
        *codes[i] = rawTrend[i];
    return 0;
}
