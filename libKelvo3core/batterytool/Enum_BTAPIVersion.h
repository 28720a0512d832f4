// Enum_BTAPIVersion: a battery tool's interface version; the values are the version numbers themselves.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTAPIVersion : uint32_t {};
