#include "toolparams/ToolParameters.h"

ToolParameters::ToolParameters() = default;

ToolParameters::ToolParameters(const ToolParameters& other) : Loggable()
{
    *this = other;
}

ToolParameters::~ToolParameters()
{
    delete itsAdditionalSensorParameters;
}

ToolParameters& ToolParameters::operator=(const ToolParameters& other)
{
    if (this == &other)
        return *this;
    // Every attribute, stored or not.
    const ToolCharacteristics& characteristics = other.itsToolCharacteristics;
    itsToolCharacteristics.copyFrom(characteristics);
    itsToolCharacteristics.setIsLimitedTo16BitValues(characteristics.getIsLimitedTo16BitValues());
    itsToolCharacteristics.setRZarkoFinalMaxSpeed(characteristics.getRZarkoFinalMaxSpeed());
    itsToolCharacteristics.setRZarkoRundownMaxTorque(characteristics.getRZarkoRundownMaxTorque());
    itsTorqueConfiguration.copyFrom(other.itsTorqueConfiguration);
    itsToolIdentification.copyFrom(other.itsToolIdentification);
    for (std::size_t i = 0; i < itsEmbeddedTorqueTransducer.size(); ++i)
        itsEmbeddedTorqueTransducer[i].copyFrom(other.itsEmbeddedTorqueTransducer[i]);
    deleteItsAdditionalSensorParameters();
    if (other.itsAdditionalSensorParameters != nullptr)
        *newItsAdditionalSensorParameters() = *other.itsAdditionalSensorParameters;
    return *this;
}

EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(uint32_t index)
{
    return index < itsEmbeddedTorqueTransducer.size() ? &itsEmbeddedTorqueTransducer[index] : nullptr;
}

const EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(uint32_t index) const
{
    return index < itsEmbeddedTorqueTransducer.size() ? &itsEmbeddedTorqueTransducer[index] : nullptr;
}

ToolParameters* ToolParameters::newItsAdditionalSensorParameters()
{
    deleteItsAdditionalSensorParameters();
    itsAdditionalSensorParameters = new ToolParameters();
    return itsAdditionalSensorParameters;
}

void ToolParameters::deleteItsAdditionalSensorParameters()
{
    delete itsAdditionalSensorParameters;
    itsAdditionalSensorParameters = nullptr;
}

bool ToolParameters::getAdditionalSensorParameters(ToolParameters& target) const
{
    if (itsAdditionalSensorParameters == nullptr)
        return false;
    target = *itsAdditionalSensorParameters;
    return true;
}

bool ToolParameters::isBatteryTool() const
{
    const int32_t family = itsToolCharacteristics.getTToolFamily();
    return family == 4 || family == 5 || family == 6;
}

double ToolParameters::getGearFactor() const
{
    return itsToolCharacteristics.getRGearRatio();
}

double ToolParameters::getOutputGearFactor(bool) const
{
    return 1.0;
}

double ToolParameters::getCalibrationValue(uint32_t index) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(index);
    return transducer == nullptr ? 0.0 : transducer->getCalibrationValue();
}

double ToolParameters::getOSKAAngle(const int32_t& raw) const
{
    const double gear = getGearFactor();
    if (gear == 0.0) {
        KLOG(Loggable::ERROR, "ToolParameters", "ToolParameters::getOSKAAngle",
             " rGearRatio set to 0 : getOSKAAngle return 0 !");
        return 0.0;
    }
    const double value = raw * 360.0 / gear;
    return value * (isBatteryTool() ? 0.000244140625 : 0.00006103515625);
}

double ToolParameters::getOSKATorque(const int32_t& raw, double factor) const
{
    const double outputGear = getOutputGearFactor(false);
    if (factor == 0.0)
        factor = getCalibrationValue(0);
    if (outputGear == 0.0) {
        KLOG(Loggable::ERROR, "ToolParameters", "ToolParameters::getOSKATorque",
             " ToolAccessoryConfiguration rGearRatio set to 0 : getOSKATorque return 0 !");
        return 0.0;
    }
    const double value = raw * factor * outputGear;
    return isBatteryTool() ? value / 1536.0 : value / 16383.0;
}

double ToolParameters::getOSKACurrent(const int32_t& raw) const
{
    return isBatteryTool() ? raw / 10.905 : raw * 90.0 / 32767.0;
}

double ToolParameters::getOSKATime(const uint32_t& ticks) const
{
    return isBatteryTool() ? ticks / 100.0 : ticks / 4000.0;
}

double ToolParameters::getVELUAngleAsReal(double degrees) const
{
    const double value = getGearFactor() * degrees / 360.0;
    return value * (isBatteryTool() ? 4096.0 : 16384.0);
}

int32_t ToolParameters::getTorqueRateScale() const
{
    const double scale = getVELUAngleAsReal(99.0) * (1.0 / 65536.0);
    return scale > 1.0 ? static_cast<int32_t>(scale) : 1;
}

double ToolParameters::getOSKATorqueRate(const int32_t& raw, double factor) const
{
    const double angle = getOSKAAngle(1);
    if (angle == 0.0)
        return 0.0;
    return getOSKATorque(raw, factor) / getTorqueRateScale() * (1.0 / 65536.0) / angle;
}
