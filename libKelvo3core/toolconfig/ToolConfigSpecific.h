// ToolConfigSpecific: the base of the part of a tool's configuration that marks the kind of the tool. The parts
// carry no stored data: a stored part is its class name alone, and its kind code (tTypeTool, a TYPE_TOOL value,
// in memory only) is the one its class's constructor gives. Only the derived classes are ever created.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class ToolConfigSpecific : public SerializableTable<ToolConfigSpecific, SerializableCompatiblePersistentItem> {
public:
    ~ToolConfigSpecific() override = default;

    // The kind code is copied with the part and left out of its equality: two parts of one class are equal.
    static void declareTable(SerializableClassTable<ToolConfigSpecific>& table)
    {
        table.name("ToolConfigSpecific")
            .field("tTypeTool", &ToolConfigSpecific::tTypeTool, static_cast<int32_t>(TYPE_TOOL_UNDEFINED))
            .notCompared();
    }

    // Reading keeps the kind code.
    void resetToDefault() override {}

    MODEL_ATTRIBUTE(int32_t, tTypeTool, TTypeTool)

protected:
    ToolConfigSpecific() : tTypeTool(TYPE_TOOL_UNDEFINED) {}
};

SERIALIZABLE_TABLE_EXTERN(ToolConfigSpecific)
