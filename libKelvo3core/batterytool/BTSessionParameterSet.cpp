#include "batterytool/BTSessionParameterSet.h"

#include "base/RhpBinary.h"
#include "batterytool/BTSessionParameterRecords.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"

#include <cstring>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

using Records = BTSessionParameterRecords;

const char* const kChecksumGroups[BTSessionParameterSet::checksumGroupCount] = {
    "ToolType",  "TorqueAmplification", "SerialNumber",     "MotorTune",         "MaintenanceDate",
    "UpdateCS6", "UserComment",         "ConsumedLifeTime", "TighteningCounter", "HMI Status"};

// Collects the writes in order; a record that the adapter could not build is left out and remembered.
class WriteList {
public:
    explicit WriteList(std::vector<BTSessionParameterSet::Write>& writes) : itsWrites(writes) {}

    void add(const char* name, const OctetData& data, uint16_t offset = 0, uint32_t length = 0)
    {
        itsWrites.push_back(BTSessionParameterSet::Write{name, data, offset, length});
    }
    // The record the adapter built into buffer (emptied first by the caller's lambda).
    template <typename Build>
    void addBuilt(const char* name, Build build)
    {
        RhpBinary buffer;
        if (!build(buffer)) {
            allBuilt = false;
            return;
        }
        add(name, OctetData(buffer.getData(), static_cast<uint32_t>(buffer.getLength())));
    }

    bool allBuilt = true;

private:
    std::vector<BTSessionParameterSet::Write>& itsWrites;
};

const EmbeddedTorqueTransducer& transducer(const ToolParameters& tool, int32_t index)
{
    return *tool.getItsEmbeddedTorqueTransducer(index);
}

void addIdentification(WriteList& list, const ToolParameters& tool)
{
    const ToolIdentification& identity = tool.getItsToolIdentification();
    list.add("Manufacturer", Records::text(identity.getSManufacturerName()));
    list.add("Model", Records::text(identity.getSModel()));
    list.add("SerialNumber", Records::text(identity.getSSerialNumber()));
    list.add("UserComment", Records::text(identity.getSUserComment()));
    list.add("UserInformation1", Records::text(identity.getSUserInformation1()));
    list.add("UserInformation2", Records::text(identity.getSUserInformation2()));
    list.add("ProductionDate", Records::bcdDate(identity.getProductionDate()));
    list.add("EEPROMRevision", Records::words({identity.getUsEepromRevision()}));
}

void addCharacteristics(WriteList& list, const ToolParameters& tool, BatteryToolAPIAdapter& adapter)
{
    const ToolCharacteristics& c = tool.getItsToolCharacteristics();
    list.addBuilt("ToolType", [&](RhpBinary& buffer) {
        return adapter.buildFrameToolType(
            buffer, static_cast<uint32_t>(c.getTToolFamily()), static_cast<uint32_t>(c.getTToolType()),
            c.getIsMotorAndOutputInSameDirection(), c.getIsPulseSupported(), c.getIsSoundSamplesNotSupported(),
            c.getIsToolDisplayNotSupported(), c.getIsPulseToolWithMaxTorqueAlgo());
    });
    list.add("ToolNominalTorque", Records::words({Records::tenths(c.getRToolNominalTorque())}));
    list.add("ToolNominalTorque", Records::words({Records::tenths(c.getRToolNominalTorqueLowVoltage())}), 2, 2);
    list.addBuilt("ToolMaxTorque", [&](RhpBinary& buffer) {
        return adapter.buildFrameToolMaxTorque(buffer, c.getIsPulseSupported(), c.getRToolMaximumTorque(),
                                               c.getRToolMaximumTorqueLowVoltage(), c.getRToolContinuousTorque(),
                                               c.getRToolContinuousTorqueLowVoltage());
    });
    // Versions without the minimum-torque item take a tenth of the maximum torques.
    const bool hasMinimum = adapter.isFunctionHandled(BTSessionParameterSet::functionToolMinTorque);
    const double minimum = hasMinimum ? c.getRToolMinimumTorque() : c.getRToolMaximumTorque() * 0.1;
    const double minimumLow = hasMinimum ? c.getRToolMinimumTorqueLowVoltage()
                                         : c.getRToolMaximumTorqueLowVoltage() * 0.1;
    list.add("ToolMinTorque", Records::words({Records::tenths(minimum)}));
    list.add("ToolMinTorque", Records::words({Records::tenths(minimumLow)}), 2, 2);
    list.add("ToolMaxSpeed", Records::words({Records::low16(c.getRToolMaximumSpeed())}));
    list.add("ToolMaxSpeed", Records::words({Records::low16(c.getRToolMaximumSpeedLowVoltage())}), 2, 2);
    list.addBuilt("Tool Max Acceleration", [&](RhpBinary& buffer) {
        return adapter.buildFrameToolMaxAcceleration(
            buffer, c.getUsToolMaximumAcceleration(), c.getUsToolMaximumAccelerationLowVoltage(),
            c.getUiToolMaximumAccelerationPulse(), c.getUiToolMaximumAccelerationPulseLowVoltage());
    });
    list.add("GearRatio", Records::bigEndian32({Records::low32(c.getRGearRatio() * 10000.0),
                                                Records::low32(c.getRGearRatioAfterOutput() * 10000.0),
                                                Records::low32(c.getRSecondGearRatio() * 10000.0), 0}));
    list.add("MotorTune", Records::motorTuneHead(c.getItsMotorTuneParameters()));
    list.add("Releases", Records::words({c.getUsToolParameterRelease()}));
    list.add("MotorType", Records::words({static_cast<uint16_t>(c.getTMotorType())}));
}

