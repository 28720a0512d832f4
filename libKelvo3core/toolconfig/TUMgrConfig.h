// TUMgrConfig: the root of a controller's tightening-unit configuration: its units in insertion order, each
// with its tools. Finds, counts and removes units, gathers the TCP ports their tools use, and converts one unit
// to and from the older unit parameter record.
// Not thread-safe: used by one thread at a time.
#pragma once

#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"
#include "toolconfig/TUConfig.h"

#include <cstdint>
#include <vector>

class MachineParam;

class TUMgrConfig : public SerializableTable<TUMgrConfig, SerializableCompatiblePersistentItem> {
public:
    // Units of this id and above are battery-tool units in the older parameter record; their tools are
    // numbered from it.
    static constexpr uint32_t kFirstBatteryToolUnitId = 50;

    TUMgrConfig() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TUMgrConfig)
    ~TUMgrConfig() override = default;

    static void declareTable(SerializableClassTable<TUMgrConfig>& table)
    {
        table.name("TUMgrConfig").compositionList("itsTUConfig", &TUMgrConfig::itsTUConfig);
    }

    // An element under another composition, or of another class, is logged and skipped.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    virtual void clearItsTUConfig() { itsTUConfig.deleteAll(); }
    // Appends the id of every battery-tool unit, in list order.
    virtual void getBatteryToolTUIds(std::vector<uint32_t>& ids) const;
    // Appends the TCP port of every unit that has one, in list order.
    virtual void getAllPorts(std::vector<uint32_t>& ports) const;
    virtual TUConfig* newItsTUConfig();
    // A unit named from its id, with the default unit-kind part of its type.
    virtual TUConfig* newItsTUConfig(uint32_t uiTUId, TYPE_TU tTypeTU);
    // Appends the listener port of a battery-tool unit, the pairing port of a Korrin, Brannic or VORTEL MC
    // open-protocol unit; nothing for other types; a part missing or of another class is logged.
    virtual void getPortsFromConfig(const TUConfig& unit, std::vector<uint32_t>& ports) const;

    const OMList<TUConfig*>& getItsTUConfig() const { return itsTUConfig; }
    // The first unit with that id, or null.
    TUConfig* getTUConfigById(uint32_t uiTUId) const;
    // The cabled tools of the unit with that id; 0 when there is no such unit.
    uint32_t getNbCableTools(uint32_t uiTUId) const;
    bool hasKorrinTU() const;
    bool hasBatteryToolTU() const;
    uint32_t getNbCabledToolTUs() const;
    uint32_t getNbBatteryAndOpenProtocolTUs() const;
    // Unlinks the unit when it is in the list, and deletes it in any case.
    void removeItsTUConfig(TUConfig* unit);
    void removeTUConfigById(uint32_t uiTUId);

    // Fills the record from the unit with that id: its values, the first tool's run-reverse parameters and one
    // spindle entry per tool (tools numbered 0, 1, ...). False, logged, when there is no such unit, when it has
    // no tool, when a tool is out of its place, or when it has more tools than the record has entries.
    bool ConvertToMachineParam(uint32_t uiTUId, MachineParam& record) const;
    // Replaces the unit with that id by one built from the record (a battery-tool unit from id 50, a cabled-tool
    // unit below), with one tool per spindle entry. False, logged, when the record declares more spindles than
    // it has entries; a negative count gives no tool.
    bool ConvertFromMachineParam(uint32_t uiTUId, const MachineParam& record);

private:
    uint32_t countUnits(bool (*matches)(const TUConfig&)) const;

    SerializableOwnedList<TUConfig> itsTUConfig;
};

SERIALIZABLE_TABLE_EXTERN(TUMgrConfig)
