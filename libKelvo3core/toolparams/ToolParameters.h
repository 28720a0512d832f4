// ToolParameters: the parameter set of one tool: its characteristics, identification, maintenance counters,
// transducers, accessories, and for a tool with an additional sensor the complete parameters of that sensor.
// The removable accessory and the end fitting take part in the conversions but not in the stored form (they
// are dropped after every load). Loading merges into what the record holds (the reset before reading does
// nothing). Converts the tool's raw values (getOSKA...) into values at the tool output and back (getVELU...),
// gives the tool's limits and merges several tools into one record for a multi-spindle program.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedPointer.h"
#include "serialization/SerializableTable.h"
#include "toolparams/AngleTransducer.h"
#include "toolparams/EmbeddedTorqueTransducer.h"
#include "toolparams/EndFitting.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolAccessoryConfiguration.h"
#include "toolparams/ToolCharacteristics.h"
#include "toolparams/ToolHMI.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/ToolLights.h"
#include "toolparams/ToolMaintenance.h"
#include "toolparams/ToolTriggerConfiguration.h"
#include "toolparams/TorqueConfiguration.h"
#include "toolparams/VoltageSupervision.h"

#include <cstdint>

class ToolParameters : public SerializableTable<ToolParameters, SerializableCompatiblePersistentItem> {
public:
    static constexpr uint32_t kTransducerCount = 2;

    ToolParameters();
    explicit ToolParameters(const RemovableAccessory& accessory);
    // Deep copies: every composition (stored or not), the coefficient, the maximum acceleration, the
    // accessory, the end fitting and the sensor record (safe from the record itself or its own sensor).
    ToolParameters(const ToolParameters& other);
    ToolParameters& operator=(const ToolParameters& other);
    ~ToolParameters() override;

