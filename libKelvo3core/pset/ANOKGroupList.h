// ANOKGroupList: the groups of tools of an action on NOK (owned, in insertion order).
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "pset/ANOKGroup.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ANOKGroupList : public SerializableTable<ANOKGroupList> {
public:
    ANOKGroupList() { resetToDefault(); }
    // A deep copy: as many groups as the source, linked as ANOKGroup's copy says.
    SERIALIZABLE_TABLE_COPY(ANOKGroupList)
    ~ANOKGroupList() override = default;

    static void declareTable(SerializableClassTable<ANOKGroupList>& table);

    // The same number of groups, each of either list with an equal group (ANOKGroup's equality) in the other:
    // order does not count, which no row option says.
    bool operator==(const ANOKGroupList& other) const;
    bool operator!=(const ANOKGroupList& other) const { return !(*this == other); }

    const OMList<ANOKGroup*>& getItsANOKGroup() const { return itsANOKGroup; }
    // A new empty group, appended.
    ANOKGroup* newItsANOKGroup();
    // Unlinks the first entry holding the group and deletes it; nothing for null.
    void deleteItsANOKGroup(ANOKGroup* group);
    void deleteAllANOKGroup() { itsANOKGroup.deleteAll(); }

    // Every group unlinks its first link to the tool group (called before the PSet deletes it).
    void removeGroupOfTools(GroupOfTools* group);
    bool isToolInAnyGroup(uint32_t tool) const;
    // The tool and every tool that shares a group with it, group after group, each once; empty when no group
    // holds the tool.
    OMList<uint32_t> getToolsGroupedWith(uint32_t tool) const;

private:
    SerializableOwnedList<ANOKGroup> itsANOKGroup;
};

SERIALIZABLE_TABLE_EXTERN(ANOKGroupList)
