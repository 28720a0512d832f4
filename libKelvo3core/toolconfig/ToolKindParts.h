// ToolKindParts: the kind table of a tool's tool-kind part: each TYPE_TOOL code that has a part, with the class
// of that part (1 cabled tool, 2 battery tool, 4 Korrin Wi-Fi, 5 Brannic, 8 VORTEL MC).
// Thread-safe: the table is built once, then read only.
#pragma once

#include "toolconfig/ConfigPartKinds.h"
#include "toolconfig/ToolConfigSpecific.h"

class ToolKindParts {
public:
    static const ConfigPartKinds<ToolConfigSpecific>& table();
    // The kind code of a part: its own tTypeTool.
    template <typename Owner>
    static int32_t codeOf(const Owner&, const ToolConfigSpecific& part)
    {
        return part.getTTypeTool();
    }
};
