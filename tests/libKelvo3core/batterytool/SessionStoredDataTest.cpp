// The stored-data access of the program operations: list GUIDs read and written, the PSet head, local programs,
// the result and curve acknowledgements, and the delete requests of stored items and tight codes.
#include "ProgramSessionFixture.h"

#include "../toolframes/LocalProgramFixture.h"

#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetBTInfos.h"

namespace sessionstoreddatatest {

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kReset = {0, 0, 0, 0};

Bytes guidRecord()
{
    return {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x00, 0x11, 0x22, 0x33, 0xCA, 0xFE, 0xF0, 0x0D};
}

UniqueIdentifier guidOfRecord()
{
    UniqueIdentifier guid;
    guid.setPart1(0x01234567);
    guid.setPart2(0x89ABCDEF);
    guid.setPart3(0x00112233);
    guid.setPart4(0xCAFEF00D);
    return guid;
}

} // namespace

class SessionStoredDataTest : public ProgramSessionFixture {};

TEST_F(SessionStoredDataTest, ListGUIDReadsByVersion)
{
    using Read = int32_t (Session::*)(UniqueIdentifier&);
    struct Case {
        const char* name;
        Read read;
        int version;
        int32_t status;
        Bytes access; // empty: nothing sent
    };
    const Case cases[] = {
        {"AP list, 56", &Session::getAPListGUID, 56, 0, {0, 77, 0, 0}},
        {"PSet list, 56", &Session::getPSetListGUID, 56, 0, {0, 77, 0, 1}},
        {"RA list, 36", &Session::getRAListGUID, 36, 0, {0, 77, 0, 2}},
        {"local programs, 56", &Session::getLocalProgramListGUID, 56, 0, {0, 77, 0, 3}},
        {"AP list, 35", &Session::getAPListGUID, 35, 12, {}},
        {"PSet list, 35", &Session::getPSetListGUID, 35, 12, {}},
        {"RA list, 35", &Session::getRAListGUID, 35, 12, {}},
        // Always asked; no decoder for the version.
        {"local programs, 35", &Session::getLocalProgramListGUID, 35, 1, {0, 77, 0, 3}},
    };
    for (const Case& c : cases) {
        Session& s = makeProgramSession(c.version, 4);
        for (uint16_t index = 0; index < 4; ++index)
            storedItems[{77, index}] = guidRecord();
        UniqueIdentifier guid;
        EXPECT_EQ((s.*c.read)(guid), c.status) << c.name;
        const std::vector<Bytes> writes = writtenBytes("AccessStoredData");
        if (c.access.empty()) {
            EXPECT_TRUE(writes.empty()) << c.name;
            EXPECT_EQ(logs.records().size(), 0u) << c.name;
            continue;
        }
        // No reset request after a good read, whatever the decoder says.
        ASSERT_EQ(writes.size(), 1u) << c.name;
        EXPECT_EQ(writes[0], c.access) << c.name;
        EXPECT_EQ(toolReads("AccessStoredData")[0].count, 8) << c.name;
        if (c.status == 0) {
            EXPECT_EQ(guid, guidOfRecord()) << c.name;
        }
    }
}

TEST_F(SessionStoredDataTest, FailedAccessOrReadEndsWithTheReset)
{
    Session& s = makeProgramSession(56, 4);
    tool.scriptWrites(numberOf("AccessStoredData"), {3, 3, 3, 3});
    UniqueIdentifier guid;
    EXPECT_EQ(s.getPSetListGUID(guid), 1);
    EXPECT_TRUE(logs.contains("sendAccessStoredData returned status=3"));
    EXPECT_EQ(writtenBytes("AccessStoredData").back(), kReset);
    EXPECT_TRUE(toolReads("AccessStoredData").empty());

    // The PSet head is read from "PSet"; its failure keeps the "AccessStoredData" wording.
    logs.clear();
    tool.clearCalls();
    tool.scriptReads(numberOf("PSet"), {4, 4, 4, 4});
    PSetBTInfos infos;
    EXPECT_EQ(s.getPSetInfos(5, infos), 1);
    EXPECT_EQ(writtenBytes("AccessStoredData"), (std::vector<Bytes>{{0, 80, 0, 5}, kReset}));
    EXPECT_TRUE(logs.contains("Error when reading ref AccessStoredData error=0"));
}

