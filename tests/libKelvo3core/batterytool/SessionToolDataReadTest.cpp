#include "SessionFixture.h"

#include "base/RhpBinary.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <string>
#include <vector>

namespace sessiontooldatareadtest {

namespace {

using Session = SessionFixture::Session;

// The statuses of the tool event, tool lock, user information and identifier reads, in this order.
std::vector<int> readAll(Session& s)
{
    OMList<Enum_BTToolEvent> first, second;
    uint32_t c1 = 0, c2 = 0, c3 = 0;
    bool third = false;
    ToolLocksBT locks;
    UsrInfoBT info;
    OMString identifier;
    return {s.readToolEvent(first, second, c1, c2, c3, third), s.readToolLock(locks), s.readUsrInfo(info),
            s.getIdentifier(identifier)};
}

} // namespace

class SessionToolDataReadTest : public SessionFixture {
protected:
    SessionToolDataReadTest() { references.push_back({"ReceiveFromScanEngine", 181, 122, ""}); }
};

TEST_F(SessionToolDataReadTest, ReadsDecodeTheirReference)
{
    Session& s = makeSession(56);
    preloadBytes("ToolEvent", {0x03, 0x01, 0x00, 0x0A, 0x00, 0x0B, 0x00, 0x0C});
    OMList<Enum_BTToolEvent> first, second;
    uint32_t c1 = 0, c2 = 0, c3 = 0;
    bool third = false;
    ASSERT_EQ(0, s.readToolEvent(first, second, c1, c2, c3, third));
    EXPECT_EQ(2u, first.getCount());
    EXPECT_EQ(1u, second.getCount());
    EXPECT_EQ((std::vector<uint32_t>{10, 11, 12}), (std::vector<uint32_t>{c1, c2, c3}));
    EXPECT_TRUE(third);

    preloadBytes("ToolLock", {0x02, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00});
    ToolLocksBT locks;
    ASSERT_EQ(0, s.readToolLock(locks));
    EXPECT_EQ(2, locks.getNbToolLocks());
    EXPECT_TRUE(managerLog.contains("Read tool locks, NbLocks=2"));

    UsrInfoBT written;
    written.setTId(7);
    written.setTStatus(1);
    written.setTSource(4);
    RhpBinary record;
    ASSERT_TRUE(s.getItsBatteryToolAPIAdapter()->buildFrameUsrInfo(record, written));
    preloadBytes("UsrInfo", std::vector<uint8_t>(record.getData(), record.getData() + record.getLength()));
    // Only the read is judged: west of Greenwich the record's date 0 logs its failed readings as it is built.
    logs.clear();
    UsrInfoBT info;
    ASSERT_EQ(0, s.readUsrInfo(info));
    EXPECT_EQ(7, info.getTId());
    EXPECT_TRUE(managerLog.contains("Read user info, id=7, status=1, source=4"));
    EXPECT_TRUE(logs.messages().empty());
}

TEST_F(SessionToolDataReadTest, ReadFailuresAndExtractionStatuses)
{
    // A lock reference of two words: a record of 4 bytes, which no lock count fits.
    for (ReferenceRow& row : references)
        if (row.name == "ToolLock")
            row.words = 2;
    Session& s = makeSession(56);
    // A reference that cannot be read: 1.
    for (const char* name : {"ToolEvent", "ToolLock", "UsrInfo", "ReceiveFromScanEngine"})
        device.scriptReads(numberOf(name), {5, 5, 5, 5});
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), readAll(s));
    EXPECT_EQ(4, logs.count("readAlpReference returned false"));

    // The adapter's 8 passed on.
    logs.clear();
    preloadBytes("ToolLock", {0x01, 0x01, 0x00, 0x05});
    ToolLocksBT locks;
    EXPECT_EQ(8, s.readToolLock(locks));
    EXPECT_TRUE(logs.contains("extractFrameToolLocks returned tReturn=8"));
}

TEST_F(SessionToolDataReadTest, WithoutAdapterTheDecodingReadsAnswerOne)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    logs.clear();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), readAll(bare));
    EXPECT_EQ(4, logs.count("itsBatteryToolAPIAdapter is NULL"));
    EXPECT_TRUE(device.allCalls().empty());
}

TEST_F(SessionToolDataReadTest, ToolMutexIsTheFirstHostWord)
{
    Session& s = makeSession(56);
    preloadWords("ToolMutex", {0x0005});
    uint32_t mutex = 99;
    EXPECT_EQ(0, s.getToolMutex(mutex));
    EXPECT_EQ(5u, mutex);

    device.scriptReads(numberOf("ToolMutex"), {5, 5, 5, 5});
    EXPECT_EQ(1, s.getToolMutex(mutex));
    EXPECT_EQ(0u, mutex);
    EXPECT_TRUE(logs.contains("Error when reading ref ToolMutex "));
}

TEST_F(SessionToolDataReadTest, ProtectionIsTheAnswerToItsCommand)
{
    // No adapter needed.
    Session& bare = createSession(&managerLog, &callback, &device);
    bare.setAlpRefFile(OMString(writeReferenceFile(56)));
    bare.init();
    device.clearCalls();
    EXPECT_EQ(0, bare.checkToolProtection());
    EXPECT_EQ((std::vector<uint8_t>{0x10, 0x00}), lastWrittenBytes("Command"));

    device.scriptWrites(numberOf("Command"), {5, 5, 5, 5});
    logs.clear();
    EXPECT_EQ(1, bare.checkToolProtection());
    EXPECT_TRUE(logs.contains("sendCommand returned status="));
}

TEST_F(SessionToolDataReadTest, IdentifierOfAVersionWithoutItIsNotHandledSilently)
{
    Session& s = makeSession(33);
    preloadBytes("ReceiveFromScanEngine", {0x00, 0x08, 0x01, 0x02, 0x42, 0x41, 0x00, 0x00});
    OMString identifier;
    EXPECT_EQ(12, s.getIdentifier(identifier));
    EXPECT_EQ(0, logs.count("extractBTFrameIdentifier"));
}

} // namespace sessiontooldatareadtest
