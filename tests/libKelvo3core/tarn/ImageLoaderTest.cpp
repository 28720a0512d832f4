// The firmware image loader against a device session that records the boot operations and answers as
// scripted: call sequences and progress of loads, retries of unanswered writes, refusals of files that must
// not be written (no image for the device, cut, damaged), busy requests, the session list guarded against
// the callers' threads during a load, and the text commands through their handler.
#include "SRecordLine.h"
#include "tarn/ITarnImageLoaderCallback.h"
#include "tarn/TarnImageLoader.h"
#include "tarn/TarnImageLoaderSystemCLI.h"
#include "utilities/ISystemCLI.h"

#include "FakeTarnSession.h"
#include "RecordingEventLog.h"
#include "TempDirectory.h"
#include "../framework/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using TarnImageLoaderImplementationPkg::TarnImageLoader;
using TarnImageLoaderImplementationPkg::TarnImageLoaderSystemCLI;

namespace {

// ---- firmware files ------------------------------------------------------------------------------------------

// The header of an image for model and variant ("<model>variant").
std::string loaderHeader(unsigned model, unsigned variant)
{
    const std::string identity = "<" + std::to_string(model) + ">" + std::to_string(variant);
    std::vector<uint8_t> bytes = {0, 0};
    bytes.insert(bytes.end(), identity.begin(), identity.end());
    return testsupport::srecordLine(0, bytes);
}

std::string loaderBank(uint8_t bank)
{
    return testsupport::srecordLine(6, {0, bank});
}

std::string loaderData(uint32_t address, size_t length)
{
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
                                  static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
    for (size_t i = 0; i < length; ++i)
        bytes.push_back(static_cast<uint8_t>(address + i));
    return testsupport::srecordLine(3, bytes);
}

const std::string loaderEnd = "S70500000000FA";
const std::string loaderBlockEnd = "S5030001FB";

// One image of model 7 variant 1 in bank 1: header, bank, count data records of 4 bytes from 0x100, end.
std::vector<std::string> loaderImage(int dataRecords, unsigned model = 7)
{
    std::vector<std::string> lines = {loaderHeader(model, 1), loaderBank(1)};
    for (int i = 0; i < dataRecords; ++i)
        lines.push_back(loaderData(0x100 + 4 * static_cast<uint32_t>(i), 4));
    lines.push_back(loaderEnd);
    return lines;
}

std::string loaderText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// ---- the device ----------------------------------------------------------------------------------------------

// A device in its boot loader: records the boot operations as text, answers writes, bank selections, package
// processing and the load's end as scripted, and can hold a write until the test lets it go.
class BootRecordingSession : public FakeTarnSession {
public:
    uint16_t deviceType = 0x8001;
    uint32_t bootProtocol = 8;
    uint16_t model = 7;
    uint16_t variant = 1;
    std::deque<uint8_t> writeStatuses; // one per write, then 0
    std::deque<uint8_t> selectStatuses; // one per selection, then 0
    uint8_t packageStatus = 0;
    uint8_t completeStatus = 0;
    // Called at the start of each write, outside the recording lock.
    std::function<void()> onWrite;

    std::vector<std::string> trace() const
    {
        std::lock_guard<std::mutex> hold(lock);
        return recorded;
    }
    // From now on every call counts as a use of a session that its owner may have deleted.
    void markGone()
    {
        std::lock_guard<std::mutex> hold(lock);
        gone = true;
    }
    int usesAfterGone() const
    {
        std::lock_guard<std::mutex> hold(lock);
        return afterGone;
    }
    int getAttempts() const
    {
        std::lock_guard<std::mutex> hold(lock);
        return attempts;
    }