void addTriggerAndHMI(WriteList& list, const ToolParameters& tool, BatteryToolAPIAdapter& adapter)
{
    const ToolTriggerConfiguration& t = tool.getItsToolTriggerConfiguration();
    list.add("StartOffThreshold",
             Records::words({static_cast<uint16_t>(t.getUsMiddleCoursePositiveThreshold()),
                             static_cast<uint16_t>(t.getUsMiddleCourseNegativeThreshold()),
                             static_cast<uint16_t>(t.getUsMiddleCourseReleaseHysteresis()),
                             static_cast<uint16_t>(t.getUsMiddleCoursePositiveBistableThreshold()),
                             static_cast<uint16_t>(t.getUsMiddleCourseNegativeBistableThreshold()),
                             static_cast<uint16_t>(t.getUsMiddleCourseReleaseBistableHysteresis())}));
    // The working mode goes least significant byte first.
    const uint16_t mode = static_cast<uint16_t>(t.getUsToolWorkingMode());
    const uint8_t modeBytes[2] = {static_cast<uint8_t>(mode), static_cast<uint8_t>(mode >> 8)};
    list.add("Mode", OctetData(modeBytes, 2));
    const ToolHMI& hmi = tool.getItsToolHMI();
    list.add("HMI Status", Records::rawBytes(hmi.getStatus(), 16));
    list.add("HMI PSet password", Records::bigEndian32({hmi.getUiPSetPassword()}));
    list.add("HMI Calib. password", Records::bigEndian32({hmi.getUiCalibrationPassword()}));
    list.add("Standby delay",
             Records::words({static_cast<uint16_t>(tool.getItsVoltageSupervision().getUsStandbyDelay())}));
    const TorqueConfiguration& torque = tool.getItsTorqueConfiguration();
    list.addBuilt("Torque Filter frequency", [&](RhpBinary& buffer) {
        return adapter.buildFrameTorqueFilterFrequency(buffer, torque.getUsTorqueFilterFrequency(),
                                                       torque.getUsSoftwareTorqueFilterFrequency());
    });
    const ToolIdentification& identity = tool.getItsToolIdentification();
    list.add("HWSerialNumber", Records::rawBytes(identity.getHWSerialNumber(), 6));
    list.add("CommModule", Records::rawBytes(identity.getWirelessModuleConfig(), 8));
}

void addAccessoriesAndTorque(WriteList& list, const ToolParameters& tool, uint16_t triggerWord)
{
    const ToolAccessoryConfiguration& accessories = tool.getItsToolAccessoryConfiguration();
    list.add("AccessoriesConfiguration", Records::accessoriesConfiguration(accessories, triggerWord));
    list.add("AccessoriesParameters", Records::accessoriesParameters(accessories));
    const TorqueConfiguration& torque = tool.getItsTorqueConfiguration();
    list.add("TorqueTransducerConfig",
             Records::words({static_cast<uint16_t>(torque.getIsMainEmbeddedTorquePresent()),
                             static_cast<uint16_t>(torque.getIsSecondEmbeddedTorquePresent())}));
    OctetData current = Records::singleLittleEndian(torque.getRTorqueCurrentFactor());
    current += Records::singleLittleEndian(torque.getRTorqueCurrentLossFactor());
    list.add("TorqueCurrent", current);
    const EmbeddedTorqueTransducer& t0 = transducer(tool, 0);
    const EmbeddedTorqueTransducer& t1 = transducer(tool, 1);
    list.add("TorqueAmplification",
             Records::words({t0.getUsAmplifierSecondStageGain(), t0.getUsAmplifierFirstStageGain(),
                             t0.getUsAmplifierOffset(), t1.getUsAmplifierSecondStageGain(),
                             t1.getUsAmplifierFirstStageGain(), t1.getUsAmplifierOffset()}));
    list.add("InitialCalibrationValue",
             Records::bigEndian32({Records::low32(t0.getRInitialCalibrationValue() * 65536.0),
                                   Records::low32(t1.getRInitialCalibrationValue() * 65536.0)}));
    list.add("CalibrationValue", Records::bigEndian32({Records::low32(t0.getRCalibrationValue() * 65536.0)}));
    list.add("CalibrationValue", Records::bigEndian32({Records::low32(t1.getRCalibrationValue() * 65536.0)}), 4, 4);
    list.add("SpanReference", Records::words({t0.getUsSpanReference(), t0.getUsSpanTolerance(), t1.getUsSpanReference(),
                                              t1.getUsSpanTolerance()}));
    list.add("OffsetReference", Records::words({t0.getUsMinOffsetTolerance(), t0.getUsMaxOffsetTolerance(),
                                                t1.getUsMinOffsetTolerance(), t1.getUsMaxOffsetTolerance()}));
    const AngleTransducer& angle = tool.getItsAngleTransducer();
    list.add("OffsetCMT", Records::words({angle.getUsSineOffset(), angle.getUsCosineOffset(),
                                          angle.getUsSineOffsetMax(), angle.getUsCosineOffsetMax()}));
}

