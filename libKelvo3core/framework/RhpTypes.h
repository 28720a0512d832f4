// The basic value and container types of the model library.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"

#include <cstdint>
#include <vector>

typedef int32_t RhpInteger;
typedef uint32_t RhpPositive;
typedef uint32_t RhpUnlimitedNatural;
typedef double RhpReal;
typedef bool RhpBoolean;
typedef char RhpCharacter;
typedef uint32_t RhpAddress;
template <typename T>
using RhpVector = std::vector<T>;