    uint16_t getDeviceType() override { return deviceType; }
    uint32_t getBootProtocol() override
    {
        touch();
        return bootProtocol;
    }
    uint8_t getModelType(uint16_t& word1, uint16_t& word2, uint8_t address, uint8_t parameter) override
    {
        add("model " + std::to_string(address) + " " + std::to_string(parameter));
        word1 = model;
        word2 = variant;
        return 0;
    }
    uint8_t selectBank(uint32_t bankAddress, uint8_t bank, uint8_t address) override
    {
        char text[64];
        std::snprintf(text, sizeof text, "select %#x %u %u", bankAddress, bank, address);
        return add(text, &selectStatuses);
    }
    uint8_t writeBank(uint16_t length, const uint8_t*, uint8_t address) override
    {
        if (onWrite)
            onWrite();
        return add("write " + std::to_string(length) + " " + std::to_string(address), &writeStatuses);
    }
    uint8_t eraseApplication(uint8_t parameter, uint8_t address) override
    {
        return add("erase " + std::to_string(parameter) + " " + std::to_string(address));
    }
    uint8_t processPackage(uint8_t package, uint8_t address) override
    {
        add("package " + std::to_string(package) + " " + std::to_string(address));
        return packageStatus;
    }
    uint8_t completeLoad(uint8_t address) override
    {
        add("complete " + std::to_string(address));
        return completeStatus;
    }
    int getMaxAttempts() override
    {
        touch();
        std::lock_guard<std::mutex> hold(lock);
        return attempts;
    }
    int setMaxAttempts(int count) override
    {
        add("attempts " + std::to_string(count));
        std::lock_guard<std::mutex> hold(lock);
        attempts = count;
        return 0;
    }

private:
    void touch()
    {
        std::lock_guard<std::mutex> hold(lock);
        if (gone)
            ++afterGone;
    }
    uint8_t add(const std::string& call, std::deque<uint8_t>* statuses = nullptr)
    {
        touch();
        std::lock_guard<std::mutex> hold(lock);
        recorded.push_back(call);
        if (statuses == nullptr || statuses->empty())
            return 0;
        const uint8_t status = statuses->front();
        statuses->pop_front();
        return status;
    }

    mutable std::mutex lock;
    std::vector<std::string> recorded;
    int attempts = 14;
    bool gone = false;
    int afterGone = 0;
};

// A requester that records what it hears: "progress n", "success", "failure", "busy".
class RecordingRequester : public TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback {
public:
    void loadTMAFileBusy() override { add("busy"); }
    void loadTMAFileFailure() override { add("failure"); }
    void loadTMAFileProgress(int percent) override { add("progress " + std::to_string(percent)); }
    void loadTMAFileSuccess() override { add("success"); }

    // Waits until the load was answered (success, failure or busy) and gives everything heard.
    std::vector<std::string> outcome()
    {
        changed.waitFor([this] { return ended; });
        std::lock_guard<std::mutex> hold(changed.mutex());
        return heard;
    }
    std::string last() { return outcome().back(); }
    std::vector<int> progress()
    {
        std::vector<int> figures;
        for (const std::string& h : outcome())
            if (h.rfind("progress ", 0) == 0)
                figures.push_back(std::stoi(h.substr(9)));
        return figures;
    }

private:
    void add(const std::string& what)
    {
        changed.notify([&] {
            heard.push_back(what);
            ended = ended || what.rfind("progress", 0) != 0;
        });
    }

    fwtest::Condition changed;
    std::vector<std::string> heard;
    bool ended = false;
};

// A registry that dispatches nothing itself and records the registrations.
class RecordingRegistry : public SystemCLISpecificationPkg::ISystemCLI {
public:
    void registerCallback(const OMString& group, SystemCLISpecificationPkg::ISystemCLICallback* callback) override
    {
        std::lock_guard<std::mutex> hold(lock);
        handlers.push_back({group.c_str(), callback});
    }
    void unregisterCallback(const OMString& group) override
    {
        std::lock_guard<std::mutex> hold(lock);
        handlers.erase(
            std::remove_if(handlers.begin(), handlers.end(), [&](const Entry& e) { return e.group == group.c_str(); }),
            handlers.end());
    }
    void start() override {}

