// RecordingToolLib: a docking station's library object for the connection's tool operations: every facade call
// it serves is recorded as one line ("name arg arg ..."), answers the status scripted for its name (0 when none)
// and fills its out-values from the fields below. No device stack runs behind it.
// Not thread-safe: the tests call it from their own thread (the connection's timers run there too).
#pragma once

#include "berth/BerthLibObject.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace berthtest {

class RecordingToolLib : public BerthLibObject {
public:
    using BerthLibObject::writeAllDeviceParameters;

    // ---- Script
    std::map<std::string, int> statuses;
    std::map<int, std::string> items;
    RhpPositive nbResult = 0, nbCurveOk = 0, nbCurveNOK = 0, nbTotalResult = 0;
    bool curveByType = false;
    std::string mainApi, optionalApi;
    bool apiHandled = true;
    RhpPositive progressStatus = 0, progression = 0, batteryLevel = 0, batteryVoltage = 0;
    uint32_t batteryType = 0, batteryVersion = 0;

    // ---- Record
    std::vector<std::string> calls;
    bool called(const std::string& name) const
    {
        for (const std::string& call : calls)
            if (call == name || call.rfind(name + " ", 0) == 0)
                return true;
        return false;
    }

    // ---- Boot mode and firmware
    int sendGoToBootMode(const Enum_FixAddressType& address) override
    {
        return record("sendGoToBootMode", int(address));
    }
    int sendGoToAppMode(const Enum_FixAddressType& address) override { return record("sendGoToAppMode", int(address)); }
    int sendSetBootOptions(RhpBoolean option, const uint32_t& value) override
    {
        return record("sendSetBootOptions", option, value);
    }
    int sendLoadTMAFile(const OMString& path, const Enum_FixAddressType& address) override
    {
        return record("sendLoadTMAFile", path.c_str(), int(address));
    }
    int updateAllChecksum() override { return record("updateAllChecksum"); }

    // ---- Version, count, memories
    int sendReadAPIVersion(OMString& main, OMString& optional) override
    {
        main = mainApi.c_str();
        optional = optionalApi.c_str();
        return record("sendReadAPIVersion");
    }
    bool isAPIHandled(Enum_BTAPIVersion version) override
    {
        record("isAPIHandled", uint32_t(version));
        return apiHandled;
    }
    int sendGetResultCount(uint32_t& results, uint32_t& curvesOk, uint32_t& curvesNOK, bool& byType,
                           uint32_t& total) override
    {
        results = nbResult;
        curvesOk = nbCurveOk;
        curvesNOK = nbCurveNOK;
        byType = curveByType;
        total = nbTotalResult;
        return record("sendGetResultCount");
    }
    int readDeviceParameter(Enum_DeviceType type, const Enum_DeviceParameterId& id, OMString& value) override
    {
        const auto item = items.find(int(id));
        if (item != items.end())
            value = item->second.c_str();
        return record("readDeviceParameter", int(type), int(id));
    }
    int sendFormatNANDVersion(uint16_t value) override { return record("sendFormatNANDVersion", value); }
    int sendSetResetFactory(uint16_t value) override { return record("sendSetResetFactory", value); }
    int sendSetToolEepromErase(uint16_t value) override { return record("sendSetToolEepromErase", value); }
    int sendSetClearTighteningCounter(uint16_t value) override
    {
        return record("sendSetClearTighteningCounter", value);
    }

    // ---- Parameter set
    int writeAllDeviceParameters(uint16_t type, OMString parameters, bool dropConnections) override
    {
        return record("writeAllDeviceParameters", int(type), parameters.c_str(), dropConnections);
    }
    int readAllDeviceParameters(Enum_DeviceType type, OMString& parameters, bool held) override
    {
        parameters = "<ToolParameters/>";
        return record("readAllDeviceParameters", int(type), held);
    }

    // ---- Tuning, battery, remote control
    int getTuningStatus(RhpPositive& status, RhpPositive& progress) override
    {
        status = progressStatus;
        progress = progression;
        return record("getTuningStatus");
    }
    int sendTorqueCheck() override { return record("sendTorqueCheck"); }
    int sendGetBatteryInfos(uint32_t& type, uint32_t& version, uint32_t& third, uint32_t& fourth) override
    {
        type = batteryType;
        version = batteryVersion;
        third = fourth = 99;
        return record("sendGetBatteryInfos");
    }
    int getBatteryLevel(uint32_t& level) override
    {
        level = batteryLevel;
        return record("getBatteryLevel");
    }
    int getBatteryVoltage(RhpPositive& voltage) override
    {
        voltage = batteryVoltage;
        return record("getBatteryVoltage");
    }
    int sendSetPlaySound(uint16_t value) override { return record("sendSetPlaySound", value); }
    void setLed(int first, int led, int state, int value1, int value2, double sixth, int seventh) override
    {
        record("setLed", first, led, state, value1, value2, sixth, seventh);
    }
    int sendRemoteControlSelectMode(const Enum_BTRemoteControlMode& mode) override
    {
        return record("sendRemoteControlSelectMode", uint32_t(mode));
    }
    int sendRemoteControlPressTrigger() override { return record("sendRemoteControlPressTrigger"); }

private:
    template <typename... Args>
    int record(const std::string& name, const Args&... args)
    {
        std::ostringstream line;
        line << name;
        ((line << ' ' << args), ...);
        calls.push_back(line.str());
        const auto status = statuses.find(name);
        return status == statuses.end() ? 0 : status->second;
    }
};

} // namespace berthtest
