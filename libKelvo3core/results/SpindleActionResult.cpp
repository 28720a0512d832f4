#include "results/SpindleActionResult.h"

#include "results/OwnedObjects.h"
#include "results/ResultEnumerations.h"
#include "toolparams/ToolParameters.h"
#include "toolparams/VELUStatus.h"
#include "utilities/Kelvo3Converter.h"

#include <cmath>

bool isReportedRawStep(uint32_t rawStepType, int32_t secondCode)
{
    return !(secondCode == 29 || rawStepType == 0 || (rawStepType >= 13 && rawStepType <= 16));
}

void SpindleActionResult::declareTable(SerializableClassTable<SpindleActionResult>& table)
{
    // The measured values equal within 0.0001, except the reference torque rate and the yield ratio (exact).
    typedef SpindleActionResult C;
    table.name("SpindleActionResult")
        .numbersWithin(0.0001)
        .attribute(1, "bCycleLastStep", &C::bCycleLastStep, false)
        .attribute(2, "bCycleStartTorque", &C::bCycleStartTorque, false)
        .attribute(3, "bRehit", &C::bRehit, false)
        .attribute(4, "bRemoveFastenerTorqueLimit", &C::bRemoveFastenerTorqueLimit, false)
        .attribute(5, "bSlipOff", &C::bSlipOff, false)
        .attribute(6, "bStickSlip", &C::bStickSlip, false)
        .attribute(7, "rAngleAdditionalSensor", &C::rAngleAdditionalSensor, 0.0f)
        .attribute(8, "r2ndPartAngle1", &C::r2ndPartAngle1, 0.0f)
        .attribute(9, "r2ndPartAngle2", &C::r2ndPartAngle2, 0.0f)
        .attribute(10, "rTorqueAdditionalSensor", &C::rTorqueAdditionalSensor, 0.0f)
        .attribute(11, "rAngle", &C::rAngle, 0.0f)
        .attribute(12, "rCurrent", &C::rCurrent, 0.0f)
        .attribute(13, "rMaxTorque", &C::rMaxTorque, 0.0f)
        .attribute(14, "rMaxTorqueRate", &C::rMaxTorqueRate, 0.0f)
        .attribute(15, "rMeanTorque", &C::rMeanTorque, 0.0f)
        .attribute(16, "rMinTorque", &C::rMinTorque, 0.0f)
        .attribute(17, "rMinTorqueRate", &C::rMinTorqueRate, 0.0f)
        .attribute(18, "rOverallAngle", &C::rOverallAngle, 0.0f)
        .attribute(19, "rOverallTime", &C::rOverallTime, 0.0f)
        .attribute(20, "rPlasticAngle", &C::rPlasticAngle, 0.0f)
        .attribute(21, "rRundownAngle", &C::rRundownAngle, 0.0f)
        .attribute(22, "rTime", &C::rTime, 0.0f)
        .attribute(23, "rTorque", &C::rTorque, 0.0f)
        .attribute(24, "rTorqueOffset", &C::rTorqueOffset, 0.0f)
        .attribute(25, "rTorqueRate", &C::rTorqueRate, 0.0f)
        .attribute(37, "rGyroAngle", &C::rGyroAngle, 0.0f)
        .checked<int16_t>(26, "tEnumStepControl", &C::tEnumStepControl, Enum_CONTROL_UNKNOW,
                          {-2, 15, "Enum_CONTROL", "Enum_CONTROL_UNKNOW"})
        .checked<int16_t>(27, "tEnumStepStrategy", &C::tEnumStepStrategy, Enum_STRATEGY_UNKNOW,
                          {-2, 12, "Enum_STRATEGY", "Enum_STRATEGY_UNKNOW"})
        .checked<int16_t>(28, "tEnumResultType", &C::tEnumResultType, Enum_RESULTTYPE_UNDEFINED,
                          {-2, 5, "Enum_RESULTTYPE", "Enum_RESULTTYPE_UNDEFINED"})
        .checked<int16_t>(29, "tEnumStopSource", &C::tEnumStopSource, Enum_STOP_SOURCE_UNKNOW,
                          {-2, 37, "Enum_STOP_SOURCE", "Enum_STOP_SOURCE_UNKNOW"})
        .checked<int16_t>(30, "tEnumSecondSensorMode", &C::tEnumSecondSensorMode, SECOND_SENSOR_MODE_NONE,
                          {-1, 3, "SECOND_SENSOR_MODE", "SECOND_SENSOR_MODE_NONE"})
        .checked<int16_t>(31, "tEnumControlSensor", &C::tEnumControlSensor, Enum_EMBEDDED_SENSOR,
                          {-1, 4, "Enum_SENSOR", "Enum_EMBEDDED_SENSOR"})
        .attribute(32, "rSeatingTorque", &C::rSeatingTorque, 0.0f)
        .attribute(33, "rZeroTorqueAngle", &C::rZeroTorqueAngle, 0.0f)
        .attribute(34, "rAngleFromZeroTorqueAngle", &C::rAngleFromZeroTorqueAngle, 0.0f)
        .attribute(36, "rTorqueRateZTA", &C::rTorqueRateZTA, 0.0f)
        .attribute(35, "iPulseCount", &C::iPulseCount, 0)
        .attribute(38, "rRefTorqueRate", &C::rRefTorqueRate, 0.0f)
        .tolerance(0)
        .attribute(39, "rYieldRatioPercentage", &C::rYieldRatioPercentage, 0.0f)
        .tolerance(0)
        .compositionByValue("itsSpindleActionTrend", &SpindleActionResult::itsSpindleActionTrend)
        .composition("itsToolDefault", &SpindleActionResult::itsToolDefault)
        .composition("itsDriveDefault", &SpindleActionResult::itsDriveDefault);
}

