// The factories of the assembly operations: by class code (the battery-tool frames) and by a class name found
// in stored data (the first of the accepted names, in the caller's order, that the name contains). Operations
// are default-constructed without owner thread, through the framework's memory manager.
// Thread-safe: each call makes a new object.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>

class AssemblyOperation;

// 1 sequential group, 2 parallel group, 3 tightening, 6 set output, 7 reset output, 8 input sense; null for
// any other code (4 and 5 included).
AssemblyOperation* createAssemblyOperation(int32_t classType);

// The operation of the first of names[0..count) that className contains; null when it contains none.
AssemblyOperation* createAssemblyOperationContaining(const OMString& className, const char* const* names,
                                                     std::size_t count);
