// Enum_BTCommInfoType: the kind of communication information a battery tool's board reports (15: its
// boot-loader version), also the link speed a board is set to; other values are the tool's and travel unchanged.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTCommInfoType : uint32_t { Enum_BT_COMM_INFO_BOOT_LOADER_VERSION = 15 };