void SpindleActionResult::setItsToolDefault(ToolError* record)
{
    itsToolDefault.reset(record);
}

void SpindleActionResult::setItsDriveDefault(DriveError* record)
{
    itsDriveDefault.reset(record);
}

float SpindleActionResult::getControlSensorAngle() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rAngle : rAngleAdditionalSensor;
}

float SpindleActionResult::getOtherSensorAngle() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rAngleAdditionalSensor : rAngle;
}

float SpindleActionResult::getSensorAngleDifference() const
{
    return tEnumSecondSensorMode == SECOND_SENSOR_MODE_COMPARE ? getOtherSensorAngle() - getControlSensorAngle() : 0.0f;
}

float SpindleActionResult::getControlSensorTorque() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rTorque : rTorqueAdditionalSensor;
}

float SpindleActionResult::getOtherSensorTorque() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rTorqueAdditionalSensor : rTorque;
}

float SpindleActionResult::getSensorTorqueDifference() const
{
    return tEnumSecondSensorMode == SECOND_SENSOR_MODE_COMPARE ? getOtherSensorTorque() - getControlSensorTorque()
                                                               : 0.0f;
}

bool SpindleActionResult::isSensorTrendMismatch() const
{
    if (tEnumSecondSensorMode != SECOND_SENSOR_MODE_DISPLAY)
        return false;
    const SpindleActionTrend& t = itsSpindleActionTrend;
    return (t.getControlSensorTorqueTrend(tEnumControlSensor) == 2
            && t.getOtherSensorTorqueTrend(tEnumControlSensor) != 2)
           || (t.getControlSensorAngleTrend(tEnumControlSensor) == 2
               && t.getOtherSensorAngleTrend(tEnumControlSensor) != 2);
}

namespace {
// Step control and step strategy of each known raw step type; false for the others.
bool mapStepType(uint32_t stepType, int32_t& control, int32_t& strategy)
{
    struct Mapping {
        int32_t control;
        int32_t strategy;
    };
    static const Mapping table[20] = {{-1, -1}, {7, 7},   {7, 6},   {6, 3},  {6, 4}, {0, 0}, {1, 0},
                                      {2, 0},   {3, 0},   {4, 0},   {5, 0},  {0, 1}, {1, 1}, {0, 0},
                                      {-1, -1}, {-1, -1}, {-1, -1}, {10, 0}, {9, 0}, {11, 9}};
    if (stepType > 19 || stepType == 13)
        return false;
    control = table[stepType].control;
    strategy = table[stepType].strategy;
    return true;
}
} // namespace

