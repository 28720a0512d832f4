/*
 * Draws raw integers from the seeded generator and multiplies them by the tool's one-unit
 * conversions, so a writer can divide each sample back to the same integer. makeCurve lets
 * BTSeedModel fill the header and settings first, then overwrites what the version's records
 * change and adds the samples. All draws advance one generator, so their order, and the version
 * tests around some of them, decide which curve a seed gives.
 */
#include "BTCurveSeedModel.h"

#include "BTSeedModel.h"

#include "results/Curve.h"
#include "utilities/NumberFunctions.h"
#include "toolparams/ToolParameters.h"

void BTCurveSeedModel::makeCurve(Curve& curve, const ToolParameters& toolParameters, const BTToolSide& side,
                                 int32_t unitNumber, int32_t spindleNumber, uint32_t pointCount, uint32_t rawDivisor)
{
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    // The calibration is 16.16 fixed point: raw 131072 is 2.0 before the accessory's coefficient,
    // and a divisor of 32768 (0.5) then makes it 4.0.
    double k = static_cast<double>(side.rawCalibration) * 0.0000152587890625
               * side.accessory.getRCalibrationValueCoeff();
    if (itsApiVersion >= 56 && rawDivisor != 0)
        k /= static_cast<double>(rawDivisor) * 0.0000152587890625;
    const bool narrow = itsApiVersion >= 50;

    // The header and settings as every version carries them, then what this version's records change.
    BTSeedModel(static_cast<uint32_t>(itsRandom()), 32)
        .makeCurve(curve, toolParameters, side, unitNumber, spindleNumber, 0);
    if (itsApiVersion >= 47)
        curve.setTResultType(static_cast<int32_t>(between(0, 65535)));
    curve.setRCurveSettingsStartTorque(
        roundHalfUpToDecimals(tool.getOSKATorque(static_cast<int32_t>(between(-32768, 32767)), k), 3));
    curve.setUiCurveNb(static_cast<uint32_t>(between(0, 0xFFFFFFFFLL)));
    if (narrow)
        curve.setRCurveTimeElapsed(tool.getOSKATime(static_cast<uint32_t>(between(0, 0xFFFFFFFFLL))));

    double angleScale = tool.getOSKAAngle(1);
    if (itsApiVersion < 42 && tool.convertRotationDirection(0) != 0)
        angleScale = -angleScale;
    // From version 50 on the record holds current and speed in 2 bytes, so their raw values must
    // stay within 16 bits; the rate has no field there and stays 0.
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