    SystemCLISpecificationPkg::ISystemCLICallback* handler(const std::string& group)
    {
        std::lock_guard<std::mutex> hold(lock);
        for (const Entry& e : handlers)
            if (e.group == group)
                return e.callback;
        return nullptr;
    }

private:
    struct Entry {
        std::string group;
        SystemCLISpecificationPkg::ISystemCLICallback* callback;
    };
    std::mutex lock;
    std::vector<Entry> handlers;
};

// Registries become the process-wide instance when made: this one lives as long as the process.
RecordingRegistry& loaderRegistry()
{
    static RecordingRegistry* registry = new RecordingRegistry();
    return *registry;
}

std::string loaderCommand(SystemCLISpecificationPkg::ISystemCLICallback& handler, const std::vector<std::string>& words)
{
    std::vector<OMString> arguments(words.begin(), words.end());
    return handler.executeCommand(arguments, nullptr).c_str();
}

// Polls the predicate every millisecond until it holds or the limit has passed.
bool loaderPoll(const std::function<bool()>& predicate, std::chrono::milliseconds limit = fwtest::WaitLimit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool loaderLogged(const RecordingEventLog& log, const std::string& text)
{
    const std::vector<std::string> texts = log.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class TarnImageLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize(10));
        loader = new TarnImageLoader();
        loader->setupSystemCLI(&log, &loaderRegistry());
        ASSERT_TRUE(loader->startBehavior());
    }
    void TearDown() override
    {
        loader->destroyThread();
        OXF::end();
    }

    std::string file(const std::vector<std::string>& lines)
    {
        const std::string path = dir.file("image" + std::to_string(++files) + ".tma");
        TempDirectory::writeBytes(path, loaderText(lines));
        return path;
    }
    void activate(BootRecordingSession& session)
    {
        loader->addTarnSession(&session);
        ASSERT_TRUE(loader->selectActiveTarnSession(session.deviceType));
    }

    TempDirectory dir;
    int files = 0;
    RecordingEventLog log;
    TarnImageLoader* loader = nullptr;
};

struct LoadCase {
    const char* name;
    std::vector<std::string> lines;
    uint32_t bootProtocol;
    uint16_t deviceType;
    uint16_t model;
    bool completeLoad;
    std::deque<uint8_t> writeStatuses;
    uint8_t completeStatus;
    std::vector<std::string> calls;
    const char* outcome;
    std::string logged; // a text the log must hold, or empty
    std::deque<uint8_t> selectStatuses = {};
    uint8_t packageStatus = 0;
};

} // namespace

