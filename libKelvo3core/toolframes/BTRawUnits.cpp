#include "toolframes/BTRawUnits.h"

#include "toolparams/ToolParameters.h"

BTRawUnits::BTRawUnits(const ToolParameters& toolParameters, double calibration)
    : itsToolParameters(toolParameters),
      itsCalibration(calibration),
      itsGear(toolParameters.getGearFactor()),
      itsOutputGear(toolParameters.getOutputGearFactor(false)),
      itsBattery(toolParameters.isBatteryTool()),
      itsTorqueCalibration(0.0),
      itsTorqueRateScale(toolParameters.getTorqueRateScale()),
      itsAngleOfOne(itsGear != 0.0 ? ToolParameters::angleFromRaw(1, itsGear, itsBattery) : 0.0)
{
    setCalibration(calibration);
}

void BTRawUnits::setCalibration(double calibration)
{
    itsCalibration = calibration;
    itsTorqueCalibration = calibration == 0.0 ? itsToolParameters.getCalibrationValue(0) : calibration;
}

double BTRawUnits::convert(Conversion conversion, int64_t raw) const
{
    const int32_t signedRaw = static_cast<int32_t>(raw);
    switch (conversion) {
    case Conversion::None:
        break;
    case Conversion::Angle:
        if (itsGear == 0.0)
            return itsToolParameters.getOSKAAngle(signedRaw);
        return ToolParameters::angleFromRaw(signedRaw, itsGear, itsBattery);
    case Conversion::Torque:
        if (itsOutputGear == 0.0)
            return itsToolParameters.getOSKATorque(signedRaw, itsCalibration);
        return ToolParameters::torqueFromRaw(signedRaw, itsTorqueCalibration, itsOutputGear, itsBattery);
    case Conversion::Current:
        return ToolParameters::currentFromRaw(signedRaw, itsBattery);
    case Conversion::Time:
        return ToolParameters::timeFromTicks(static_cast<uint32_t>(raw), itsBattery);
    case Conversion::Speed:
        if (itsGear == 0.0)
            return itsToolParameters.getOSKASpeed(signedRaw);
        return ToolParameters::speedFromRaw(signedRaw, itsGear, itsBattery);
    case Conversion::TorqueRate:
        if (itsGear == 0.0 || itsOutputGear == 0.0)
            return itsToolParameters.getOSKATorqueRate(signedRaw, itsCalibration);
        if (itsAngleOfOne == 0.0)
            return 0.0;
        return ToolParameters::torqueRateFromTorque(
            ToolParameters::torqueFromRaw(signedRaw, itsTorqueCalibration, itsOutputGear, itsBattery),
            itsTorqueRateScale, itsAngleOfOne);
    }
    return static_cast<double>(raw);
}
