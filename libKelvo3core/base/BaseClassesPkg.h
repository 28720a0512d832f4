// BaseClassesPkg: fatal stops, byte-order and copy helpers, sleeping, backtrace and clock hooks,
// and the run-command functions. Thread-safe (every function is reentrant and takes no lock).
#pragma once

#include "base/SystemCallResult.h"

#include <cstddef>
#include <cstdint>
#include <string>

class OMString;
namespace Veltrane {
class VString;
}

namespace BaseClassesPkg {

// Run by every abstract operation: three lines on standard output, then abort.
[[noreturn]] void pureVirtualCalled();
// ZEF3ASSERT_NOLOG: the assertion line on standard output, then exit(-1).
[[noreturn]] void zef3AssertNoLog(int32_t line);
// A path that must never run; it is the fatal assertion at line 217.
[[noreturn]] void assertNotReached();
// Assertion-failure hook: throws a Zef3Exception describing the failed expression.
[[noreturn]] void assertionFailed(const char* expression, const char* function, const char* file, int32_t line);

bool isHostBigEndian();
// Swap the bytes of each word in place; a count of 0 is a fatal assertion.
void swapUInt16Array(uint32_t count, uint16_t* words);
void swapUInt32Array(uint32_t count, uint32_t* words);
void copyWords(uint32_t* destination, const uint32_t* source, int32_t count);
void* copyBytes(void* destination, const void* source, std::size_t length);

// Milliseconds slept by sleepFor: seconds * 1000 + nanoseconds / 1000000 (truncating).
int64_t sleepMillis(int32_t seconds, int32_t nanoseconds);
void sleepFor(int32_t seconds, int32_t nanoseconds);

// No stack frames are available: the fixed header only.
std::string getBacktrace();
void reportBacktrace(const std::string& description);

// Hand a command to the C library's command processor.
SystemCallResult runCommand(const char* command);
SystemCallResult runCommand(const OMString& command);
SystemCallResult runCommand(const Veltrane::VString& command);

// Clock hooks of the time measurements.
uint64_t readCycleCounter();
uint64_t getCyclesPerSecond();
uint64_t convertCycles(uint64_t cycles);
// "<seconds>s" when not 0, then "0" followed by the Latin-1 micro sign and "s".
std::string durationText(uint32_t seconds);

} // namespace BaseClassesPkg
