#include "toolframes/BTRawUnits.h"

#include "toolparams/ToolParameters.h"

double BTRawUnits::convert(Conversion conversion, int64_t raw) const
{
    const int32_t signedRaw = static_cast<int32_t>(raw);
    switch (conversion) {
    case Conversion::None:
        break;
    case Conversion::Angle:
        return itsToolParameters.getOSKAAngle(signedRaw);
    case Conversion::Torque:
        return itsToolParameters.getOSKATorque(signedRaw, itsCalibration);
    case Conversion::Current:
        return itsToolParameters.getOSKACurrent(signedRaw);
    case Conversion::Time: {
        const uint32_t ticks = static_cast<uint32_t>(raw);
        return itsToolParameters.getOSKATime(ticks);
    }
    case Conversion::Speed:
        return itsToolParameters.getOSKASpeed(signedRaw);
    case Conversion::TorqueRate:
        return itsToolParameters.getOSKATorqueRate(signedRaw, itsCalibration);
    }
    return static_cast<double>(raw);
}
