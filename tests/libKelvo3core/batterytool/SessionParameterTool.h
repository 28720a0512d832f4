// The parameter references of a complete battery tool of an interface version, as the session's reference read
// hands them over (the words of numeric references little-endian, records in the tool's big-endian order): every
// reference of both halves of the parameter read, with distinct values; and the golden markup files beside them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace SessionParameterToolDetail {

using Bytes = std::vector<uint8_t>;

inline std::string goldenPath(const std::string& name)
{
    return std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name;
}

// Set KELVO_WRITE_GOLDEN=1 to write a missing golden file from the current output (then check it by eye).
inline std::string readGolden(const std::string& name, const std::string& current)
{
    if (std::getenv("KELVO_WRITE_GOLDEN") != nullptr && !std::ifstream(goldenPath(name)).good())
        std::ofstream(goldenPath(name), std::ios::binary) << current;
    std::ifstream in(goldenPath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << goldenPath(name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Bytes textBytes(const std::string& text, std::size_t size)
{
    Bytes bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return bytes;
}

inline std::map<std::string, Bytes> completeParameterTool(uint32_t version)
{
    std::map<std::string, Bytes> r;
    r["Manufacturer"] = textBytes("Kelvo", 32);
    r["Model"] = textBytes("BTK-1200", 32);
    r["SerialNumber"] = textBytes("A1234567", 16);
    r["UserComment"] = textBytes("line 4", 32);
    r["UserInformation1"] = textBytes("info one", 32);
    r["UserInformation2"] = textBytes("info two", 32);
    r["ProductionDate"] = {0x25, 0x12, 0x20, 0x19};
    r["ApplicationVersion"] = {0x02, 0x00, 0x15, 0x00, 0x03,
                               0x00, 0x07, 0x00, 0x00, static_cast<uint8_t>(((version / 10) << 4) | (version % 10)),
                               0x0B, 0x00, 0x0C, 0x00, 0,
                               0};
    r["BootSW"] = {0x01, 0x00, 0x10, 0x00, 0x03, 0x00};
    r["EEPROMRevision"] = {0x07, 0x00, 0x02, 0x00};
    r["ToolType"] = {0x00, 0x45, 0x00, 0x03};
    r["ToolMaxTorque"] = {0x2C, 0x01, 0x18, 0x01, 0xF4, 0x01, 0xE0, 0x01}; // 30.0, 28.0, 50.0, 48.0 N.m
    r["ToolMinTorque"] = {0x14, 0x00, 0x12, 0x00};
    r["ToolNominalTorque"] = {0xC8, 0x00, 0xB4, 0x00};
    r["ToolMaxSpeed"] = {0xDC, 0x05, 0xB0, 0x04};
    r["Tool Max Acceleration"] = {0x10, 0x27, 0x88, 0x13, 0x64, 0x00, 0x32, 0x00};
    r["GearRatio"] = {0x00, 0x01, 0x86, 0xA0, 0x00, 0x00, 0x27, 0x10, 0x00, 0x00, 0x4E, 0x20};
    Bytes tune(84, 0);
    tune[0] = 2;
    tune[4] = 0xF6;
    tune[5] = 0xFF; // electrical offset -10
    tune[8] = 4; // pole pairs
    tune[10] = 12;
    for (int i = 12; i < 76; ++i)
        tune[i] = static_cast<uint8_t>(i);
    tune[80] = 0x40;
    r["MotorTune"] = tune;

    Bytes motor(version >= 40 && version < 57 ? 116 : 120, 0);
    for (std::size_t i = 0; i < motor.size(); ++i)
        motor[i] = static_cast<uint8_t>(i % 7);
    r["MotorControl"] = motor;
    r["Releases"] = {0x05, 0x00};
    r["MotorType"] = {0x91, 0x01};
    r["StartOffThreshold"] = {0x6C, 0x02, 0xF8, 0x00, 0x0A, 0x00, 0x70, 0x02, 0xFA, 0x00, 0x0B, 0x00};
    r["Mode"] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    r["HMI Status"] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    r["HMI PSet password"] = {0x00, 0x00, 0x04, 0xD2};
    r["HMI Calib. password"] = {0x00, 0x00, 0x16, 0x2E};
    r["Standby delay"] = {0x3C, 0x00};
    r["Torque Filter frequency"] = {0xF4, 0x01, 0xC8, 0x00};
    r["HWSerialNumber"] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    r["CommModule"] = {0x40, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    r["TorqueTransducerConfig"] = {0x01, 0x00, 0x00, 0x00};
    r["TorqueCurrent"] = {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x3F}; // 1.5, 0.5
    r["TorqueAmplification"] = {0x03, 0x00, 0x40, 0x00, 0x00, 0x08, 0x04, 0x00, 0x41, 0x00, 0x10, 0x08};
    r["CalibrationValue"] = {0x00, 0x02, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00};
    r["InitialCalibrationValue"] = {0x00, 0x02, 0x40, 0x00, 0x00, 0x01, 0x00, 0x00};
    r["SpanReference"] = {0xE8, 0x03, 0x0A, 0x00, 0xD0, 0x07, 0x14, 0x00};
    r["OffsetReference"] = {0x64, 0x00, 0xC8, 0x00, 0x65, 0x00, 0xC9, 0x00};
    r["PulsesPerRevolution"] = {0x00, 0x10};
    r["OffsetCMT"] = {0x00, 0x08, 0x01, 0x08, 0x00, 0x09, 0x01, 0x09};
    r["OutsignalsConfig"] = {0xFF, 0x80, 0x00, 0x40, 0xC0, 0x99, 0x01, 0xFE};
    r["TemperatureLimits"] = {0x00, 0x04, 0x00, 0x05, 0x40, 0x00};
    Bytes alarms = textBytes("Gear box", 32);
    Bytes second = textBytes("Angle head", 32);
    Bytes third = textBytes("Motor", 32);
    alarms.insert(alarms.end(), second.begin(), second.end());
    alarms.insert(alarms.end(), third.begin(), third.end());
    r["MaintenanceAlarmText"] = alarms;
    r["MaintenanceAlarmThreshold"] = {0, 0, 0x27, 0x10, 0, 0, 0x4E, 0x20, 0, 1, 0, 0};
    r["MaintenanceDate"] = {0x01, 0x02, 0x20, 0x22, 0x15, 0x03, 0x20, 0x21, 0x31, 0x12, 0x19, 0x99};
    r["WarrantyDate"] = {0x30, 0x06, 0x20, 0x24};
    r["HWVersion"] = {0x34, 0x12};
    r["ToolbusConfiguration"] = {0x80, 0x00};
    r["PulsePrevailingThreshold"] = {0x7B, 0x00};
    // The dynamic half.
    r["AccessoriesConfiguration"] = {0x41, 0x02, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00};
    r["AccessoriesParameters"] = {0x00, 0x00, 0x30, 0xD4, 0x00, 0x01, 0x23, 0x28,
                                  0x01, 0xF4, 0x00, 0x03, 0x00, 0x1E, 0x00, 0x02};
    r["TighteningCounter"] = {0x00, 0x00, 0x12, 0x34, 0x00, 0x00, 0x00, 0x56};
    r["TorqueLastCalibrationDate"] = {0x10, 0x01, 0x20, 0x23, 0x11, 0x01, 0x20, 0x23};
    r["TorqueNextCalibrationDate"] = {0x10, 0x01, 0x20, 0x24, 0x11, 0x01, 0x20, 0x24};
    r["TightsAtCalibration"] = {0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x07, 0xD0};
    r["MaintenanceAlarmCounters"] = {0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30};
    r["TorqueMaxCounter"] = {0x00, 0x07, 0x00, 0x09};
    r["WearParameters"] = {0, 0, 0x27, 0x10, 0, 0, 0x4E, 0x20, 0, 0, 0x75, 0x30, 0, 0, 0x9C, 0x40};
    r["ConsumedLifeTime"] = {0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00};
    if (version < 40) {
        // The older layouts: two torque words, two acceleration words, one filter word, the tightenings only.
        r["ToolMaxTorque"].resize(4);
        r["Tool Max Acceleration"].resize(4);
        r["Torque Filter frequency"].resize(2);
        r["TighteningCounter"].resize(4);
    }
    return r;
}

} // namespace SessionParameterToolDetail
