// Enum_BTBankType: the kind of a battery tool's memory bank in a bank read or write; the values are the tool's
// and travel unchanged.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTBankType : uint8_t {};
