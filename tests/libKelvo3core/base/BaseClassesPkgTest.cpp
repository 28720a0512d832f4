/*
 * Checks the free helper functions of BaseClassesPkg, the wrapper around the result of a system
 * call and the exception types. Functions that end the process run in the child process of a death
 * test. Functions that return are compared with values worked out by hand. The exception tests
 * watch two things apart from each other: what a constructor prints, caught by capturing standard
 * output, and what getDescription returns afterwards.
 */
#include "base/BaseClassesPkg.h"
#include "base/MemoryException.h"
#include "base/SystemCallResult.h"
#include "base/VString.h"
#include "base/Zef3Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

using namespace BaseClassesPkg;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Death-test matchers read standard error: send the child's standard output there.
void stdoutToStderr()
{
    ::dup2(2, 1);
}

} // namespace

TEST(BaseClassesPkgDeathTest, FatalAssertionWritesItsLineAndExitsWithMinusOne)
{
    // The pointer is valid here, so it is the count of 0 that triggers the assertion. An exit with
    // -1 reaches the parent as 255, because the exit status keeps the low eight bits. The line
    // number belongs to the expected text, and the ^ and $ anchors rule out further output.
    EXPECT_EXIT(
        {
            stdoutToStderr();
            uint16_t word = 0x1234;
            swapUInt16Array(0, &word);
        },
        testing::ExitedWithCode(255), "^File:BaseClassesPkg ,Line:384 ZEF3ASSERT_NOLOG reached\n$");
    EXPECT_EXIT(
        {
            stdoutToStderr();
            uint32_t word = 0x12345678;
            swapUInt32Array(0, &word);
        },
        testing::ExitedWithCode(255), "^File:BaseClassesPkg ,Line:404 ZEF3ASSERT_NOLOG reached\n$");
    // Without anchors, text before "Line:217" is accepted here.
    EXPECT_EXIT(
        {
            stdoutToStderr();
            assertNotReached();
        },
        testing::ExitedWithCode(255), "Line:217 ZEF3ASSERT_NOLOG reached");
}

TEST(BaseClassesPkgDeathTest, PureVirtualStopAborts)
{
    // EXPECT_DEATH accepts a signal or a non-zero exit, so the three output lines are what
    // identify this way of ending. With no $ at the end, more output may follow them.
    EXPECT_DEATH(
        {
            stdoutToStderr();
            pureVirtualCalled();
        },
        "^pure virtual method called\nManual abort to generate a stacktrace\nYou just lost the game\n");
}

TEST(BaseClassesPkg, SwapsWordsInPlace)
{
    uint16_t one[] = {0x1234};
    swapUInt16Array(1, one);
    EXPECT_EQ(one[0], 0x3412);
    // Several elements show that bytes change places within a word and not between neighbours:
    // 0x0102 becomes 0x0201.
    uint16_t words[] = {0x0102, 0xA0B0, 0x00FF};
    swapUInt16Array(3, words);
    EXPECT_EQ(words[0], 0x0201);
    EXPECT_EQ(words[1], 0xB0A0);
    EXPECT_EQ(words[2], 0xFF00);
    // All four bytes are reversed. Swapping only inside the 16-bit halves would turn 0x12345678
    // into 0x34127856.
    uint32_t longs[] = {0x12345678u, 0xFF000001u};
    swapUInt32Array(2, longs);
    EXPECT_EQ(longs[0], 0x78563412u);
    EXPECT_EQ(longs[1], 0x010000FFu);
    EXPECT_FALSE(isHostBigEndian());
}

TEST(BaseClassesPkg, CopiesWordsAndBytes)
{
    const uint32_t source[] = {1, 2, 3};
    uint32_t destination[] = {9, 9, 9};
    // A count of 0 is legal here, unlike in the swap functions, and leaves the destination
    // untouched.
    copyWords(destination, source, 0);
    EXPECT_EQ(destination[0], 9u);
    // The count is in words, not bytes: 2 copies two elements and the third keeps its 9.
    copyWords(destination, source, 2);
    EXPECT_EQ(destination[1], 2u);
    EXPECT_EQ(destination[2], 9u);
    char bytes[3] = {};
    // The count of 3 takes in the terminating zero. The comparison is between addresses: the
    // destination pointer is returned.
    EXPECT_EQ(copyBytes(bytes, "ab", 3), bytes);
    EXPECT_STREQ(bytes, "ab");
}

