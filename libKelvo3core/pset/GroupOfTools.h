// GroupOfTools: a named list of tool (spindle) numbers: the tools that work together in a PSet. The PSet owns
// its groups; the groups of an action on NOK only link them.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class GroupOfTools : public SerializableTable<GroupOfTools, SerializableCompatiblePersistentItem> {
public:
    GroupOfTools() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(GroupOfTools)
    ~GroupOfTools() override = default;

    static void declareTable(SerializableClassTable<GroupOfTools>& table);

    // The stored list replaces the group's: a group stored without one reads as empty.
    void unserializeAttributes(UnserializerForAttributes& u) override;

    // The numbers in order, as int.
    OMList<int32_t> getListOfToolsAsInt() const;
    bool containsTool(uint32_t tool) const { return ListOfTools.find(tool); }

    // Each number followed by "," ("1,2,3,"); the empty text for an empty list.
    static OMString listOfToolsToString(const OMList<uint32_t>& tools);
    // The numbers of the pieces that a "," ends, read as decimals (blanks and a sign first, a piece without
    // digits gives 0, empty pieces give nothing); what follows the last "," is not read.
    static void stringToListOfTools(const OMString& text, OMList<uint32_t>& tools);

    // Equal names and lists of the same length holding the same numbers, in any order (the list's own rule).
    MODEL_ATTRIBUTE(OMList<uint32_t>, ListOfTools, ListOfTools)
    MODEL_ATTRIBUTE(OMString, sName, SName)
};

SERIALIZABLE_TABLE_EXTERN(GroupOfTools)
