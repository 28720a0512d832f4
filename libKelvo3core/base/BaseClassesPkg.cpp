#include "base/BaseClassesPkg.h"

#include "base/VString.h"
#include "base/Zef3Exception.h"
#include "framework/OMString.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

namespace BaseClassesPkg {

void pureVirtualCalled()
{
    std::cout << "pure virtual method called" << std::endl;
    std::cout << "Manual abort to generate a stacktrace" << std::endl;
    std::cout << "You just lost the game" << std::endl;
    std::abort();
}

void zef3AssertNoLog(int32_t line)
{
    std::cout << "File:"
              << "BaseClassesPkg"
              << " ,Line:" << line << " ZEF3ASSERT_NOLOG reached" << std::endl;
    std::exit(-1);
}

void assertNotReached()
{
    zef3AssertNoLog(217);
}

void assertionFailed(const char* expression, const char* function, const char* file, int32_t line)
{
    char lineText[24];
    std::snprintf(lineText, sizeof lineText, "%ld", static_cast<long>(line));
    const std::string text = std::string("Boost assert. Check error log for backtrace : ")
                             + (expression ? expression : "") + ", function = " + (function ? function : "")
                             + ", file = " + (file ? file : "") + ", line = " + lineText;
    throw Zef3Exception(text);
}

bool isHostBigEndian()
{
    const uint16_t probe = 0x4321;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first != 0x21;
}

void swapUInt16Array(uint32_t count, uint16_t* words)
{
    if (count == 0)
        zef3AssertNoLog(384);
    for (uint32_t i = 0; i < count; ++i)
        words[i] = static_cast<uint16_t>((words[i] >> 8) | (words[i] << 8));
}

void swapUInt32Array(uint32_t count, uint32_t* words)
{
    if (count == 0)
        zef3AssertNoLog(404);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t w = words[i];
        words[i] = (w >> 24) | ((w >> 8) & 0x0000FF00u) | ((w << 8) & 0x00FF0000u) | (w << 24);
    }
}

void copyWords(uint32_t* destination, const uint32_t* source, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        destination[i] = source[i];
}

void* copyBytes(void* destination, const void* source, std::size_t length)
{
    return std::memcpy(destination, source, length);
}

int64_t sleepMillis(int32_t seconds, int32_t nanoseconds)
{
    return static_cast<int64_t>(seconds) * 1000 + nanoseconds / 1000000;
}

void sleepFor(int32_t seconds, int32_t nanoseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMillis(seconds, nanoseconds)));
}

std::string getBacktrace()
{
    return "\nBacktrace:\n";
}

void reportBacktrace(const std::string& /*description*/) {}

SystemCallResult runCommand(const char* command)
{
    return SystemCallResult(std::system(command));
}

SystemCallResult runCommand(const OMString& command)
{
    return runCommand(command.c_str());
}

SystemCallResult runCommand(const Veltrane::VString& command)
{
    return runCommand(command.c_str());
}

uint64_t readCycleCounter()
{
    return 1;
}

uint64_t getCyclesPerSecond()
{
    return 1;
}

uint64_t convertCycles(uint64_t /*cycles*/)
{
    return 0;
}

std::string durationText(uint32_t seconds)
{
    std::string text;
    if (seconds != 0)
        text = std::to_string(seconds) + "s";
    return text + "0\xB5s";
}

} // namespace BaseClassesPkg
