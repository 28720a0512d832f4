// ToolConfigBrannic: the tool-kind part of a tool of type 5; a stored part is its class name alone.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "toolconfig/ToolConfigSpecificKind.h"

class ToolConfigBrannic : public ToolConfigSpecificKind<ToolConfigBrannic, TYPE_TOOL_BRANNIC> {
public:
    ToolConfigBrannic() = default;
    SERIALIZABLE_TABLE_COPY(ToolConfigBrannic)
    ~ToolConfigBrannic() override = default;

    static void declareTable(SerializableClassTable<ToolConfigBrannic>& table) { table.name("ToolConfigBrannic"); }
};

SERIALIZABLE_TABLE_EXTERN(ToolConfigBrannic)