    static void declareTable(SerializableClassTable<ToolParameters>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // After a load: the accessory and the end fitting are dropped and the maximum acceleration recomputed.
    void unserializeIsDone() override;

    // Every composition to its cleared values, the accessory and the end fitting cleared (they stay), the
    // maximum acceleration 0, the sensor record cleared the same way; the torque coefficient is kept.
    void clear();
    void resetAdditionalSensorToDefault();

    // Equal characteristics (their own comparison), maximum acceleration, sensor presence, torque coefficient
    // (within 0.00001), sensor records (this comparison), accessories and end fittings; the other compositions
    // take no part. Kept by hand because the characteristics compare by their own partial rule and the
    // accessory and end fitting are not rows of the table.
    bool operator==(const ToolParameters& other) const;
    bool operator!=(const ToolParameters& other) const { return !(*this == other); }

    // ---- Compositions ---------------------------------------------------------------------------------------
    AngleTransducer& getItsAngleTransducer() { return itsAngleTransducer; }
    const AngleTransducer& getItsAngleTransducer() const { return itsAngleTransducer; }
    ToolAccessoryConfiguration& getItsToolAccessoryConfiguration() { return itsToolAccessoryConfiguration; }
    const ToolAccessoryConfiguration& getItsToolAccessoryConfiguration() const { return itsToolAccessoryConfiguration; }
    ToolCharacteristics& getItsToolCharacteristics() { return itsToolCharacteristics; }
    const ToolCharacteristics& getItsToolCharacteristics() const { return itsToolCharacteristics; }
    ToolIdentification& getItsToolIdentification() { return itsToolIdentification; }
    const ToolIdentification& getItsToolIdentification() const { return itsToolIdentification; }
    ToolMaintenance& getItsToolMaintenance() { return itsToolMaintenance; }
    const ToolMaintenance& getItsToolMaintenance() const { return itsToolMaintenance; }
    TorqueConfiguration& getItsTorqueConfiguration() { return itsTorqueConfiguration; }
    const TorqueConfiguration& getItsTorqueConfiguration() const { return itsTorqueConfiguration; }
    TemperatureSupervision& getItsTemperatureSupervision() { return itsTemperatureSupervision; }
    const TemperatureSupervision& getItsTemperatureSupervision() const { return itsTemperatureSupervision; }
    ToolHMI& getItsToolHMI() { return itsToolHMI; }
    const ToolHMI& getItsToolHMI() const { return itsToolHMI; }
    ToolLights& getItsToolLights() { return itsToolLights; }
    const ToolLights& getItsToolLights() const { return itsToolLights; }
    ToolTriggerConfiguration& getItsToolTriggerConfiguration() { return itsToolTriggerConfiguration; }
    const ToolTriggerConfiguration& getItsToolTriggerConfiguration() const { return itsToolTriggerConfiguration; }
    VoltageSupervision& getItsVoltageSupervision() { return itsVoltageSupervision; }
    const VoltageSupervision& getItsVoltageSupervision() const { return itsVoltageSupervision; }
    // Transducer 0 (main) or 1 (second); null for any other index, and an index above 1 is logged.
    EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(int32_t index);
    const EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(int32_t index) const;
    // Maintenance alarm 0 to 2; null above (not logged).
    MaintenanceAlarm* getItsMaintenanceAlarm(uint32_t index)
    {
        return itsToolMaintenance.getItsMaintenanceAlarm(index);
    }
    const MaintenanceAlarm* getItsMaintenanceAlarm(uint32_t index) const
    {
        return itsToolMaintenance.getItsMaintenanceAlarm(index);
    }
    uint32_t getNbMaintenanceAlarms() const { return ToolMaintenance::kAlarmCount; }

    double getTorqueCoefficient() const { return rTorqueCoefficient; }
    void setTorqueCoefficient(double value) { rTorqueCoefficient = value; }
    // The coefficient differs from 1.0 (a NaN does).
    bool hasTorqueCoefficient() const { return !(rTorqueCoefficient == 1.0); }
    int32_t getVELUMaxAcceleration() const { return iVELUMaxAcceleration; }

    // ---- Owned accessory, end fitting and sensor record -----------------------------------------------------
    RemovableAccessory* getItsRemovableAccessory() const { return itsRemovableAccessory.get(); }
    // Null drops the accessory; otherwise the tool's accessory (made when absent) becomes a copy of it.
    void assignItsRemovableAccessory(const RemovableAccessory* accessory);
    // The tool's accessory (made when absent) becomes a copy of it (safe with the tool's own accessory).
    void setItsRemovableAccessory(const RemovableAccessory& accessory);
    EndFitting* getItsEndFitting() const { return itsEndFitting.get(); }
    void assignItsEndFitting(const EndFitting* endFitting);
    void setItsEndFitting(const EndFitting& endFitting);
    void deleteOwnedAccessories();

    bool hasAdditionalSensorParameters() const { return itsAdditionalSensorParameters.get() != nullptr; }
    // The parameters of the additional sensor, or null when the tool has none.
    ToolParameters* getItsAdditionalSensorParameters() { return itsAdditionalSensorParameters.get(); }
    const ToolParameters* getItsAdditionalSensorParameters() const { return itsAdditionalSensorParameters.get(); }
    // Null drops the sensor record; otherwise it becomes a deep copy of parameters.
    void setItsAdditionalSensorParameters(const ToolParameters* parameters);
    // Replaces the sensor record by a default one and returns it.
    ToolParameters* newItsAdditionalSensorParameters();
    void deleteItsAdditionalSensorParameters() { itsAdditionalSensorParameters.reset(); }
    // Copies the sensor record into target and returns true; false (target unchanged) without one.
    bool copyItsAdditionalSensorParameters(ToolParameters& target) const;
    bool getAdditionalSensorParameters(ToolParameters& target) const
    {
        return copyItsAdditionalSensorParameters(target);
    }

    // ---- Tool kind ----------------------------------------------------------------------------------------------
    bool isBatteryTool() const { return itsToolCharacteristics.isBatteryFamily(); }
    bool isDigitalWrench() const { return itsToolCharacteristics.isDigitalWrenchFamily(); }
    bool isWifiTool() const { return itsToolCharacteristics.isWifiFamily(); }
    bool isToolFamily9() const { return itsToolCharacteristics.isFamily9(); }
    bool isKelvo2ToolWithWinch() const { return itsToolCharacteristics.isKelvo2WithWinch(); }
    bool isToolType3() const { return itsToolCharacteristics.isToolType3(); }
    bool isPulseSupported() const { return itsToolCharacteristics.getIsPulseSupported(); }
    bool isToolEquippedOfACrowfoot() const { return itsToolAccessoryConfiguration.getIsToolEquippedOfACrowfoot(); }
    bool isToolEquippedOfATorqueMultiplier() const
    {
        return itsToolAccessoryConfiguration.getIsToolEquippedOfATorqueMultiplier();
    }
    bool isToolEquippedOfAUWBTracker() const { return itsToolAccessoryConfiguration.getIsToolEquippedOfAUWBTracker(); }
    // The accessory configuration's tube nut, or a removable tube-nut accessory.
    bool isToolEquippedOfATubeNut() const;
    // A tube nut, crowfoot or torque multiplier in the accessory configuration (the removable accessory does
    // not count).
    bool hasOutputAccessory() const { return itsToolAccessoryConfiguration.hasOutputAccessory(); }
    bool isToolEquippedOfAPushStart() const { return itsToolTriggerConfiguration.getIsToolEquippedOfAPushStart(); }
    int32_t getEWifiModuleType() const { return itsToolIdentification.getEWifiModuleType(); }
    // 2 with both torque-present flags, 1 with the main one only, else 0.
    uint32_t getNbEmbeddedTorqueTransducers() const;
    // The model text holds the model's code at index 2 or later, with the family letter two places before it.
    bool isSpecialModel1() const;
    bool isSpecialModel2() const;
    bool isSpecialModel3() const;
    static const char kSpecialModelFamilyLetter = 'K';
    static const char* const kSpecialModelCodes[3];

    // The battery family's letter (families 4 to 6), "version.revision.build" and on a battery tool the
    // release-candidate ("-rc"), service-pack ("-sp") or other ("-xx") suffix.
    OMString getSoftwareVersion() const;

    // ---- Text form ------------------------------------------------------------------------------------------
    // The record as markup text under the root "ConfigFile". 0, or the store's failure status (logged; out
    // unchanged).
    int32_t readToolParameters(RhpString& out) const;
    // Loads the record from such a text: into a copy first, which becomes the record only when the whole
    // load succeeds. 0, or the load's failure status (logged; the record unchanged).
    int32_t writeToolParameters(const RhpString& in);
    // The compositions' dumps, then the accessory, the sensor record and the end fitting.
    OMString dump() const;

    // ---- Conversions between raw tool units (getOSKA...: raw to output) and output units (getVELU...) ------
    // The tool's gear ratio times the output accessory's and the removable accessory's.
    double getGearFactor() const;
    // The output accessory's ratio (on a battery tool only with the flag) times the removable accessory's.
    double getOutputGearFactor(bool includeAccessoryForBatteryTools) const;
    double getOSKAAngle(const int32_t& raw) const;
    double getVELUAngleAsReal(double degrees) const;
    int32_t getVELUAngle(double degrees) const;
    // Whole output turns whose raw angle fits a signed 32-bit count (at most 999).
    int32_t getMaxOutputTurns() const;
    double getOSKASpeed(const int32_t& raw) const;
    int32_t getVELUSpeed(double rpm) const;
    int32_t getVELUAcceleration(double rpmPerSecond) const;
    double getOSKATime(const uint32_t& ticks) const;
    uint32_t getVELUTime(double seconds) const;
    double getOSKACurrent(const int32_t& raw) const;
    uint32_t getVELUCurrent(double amperes) const;
    double getCalibrationValueCoeff() const;
    // The transducer's calibration value (of the set in use) times the accessory's coefficient; 0 without.
    double getCalibrationValue(int32_t index) const;
    int32_t getVELUCalibrationValue(int32_t index) const;
    // calibration 0: transducer 0's value.
    double getOSKATorque(const int32_t& raw, double calibration) const;
    double getVELUTorque(double torque) const;
    uint32_t getVELUTorqueAsUInt(double torque) const;
    int32_t getTorqueRateScale() const;
    double getOSKATorqueRate(const int32_t& raw, double calibration) const;
    double getVELUTorqueGradient(double torquePerDegree) const;
    int32_t getVELUTorqueGradientAsInt(double torquePerDegree) const;
    double getVELUTorqueRate(double rate) const;
    int32_t getVELUTorqueRateAsInt(double rate) const;
    double getOSKAOffset(const int32_t& raw, int32_t index) const;
    // The arithmetic of the getOSKA... conversions from factors worked out beforehand (getGearFactor,
    // getOutputGearFactor(false), isBatteryTool, the calibration in use, getTorqueRateScale, getOSKAAngle(1)),
    // so that a reader that converts many values works them out once and gets the same doubles. The factors
    // must not be 0 where the tool's conversion refuses them (it logs and returns 0).
    static constexpr double kBatteryAngleScale = 0.000244140625; // 2^-12: 4096 counts per motor turn
    static constexpr double kCabledAngleScale = 0.00006103515625; // 2^-14: 16384 counts per motor turn
    static constexpr double kCabledSpeedToRpm = 3.662109375; // 15000 / 4096
    static double angleFromRaw(int32_t raw, double gear, bool battery)
    {
        const double value = raw * 360.0 / gear;
        return value * (battery ? kBatteryAngleScale : kCabledAngleScale);
    }
    static double speedFromRaw(int32_t raw, double gear, bool battery)
    {
        const double value = raw / gear;
        return battery ? value : value * kCabledSpeedToRpm;
    }
    static double timeFromTicks(uint32_t ticks, bool battery) { return battery ? ticks / 100.0 : ticks / 4000.0; }
    static double currentFromRaw(int32_t raw, bool battery) { return battery ? raw / 10.905 : raw * 90.0 / 32767.0; }
    static double torqueFromRaw(int32_t raw, double calibration, double outputGear, bool battery)
    {
        const double value = raw * calibration * outputGear;
        return battery ? value / 1536.0 : value / 16383.0;
    }
    static double torqueRateFromTorque(double torque, int32_t torqueRateScale, double angleOfOne)
    {
        return torque / torqueRateScale * (1.0 / 65536.0) / angleOfOne;
    }

    // ---- Limits ---------------------------------------------------------------------------------------------
    double toOutputTorque(double toolTorque) const;
    double applyOutputTorqueFactors(double torque, bool divideByCoefficient) const;
    double getToolContinuousTorque(bool divideByCoefficient) const;
    double getInputMaximumTorque() const;
    double getInputMinimumTorque() const;
    double getInputNominalTorque() const;
    double getToolMaximumTorque() const { return toOutputTorque(getInputMaximumTorque()); }
    double getToolMinimumTorque() const { return toOutputTorque(getInputMinimumTorque()); }
    double getToolNominalTorque() const { return toOutputTorque(getInputNominalTorque()); }
    double getEfficiencyFactor() const;
    double getTorqueCurrentFactor() const;
    double getToolMaximumSpeed() const;
    double getSpeedFromPercent(double percent) const;
    // -1 when the maximum speed is 0.
    double getPercentFromSpeed(double speed) const;
    double getReindexMaxSpeed() const;
    uint32_t getReindexMaxTorque() const;
    // The direction at the output for a motor direction (inverted by the accessories and the gear train).
    int32_t convertRotationDirection(int32_t direction) const;
    // value > 0 and within the tool's tolerance of reference (0.5 with an output accessory, 0.3 for pulse
    // tools, else 0.1).
    bool isInToolTolerance(double value, double reference) const;
    // Sets the maximum acceleration in raw units from the characteristics (run after every load).
    void computeVELUMaxAcceleration();
    // Makes this (a new record) stand for all the tools: the smallest torque and speed limits, the largest
    // current factor and the gear train with the most raw counts per output turn.
    void mergeToolParametersList(const OMList<ToolParameters*>& tools);

private:
    bool isSpecialModel(uint32_t which) const;

    ToolAccessoryConfiguration itsToolAccessoryConfiguration;
    AngleTransducer itsAngleTransducer;
    // Index 0 the main transducer, 1 the second.
    EmbeddedTorqueTransducer itsEmbeddedTorqueTransducer[kTransducerCount];
    ToolLights itsToolLights;
    ToolHMI itsToolHMI;
    TemperatureSupervision itsTemperatureSupervision;
    VoltageSupervision itsVoltageSupervision;
    ToolCharacteristics itsToolCharacteristics;
    ToolIdentification itsToolIdentification;
    ToolMaintenance itsToolMaintenance;
    ToolTriggerConfiguration itsToolTriggerConfiguration;
    TorqueConfiguration itsTorqueConfiguration;
    SerializableOwnedPointer<ToolParameters> itsAdditionalSensorParameters;
    // Not stored.
    SerializableOwnedPointer<RemovableAccessory> itsRemovableAccessory;
    SerializableOwnedPointer<EndFitting> itsEndFitting;
    double rTorqueCoefficient;
    int32_t iVELUMaxAcceleration;
};

SERIALIZABLE_TABLE_EXTERN(ToolParameters)
