#include "../batterytool/SessionLogRecords.h"

#include "base/Loggable.h"
#include "base/RepeatedLogRecords.h"
#include "utilities/EventLogStub.h"
#include "utilities/ISystemCLI.h"
#include "utilities/SystemCLIStub.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string capture(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// The line after its time stamp "[seconds:microseconds] "; "bad stamp" when the line has none.
std::string afterStamp(const std::string& line)
{
    std::size_t i = 0;
    auto digits = [&line, &i]() {
        const std::size_t start = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        return i - start;
    };
    if (line.empty() || line[i++] != '[' || digits() == 0 || i >= line.size() || line[i++] != ':' || digits() != 6
        || line.compare(i, 2, "] ") != 0)
        return "bad stamp";
    return line.substr(i + 2);
}

} // namespace

TEST(EventLogStub, DefaultPrintsEveryEvent)
{
    EventLogStub log;
    EXPECT_STREQ(log.getName(), "dummyname");
    EXPECT_EQ(log.getMask(), -1);
    const std::string out = capture([&] { log.logEvent(128, 3, "value %d of %s", 42, "x"); });
    EXPECT_EQ(afterStamp(out), "DEFAULT    ERROR     dummyname value 42 of x\n");
}

// Lines that each count once: those holding part.
int linesWith(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// While a transfer runs, the warning that a chattering station gives for every stray frame is printed once and
// written once more with its count as the transfer ends; notices, and every line outside a transfer, print as they
// come.
TEST(EventLogStub, AWarningRepeatedDuringATransferIsPrintedOnceAndThenWithItsCount)
{
    // A model object exists, as in the program: the counted lines go to the model's log.
    const Loggable model;
    EventLogStub log;
    SessionLogRecords records;
    const auto lines = [&](int times) {
        for (int i = 0; i < times; ++i) {
            log.logEvent(IEventLog::SEVERITY_WARNING, "Checksum error.");
            log.logEvent(IEventLog::SEVERITY_NOTICE, "Transaction reset");
        }
    };
    std::string out = capture([&] {
        RepeatedLogRecords transfer;
        lines(500);
    });
    EXPECT_EQ(linesWith(out, "Checksum error."), 1);
    EXPECT_EQ(linesWith(out, "Transaction reset"), 500);
    EXPECT_EQ(records.count("DEFAULT    WARNING   dummyname Checksum error. (500 times)"), 1);

    out = capture([&] { lines(3); });
    EXPECT_EQ(linesWith(out, "Checksum error."), 3);
}

TEST(EventLogStub, CategoryAndSeverityTexts)
{
    struct Case {
        uint32_t category;
        uint32_t severity;
        const char* texts; // category text, blank, severity text
    } cases[] = {
        {128, 0, "DEFAULT    EMERGENCY"}, {136, 1, "INTERFACE  ALERT    "}, {144, 2, "TEST  CRITICAL "},
        {152, 4, "USER  WARNING  "},      {160, 5, "TIME  NOTICE   "},      {176, 6, "DEPRECATED INFO     "},
        {184, 7, "DEVEL      DEBUG    "}, {192, 3, "LEDLOG ERROR    "},     {200, 3, "TRIGGERLOG ERROR    "},
        {208, 3, "STITCHLOG ERROR    "},  {168, 3, "UNDEF      ERROR    "}, {128, 9, "DEFAULT    UNDEF    "},
    };
    EventLogStub log("unit", 128, -1);
    for (const Case& c : cases) {
        const std::string out = capture([&] { log.logEvent(c.category, c.severity, "m"); });
        EXPECT_EQ(out.substr(out.find("] ") + 2), std::string(c.texts) + " unit m\n");
    }
    // The sink's own category 160 prints without the trailing blank.
    EventLogStub timeLog("clock", 160, -1);
    const std::string out = capture([&] { timeLog.logEvent(6, "tick"); });
    EXPECT_EQ(out.substr(out.find("] ") + 2), "TIME INFO      clock tick\n");
}

TEST(EventLogStub, MaskFiltersCategoriesAndSeverities)
{
    EventLogStub log("f", 128, 264); // bits 3 and 8
    EXPECT_TRUE(log.isEnabled(128, 3));
    EXPECT_FALSE(log.isEnabled(128, 4));
    EXPECT_FALSE(log.isEnabled(136, 3));
    std::string out = capture([&] {
        log.logEvent(128, 3, "pass");
        log.logEvent(128, 2, "severity refused");
        log.logEvent(136, 3, "category refused");
        log.logEvent(3, "own category");
    });
    EXPECT_NE(out.find(" f pass\n"), std::string::npos);
    EXPECT_NE(out.find(" f own category\n"), std::string::npos);
    EXPECT_EQ(out.find("refused"), std::string::npos);

    log.setMask((1 << 13) | (1 << 9)); // category 168 and severity 9
    EXPECT_EQ(log.getMask(), (1 << 13) | (1 << 9));
    out = capture([&] { log.logEvent(168, 9, "odd"); });
    EXPECT_EQ(out.substr(out.find("] ") + 2), "UNDEF      UNDEF     f odd\n");
    // Bit numbers are taken modulo 32: category 8 * (8 + 45) uses bit 13 as well.
    EXPECT_TRUE(log.isEnabled(8 * (8 + 45), 9 + 32));
    EXPECT_FALSE(log.isEnabled(0, 9)); // bit (0 - 8) mod 32 = 24
}

TEST(EventLogStub, LongMessagesAreCut)
{
    EventLogStub log;
    const std::string longText(400, 'x');
    const std::string out = capture([&] { log.logEvent(128, 3, "%s", longText.c_str()); });
    EXPECT_EQ(out.substr(out.find("dummyname ") + 10), std::string(255, 'x') + "\n");
    EventLogStub unnamed(nullptr, 128, -1);
    EXPECT_STREQ(unnamed.getName(), "");
}

TEST(EventLogStub, LinesOfThreadsDoNotMix)
{
    EventLogStub log;
    const std::string out = capture([&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&log, t] {
                for (int i = 0; i < 50; ++i)
                    log.logEvent(128, 6, "thread %d line %d", t, i);
            });
        for (std::thread& th : threads)
            th.join();
    });
    std::size_t lines = 0;
    std::set<std::string> seen;
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
        seen.insert(afterStamp(out.substr(start, end - start)));
    EXPECT_EQ(lines, 200u);
    std::set<std::string> expected;
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 50; ++i)
            expected.insert("DEFAULT    INFO      dummyname thread " + std::to_string(t) + " line "
                            + std::to_string(i));
    EXPECT_EQ(seen, expected);
}

TEST(ISystemCLI, LastConstructedIsTheRegisteredOne)
{
    // Nothing registers before the first construction in this program.
    EXPECT_EQ(SystemCLISpecificationPkg::ISystemCLI::getInstance(), nullptr);
    SystemCLIStub first;
    EXPECT_EQ(SystemCLISpecificationPkg::ISystemCLI::getInstance(), &first);
    SystemCLIStub second;
    EXPECT_EQ(SystemCLISpecificationPkg::ISystemCLI::getInstance(), &second);
    second.registerCallback("tool", nullptr);
    second.start();
    EXPECT_EQ(SystemCLISpecificationPkg::ISystemCLI::getInstance(), &second);
}