TEST_F(SessionStoredDataTest, PSetHeadIsDecodedFromSeventySixBytesOfPSet)
{
    Session& s = makeProgramSession(56, 4);
    Bytes head(76, 0);
    const char text[] = "Door hinge";
    std::copy(text, text + sizeof text - 1, head.begin() + 28);
    head[60] = 0x11;
    storedItems[{80, 9}] = head;
    itemReference[80] = "PSet";
    PSetBTInfos infos;
    EXPECT_EQ(s.getPSetInfos(9, infos), 0);
    EXPECT_EQ(std::string(infos.getDescription().c_str()), "Door hinge");
    EXPECT_FALSE(infos.getItsUniqueIdentifier().isNull());
    ASSERT_EQ(toolReads("PSet").size(), 1u);
    EXPECT_EQ(toolReads("PSet")[0].count, 38);
    EXPECT_EQ(writtenBytes("AccessStoredData"), (std::vector<Bytes>{{0, 80, 0, 9}}));
}

TEST_F(SessionStoredDataTest, LocalProgramsBecomeCyclesTheCallerOwns)
{
    LocalProgramFixture local;
    RhpBinary record;
    BatteryToolAPIAdapter writer(static_cast<Enum_BTAPIVersion>(58));
    ASSERT_EQ(writer.buildFrameLocalProgram(record, *local.program, local.tool, 1, local.report, local.runReverse), 0);
    sizeAccessForLocalPrograms(record.getLength());
    Session& s = makeProgramSession(58, 6);
    storedItems[{68, 2}] = bytesOf(record);

    Cycle* program = nullptr;
    EXPECT_EQ(s.getPSetFromLunetAdvanced(2, program), 0);
    ASSERT_NE(program, nullptr);
    std::unique_ptr<Cycle> owned(program);
    EXPECT_EQ(std::string(program->getSDescription().c_str()), "Wheel nut");
    EXPECT_EQ(writtenBytes("AccessStoredData"), (std::vector<Bytes>{{0, 68, 0, 2}}));

    Cycle* withRunReverse = nullptr;
    RunReverseParam* runReverse = nullptr;
    EXPECT_EQ(s.getPSetFromLunetAdvanced(2, withRunReverse, local.tool, runReverse), 0);
    std::unique_ptr<Cycle> ownedToo(withRunReverse);
    std::unique_ptr<RunReverseParam> ownedRunReverse(runReverse);
    EXPECT_NE(withRunReverse, nullptr);
    EXPECT_NE(runReverse, nullptr);

    // A pointer already set is refused by the decoder and kept.
    Cycle* taken = program;
    EXPECT_NE(s.getPSetFromLunetAdvanced(2, taken), 0);
    EXPECT_EQ(taken, program);

    // Records without run-reverse settings (before version 58) hand out no run-reverse object.
    RhpBinary older;
    BatteryToolAPIAdapter olderWriter(static_cast<Enum_BTAPIVersion>(54));
    ASSERT_EQ(olderWriter.buildFrameLocalProgram(older, *local.program, local.tool, 1, local.report), 0);
    sizeAccessForLocalPrograms(older.getLength());
    storedItems[{68, 2}] = bytesOf(older);
    Session& s54 = makeProgramSession(54, 6);
    Cycle* olderProgram = nullptr;
    RunReverseParam* noRunReverse = nullptr;
    EXPECT_EQ(s54.getPSetFromLunetAdvanced(2, olderProgram, local.tool, noRunReverse), 0);
    std::unique_ptr<Cycle> ownedOlder(olderProgram);
    EXPECT_NE(olderProgram, nullptr);
    EXPECT_EQ(noRunReverse, nullptr);
}

