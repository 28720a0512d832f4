// BTRawUnits: turns the raw tool units of a record into output units through the conversions of the tool's
// ToolParameters (getOSKA...), with the torque calibration value that the record itself carries. The tool's
// factors (gear factors, family, calibration in use, torque-rate scale) are worked out once, when the object is
// made, and every value converts through the same arithmetic as the tool's own conversion, to the same double;
// where a factor is 0 the value goes through the tool's conversion, which logs and returns 0.
// Holds a reference to the tool parameters for one decode, which must not change them while it converts; not
// thread-safe.
#pragma once

#include <cstdint>

class ToolParameters;

class BTRawUnits {
public:
    // None: the raw value itself; the others name the ToolParameters conversion applied.
    enum class Conversion : uint8_t { None, Angle, Torque, Current, Time, Speed, TorqueRate };

    BTRawUnits(const ToolParameters& toolParameters, double calibration);
    virtual ~BTRawUnits() = default;

    const ToolParameters& getToolParameters() const { return itsToolParameters; }
    double getCalibration() const { return itsCalibration; }
    void setCalibration(double calibration);

    // The raw value in output units: Angle, Torque (with the calibration), Current, Speed and TorqueRate (with
    // the calibration) take it as a signed 32-bit value, Time as an unsigned one.
    double convert(Conversion conversion, int64_t raw) const;

private:
    const ToolParameters& itsToolParameters;
    double itsCalibration;
    // The factors of the tool parameters' conversions.
    double itsGear;
    double itsOutputGear;
    bool itsBattery;
    double itsTorqueCalibration; // the calibration, or the tool's own when it is 0
    int32_t itsTorqueRateScale;
    double itsAngleOfOne; // getOSKAAngle(1); 0 when the gear factor is
};
