// ToolConfigBT: the tool-kind part of a tool of type 2; a stored part is its class name alone.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "toolconfig/ToolConfigSpecificKind.h"

class ToolConfigBT : public ToolConfigSpecificKind<ToolConfigBT, TYPE_TOOL_BATTERY> {
public:
    ToolConfigBT() = default;
    SERIALIZABLE_TABLE_COPY(ToolConfigBT)
    ~ToolConfigBT() override = default;

    static void declareTable(SerializableClassTable<ToolConfigBT>& table) { table.name("ToolConfigBT"); }
};

SERIALIZABLE_TABLE_EXTERN(ToolConfigBT)