TEST_F(SessionStoredDataTest, ListGUIDWrites)
{
    using Write = int32_t (Session::*)(UniqueIdentifier*);
    struct Case {
        const char* name;
        Write write;
        int version;
        bool zeroGuid;
        int32_t status;
        std::vector<Bytes> writes;
        const char* trace; // to the manager's log; null: none
        const char* record;
    };
    const Bytes zeros(16, 0);
    const Case cases[] = {
        {"AP list",
         &Session::setAPListGUID,
         56,
         false,
         0,
         {{0, 77, 0, 0}, guidRecord(), kReset},
         "Send list GUID=",
         nullptr},
        {"PSet list",
         &Session::setPSetListGUID,
         56,
         false,
         0,
         {{0, 77, 0, 1}, guidRecord(), kReset},
         "Send List GUID=",
         nullptr},
        {"RA list, zero GUID",
         &Session::setRAListGUID,
         56,
         true,
         0,
         {{0, 77, 0, 2}, zeros, kReset},
         "Send List GUID=",
         nullptr},
        {"local programs",
         &Session::setLocalProgramListGUID,
         40,
         false,
         0,
         {{0, 77, 0, 3}, guidRecord(), kReset},
         "Send List GUID=",
         nullptr},
        {"PSet list, 35", &Session::setPSetListGUID, 35, false, 12, {}, nullptr, nullptr},
        {"local programs, 35",
         &Session::setLocalProgramListGUID,
         35,
         false,
         1,
         {{0, 77, 0, 3}, kReset},
         nullptr,
         "Error while building frame"},
    };
    for (const Case& c : cases) {
        Session& s = makeProgramSession(c.version, 4);
        UniqueIdentifier guid = c.zeroGuid ? UniqueIdentifier() : guidOfRecord();
        EXPECT_EQ((s.*c.write)(&guid), c.status) << c.name;
        EXPECT_EQ(writtenBytes("AccessStoredData"), c.writes) << c.name;
        if (c.trace != nullptr) {
            const std::string expected = c.trace + std::string(c.zeroGuid ? "" : guid.getUUIVString().c_str());
            EXPECT_TRUE(managerLog.contains(expected)) << c.name;
            if (c.zeroGuid) {
                EXPECT_EQ(managerLog.lines().back(), expected) << c.name;
            }
        }
        if (c.record != nullptr) {
            EXPECT_TRUE(logs.contains(c.record)) << c.name;
        }
        if (c.writes.empty()) {
            EXPECT_EQ(logs.records().size(), 0u) << c.name;
        }
    }
}

TEST_F(SessionStoredDataTest, AcknowledgementsGoToResultAndCurve)
{
    Session& s = makeProgramSession(56, 4);
    UniqueIdentifier guid = guidOfRecord();
    EXPECT_EQ(s.setResultAck(&guid), 0);
    EXPECT_EQ(writtenBytes("Result"), (std::vector<Bytes>{guidRecord()}));
    EXPECT_TRUE(managerLog.contains("Send Result ack, GUID="));
    EXPECT_EQ(s.setCurveAck(&guid), 0);
    EXPECT_EQ(writtenBytes("Curve"), (std::vector<Bytes>{guidRecord()}));
    EXPECT_TRUE(managerLog.contains("Send Curve ack, GUID="));
    EXPECT_TRUE(writtenBytes("AccessStoredData").empty());

    tool.clearCalls();
    EXPECT_EQ(s.setCurveAckByIndex(65541), 0);
    EXPECT_EQ(writtenBytes("Curve"), (std::vector<Bytes>{{0x00, 0x05}}));

    for (bool flag : {false, true}) {
        tool.clearCalls();
        EXPECT_EQ(s.setLastCurveAck(&guid, flag), 0);
        const Bytes access = {0, static_cast<uint8_t>(flag ? 67 : 66), 0, 0};
        EXPECT_EQ(writtenBytes("AccessStoredData"), (std::vector<Bytes>{access, kReset}));
        EXPECT_EQ(writtenBytes("Curve"), (std::vector<Bytes>{guidRecord()}));
    }

    tool.scriptWrites(numberOf("Result"), {3, 3, 3, 3});
    EXPECT_EQ(s.setResultAck(&guid), 1);
    EXPECT_TRUE(logs.contains("Error when writing ref Result ack error = 3"));
}

TEST_F(SessionStoredDataTest, AcknowledgementsWithoutAdapter)
{
    Session& bare = createSession(&managerLog, &callback, &tool);
    bare.setAlpRefFile(OMString(writeReferenceFile(56)));
    bare.init();
    tool.clearCalls();
    UniqueIdentifier guid = guidOfRecord();
    EXPECT_EQ(bare.setResultAck(&guid), 1);
    EXPECT_EQ(bare.setCurveAckByIndex(1), 1);
    EXPECT_TRUE(writtenBytes("Result").empty());
    // The last-curve acknowledgement still opens and closes its access.
    EXPECT_EQ(bare.setLastCurveAck(&guid, true), 1);
    EXPECT_EQ(writtenBytes("AccessStoredData"), (std::vector<Bytes>{{0, 67, 0, 0}, kReset}));
    EXPECT_TRUE(writtenBytes("Curve").empty());
    EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));
}

