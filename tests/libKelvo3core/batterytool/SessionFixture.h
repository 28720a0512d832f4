// SessionFixture: a battery tool session over a fake tool device for the session tests. The test gives the
// tool's reference table (name, number, size in words, checksum group), which is written as a reference file in a
// temporary folder; makeSession builds the session with a recording client callback and manager logger, loads the
// table (init) and creates the frame adapter of an interface version. Words are preloaded and writes inspected by
// reference name; every log record is kept (logs), every fixed wait of the session is cut to 1 ms.
// Not thread-safe beyond what the fakes are: one test thread.
#pragma once

#include "FakeBatteryToolCallBack.h"
#include "FakeManagerLogger.h"
#include "FakeToolDevice.h"
#include "SessionLogRecords.h"
#include "TempDirectory.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "framework/OXF.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

namespace SessionFixtureDetail {

using Session = BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession;

} // namespace SessionFixtureDetail

class SessionFixture : public ::testing::Test {
public:
    using Session = SessionFixtureDetail::Session;

    struct ReferenceRow {
        std::string name;
        uint8_t number;
        uint32_t words;
        std::string checksumGroup; // empty: none
    };

    // A table of the references most operations use (the station's fixed numbers where it has them, else the
    // fixture's own).
    static std::vector<ReferenceRow> defaultReferences()
    {
        return {
            {"DeviceStatus", 20, 1, ""},
            {"SupervisorStatus", 22, 4, ""},
            {"Mode", 31, 16, ""},
            {"AccessStoredData", 32, 4096, ""},
            {"DeleteStoredData", 33, 2, ""},
            {"Debug", 34, 1, ""},
            {"LEDpattern", 35, 6, ""},
            {"FlashTool", 36, 8, ""},
            {"ToolMutex", 38, 1, ""},
            {"StartAcknowledge", 82, 2, ""},
            {"StartCondition", 83, 2, ""},
            {"Command", 86, 2, ""},
            {"ToolLock", 87, 61, ""},
            {"ResultCount", 158, 6, ""},
            {"APSelect", 161, 16, ""},
            {"PSetSelect", 162, 16, ""},
            {"UsrInfo", 164, 27, ""},
            {"LiveResult", 166, 13, ""},
            {"ToolEvent", 167, 4, ""},
            {"ReceiveFromScanEngine", 180, 122, ""},
            {"Result", 190, 1024, ""},
            {"Curve", 191, 24321, ""},
            {"PSet", 192, 4096, ""},
            {"AP", 193, 1024, ""},
            {"APInRAM", 194, 1024, ""},
            {"APList", 195, 512, ""},
            {"PSetList", 196, 512, ""},
            {"ApplicationVersion", 201, 8, ""},
        };
    }

    // The table makeSession writes; a test changes it first.
    std::vector<ReferenceRow> references = defaultReferences();

    TempDirectory folder;
    SessionLogRecords logs;
    FakeToolDevice device;
    FakeBatteryToolCallBack callback;
    FakeManagerLogger managerLog;

    // The framework's timers serve the reference handler's checksum polls and the session's statechart.
    SessionFixture()
    {
        EXPECT_TRUE(OXF::initialize(10));
        m_threadsBefore = liveThreads();
    }
    ~SessionFixture() override
    {
        destroySession();
        // Each reference handler ends its own thread once shut down.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (liveThreads() > m_threadsBefore && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        OXF::end();
    }

    // Writes the table as "BatteryToolAlpRef_V<version>.xml" in the folder; the file's path.
    std::string writeReferenceFile(int version) const
    {
        const std::string path = folder.file("BatteryToolAlpRef_V" + std::to_string(version) + ".xml");
        std::ofstream out(path, std::ios::trunc);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device>\n";
        for (const ReferenceRow& row : references)
            out << "  <Item Number=\"" << static_cast<int>(row.number) << "\" Name=\"" << row.name
                << "\" Class=\"\" Size=\"" << row.words << "\" ChecksumGroup=\"" << row.checksumGroup
                << "\" Access=\"RW\" Comment=\"\" Options=\"\"/>\n";
        out << "</Device>\n";
        return path;
    }

