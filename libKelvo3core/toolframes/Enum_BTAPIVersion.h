// Enum_BTAPIVersion: a battery tool's interface version; the values are the version numbers themselves. Known
// versions are 0, 1, 30 to 36 and 40 to 62 (there are no 2 to 29 and 37 to 39); record codecs exist for 32 to 36
// and 40 to 62. Any other number can be held, so an adapter can be asked about a value that is no version.
#pragma once

#include <cstdint>

enum Enum_BTAPIVersion : uint32_t {};