void addLightsAndMaintenance(WriteList& list, const ToolParameters& tool, BatteryToolAPIAdapter& adapter)
{
    if (adapter.isFunctionHandled(BTSessionParameterSet::functionPulsePrevailingThreshold))
        list.add("PulsePrevailingThreshold",
                 Records::words({Records::tenths(tool.getItsToolCharacteristics().getRPulsePrevailingThreshold())}));
    list.add("OutsignalsConfig", Records::outsignals(tool.getItsToolLights()));
    const TemperatureSupervision& temperature = tool.getItsTemperatureSupervision();
    list.add("TemperatureLimits", Records::words({Records::temperatureCode4096(temperature.getRHighMotorTempLimit()),
                                                  Records::temperatureCode4096(temperature.getRTempAlarmReleaseLimit()),
                                                  Records::temperatureCode255(temperature.getRHotMotorTempLimit())}));
    const EmbeddedTorqueTransducer& t0 = transducer(tool, 0);
    const EmbeddedTorqueTransducer& t1 = transducer(tool, 1);
    list.add("TorqueLastCalibrationDate",
             Records::bcdDate(t0.getTorqueLastCalibrationDate()) + Records::bcdDate(t1.getTorqueLastCalibrationDate()));
    list.add("TorqueNextCalibrationDate",
             Records::bcdDate(t0.getTorqueNextCalibrationDate()) + Records::bcdDate(t1.getTorqueNextCalibrationDate()));
    list.add("TightsAtCalibration",
             Records::bigEndian32({t0.getUiTightsAtCalibration(), t1.getUiTightsAtCalibration()}));
    uint8_t texts[3][Records::alarmTextSlot] = {};
    uint32_t thresholds[3] = {};
    uint32_t counters[3] = {};
    for (uint32_t i = 0; i < 3; ++i) {
        const MaintenanceAlarm& alarm = *tool.getItsMaintenanceAlarm(i);
        Records::alarmSlot(alarm.getSText(), texts[i]);
        thresholds[i] = alarm.getUiThreshold();
        counters[i] = alarm.getUiPartialCounter();
    }
    list.add("MaintenanceAlarmText", OctetData(&texts[0][0], sizeof texts));
    list.add("MaintenanceAlarmThreshold", Records::bigEndian32({thresholds[0], thresholds[1], thresholds[2], 0, 0, 0}));
    list.add("MaintenanceAlarmCounters", Records::bigEndian32({counters[0], counters[1], counters[2], 0, 0, 0}));
    const ToolMaintenance& maintenance = tool.getItsToolMaintenance();
    list.add("WearParameters", Records::bigEndian32({maintenance.getUiValidatedLifeTimeForAngleHead(),
                                                     maintenance.getUiValidatedLifeTimeForGearBox(),
                                                     maintenance.getUiValidatedLifeTimeForTorqueTransducer(),
                                                     maintenance.getUiValidatedLifeTimeForElectricMotor()}));
    list.addBuilt("MotorControl", [&](RhpBinary& buffer) {
        return adapter.buildFrameMotorParameters(buffer, tool.getItsToolCharacteristics().getItsMotorParameters(),
                                                 tool);
    });
}

} // namespace

bool BTSessionParameterSet::wholeSet(const ToolParameters& tool, BatteryToolAPIAdapter& adapter, uint16_t triggerWord,
                                     std::vector<Write>& writes)
{
    WriteList list(writes);
    addIdentification(list, tool);
    addCharacteristics(list, tool, adapter);
    addTriggerAndHMI(list, tool, adapter);
    addAccessoriesAndTorque(list, tool, triggerWord);
    addLightsAndMaintenance(list, tool, adapter);
    return list.allBuilt;
}

const char* BTSessionParameterSet::checksumGroupReference(uint32_t group)
{
    return (group >= 1 && group <= checksumGroupCount) ? kChecksumGroups[group - 1] : nullptr;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