int32_t SpindleActionResult::convert(const ToolParameters& tool, const VELUStatus& toolStatus, const int32_t* raw)
{
    if (raw == nullptr)
        return 32;
    // Field n of the record (numbered from 1).
    auto field = [raw](int n) -> const int32_t& { return raw[n - 1]; };
    auto ticks = [raw](int n) { return static_cast<uint32_t>(raw[n - 1]); };

    bool* const flags[] = {&bCycleLastStep, &bCycleStartTorque, &bRehit, &bRemoveFastenerTorqueLimit,
                           &bSlipOff,       &bStickSlip};
    for (int i = 0; i < 6; ++i)
        *flags[i] = field(7 + i) != 0;
    iPulseCount = field(39);

    if (toolStatus.getItsToolDefault().isReportable())
        OwnedObjects::follow(itsToolDefault.slot(), &toolStatus.getItsToolDefault());
    if (toolStatus.getItsDriveDefault().isReportable(false))
        OwnedObjects::follow(itsDriveDefault.slot(), &toolStatus.getItsDriveDefault());

    auto angle = [&](int n) { return static_cast<float>(tool.getOSKAAngle(field(n))); };
    auto torque = [&](int n) { return static_cast<float>(tool.getOSKATorque(field(n), 0.0)); };
    auto rate = [&](int n) { return static_cast<float>(tool.getOSKATorqueRate(field(n), 0.0)); };
    auto time = [&](int n) {
        const uint32_t value = ticks(n);
        return static_cast<float>(tool.getOSKATime(value));
    };
    rAngleAdditionalSensor = angle(13);
    r2ndPartAngle1 = angle(14);
    r2ndPartAngle2 = angle(15);
    rTorqueAdditionalSensor = torque(16);
    rAngle = angle(17);
    rTorque = torque(18);
    rCurrent = static_cast<float>(tool.getOSKACurrent(field(19)));
    rOverallAngle = angle(20);
    rOverallTime = time(21);
    rRundownAngle = angle(22);
    rPlasticAngle = angle(23);
    rTorqueOffset = torque(24);
    rTime = time(25);
    rSeatingTorque = torque(26);
    rZeroTorqueAngle = angle(27);
    rAngleFromZeroTorqueAngle = angle(28);
    rTorqueRateZTA = rate(29);
    rMeanTorque = torque(30);
    rMinTorque = torque(31);
    rMaxTorque = torque(32);
    rMinTorqueRate = rate(34);
    rMaxTorqueRate = rate(35);
    rTorqueRate = rate(36);
    rRefTorqueRate = rate(38);
    rGyroAngle = angle(41);

    const float numerator = rate(37);
    if (std::fabs(rRefTorqueRate) >= 0.0000001f) {
        const double ratio = static_cast<double>(numerator) / rRefTorqueRate * 100.0;
        rYieldRatioPercentage = static_cast<float>(Kelvo3Converter::roundToDecimals(ratio, 1));
    }

    int32_t result = 0;
    const uint32_t stepType = static_cast<uint32_t>(field(2));
    if (!mapStepType(stepType, tEnumStepControl, tEnumStepStrategy)) {
        KLOG(Loggable::ERROR, "SpindleActionResult", "SpindleActionResult::convert", " stepType = undefined");
        result = 32;
    }
    const int32_t resultType = field(33);
    if (resultType >= -1 && resultType <= 4) {
        tEnumResultType = resultType;
    } else {
        tEnumResultType = Enum_RESULTTYPE_UNDEFINED;
        KLOG(Loggable::ERROR, "SpindleActionResult", "SpindleActionResult::convert",
             " resultType unknown -> forced to undefined");
    }
    tEnumStopSource = field(3);
    if (result == 0)
        result = itsSpindleActionTrend.convert(raw + kRawStepFields);
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(SpindleActionResult)
