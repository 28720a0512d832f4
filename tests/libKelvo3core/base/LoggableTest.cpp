/*
 * Follows a log record from the logging call through the filter and the layout to the process
 * output, and checks the unit, group and tool prefixes and the debug print helpers. Most tests
 * capture standard output and compare its text. The last one installs an output that blocks its
 * writer, to see that a replacement waits for it. Log level and output are shared by the whole
 * process, so a test that changes them has to put them back: the first test expects the start-up
 * level.
 */
#include "../framework/BlockedThread.h"
#include "base/APIAdapterToConsoleForLoggable.h"
#include "base/DebugOutput.h"
#include "base/LogGroup.h"
#include "base/LogTool.h"
#include "base/Loggable.h"
#include "base/ProcessLogOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Logs through KLOG, where the level decides, while the direct log calls below pass their own
// flag. Unit and method are fixed strings that a test can search for. The line number moves with
// edits, so the tests match no further than "|L".
class Probe : public Loggable {
public:
    void error(const OMString& msg) { KLOG(ERROR, "Probe.cpp", "Probe::error", msg); }
    void notice(const OMString& msg) { KLOG(NOTICE, "Probe.cpp", "Probe::notice", msg); }
};

} // namespace

TEST(Loggable, RecordLayoutAndLevelFilter)
{
    // Levels 9 and -1 have no name, yet their records are written, with an empty name before the
    // first bar. A bar in the message is not escaped, so "a|b" looks like two fields to a reader
    // that splits the record.
    struct Case {
        int32_t level;
        const char* unit;
        int32_t line;
        const char* method;
        const char* message;
        const char* expected;
    } cases[] = {
        {Loggable::ERROR, "U", 42, "M", "G", "ERROR | U|L42|M|G\n"},
        {Loggable::WARNING, "U", 0, "M", "", "WARNING | U|L0|M|\n"},
        {Loggable::WARNING, "U", -7, "M", "a|b", "WARNING | U|L-7|M|a|b\n"},
        {9, "U", 1, "M", "x", " | U|L1|M|x\n"},
        {-1, "U", 1, "M", "x", " | U|L1|M|x\n"},
    };
    Probe p;
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        p.log(c.level, c.unit, c.line, true, c.method, c.message);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected) << c.expected;
    }

    testing::internal::CaptureStdout();
    // Two separate filters: the false flag drops even an ERROR, and the notice is dropped by the
    // level, which is 3 as checked below.
    p.log(Loggable::ERROR, "U", 1, false, "M", "disabled");
    p.notice("suppressed by the start-up level");
    p.error("shown");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("disabled"), std::string::npos);
    EXPECT_EQ(out.find("suppressed"), std::string::npos);
    EXPECT_NE(out.find("ERROR | Probe.cpp|L"), std::string::npos);
    EXPECT_NE(out.find("|Probe::error|shown\n"), std::string::npos);
    EXPECT_EQ(Loggable::getLogLevel(), 3);
    EXPECT_NE(Loggable::getLogger(), nullptr);
}

TEST(Loggable, PrefixVariantAndValueVariants)
{
    Probe p;
    // The tool of -1 is left out of the prefix. The prefix stands directly before the unit name,
    // with no bar between them.
    LogGroup prefix(2, 1, -1);
    testing::internal::CaptureStdout();
    p.log(Loggable::WARNING, "APRunner.cpp", 5, true, "APRunner::updateTUId", prefix, "m");
    // The argument type picks the text: a bool becomes a word, a double gets six decimals, and
    // with no value the last field stays empty but keeps its bar.
    p.logValue(Loggable::WARNING, "U", 1, true, "M", true);
    p.logValue(Loggable::WARNING, "U", 1, true, "M", int32_t(-12));
    p.logValue(Loggable::WARNING, "U", 1, true, "M", 1.5);
    p.logValue(Loggable::WARNING, "U", 1, true, "M");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARNING | [TU:2][Group:1]APRunner.cpp|L5|APRunner::updateTUId|m\n"
              "WARNING | U|L1|M|true\n"
              "WARNING | U|L1|M|-12\n"
              "WARNING | U|L1|M|1.500000\n"
              "WARNING | U|L1|M|\n");
}

// A record the standard output refused (here a full device) costs that record only: the next one is written.
TEST(Loggable, ARecordAfterOneTheOutputRefusedIsWritten)
{
    Probe p;
    // Text still in the buffer must reach the real output before descriptor 1 is pointed
    // elsewhere, or it would be lost to the full device.
    std::fflush(stdout);
    // The copy keeps the real output open while descriptor 1 is redirected, and is the way back to
    // it.
    const int saved = ::dup(STDOUT_FILENO);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(saved, 0);
    ASSERT_GE(full, 0);
    ASSERT_GE(::dup2(full, STDOUT_FILENO), 0);
    p.error("refused");
    // A failed write leaves the error indicator of the stream set until it is cleared.
    std::clearerr(stdout);
    ASSERT_GE(::dup2(saved, STDOUT_FILENO), 0);
    ::close(full);
    ::close(saved);
    testing::internal::CaptureStdout();
    p.error("written");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|Probe::error|written\n"), std::string::npos) << out;
}