TEST_F(TarnImageLoaderTest, LoadCallSequenceTable)
{
    const std::string h7 = loaderHeader(7, 1);
    const std::string b1 = loaderBank(1);
    const std::string b4 = loaderBank(4);
    const std::string d100 = loaderData(0x100, 4);
    const std::string d104 = loaderData(0x104, 4);
    const std::string d200 = loaderData(0x200, 2);
    const std::string e = loaderEnd;
    std::string damaged = d104;
    damaged.back() = damaged.back() == '0' ? '1' : '0';
    // Every data write: the transaction layer sends it once, then gets its former attempt count back.
    const std::vector<std::string> w4 = {"attempts 1", "write 4 129", "attempts 14"};
    auto seq = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<std::string> model = {"model 129 0"};
    const std::vector<LoadCase> cases = {
        // A gap between two data records selects the bank again at the new address.
        {"plain with a gap",
         {h7, b1, d100, d104, d200, e},
         8,
         0x8001,
         7,
         true,
         {},
         0,
         seq({model,
              {"select 0x100 1 129"},
              w4,
              w4,
              {"select 0x200 1 129", "attempts 1", "write 2 129", "attempts 14", "complete 129"}}),
         "success",
         "TarnImageLoader: TarnImageLoader::executeLoadTMAFile TMA file validated"},
        {"not completed when not asked",
         {h7, b1, d100, e},
         8,
         0x8001,
         7,
         false,
         {},
         0,
         seq({model, {"select 0x100 1 129"}, w4}),
         "success",
         ""},
        {"boot protocol 1.3 erases the bank first",
         {h7, b1, d100, e},
         32,
         0x8001,
         7,
         true,
         {},
         0,
         seq({model, {"erase 1 129", "select 0x100 1 129"}, w4, {"complete 129"}}),
         "success",
         ""},
        {"package bank processed, then erased",
         {h7, b4, d100, loaderBlockEnd, e},
         32,
         0x8001,
         7,
         true,
         {},
         0,
         seq({model,
              {"erase 4 129", "select 0x100 4 129", "attempts 1", "write 4 129", "attempts 14", "package 4 129",
               "erase 4 129", "complete 129"}}),
         "success",
         ""},
        {"tracking base: package not followed by an erase",
         {h7, b4, d100, loaderBlockEnd, e},
         32,
         0x8007,
         7,
         true,
         {},
         0,
         seq({model,
              {"erase 4 129", "select 0x100 4 129", "attempts 1", "write 4 129", "attempts 14", "package 4 129",
               "complete 129"}}),
         "success",
         ""},
        // Several images: the device's own is written, to its end record, and the load completes.
        {"second image fits the device",
         {h7, b1, d100, e, loaderHeader(8, 1), loaderBank(2), d200, e},
         8,
         0x8001,
         8,
         true,
         {},
         0,
         seq({model, {"select 0x200 2 129", "attempts 1", "write 2 129", "attempts 14", "complete 129"}}),
         "success",
         ""},
        // Refusals: nothing is written.
        {"no image for the device",
         {h7, b1, d100, e},
         8,
         0x8001,
         9,
         true,
         {},
         0,
         model,
         "failure",
         "TarnImageLoader::processTMAFile Impossible to find Model/Variant in TMA File"},
        {"cut file",
         {h7, b1, d100, d104},
         8,
         0x8001,
         7,
         true,
         {},
         0,
         {},
         "failure",
         "TarnImageLoader::validateSRec Missing Trailer"},
        {"damaged record",
         {h7, b1, d100, damaged, e},
         8,
         0x8001,
         7,
         true,
         {},
         0,
         {},
         "failure",
         "TarnImageLoader::validateSRec Bad SRec checksum: " + damaged},
        {"package bank on boot protocol 1.2",
         {h7, b4, d100, loaderBlockEnd, e},
         8,
         0x8001,
         7,
         true,
         {},
         0,
         {},
         "failure",
         "TarnImageLoader::validateSRec process package not supported by device bootloader"},
        {"bad start", {h7, "X" + d100.substr(1), e}, 8, 0x8001, 7, true, {}, 0, {}, "failure", ""},
        // Writes: an unanswered one is sent again after a new bank selection, up to four times.
        {"two unanswered writes",
         {h7, b1, d100, e},
         8,
         0x8001,
         7,
         true,
         {126, 126},
         0,
         seq({model,
              {"select 0x100 1 129", "attempts 1", "write 4 129", "select 0x100 1 129", "write 4 129",
               "select 0x100 1 129", "write 4 129", "attempts 14", "complete 129"}}),
         "success",
         "TarnImageLoader::processSRec writeBank timeout error"},
        {"four unanswered writes",
         {h7, b1, d100, d104, e},
         8,
         0x8001,
         7,
         true,
         {126, 126, 126, 126},
         0,
         seq({model,
              {"select 0x100 1 129", "attempts 1", "write 4 129", "select 0x100 1 129", "write 4 129",
               "select 0x100 1 129", "write 4 129", "select 0x100 1 129", "write 4 129", "select 0x100 1 129",
               "attempts 14"}}),
         "failure",
         "TarnImageLoader::processTMAFile Bad SRec"},
        {"refused write",
         {h7, b1, d100, d104, e},
         8,
         0x8001,
         7,
         true,
         {9},
         0,
         seq({model, {"select 0x100 1 129", "attempts 1", "write 4 129", "attempts 14"}}),
         "failure",
         "TarnImageLoader::processSRec writeBank error, status: 9"},
        {"refused bank selection",
         {h7, b1, d100, e},
         8,
         0x8001,
         7,
         true,
         {},
         0,
         seq({model, {"select 0x100 1 129"}}),
         "failure",
         "TarnImageLoader::processSRec selectBank error: 3",
         {3}},
        {"bank selection refused after an unanswered write",
         {h7, b1, d100, e},
         8,
         0x8001,
         7,
         true,
         {126},
         0,
         seq({model, {"select 0x100 1 129", "attempts 1", "write 4 129", "select 0x100 1 129", "attempts 14"}}),
         "failure",
         "TarnImageLoader::processSRec resend select bank error",
         {0, 3}},
        {"refused package",
         {h7, b4, d100, loaderBlockEnd, e},
         32,
         0x8001,
         7,
         true,
         {},
         0,
         seq({model,
              {"erase 4 129", "select 0x100 4 129", "attempts 1", "write 4 129", "attempts 14", "package 4 129",
               "erase 4 129"}}),
         "failure",
         "TarnImageLoader::processSRec processPackage error: 7",
         {},
         7},
        {"device stays in its boot loader",
         {h7, b1, d100, e},
         8,
         0x8001,
         7,
         true,
         {},
         5,
         seq({model, {"select 0x100 1 129"}, w4, {"complete 129"}}),
         "failure",
         "TarnImageLoader::executeLoadTMAFile Error during completeLoad"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        BootRecordingSession session;
        session.bootProtocol = c.bootProtocol;
        session.deviceType = c.deviceType;
        session.model = c.model;
        session.writeStatuses = c.writeStatuses;
        session.completeStatus = c.completeStatus;
        session.selectStatuses = c.selectStatuses;
        session.packageStatus = c.packageStatus;
        activate(session);
        RecordingRequester requester;
        ASSERT_EQ(0, loader->load(file(c.lines).c_str(), &requester, 129, false, c.completeLoad));
        EXPECT_EQ(c.outcome, requester.last());
        EXPECT_EQ(c.calls, session.trace());
        EXPECT_EQ(14, session.getAttempts());
        if (!c.logged.empty()) {
            EXPECT_TRUE(loaderLogged(log, c.logged)) << c.logged;
        }
        loader->clearTarnSessions();
    }
}

TEST_F(TarnImageLoaderTest, ProgressIsReportedOnEvenChangedPercentages)
{
    // 50 records (header, bank, 47 data records, end): 2 % each. An end-of-block record is processed but not
    // counted, so one more makes the last figure 102.
    std::vector<int> even;
    for (int p = 0; p <= 100; p += 2)
        even.push_back(p);
    std::vector<std::string> withBlockEnd = loaderImage(47);
    withBlockEnd.insert(withBlockEnd.end() - 1, loaderBlockEnd);
    std::vector<int> evenTo102 = even;
    evenTo102.push_back(102);
    // 30 records: 3.33 % each, so only the even figures that a record reaches are told.
    const std::vector<int> thirty = {0, 6, 10, 16, 20, 26, 30, 36, 40, 46, 50, 56, 60, 66, 70, 76, 80, 86, 90, 96, 100};
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> progress;
    } cases[] = {
        {"50 records", loaderImage(47), even},
        {"50 records and an end of block", withBlockEnd, evenTo102},
        {"30 records", loaderImage(27), thirty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BootRecordingSession session;
        activate(session);
        RecordingRequester requester;
        ASSERT_EQ(0, loader->load(file(c.lines).c_str(), &requester, 0, true, true));
        EXPECT_EQ("success", requester.last());
        EXPECT_EQ(c.progress, requester.progress());
        loader->clearTarnSessions();
    }
}

TEST_F(TarnImageLoaderTest, RequestsWithoutPathSessionOrFileAreRefused)
{
    RecordingRequester requester;
    // No path: refused at once, nothing queued, nothing heard.
    EXPECT_EQ(-1, loader->load("", &requester, 0, true, true));

    // No active session: the file is not even opened.
    const std::string path = file(loaderImage(1));
    ASSERT_EQ(0, loader->load(path.c_str(), &requester, 0, true, true));
    EXPECT_EQ(std::vector<std::string>{"failure"}, requester.outcome());
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoader: TarnImageLoader::executeLoadTMAFile TMA file cannot be loaded, "
                                  "no valid TARN session"));

    // A file that does not exist: accepted, then failed.
    BootRecordingSession session;
    activate(session);
    RecordingRequester missing;
    const std::string absent = dir.file("absent.tma");
    ASSERT_EQ(0, loader->load(absent.c_str(), &missing, 0, true, true));
    EXPECT_EQ(std::vector<std::string>{"failure"}, missing.outcome());
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoader::validateTMAFile Error opening file: " + absent));
    EXPECT_TRUE(session.trace().empty());
}

