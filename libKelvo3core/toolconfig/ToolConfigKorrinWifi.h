// ToolConfigKorrinWifi: the tool-kind part of a tool of type 4; a stored part is its class name alone.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "toolconfig/ToolConfigSpecificKind.h"

class ToolConfigKorrinWifi : public ToolConfigSpecificKind<ToolConfigKorrinWifi, TYPE_TOOL_KORRIN_WIFI> {
public:
    ToolConfigKorrinWifi() = default;
    SERIALIZABLE_TABLE_COPY(ToolConfigKorrinWifi)
    ~ToolConfigKorrinWifi() override = default;

    static void declareTable(SerializableClassTable<ToolConfigKorrinWifi>& table)
    {
        table.name("ToolConfigKorrinWifi");
    }
};

SERIALIZABLE_TABLE_EXTERN(ToolConfigKorrinWifi)
