// Enum_LED: the indicator LEDs of a battery tool, 0 to 10 (0, the green LED, stands for a missing or invalid
// one); Enum_LedId carries the same numbers as the key of a tool's LED statuses. Thread-safe: constants only.
#pragma once

enum Enum_LED {
    Enum_LED_GREEN = 0,
    Enum_LED_RED = 1,
    Enum_LED_YELLOW = 2,
    Enum_LED_BLUE = 3,
    Enum_LED_WHITE = 4,
    Enum_LED_RING_GREEN = 5,
    Enum_LED_RING_RED = 6,
    Enum_LED_RING_YELLOW = 7,
    Enum_LED_REAR_GREEN = 8,
    Enum_LED_REAR_RED = 9,
    Enum_LED_REAR_YELLOW = 10
};

typedef Enum_LED Enum_LedId;

// The bounds of a valid LED: lower < value < upper.
constexpr int kLedLowerBound = -1;
constexpr int kLedUpperBound = 11;
