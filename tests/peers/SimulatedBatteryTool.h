// SimulatedBatteryTool: a battery tool of one interface version behind the simulated docking station. It gives a
// SimulatedStationDevice the items of its version's item table (BatteryToolAlpRef_V<n>.xml), the application
// version block at 201 and its status word, and answers through the device's item hook: a selection written to
// "AccessStoredData" (its first two words) presents the selected stored result ("Result"), curve ("Curve"), PSet
// ("PSet"), assembly process ("AP"), accessory ("RAParameters"), or local program or list GUID (in
// "AccessStoredData" itself); a "PSet", "AP", "RAParameters" or local program written under its selection is kept; "DeleteStoredData" deletes; "Command" and "Mode" are recorded;
// "ResultCount" counts the stored records in the layout of the version. Records are the bytes the tool stores
// (the record writers of tests/peers), held in items as big-endian words.
// The status word ("DeviceStatus") and the supervisor status are the tool's own and settable; the status word can
// be sent unsolicited as the stack's status notification. A remote-control press ("Mode" [0x0210, value], a release
// with value 0) holds the main trigger until its release and stores one result (the press record) at the first
// press of a hold. A second tool is docked behind the first with its own serial number and lifted off again.
// Thread rule: the hook runs under the station's lock; the tool's own state has a lock of its own, so the test
// may add records and look at what was written from any thread.
#pragma once

#include "SimulatedStation.h"
#include "SimulatedStationDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ToolParameters;

class SimulatedBatteryTool {
public:
    static constexpr uint16_t deviceType = 0x8001;
    static constexpr uint8_t applicationVersionReference = 201;

    // Bits of the status word as the manager decodes them: the triggers, the communication error, the battery
    // band (full to empty: a rising code is a falling battery), the tightening-status bits (among them tightening
    // running and tool running, whose end is a finished tightening) and ready to run.
    static constexpr uint16_t statusMainTrigger = 0x0001;
    static constexpr uint16_t statusCommunicationError = 0x0080;
    static constexpr uint16_t statusDirectionTrigger = 0x0100;
    static constexpr uint16_t statusFrontTrigger = 0x0200;
    static constexpr uint16_t statusBatteryMask = 0x3000;
    static constexpr uint16_t batteryFull = 0x0000;
    static constexpr uint16_t batteryThreeQuarters = 0x1000;
    static constexpr uint16_t batteryHalf = 0x2000;
    static constexpr uint16_t batteryEmpty = 0x3000;
    static constexpr uint16_t statusTighteningEvent = 0x0040;
    static constexpr uint16_t statusTighteningOk = 0x0400;
    static constexpr uint16_t statusReadyToRun = 0x0800;
    static constexpr uint16_t statusToolRunning = 0x4000;
    static constexpr uint16_t statusTighteningRunning = 0x8000;
    // The first word of the remote-control press and release frame written to "Mode".
    static constexpr uint16_t remoteControlStart = 0x0210;
    // The wireless-mode query's request word on "Mode".
    static constexpr uint16_t wirelessModeQuery = 0x0010;

    // One accepted write of a named item: the item's words after it.
    struct Write {
        std::string name;
        std::vector<uint16_t> words;
    };

    // Reads the item table of the version from folder (ending in a separator); ready() tells whether it did.
    SimulatedBatteryTool(int apiVersion, const std::string& tableFolder);

    bool ready() const;
    int apiVersion() const { return itsVersion; }
    // The level byte of the application version block: the version's decimal digits as hexadecimal (57 -> 0x57).
    static uint8_t versionLevel(int apiVersion);
    // The number and size in words of a named item; -1 when the version has no such item.
    int number(const std::string& name) const;
    int words(const std::string& name) const;

    // The device to hand to the station: every item of the table at its size, the version block (version 4.5.0.0,
    // which the transfer's version gate accepts, and the level of the version), the status word, the tool type (family 4, type 1), the parameter items of
    // setParameters; its item hook answers as this tool.
    SimulatedStationDevice device(uint16_t id = 0x0102) const;

    // Stored records, oldest first.
    void addResult(const std::vector<uint8_t>& record);
    void addCurve(bool ok, const std::vector<uint8_t>& record);
    void setListGuid(int list, const std::vector<uint8_t>& guid);
    void setPSet(int number, const std::vector<uint8_t>& record);
    void setAssemblyProcess(int number, const std::vector<uint8_t>& record);
    int resultCount() const;
    int curveCount(bool ok) const;
    // The record kept for a PSet, assembly process or accessory number (the item's bytes as written); empty when
    // there is none.
    std::vector<uint8_t> pset(int number) const;
    std::vector<uint8_t> assemblyProcess(int number) const;
    // Every accepted write of a named item, in order; the "Command" and "Mode" writes among them.
    std::vector<Write> writes() const;
    std::vector<Write> writesOf(const std::string& name) const;

    // The status word (without the station's attention bit, which the station keeps) and its battery band alone.
    void setStatus(uint16_t word);
    void setBatteryBand(uint16_t band);
    uint16_t status() const;
    // The supervisor status: its first value (low word first) and the second value's word.
    void setSupervisorStatus(uint32_t value1, uint16_t value2);
    // Puts the tool's status word into its device at address and sends it unsolicited; false without the device.
    bool sendStatus(SimulatedStation& station, uint8_t address) const;
    // The tool's parameters as its parameter items give them to the devices made afterwards (gear ratios,
    // torques, speeds, motor type, tuning and parameters, the transducers' calibration), written as the analyzer
    // writes them; what a real tool holds is added where they leave it zero (a motor, speeds, an acceleration).
    // A new tool has BTSeedModel's battery tool, whose parameters its records are made with.
    void setParameters(const ToolParameters& parameters);
    // The text of "SerialNumber" (given to the devices made afterwards and to every read).
    void setSerialNumber(const std::string& serial);
    // The text of "Model", the tool's name (the analyzer's name of the tool and of its system); empty at first.
    void setModel(const std::string& model);
    // The answer to the wireless-mode query on "Mode": standalone (true) or wireless, the default (false).
    void setStandaloneMode(bool standalone);
    // The record stored at a remote-control press; the presses taken so far (a hold counts once).
    void setPressResult(const std::vector<uint8_t>& record);
    int remotePresses() const;
    bool triggerHeld() const;
    // Docks this tool behind the device at parent (it takes its address at 255). Undock lifts the tool at address
    // off: its slot keeps answering, without any item (every read refused), so that the stack's poll of the tool
    // fails while the link stays up; false when there is no device at address. Both leave the other devices as
    // they are.
    void dock(SimulatedStation& station, uint8_t parent, uint16_t id) const;
    static bool undock(SimulatedStation& station, uint8_t address);

    // Big-endian words of bytes (a last odd byte in the high half) and back.
    static std::vector<uint16_t> wordsOf(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& words);

    struct State;

private:
    int itsVersion;
    std::shared_ptr<State> itsState;
};
