// Enum_TightUnitNotificationMode: the notification mode a subscriber of a group publisher chooses; only the
// subscribers of the publisher's active mode (the default mode, 0) are notified. Thread-safe: a value type.
#pragma once

#include <cstdint>

enum Enum_TightUnitNotificationMode : int32_t { Enum_TU_NOTIFICATION_MODE_DEFAULT = 0 };
