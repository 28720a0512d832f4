// BTRawUnits: turns the raw tool units of a record into output units through the conversions of the tool's
// ToolParameters (getOSKA...), with the torque calibration value that the record itself carries.
// Holds a reference to the tool parameters for one decode; not thread-safe.
#pragma once

#include <cstdint>

class ToolParameters;

class BTRawUnits {
public:
    // None: the raw value itself; the others name the ToolParameters conversion applied.
    enum class Conversion : uint8_t { None, Angle, Torque, Current, Time, Speed, TorqueRate };

    BTRawUnits(const ToolParameters& toolParameters, double calibration)
        : itsToolParameters(toolParameters), itsCalibration(calibration)
    {
    }
    virtual ~BTRawUnits() = default;

    const ToolParameters& getToolParameters() const { return itsToolParameters; }
    double getCalibration() const { return itsCalibration; }
    void setCalibration(double calibration) { itsCalibration = calibration; }

    // The raw value in output units: Angle, Torque (with the calibration), Current, Speed and TorqueRate (with
    // the calibration) take it as a signed 32-bit value, Time as an unsigned one.
    double convert(Conversion conversion, int64_t raw) const;

private:
    const ToolParameters& itsToolParameters;
    double itsCalibration;
};
