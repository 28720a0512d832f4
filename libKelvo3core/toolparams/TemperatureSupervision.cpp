#include "toolparams/TemperatureSupervision.h"

#include <cmath>

namespace {
const double kBeta = 3988.0;
// kBeta / 298 and 1 / 298: the thermistor's nominal resistance is given at 298 K.
const double kBetaOverNominal = 13.38255033557047;
const double kInverseNominal = 0.003355704697986577;
const double kDividerOhms = 4700.0;
const double kSupplyVolts = 5.0;
const double kRaw8Thermistor = 10000.0;
const double kRaw12Thermistor = 2200.0;

double celsiusOfThermistor(double volts, double nominalOhms)
{
    const double ohms = volts * kDividerOhms / (kSupplyVolts - volts);
    return kBeta / (std::log(ohms / nominalOhms) + kBetaOverNominal) - 273.0;
}

// The divider's output for the thermistor at that temperature. Near absolute zero the resistance overflows
// to infinity, where the divider gives its full supply (the plain formula would give inf / inf).
double dividerVolts(double temperature, double nominalOhms)
{
    const double ratio = std::exp((1.0 / (temperature + 273.0) - kInverseNominal) * kBeta);
    const double ohms = nominalOhms * ratio;
    if (std::isinf(ohms))
        return kSupplyVolts;
    return kSupplyVolts * ohms / (ohms + kDividerOhms);
}

// Truncation toward zero; a value that is not a number (only from an input that is none) gives 0 instead of
// an undefined conversion.
int32_t truncated(double value)
{
    return std::isnan(value) ? 0 : static_cast<int32_t>(value);
}
} // namespace

void TemperatureSupervision::declareTable(SerializableClassTable<TemperatureSupervision>& table)
{
    typedef TemperatureSupervision C;
    table.name("TemperatureSupervision")
        .attribute(1, "rHighMotorTempLimit", &C::rHighMotorTempLimit, 0.0)
        .attribute(2, "rHotMotorTempLimit", &C::rHotMotorTempLimit, 0.0)
        .attribute(3, "rTempAlarmReleaseLimit", &C::rTempAlarmReleaseLimit, 0.0)
        .attribute(4, "rKFill", &C::rKFill, 0.0)
        .attribute(5, "rKLeak", &C::rKLeak, 0.0);
}

double TemperatureSupervision::convertRaw8ToTemperature(int32_t raw)
{
    return celsiusOfThermistor((255 - raw) / 51.0, kRaw8Thermistor);
}

double TemperatureSupervision::convertRaw12ToTemperature(int32_t raw)
{
    return celsiusOfThermistor(raw * 5.0 / 4096.0, kRaw12Thermistor);
}

int32_t TemperatureSupervision::convertTemperatureToRaw8(double temperature)
{
    return truncated(255.0 - dividerVolts(temperature, kRaw8Thermistor) * 255.0 / 5.0);
}

int32_t TemperatureSupervision::convertTemperatureToRaw12(double temperature)
{
    return truncated(dividerVolts(temperature, kRaw12Thermistor) * 4096.0 / 5.0);
}

OMString TemperatureSupervision::dump() const
{
    OMString text = "TemperatureSupervision\n";
    auto number = [&text](const char* name, double value) { text += OMString::format("  %s : %.10g\n", name, value); };
    number("rHighMotorTempLimit", rHighMotorTempLimit);
    number("rHotMotorTempLimit", rHotMotorTempLimit);
    number("rKFill", rKFill);
    number("rKLeak", rKLeak);
    number("rTempAlarmReleaseLimit", rTempAlarmReleaseLimit);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(TemperatureSupervision)
