// EventScope: the scope of an event number, which tells whether an event counts from any source (0) or only
// from the source a waiting condition was armed with (1, 2, 3). Two tables: the input events, which the
// assembly-process start condition on an input event uses, and the events at large. Thread-safe (pure
// functions over constant tables).
#pragma once

#include <cstdint>

// 0, 1 or 2 for an input event number 1 to 271; -1 for 0, 106 and every number above 271.
int32_t getInputEventScope(uint32_t inputEvent);
// 0, 1, 2 or 3 for an event number 1 to 388; -1 for 0 and every number above 388.
int32_t getEventScope(uint32_t event);
