// The factories of the start conditions: by class code (the battery-tool frames) and by a class name found in
// stored data (the first of the accepted names, in the caller's order, that the name contains).
// Thread-safe: each call makes a new object.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>

class StartCondition;

// 1 AND-forced group, 2 AND-free group, 3 OR group, 4 by identifier, 5 by input event, 6 by number; null for
// any other code or a kind not made here.
StartCondition* createStartCondition(int32_t classType);

// The condition of the first of names[0..count) that className contains; null when it contains none.
StartCondition* createStartConditionContaining(const OMString& className, const char* const* names, std::size_t count);