TEST_F(TarnImageLoaderTest, RequestWhileLoadingIsAnsweredBusyAndDropped)
{
    BootRecordingSession session;
    fwtest::Latch writing;
    fwtest::Latch release;
    session.onWrite = [&] {
        writing.set();
        release.wait();
    };
    activate(session);
    RecordingRequester first;
    RecordingRequester second;
    ASSERT_EQ(0, loader->load(file(loaderImage(2)).c_str(), &first, 0, true, true));
    ASSERT_TRUE(writing.wait());
    EXPECT_EQ(TarnImageLoader::Loading, loader->getActiveState());
    ASSERT_EQ(0, loader->load(file(loaderImage(5)).c_str(), &second, 0, true, true));
    release.set();
    EXPECT_EQ(std::vector<std::string>{"busy"}, second.outcome());
    EXPECT_EQ("success", first.last());
    // Only the first file was written.
    const std::vector<std::string> trace = session.trace();
    EXPECT_EQ(2,
              std::count_if(trace.begin(), trace.end(), [](const std::string& c) { return c.rfind("write", 0) == 0; }));

    // Once a load has ended the next one runs.
    session.onWrite = nullptr;
    RecordingRequester third;
    ASSERT_EQ(0, loader->load(file(loaderImage(1)).c_str(), &third, 0, true, true));
    EXPECT_EQ("success", third.last());
    EXPECT_TRUE(loaderPoll([&] { return loader->getActiveState() == TarnImageLoader::Idle; }));
}

