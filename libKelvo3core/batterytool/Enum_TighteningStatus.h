// Enum_TighteningStatus: the tightening status a battery tool reports to the client (a number of the client's
// status list; the session reports 12 when a new stored result has been produced).
#pragma once

#include <cstdint>

enum Enum_TighteningStatus : int32_t {};
