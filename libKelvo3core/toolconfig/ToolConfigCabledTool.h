// ToolConfigCabledTool: the tool-kind part of a tool of type 1; a stored part is its class name alone.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "toolconfig/ToolConfigSpecificKind.h"

class ToolConfigCabledTool : public ToolConfigSpecificKind<ToolConfigCabledTool, TYPE_TOOL_CABLED> {
public:
    ToolConfigCabledTool() = default;
    SERIALIZABLE_TABLE_COPY(ToolConfigCabledTool)
    ~ToolConfigCabledTool() override = default;

    static void declareTable(SerializableClassTable<ToolConfigCabledTool>& table)
    {
        table.name("ToolConfigCabledTool");
    }
};

SERIALIZABLE_TABLE_EXTERN(ToolConfigCabledTool)
