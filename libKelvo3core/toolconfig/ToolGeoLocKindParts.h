// ToolGeoLocKindParts: the kind table of a tool's geolocation part: each device type that has settings, with
// the class of those settings (1 tracked tag, 2 and 3 positioning by three or four speakers).
// Thread-safe: the table is built once, then read only.
#pragma once

#include "toolconfig/ConfigPartKinds.h"
#include "toolconfig/ToolGeoLocParam.h"

class ToolGeoLocKindParts {
public:
    static const ConfigPartKinds<ToolGeoLocParam>& table();
    // The kind code of a part: its device type.
    template <typename Owner>
    static int32_t codeOf(const Owner&, const ToolGeoLocParam& part)
    {
        return part.getTGeoLocDeviceType();
    }
};
