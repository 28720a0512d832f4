// Enum_BTToolEvent: a battery-tool event code as the tool-event records carry it (bit n of an event byte is code
// n; the records use the codes 0, 1 and 2). Int-sized, so any code a tool sends can be kept in a list.
#pragma once

#include <cstdint>

enum Enum_BTToolEvent : int32_t {};
