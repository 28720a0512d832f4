// ToolConfigVORTELMC: the tool-kind part of a tool of type 8; a stored part is its class name alone.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "toolconfig/ToolConfigSpecificKind.h"

class ToolConfigVORTELMC : public ToolConfigSpecificKind<ToolConfigVORTELMC, TYPE_TOOL_VORTEL_MC> {
public:
    ToolConfigVORTELMC() = default;
    SERIALIZABLE_TABLE_COPY(ToolConfigVORTELMC)
    ~ToolConfigVORTELMC() override = default;

    static void declareTable(SerializableClassTable<ToolConfigVORTELMC>& table) { table.name("ToolConfigVORTELMC"); }
};

SERIALIZABLE_TABLE_EXTERN(ToolConfigVORTELMC)
