// Enum_BTMaintenanceService: the services a battery tool applies while it is held in maintenance mode; a tool
// enters maintenance mode with a list of them.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTMaintenanceService : uint32_t {
    Enum_BT_MAINTENANCE_LED_PATTERN = 0,
    Enum_BT_MAINTENANCE_IDLE_SCREEN = 1,
    Enum_BT_MAINTENANCE_NO_START_TRIGGER = 2,
    Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER = 3,
    Enum_BT_MAINTENANCE_NO_FUNCTION_TRIGGER = 4,
    Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON = 5,
    Enum_BT_MAINTENANCE_NO_ACTION_BUTTONS = 6,
    Enum_BT_MAINTENANCE_NO_RESULT_STORAGE = 7,
    Enum_BT_MAINTENANCE_NO_RESULT_DISPLAY = 8,
    Enum_BT_MAINTENANCE_NO_COUNTER_INCREMENT = 9,
    Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION = 10,
    Enum_BT_MAINTENANCE_NO_SLEEP_MODE = 11
};
