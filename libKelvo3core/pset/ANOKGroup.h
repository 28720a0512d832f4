// ANOKGroup: tools of an action on NOK that are handled together: links to tool groups of the same PSet,
// never owned (the PSet unlinks a tool group here before it deletes it).
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "framework/OMList.h"
#include "pset/GroupOfTools.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ANOKGroup : public SerializableTable<ANOKGroup> {
public:
    ANOKGroup() { resetToDefault(); }
    // A copy links the copies of the tool groups copied with it and nothing else: a group copied on its own
    // (or with its action on NOK alone) starts without links, and the PSet that receives it links its own.
    SERIALIZABLE_TABLE_COPY(ANOKGroup)
    ~ANOKGroup() override = default;

    static void declareTable(SerializableClassTable<ANOKGroup>& table);

    // Tool groups are compared by content (GroupOfTools equality), not by identity, and in any order: the
    // groups of two PSets can be equal, which no row option says.
    bool operator==(const ANOKGroup& other) const;
    bool operator!=(const ANOKGroup& other) const { return !(*this == other); }

    const OMList<GroupOfTools*>& getItsGroupOfTools() const { return itsGroupOfTools; }
    void addItsGroupOfTools(GroupOfTools* group) { itsGroupOfTools.add(group); }
    // Unlinks the first link to the group; the group itself is never deleted here.
    void removeItsGroupOfTools(GroupOfTools* group) { itsGroupOfTools.remove(group); }
    void clearItsGroupOfTools() { itsGroupOfTools.removeAll(); }

    // True when a linked tool group holds the tool.
    bool containsTool(uint32_t tool) const;
    // The tools of the linked groups, group after group in link order, each tool once.
    OMList<uint32_t> getListOfTools() const;

private:
    OMList<GroupOfTools*> itsGroupOfTools;
};

SERIALIZABLE_TABLE_EXTERN(ANOKGroup)
