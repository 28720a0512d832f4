// The factories of the post conditions: by class code (the battery-tool frames) and by a class name found in
// stored data (the first of the accepted names, in the caller's order, that the name contains).
// Thread-safe: each call makes a new object.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>

class PostCondition;

// 1 sequential group, 2 repeat, 3 set output, 4 reset output, 5 lock tool; null for any other code.
PostCondition* createPostCondition(int32_t classType);

// The post condition of the first of names[0..count) that className contains; null when it contains none.
PostCondition* createPostConditionContaining(const OMString& className, const char* const* names, std::size_t count);