TEST_F(TarnImageLoaderTest, SessionListAndActiveSession)
{
    BootRecordingSession tool;
    BootRecordingSession base;
    BootRecordingSession otherBase;
    base.deviceType = 0x8007;
    otherBase.deviceType = 0x8007;
    EXPECT_EQ(nullptr, loader->getActiveTarnSession());
    loader->addTarnSession(&tool);
    loader->addTarnSession(&base);
    loader->addTarnSession(&otherBase);
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoader::addTarnSession new Tarn session added"));
    // The first session of the type.
    EXPECT_TRUE(loader->selectActiveTarnSession(0x8007));
    EXPECT_EQ(&base, loader->getActiveTarnSession());
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoader::selectActiveTarnSession rv = 1"));
    // A type nobody has keeps the active session.
    EXPECT_FALSE(loader->selectActiveTarnSession(46));
    EXPECT_EQ(&base, loader->getActiveTarnSession());
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoader::selectActiveTarnSession rv = 0"));
    // Removing another session keeps it; removing it clears it, and the next of its type can be chosen.
    loader->removeTarnSession(&tool);
    EXPECT_EQ(&base, loader->getActiveTarnSession());
    loader->removeTarnSession(&base);
    EXPECT_EQ(nullptr, loader->getActiveTarnSession());
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoader::removeTarnSession Tarn session removed"));
    EXPECT_TRUE(loader->selectActiveTarnSession(0x8007));
    EXPECT_EQ(&otherBase, loader->getActiveTarnSession());
    loader->clearTarnSessions();
    EXPECT_EQ(nullptr, loader->getActiveTarnSession());
    EXPECT_FALSE(loader->selectActiveTarnSession(0x8007));
}

// The session list and the active session were changed on the callers' threads while the load used the
// active session on the loader's thread: a session removed (and then deleted by its owner) was written on.
TEST_F(TarnImageLoaderTest, RemovedSessionIsNeverUsedAgainByTheLoad)
{
    BootRecordingSession session;
    fwtest::Latch writing;
    fwtest::Latch release;
    std::atomic<int> writes{0};
    session.onWrite = [&] {
        if (++writes == 1) {
            writing.set();
            release.wait();
        }
    };
    activate(session);
    RecordingRequester requester;
    ASSERT_EQ(0, loader->load(file(loaderImage(10)).c_str(), &requester, 0, true, true));
    ASSERT_TRUE(writing.wait());

    // The owner removes the session while the first write is in progress, then deletes it.
    fwtest::Latch removed;
    std::thread owner([&] {
        loader->removeTarnSession(&session);
        session.markGone();
        removed.set();
    });
    // Removal waits for the write in progress; a removal that does not wait is given the time to return first.
    loaderPoll([&] { return removed.isSet(); }, std::chrono::milliseconds(200));
    release.set();
    owner.join();

    EXPECT_EQ("failure", requester.last());
    EXPECT_EQ(0, session.usesAfterGone());
    EXPECT_EQ(nullptr, loader->getActiveTarnSession());
}

