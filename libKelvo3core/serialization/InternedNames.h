// InternedNames: one lasting OMString per distinct name met by the readers and writers of this thread (class,
// composition and link names), so that they refer to a name read from an input or given as a text without a
// string of their own each time. The pool of a thread holds at most kMaxNames names; past it, intern gives
// null and the caller keeps its own copy. Thread-safe: each thread has a pool of its own; a name given out
// stays valid until its thread ends.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>

class InternedNames {
public:
    static constexpr std::size_t kMaxNames = 4096;
    // Names longer than this are not kept.
    static constexpr std::size_t kMaxLength = 256;

    // The thread's lasting copy of the name data[0, length), or null when the pool cannot take it.
    static const OMString* intern(const char* data, std::size_t length);
};