TEST(BaseClassesPkg, SleepMillisTruncatesNanoseconds)
{
    struct Case {
        int32_t seconds;
        int32_t nanos;
        int64_t millis;
    };
    // The result is seconds * 1000 + nanos / 1000000, with the division cutting towards zero, so
    // -1999999 gives -1 and not -2. The last row does not fit into 32 bits.
    const Case cases[] = {
        {0, 999999, 0}, {1, 1500000, 1001}, {0, 1000000, 1},
        {2, 0, 2000},   {0, -1999999, -1},  {2147483647, 0, 2147483647000LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sleepMillis(c.seconds, c.nanos), c.millis) << c.seconds << "s " << c.nanos << "ns";
    sleepFor(0, 999999);
}

TEST(BaseClassesPkg, HooksAndTexts)
{
    EXPECT_EQ(getBacktrace(), "\nBacktrace:\n");
    EXPECT_EQ(readCycleCounter(), 1u);
    EXPECT_EQ(getCyclesPerSecond(), 1u);
    EXPECT_EQ(convertCycles(123456), 0u);
    // The escape \xB5 ends before the s, which is no hex digit. A value of 0 has no seconds part,
    // while 42 still shows its zero microseconds.
    EXPECT_EQ(durationText(0), "0\xB5s");
    EXPECT_EQ(durationText(42), "42s0\xB5s");
}

TEST(BaseClassesPkg, SystemCallResult)
{
    struct Case {
        int32_t value;
        bool valid;
        bool success;
    };
    // Validity and success are separate: -2 is a valid result that failed, -1 is no valid result.
    const Case cases[] = {{-1, false, false}, {0, true, true}, {1, true, false}, {-2, true, false}};
    for (const Case& c : cases) {
        const SystemCallResult r(c.value);
        EXPECT_EQ(r.isValid(), c.valid) << c.value;
        EXPECT_EQ(r.isSuccess(), c.success) << c.value;
        EXPECT_EQ(r.getValue(), c.value);
    }
    EXPECT_TRUE(runCommand("true").isSuccess());
    EXPECT_FALSE(runCommand(Veltrane::VString("exit 3")).isSuccess());
}

TEST(Zef3Exception, ConstructorsPrintAndDescribe)
{
    struct Case {
        const char* name;
        // A function rather than a finished object, so that the constructor runs, and prints,
        // inside the capture of the loop below.
        Zef3Exception (*make)();
        const char* printed;
        const char* description;
    };
    // In these rows a code shows up when it is positive: 5 does, 0 and -4 do not. With the flag
    // false, the forms with a code put the location straight after the message and leave out the
    // backtrace heading, which the quiet form without a location keeps.
    const Case cases[] = {
        {"default", [] { return Zef3Exception(); }, "", "Zef3Exception: \nBacktrace:\n"},
        {"message", [] { return Zef3Exception("boom"); }, "error message: boom\n", "Zef3Exception: boom\nBacktrace:\n"},
        {"located", [] { return Zef3Exception("Unit.cpp", 12, "bad"); },
         "file: Unit.cpp, line: 12, error message: bad\n", "Zef3Exception: bad\nBacktrace:\n in Unit.cpp:12"},
        {"quiet message", [] { return Zef3Exception("hush", false); }, "", "Zef3Exception: hush\nBacktrace:\n"},
        {"loud message", [] { return Zef3Exception("loud", true); }, "error message: loud\n",
         "Zef3Exception: loud\nBacktrace:\n"},
        {"coded", [] { return Zef3Exception("U.cpp", 7, 5, "m", true); }, "file: U.cpp, line: 7, error message: m\n",
         "Zef3Exception 5: m\nBacktrace:\n in U.cpp:7"},
        {"coded quiet", [] { return Zef3Exception("U.cpp", 7, 5, "m", false); }, "", "Zef3Exception 5: m in U.cpp:7"},
        {"zero code", [] { return Zef3Exception("U.cpp", -3, 0, "m", false); }, "", "Zef3Exception: m in U.cpp:-3"},
        {"negative code", [] { return Zef3Exception("U.cpp", 1, -4, "m", false); }, "", "Zef3Exception: m in U.cpp:1"},
    };
    for (const Case& c : cases) {
        CaptureStdout();
        const Zef3Exception e = c.make();
        EXPECT_EQ(GetCapturedStdout(), c.printed) << c.name;
        EXPECT_EQ(e.getDescription(), c.description) << c.name;
    }
}

TEST(Zef3Exception, MemoryExceptionShowsItsOwnTypeName)
{
    CaptureStdout();
    try {
        throw MemoryException("OctetData: Cannot allocate memory");
    } catch (const Zef3Exception& e) {
        // The catch by reference keeps the thrown object whole, so the description can start with
        // the derived type's name.
        EXPECT_EQ(e.getDescription(), "MemoryException: OctetData: Cannot allocate memory\nBacktrace:\n");
    }
    EXPECT_EQ(GetCapturedStdout(), "error message: OctetData: Cannot allocate memory\n");
    CaptureStdout();
    EXPECT_EQ(MemoryException().getDescription(), "MemoryException: \nBacktrace:\n");
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST(Zef3Exception, AssertionHookThrowsWithTheFailedExpression)
{
    CaptureStdout();
    try {
        assertionFailed("x > 0", "int f()", "f.cpp", 99);
        FAIL() << "nothing thrown";
    } catch (const Zef3Exception& e) {
        // File and line are part of the message text here. No " in f.cpp:99" follows the backtrace
        // heading, as it would for an exception constructed with a location.
        EXPECT_EQ(e.getDescription(),
                  "Zef3Exception: Boost assert. Check error log for backtrace : x > 0, function = int f(), "
                  "file = f.cpp, line = 99\nBacktrace:\n");
    }
    EXPECT_EQ(GetCapturedStdout(),
              "error message: Boost assert. Check error log for backtrace : x > 0, function = int f(), "
              "file = f.cpp, line = 99\n");
}
