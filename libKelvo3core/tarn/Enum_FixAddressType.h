// Enum_FixAddressType: the fixed bus address of each kind of device; it lives with the device-management
// interfaces, which address boards by it too.
#pragma once

#include "tumgr/Enum_FixAddressType.h"
