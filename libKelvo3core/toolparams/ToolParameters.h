// ToolParameters: the parameter set of one tool: characteristics, torque configuration, identification,
// the two embedded torque transducers and, for a tool with a second sensor, the
// parameters of that sensor. Converts the tool's raw values into values at the tool output.
// Not thread-safe: a plain value.
#pragma once

#include "base/Loggable.h"
#include "toolparams/EmbeddedTorqueTransducer.h"
#include "toolparams/ToolCharacteristics.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/TorqueConfiguration.h"

#include <cstdint>
#include <array>

class ToolParameters : public virtual Loggable {
public:
    ToolParameters();
    ToolParameters(const ToolParameters& other);
    ToolParameters& operator=(const ToolParameters& other);
    ~ToolParameters() override;

    ToolCharacteristics& getItsToolCharacteristics() { return itsToolCharacteristics; }
    const ToolCharacteristics& getItsToolCharacteristics() const { return itsToolCharacteristics; }
    TorqueConfiguration& getItsTorqueConfiguration() { return itsTorqueConfiguration; }
    const TorqueConfiguration& getItsTorqueConfiguration() const { return itsTorqueConfiguration; }
    ToolIdentification& getItsToolIdentification() { return itsToolIdentification; }
    const ToolIdentification& getItsToolIdentification() const { return itsToolIdentification; }
    // The transducer at index, or null when there is none.
    EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(uint32_t index);
    const EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(uint32_t index) const;

    // The parameters of the second sensor, or null when the tool has none.
    const ToolParameters* getItsAdditionalSensorParameters() const { return itsAdditionalSensorParameters; }
    // Replaces the second sensor's parameters by default ones and returns them.
    ToolParameters* newItsAdditionalSensorParameters();
    void deleteItsAdditionalSensorParameters();
    // Copies the second sensor's parameters into target and returns true; false (target unchanged) without.
    bool getAdditionalSensorParameters(ToolParameters& target) const;

    // Family 4, 5 or 6.
    bool isBatteryTool() const;
    // The gear factor between motor and output (the tool's own gear ratio).
    double getGearFactor() const;
    // The gear factor of what is fitted at the output (1.0: nothing is fitted).
    double getOutputGearFactor(bool includeAccessoryForBatteryTools) const;
    // The calibration value of transducer index; 0 when there is none.
    double getCalibrationValue(uint32_t index) const;

    // Raw tool values to values at the output: degrees, torque (factor 0: the tool's own calibration),
    // amperes, seconds, torque per degree. A zero gear factor gives 0 and a logged message.
    double getOSKAAngle(const int32_t& raw) const;
    double getOSKATorque(const int32_t& raw, double factor) const;
    double getOSKACurrent(const int32_t& raw) const;
    double getOSKATime(const uint32_t& ticks) const;
    double getOSKATorqueRate(const int32_t& raw, double factor) const;
    double getVELUAngleAsReal(double degrees) const;
    int32_t getTorqueRateScale() const;

private:
    ToolCharacteristics itsToolCharacteristics;
    TorqueConfiguration itsTorqueConfiguration;
    ToolIdentification itsToolIdentification;
    // Index 0 the main transducer, 1 the second.
    std::array<EmbeddedTorqueTransducer, 2> itsEmbeddedTorqueTransducer;
    ToolParameters* itsAdditionalSensorParameters = nullptr;
};
