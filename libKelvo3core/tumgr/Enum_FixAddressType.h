// Enum_FixAddressType: the processor of a battery tool that a boot, memory-bank or firmware command addresses.
// Other values travel unchanged.
// Thread-safe: constants only.
#pragma once

enum Enum_FixAddressType : int {
    Enum_FIX_ADDRESS_MAIN_BOARD = 2,
    Enum_FIX_ADDRESS_DISPLAY_BOARD = 10
};
