// BTFrameSetMaintenanceModeV34: the maintenance-mode request from interface version 34; the same bytes as
// version 33's.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameSetMaintenanceModeV33.h"

class BTFrameSetMaintenanceModeV34 : public BTFrameSetMaintenanceModeV33 {
public:
    BTFrameSetMaintenanceModeV34() = default;
    ~BTFrameSetMaintenanceModeV34() override = default;
};
