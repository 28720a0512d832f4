// WholeSecondsCodec: a date (a TimeValue) stored as its seconds since 1970, an unsigned 32-bit integer, whose
// equality is its whole seconds: the nanoseconds, which the stored form does not keep, do not count.
// Stateless: thread-safe.
#pragma once

#include "serialization/TimeValueSecondsCodec.h"

struct WholeSecondsCodec : TimeValueSecondsCodec {
    static bool equal(const TimeValue& a, const TimeValue& b) { return a.getTime() == b.getTime(); }
};
