#include "BTCurveSeedModel.h"

#include "results/Curve.h"
#include "toolframes/BTDecimals.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TimeValue.h"

namespace {
uint8_t curveBcd(int64_t value) { return static_cast<uint8_t>((value / 10) << 4 | value % 10); }
} // namespace

void BTCurveSeedModel::makeCurve(Curve& curve, const ToolParameters& toolParameters, const BTToolSide& side,
                                 int32_t unitNumber, int32_t spindleNumber, uint32_t pointCount, uint32_t rawDivisor)
{
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    double k = static_cast<double>(side.rawCalibration) * 0.0000152587890625 * side.accessory.getRCalibrationValueCoeff();
    if (itsApiVersion >= 56 && rawDivisor != 0)
        k /= static_cast<double>(rawDivisor) * 0.0000152587890625;
    const bool narrow = itsApiVersion >= 50;

    curve.resetToDefault();
    curve.setUiTUId(static_cast<uint32_t>(unitNumber));
    curve.setUiCurveSpindleId(static_cast<uint32_t>(spindleNumber));
    curve.setUiNbDigits(BTDecimals::getDisplayDecimals(tool.getItsToolCharacteristics().getRToolMaximumTorque()));
    for (UniqueIdentifier* id : {&curve.getSCurveGUID(), &curve.getSPsetGUID(), &curve.getSResultGUID()}) {
        id->setPart1(itsRandom());
        id->setPart2(itsRandom());
        id->setPart3(itsRandom());
        id->setPart4(itsRandom());
    }
    const uint8_t clock[8] = {curveBcd(between(0, 59)), curveBcd(between(0, 59)), curveBcd(between(0, 23)), 1,
                              curveBcd(between(1, 28)), curveBcd(between(1, 12)), curveBcd(between(10, 40)), 0};
    TimeValue date;
    date.setFromBCD(clock, true);
    curve.setTCurveDate(date);
    if (itsApiVersion >= 47)
        curve.setTResultType(static_cast<int32_t>(between(0, 65535)));
    curve.setUiAPId(static_cast<uint32_t>(between(0, 65535)));
    curve.setUiPsetId(static_cast<uint32_t>(between(0, 65535)));
    curve.setBGlobalReport(between(0, 1) != 0);
    const ToolIdentification& id = tool.getItsToolIdentification();
    curve.setSToolManufacturerName(id.getSManufacturerName());
    curve.setSToolModel(id.getSModel());
    curve.setSToolSerialNumber(id.getSSerialNumber());
    curve.setSToolComment(id.getSUserComment());
    curve.setRCurveSettingsStartTorque(
        BTDecimals::roundToDecimals(tool.getOSKATorque(static_cast<int32_t>(between(-32768, 32767)), k), 3));
    curve.setUiCurveSettingsStartStepId(static_cast<int32_t>(between(-1, 20)));
    curve.setRCurveSettingsRecordTime(tool.getOSKATime(static_cast<uint32_t>(between(0, 32767))));
    curve.setUiCurvePointDuration(static_cast<uint32_t>(tool.getOSKATime(static_cast<uint32_t>(between(1, 100)) * 25000u)));
    curve.setUiCurveNb(static_cast<uint32_t>(between(0, 0xFFFFFFFFLL)));
    if (narrow)
        curve.setRCurveTimeElapsed(tool.getOSKATime(static_cast<uint32_t>(between(0, 0xFFFFFFFFLL))));

    double angleScale = tool.getOSKAAngle(1);
    if (itsApiVersion < 42 && tool.convertRotationDirection(0) != 0)
        angleScale = -angleScale;
    const int64_t wideLimit = narrow ? 32767 : 1000000;
    for (uint32_t i = 0; i < pointCount; ++i) {
        const double torque = between(-32768, 32767) * tool.getOSKATorque(1, k);
        const double angle = between(-1000000, 1000000) * angleScale;
        const double current = between(-wideLimit, wideLimit) * tool.getOSKACurrent(1);
        const double speed = between(-wideLimit, wideLimit) * tool.getOSKASpeed(1);
        const double overall = between(-1000000, 1000000) * angleScale;
        const double rate = narrow ? 0.0 : between(-30000, 30000) * tool.getOSKATorqueRate(1, k);
        curve.addCurvePoint(angle, current, overall, speed, torque, rate, static_cast<int32_t>(between(0, 255)),
                            static_cast<int32_t>(between(0, 255)), 0.0, 0.0);
    }
}
