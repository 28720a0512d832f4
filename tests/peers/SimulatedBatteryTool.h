// SimulatedBatteryTool: a battery tool of one interface version behind the simulated docking station. It gives a
// SimulatedStationDevice the items of its version's item table (BatteryToolAlpRef_V<n>.xml), the application
// version block at 201 and its status word, and answers through the device's item hook: a selection written to
// "AccessStoredData" (its first two words) presents the selected stored result ("Result"), curve ("Curve"), PSet
// ("PSet"), assembly process ("AP"), accessory ("RAParameters"), or local program or list GUID (in
// "AccessStoredData" itself); a "PSet", "AP", "RAParameters" or local program written under its selection is kept; "DeleteStoredData" deletes; "Command" and "Mode" are recorded;
// "ResultCount" counts the stored records in the layout of the version. Records are the bytes the tool stores
// (the record writers of tests/peers), held in items as big-endian words.
// Thread rule: the hook runs under the station's lock; the tool's own state has a lock of its own, so the test
// may add records and look at what was written from any thread.
#pragma once

#include "SimulatedStationDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SimulatedBatteryTool {
public:
    static constexpr uint16_t deviceType = 0x8001;
    static constexpr uint8_t applicationVersionReference = 201;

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

    // The device to hand to the station: every item of the table at its size, the version block (version 3.5.12.0
    // and the level of the version), the status word; its item hook answers as this tool.
    SimulatedStationDevice device(uint16_t id = 0x0102) const;

    // Stored records, oldest first.
    void addResult(const std::vector<uint8_t>& record);
    void addCurve(bool ok, const std::vector<uint8_t>& record);
    void setListGuid(int list, const std::vector<uint8_t>& guid);
    void setPSet(int number, const std::vector<uint8_t>& record);
    int resultCount() const;
    int curveCount(bool ok) const;
    // The record kept for a PSet, assembly process or accessory number (the item's bytes as written); empty when
    // there is none.
    std::vector<uint8_t> pset(int number) const;
    std::vector<uint8_t> assemblyProcess(int number) const;
    // Every accepted write of a named item, in order; the "Command" and "Mode" writes among them.
    std::vector<Write> writes() const;
    std::vector<Write> writesOf(const std::string& name) const;

    // Big-endian words of bytes (a last odd byte in the high half) and back.
    static std::vector<uint16_t> wordsOf(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& words);

    struct State;

private:
    int itsVersion;
    std::shared_ptr<State> itsState;
};