TEST_F(SessionStoredDataTest, DeleteRequestBytes)
{
    using Delete = int32_t (Session::*)(RhpPositive);
    struct Case {
        const char* name;
        Delete remove;
        RhpPositive number;
        Bytes request;
    };
    const Case cases[] = {
        {"PSet", &Session::deletePSet, 5, {80, 1, 0, 5}},
        {"AP", &Session::deleteAP, 300, {65, 1, 0x01, 0x2C}},
        {"local program, low 16 bits", &Session::deleteLocalProgram, 0x10002, {68, 1, 0, 2}},
        {"removable accessory", &Session::deleteRemovableAccessory, 3, {70, 1, 0, 3}},
    };
    Session& s = makeProgramSession(32, 4);
    for (const Case& c : cases) {
        tool.clearCalls();
        EXPECT_EQ((s.*c.remove)(c.number), 0) << c.name;
        EXPECT_EQ(writtenBytes("DeleteStoredData"), (std::vector<Bytes>{c.request})) << c.name;
    }
    tool.scriptWrites(numberOf("DeleteStoredData"), {3, 3, 3, 3});
    EXPECT_EQ(s.deletePSet(5), 1);
    EXPECT_TRUE(logs.contains("sendDeleteStoredData returned status=3"));
}

TEST_F(SessionStoredDataTest, TightCodeDeletesByVersion)
{
    struct Case {
        const char* name;
        int version;
        OMList<uint32_t> numbers; // empty with all: deleteAllTightCode
        bool all;
        int32_t status;
        std::vector<Bytes> deletes;
        size_t accessWrites; // access, record and reset per cleared slot
        int notHandled; // "API not handled" records
    };
    const Case cases[] = {
        {"empty list", 42, {}, false, 0, {}, 0, 0},
        {"out of range", 42, {0, 11}, false, 12, {}, 0, 2},
        {"one in range", 42, {2, 20}, false, 12, {{73, 1, 0, 1}}, 0, 1},
        {"cleared on 40", 40, {3}, false, 0, {}, 3, 0},
        {"no tight codes on 35", 35, {1}, false, 12, {}, 0, 1},
        {"all on 41", 41, {}, true, 0, {{73, 1, 0, 255}}, 0, 0},
        {"all cleared on 40", 40, {}, true, 0, {}, 12, 0},
        {"all on 35", 35, {}, true, 1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Session& s = makeProgramSession(c.version, 4);
        OMList<uint32_t> numbers = c.numbers;
        EXPECT_EQ(c.all ? s.deleteAllTightCode() : s.deleteTightCode(numbers), c.status) << c.name;
        EXPECT_EQ(writtenBytes("DeleteStoredData"), c.deletes) << c.name;
        const std::vector<Bytes> access = writtenBytes("AccessStoredData");
        EXPECT_EQ(access.size(), c.accessWrites) << c.name;
        EXPECT_EQ(logs.count("API not handled"), c.notHandled) << c.name;
        if (c.all && !c.deletes.empty()) {
            EXPECT_TRUE(managerLog.contains("Delete tight code OK")) << c.name;
        }
        if (c.accessWrites == 3) {
            EXPECT_EQ(access[0], (Bytes{0, 73, 0, 2})) << c.name;
            EXPECT_EQ(access[1].size(), 32u) << c.name;
            EXPECT_EQ(access[2], kReset) << c.name;
        }
        if (c.accessWrites == 12)
            for (uint8_t slot = 0; slot < 4; ++slot) {
                EXPECT_EQ(access[3 * slot], (Bytes{0, 73, 0, slot})) << c.name;
            }
    }
}

TEST_F(SessionStoredDataTest, FailedResetGoesOnFailedAccessStops)
{
    Session& s = makeProgramSession(40, 4);
    // Slot 0: access and record written, reset refused four times; slot 1 is still cleared.
    tool.scriptWrites(numberOf("AccessStoredData"), {0, 0, 3, 3, 3, 3});
    OMList<uint32_t> numbers = {1, 2};
    EXPECT_EQ(s.deleteTightCode(numbers), 1);
    const std::vector<Bytes> access = writtenBytes("AccessStoredData");
    ASSERT_EQ(access.size(), 9u);
    EXPECT_EQ(access[6], (Bytes{0, 73, 0, 1}));
    EXPECT_EQ(access[8], kReset);

    tool.clearCalls();
    tool.scriptWrites(numberOf("AccessStoredData"), {3, 3, 3, 3});
    EXPECT_EQ(s.deleteAllTightCode(), 1);
    EXPECT_EQ(writtenBytes("AccessStoredData").size(), 4u);
    EXPECT_TRUE(logs.contains("sendAccessStoredData returned status=3"));

    tool.clearCalls();
    Session& s41 = makeProgramSession(41, 4);
    tool.scriptWrites(numberOf("DeleteStoredData"), {3, 3, 3, 3});
    EXPECT_EQ(s41.deleteAllTightCode(), 1);
    EXPECT_TRUE(managerLog.contains("Delete tight code NOK"));
}

} // namespace sessionstoreddatatest