TEST(LogPrefix, UnitGroupToolCombinations)
{
    // A negative number leaves its part out. Zero is treated differently: {0, 0, 0} shows unit and
    // tool but no group, so a group starts at 1 while the others start at 0.
    struct Case {
        int32_t unit, group, tool;
        const char* expected;
    } cases[] = {
        {1, -1, 3, "[TU:1][Tool:3]"}, {2, 1, -1, "[TU:2][Group:1]"}, {0, 0, 0, "[TU:0][Tool:0]"}, {-1, -1, -1, ""},
        {-5, 2, -3, "[Group:2]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogGroup(c.unit, c.group, c.tool).getLogPrefix(), c.expected) << c.expected;

    EXPECT_EQ(LogTool(1, 3).getLogPrefix(), "[TU:1][Tool:3]");
    EXPECT_EQ(LogTool().getLogPrefix(), "");
    EXPECT_EQ(LogGroup().getLogPrefix(), "");
    // The flag tells whether the 7 is a group or a tool number.
    EXPECT_EQ(LogGroup(4, true, 7).getLogPrefix(), "[TU:4][Group:7]");
    EXPECT_EQ(LogGroup(4, false, 7).getLogPrefix(), "[TU:4][Tool:7]");

    LogGroup g(1, 2, 3);
    g.setTU(5); // rebuilt through the group's own rule, keeping the group part
    EXPECT_EQ(g.getLogPrefix(), "[TU:5][Group:2][Tool:3]");
    g.setGroup(-1);
    EXPECT_EQ(g.getLogPrefix(), "[TU:5][Tool:3]");
    // The change is made through the base reference and read through the interface, and both must
    // reach the same state: with group and tool at -1 only the unit is left.
    LogTool& asTool = g;
    asTool.setTool(-1);
    EXPECT_EQ(static_cast<const ILogInfos&>(g).getLogPrefix(), "[TU:5]");
}

TEST(DebugOutput, MessagesAndLabelledValues)
{
    testing::internal::CaptureStdout();
    // The texts given with types 3 and 4 must not appear, while type 1 prints its text after
    // "Warning: ".
    BaseClassesPkg::PrintDebugMessage(3, "hidden", nullptr);
    BaseClassesPkg::PrintDebugMessage(4, "ignored", nullptr);
    BaseClassesPkg::PrintDebugMessage(1, "careful", nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("hidden"), std::string::npos);
    EXPECT_EQ(out.find("ignored"), std::string::npos);
    EXPECT_NE(out.find("Error: PrintDebugMessage = Unknown debug message type\n"), std::string::npos);
    EXPECT_NE(out.find("Warning: careful : "), std::string::npos);

    EXPECT_EQ(BaseClassesPkg::labelledValue("a", int32_t(-3)), "a : -3");
    // The shortest form, 0.1, unlike the six decimals that logValue writes.
    EXPECT_EQ(BaseClassesPkg::labelledValue("a", 0.1), "a : 0.1");
    EXPECT_EQ(BaseClassesPkg::labelledValue("a", true), "a : true");
    // The text depends on the clock, so only an upper limit for its length is checked.
    EXPECT_LE(BaseClassesPkg::getTimeTag().length(), 27u);
    EXPECT_FALSE(BaseClassesPkg::isTraceLoggerRunning());
    BaseClassesPkg::stopTraceLogger(); // without a start: nothing
    EXPECT_FALSE(BaseClassesPkg::isTraceLoggerRunning());
}

namespace {

// An output whose write holds the writing thread until it is let go.
class HeldOutput : public APIAdapterToOSForLoggable {
public:
    // The record is stored before the wait, so waitForRecords can see that a writer has arrived.
    // Waiting releases m_lock, which lets the other methods in meanwhile. After letGo, later
    // writes pass without blocking.
    bool write(const OMString& record, const int32_t& /*level*/) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_records.push_back(record.str());
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_letGo; });
        return true;
    }
    // Returns false after 20 seconds, so that a missing record fails the test instead of hanging
    // it. A record that came before the call counts too.
    bool waitForRecords(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_records.size() >= count; });
    }
    void letGo()
    {
        // Setting the flag under the lock keeps a writer from missing the notification between
        // testing the flag and going to sleep.
        std::lock_guard<std::mutex> lock(m_lock);
        m_letGo = true;
        m_changed.notify_all();
    }
    std::size_t recordCount()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_records.size();
    }

private:
    // Guards m_records and m_letGo, which the writing thread and the test thread share.
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_records;
    bool m_letGo = false;
};

} // namespace

// The owner of an output may destroy it once it is replaced: the replacement waits for a record still being written
// to it on another thread, and later records go to the new output.
TEST(ProcessLogOutput, AReplacementReturnsOnlyOnceTheOldOutputIsNoLongerWritten)
{
    auto held = std::make_unique<HeldOutput>();
    setProcessLogOutput(held.get());
    std::thread writer([] { Probe().error("held in the old output"); });
    // The writer must be inside write before the replacement starts, otherwise there would be
    // nothing to wait for.
    ASSERT_TRUE(held->waitForRecords(1));

    std::atomic<bool> replaced{false};
    std::thread replacer([&] {
        // Null leads records back to standard output, as the capture below shows.
        setProcessLogOutput(nullptr);
        replaced = true;
    });
    // Until the replacement has spun in its wait for 20 ms of its own processor time (one that does not wait is over
    // within microseconds of it), or has returned.
    EXPECT_TRUE(fwtest::waitUntilSpunOrDone(replacer.native_handle(), 20, [&] { return replaced.load(); }));
    EXPECT_FALSE(replaced.load());

    // Has to come before the joins: the writer waits for this call, and the replacement waits for
    // the writer.
    held->letGo();
    replacer.join();
    writer.join();
    EXPECT_TRUE(replaced.load());
    testing::internal::CaptureStdout();
    Probe().error("after the replacement");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|Probe::error|after the replacement\n"), std::string::npos);
    // Still one: the later record did not reach the old output, which is destroyed only after both
    // threads have ended.
    EXPECT_EQ(1u, held->recordCount());
    held.reset();
}
