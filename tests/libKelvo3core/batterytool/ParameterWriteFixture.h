// ParameterWriteFixture: the session fixture with the tool's parameter references in its table (sizes as the
// tools have them, the ten checksum groups) and the writes of a test read back by reference name.
#pragma once

#include "SessionFixture.h"

#include "utilities/TimeValue.h"

#include <string>
#include <utility>
#include <vector>

class ParameterWriteFixture : public SessionFixture {
protected:
    ParameterWriteFixture()
    {
        const ReferenceRow rows[] = {
            {"Manufacturer", 40, 16, ""},
            {"Model", 41, 16, ""},
            {"SerialNumber", 42, 16, "CS3"},
            {"UserComment", 43, 16, "CS7"},
            {"UserInformation1", 44, 16, ""},
            {"UserInformation2", 45, 16, ""},
            {"ProductionDate", 46, 2, ""},
            {"EEPROMRevision", 47, 1, ""},
            {"ToolType", 48, 2, "CS1"},
            {"ToolNominalTorque", 49, 2, ""},
            {"ToolMaxTorque", 50, 4, ""},
            {"ToolMinTorque", 51, 2, ""},
            {"ToolMaxSpeed", 52, 2, ""},
            {"Tool Max Acceleration", 53, 4, ""},
            {"GearRatio", 54, 8, ""},
            {"MotorTune", 55, 42, "CS4"},
            {"Releases", 56, 1, ""},
            {"MotorType", 57, 1, ""},
            {"StartOffThreshold", 58, 6, ""},
            {"HMI Status", 59, 8, "CS10"},
            {"HMI PSet password", 60, 2, ""},
            {"HMI Calib. password", 61, 2, ""},
            {"Standby delay", 62, 1, ""},
            {"Torque Filter frequency", 63, 2, ""},
            {"HWSerialNumber", 64, 3, ""},
            {"CommModule", 65, 4, ""},
            {"AccessoriesConfiguration", 66, 4, ""},
            {"AccessoriesParameters", 67, 8, ""},
            {"TorqueTransducerConfig", 68, 2, ""},
            {"TorqueCurrent", 69, 4, ""},
            {"TorqueAmplification", 70, 6, "CS2"},
            {"InitialCalibrationValue", 71, 4, ""},
            {"CalibrationValue", 72, 4, ""},
            {"SpanReference", 73, 4, ""},
            {"OffsetReference", 74, 4, ""},
            {"OffsetCMT", 75, 4, ""},
            {"PulsePrevailingThreshold", 76, 1, ""},
            {"OutsignalsConfig", 77, 4, ""},
            {"TemperatureLimits", 78, 3, ""},
            {"TorqueLastCalibrationDate", 79, 4, ""},
            {"TorqueNextCalibrationDate", 80, 4, ""},
            {"TightsAtCalibration", 81, 4, ""},
            {"MaintenanceAlarmText", 100, 48, ""},
            {"MaintenanceAlarmThreshold", 101, 12, ""},
            {"MaintenanceAlarmCounters", 102, 12, ""},
            {"WearParameters", 103, 8, ""},
            {"MotorControl", 104, 64, ""},
            {"WarrantyDate", 105, 2, ""},
            {"TighteningCounter", 106, 4, "CS9"},
            {"TorqueMaxCounter", 107, 4, ""},
            {"MaintenanceDate", 108, 12, "CS5"},
            {"Audio_Driver.Volume", 109, 8, ""},
            {"HTR_Driver.M41T60", 110, 4, ""},
            {"HTR_Driver.Get()", 111, 1, ""},
            {"HTR_Driver.Set()", 112, 1, ""},
            {"UpdateCS6", 113, 1, "CS6"},
            {"ConsumedLifeTime", 114, 4, "CS8"},
        };
        references.insert(references.end(), std::begin(rows), std::end(rows));
    }

public:
    // A "dd/mm/yyyy" date, and the BCD date bytes of a time.
    static TimeValue dateOf(const char* text)
    {
        TimeValue time;
        time.setFromDateString(text);
        return time;
    }
    static std::vector<uint8_t> bcdOf(const TimeValue& time)
    {
        uint8_t* out = nullptr;
        time.toBCD(out, false);
        std::vector<uint8_t> bytes(out, out + 4);
        delete[] out;
        return bytes;
    }

protected:
    // The name of a reference number of the table.
    std::string nameOf(uint8_t number) const
    {
        for (const ReferenceRow& row : references)
            if (row.number == number)
                return row.name;
        return "?";
    }
    // Every write of the test as (name, word offset), in order.
    std::vector<std::pair<std::string, uint16_t>> writeOrder()
    {
        std::vector<std::pair<std::string, uint16_t>> order;
        for (const FakeTarnSession::Call& call : device.allCalls())
            if (call.operation == "write")
                order.emplace_back(nameOf(call.reference), call.offset);
        return order;
    }
    // The checksum groups asked of the device, as their reference names, in order.
    std::vector<std::string> groupsUpdated() const
    {
        std::vector<std::string> names;
        for (uint8_t group : device.checksumGroups)
            for (const ReferenceRow& row : references)
                if (row.checksumGroup == "CS" + std::to_string(group))
                    names.push_back(row.name);
        return names;
    }
};