    // A session with the callback, the logger and the device, its reference handler loaded from the table and
    // (version not 0) the frame adapter of that version; the level byte is the version's two decimal digits. The records
    // and device calls of the set-up are cleared.
    Session& makeSession(int version = 56)
    {
        Session& made = createSession(&managerLog, &callback, &device);
        made.setAlpRefFile(OMString(writeReferenceFile(version)));
        made.init();
        if (version != 0) {
            made.setMApplicationVersionLevel(static_cast<uint8_t>((version / 10) * 16 + version % 10));
            made.instanciateBatteryToolAPIAdapter(version);
        }
        // The test sees only its own records and exchanges.
        logs.clear();
        device.clearCalls();
        return made;
    }

    // A bare session: construction only (any argument may be null).
    Session& createSession(BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolTarnDeviceManagerLogger* logger,
                           BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack* client,
                           TarnStackSpecificationPkg::ITarnSession* stackSession)
    {
        destroySession();
        m_session = new SessionFixtureDetail::Session(nullptr, logger, client, stackSession, 1,
                                                      OMString(folder.path() + "/"), nullptr);
        return *m_session;
    }

    Session& session() { return *m_session; }
    bool hasSession() const { return m_session != nullptr; }

    // Ends the session: deleted here when its behaviour never started, else destroyed on its own thread (waits
    // for the destructor's line at the manager logger).
    void destroySession()
    {
        if (m_session == nullptr)
            return;
        Session* ending = m_session;
        m_session = nullptr;
        if (!ending->isBehaviorStarted()) {
            delete ending;
            return;
        }
        const int before = managerLog.count(FakeManagerLogger::kGone);
        ending->setBDisconnecting(true);
        ending->destroy();
        for (int i = 0; i < 2000 && managerLog.count(FakeManagerLogger::kGone) == before; ++i)
            managerLog.waitFor(FakeManagerLogger::kGone, 10);
    }

    // ---- Words by reference name ------------------------------------------------------------------------------
    uint8_t numberOf(const std::string& name) const
    {
        for (const ReferenceRow& row : references)
            if (row.name == name)
                return row.number;
        ADD_FAILURE() << "no reference " << name << " in the table";
        return 0;
    }
    // The reference's words as the device holds them (word values).
    void preloadWords(const std::string& name, const std::vector<uint16_t>& words)
    {
        device.setWords(numberOf(name), words);
    }
    // The reference's contents as the tool's byte stream (each word high byte first); an odd last byte is the
    // high byte of a last word.
    void preloadBytes(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        device.setWords(numberOf(name), wordsOf(bytes));
    }
    std::vector<uint16_t> deviceWords(const std::string& name) { return device.words(numberOf(name)); }
    // The writes to the reference, in their order.
    std::vector<FakeTarnSession::Call> writesTo(const std::string& name)
    {
        return device.callsOf("write", numberOf(name));
    }
    std::vector<FakeTarnSession::Call> readsOf(const std::string& name)
    {
        return device.callsOf("read", numberOf(name));
    }
    // The words of the last write to the reference as the tool's byte stream; empty when none.
    std::vector<uint8_t> lastWrittenBytes(const std::string& name)
    {
        const std::vector<FakeTarnSession::Call> writes = writesTo(name);
        return writes.empty() ? std::vector<uint8_t>() : bytesOf(writes.back().words);
    }

    static std::vector<uint16_t> wordsOf(const std::vector<uint8_t>& bytes)
    {
        std::vector<uint16_t> words((bytes.size() + 1) / 2, 0);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            words[i / 2] = static_cast<uint16_t>(words[i / 2] | (i % 2 == 0 ? bytes[i] << 8 : bytes[i]));
        return words;
    }
    static std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& words)
    {
        std::vector<uint8_t> bytes;
        for (uint16_t word : words) {
            bytes.push_back(static_cast<uint8_t>(word >> 8));
            bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        }
        return bytes;
    }
    static std::vector<uint8_t> bytesOf(const OctetData& data)
    {
        return data.getData() == nullptr ? std::vector<uint8_t>()
                                         : std::vector<uint8_t>(data.getData(), data.getData() + data.getLength());
    }

private:
    static std::size_t liveThreads()
    {
        std::size_t count = 0;
        std::error_code ignored;
        for (std::filesystem::directory_iterator it("/proc/self/task", ignored), end; it != end; it.increment(ignored))
            ++count;
        return count;
    }

    std::size_t m_threadsBefore = 0;
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings::ScopedFast m_fast{1};
    Session* m_session = nullptr;
};