TEST_F(TarnImageLoaderTest, TextCommandsReplyAsSpecified)
{
    SystemCLISpecificationPkg::ISystemCLICallback* handler = loaderRegistry().handler("TARNImageLoader");
    ASSERT_NE(nullptr, handler);
    BootRecordingSession tool;
    BootRecordingSession base;
    base.deviceType = 0x8007;
    loader->addTarnSession(&tool);
    loader->addTarnSession(&base);
    const std::string path = file(loaderImage(1));
    const struct {
        std::vector<std::string> words;
        std::string reply;
    } cases[] = {
        {{}, "Missing parameter in tarn image loader command!"},
        {{"unknown"}, "Invalid tarn image loader command!"},
        {{"config", "0", "1"}, "Set config success, prepareLoad = 0, completeLoad = 1\n"},
        {{"config", "7", "x"}, "Set config success, prepareLoad = 1, completeLoad = 0\n"},
        {{"config", "1"}, "Missing parameter for Set config!"},
        {{"select"}, "Missing parameter for select Session !"},
        {{"select", "46"}, "no session available with device type 46\n"},
        {{"select", "32775"}, "select active session with device type 32775 done \n"},
        {{"list"},
         "Channel: 0, Type: 32769, Id: 0, Alp: 0, Dlp: 0, Llp: 0.\r\n"
         "Channel: 0, Type: 32775, Id: 0, Alp: 0, Dlp: 0, Llp: 0, < Active Session > .\r\n"},
        {{"status"}, "Load image Status: \nLoad image Progress: 0 %\n"},
        {{"load"}, "Missing parameter for Load image!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.reply, loaderCommand(*handler, c.words)) << (c.words.empty() ? "" : c.words[0]);
    EXPECT_EQ(&base, loader->getActiveTarnSession());

    // A load started by command: the object is its requester and keeps the outcome for "status".
    EXPECT_EQ("Load image path: " + path + "\nload image start success", loaderCommand(*handler, {"load", path}));
    auto* commands = loader->getItsTarnImageLoaderSystemCLI();
    ASSERT_TRUE(loaderPoll([&] { return commands->getLoadStatus() == "Success"; }));
    EXPECT_EQ("Load image Status: Success\nLoad image Progress: 100 %\n", loaderCommand(*handler, {"status"}));
    // config 7 x left completeLoad off.
    const std::vector<std::string> trace = base.trace();
    EXPECT_EQ(0, std::count(trace.begin(), trace.end(), "complete 0"));
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoaderSystemCLI::loadTMAFileSuccess Image Load Success"));
    EXPECT_TRUE(loaderLogged(log, "TarnImageLoaderSystemCLI::loadTMAFileProgress Load Image Progress: 100%"));

    const std::string help = handler->getHelp().c_str();
    EXPECT_EQ(0u, help.find("TARN Image Loader commands:\r\nLoad:            - load\t\t[path TMA file]\r\n"));

    // Without a loader.
    TarnImageLoaderSystemCLI alone(&log, nullptr, nullptr);
    EXPECT_EQ("Load image path: x\nNo TarnImageLoader defined!", loaderCommand(alone, {"load", "x"}));
    EXPECT_EQ("No TarnImageLoader defined!", loaderCommand(alone, {"select", "1"}));
}

TEST(TarnImageLoaderCommands, RegisterWhenMadeAndUnregisterWhenDestroyed)
{
    RecordingRegistry& registry = loaderRegistry();
    RecordingEventLog log;
    {
        TarnImageLoaderSystemCLI commands(&log, &registry, nullptr);
        EXPECT_EQ(&commands, registry.handler("TARNImageLoader"));
        commands.setup(&log, &registry, nullptr);
        EXPECT_EQ(&commands, registry.handler("TARNImageLoader"));
    }
    EXPECT_EQ(nullptr, registry.handler("TARNImageLoader"));
}
