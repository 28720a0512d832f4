// The PSet and AP lists, the selections and the AP status read from the tool, the selection notifications, and the
// PSet load by remote control with the families' calibration numbers.
#include "ProgramSessionFixture.h"

#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"

namespace sessionprogramlisttest {

namespace {

const std::vector<uint8_t> kDate = {0x00, 0x30, 0x12, 0x01, 0x15, 0x06, 0x24, 0x00};

// A GUID of four parts n, 0, 0, n + 1 as the tool writes it.
std::vector<uint8_t> guidBytes(uint8_t n)
{
    std::vector<uint8_t> guid(16, 0);
    guid[3] = n;
    guid[15] = static_cast<uint8_t>(n + 1);
    return guid;
}

} // namespace

class SessionProgramListTest : public ProgramSessionFixture {};

TEST_F(SessionProgramListTest, PSetListKeepsTheSlotsWithAGuid)
{
    Session& s = makeProgramSession(56, 4);
    std::vector<uint8_t> record(24 * 8, 0);
    for (uint8_t number : {3, 7}) {
        const std::vector<uint8_t> guid = guidBytes(number);
        std::copy(guid.begin(), guid.end(), record.begin() + (number - 1) * 24);
        std::copy(kDate.begin(), kDate.end(), record.begin() + (number - 1) * 24 + 16);
    }
    presentBytes("PSetList", record);
    PSetListBT list;
    EXPECT_EQ(s.getPSetList(list), 0);
    ASSERT_EQ(list.getNbPSets(), 2);
    ASSERT_NE(list.getItsPSetListIdsBT(3), nullptr);
    EXPECT_EQ(list.getItsPSetListIdsBT(3)->getItsUniqueIdentifier()->getPart1(), 3u);
    EXPECT_NE(list.getItsPSetListIdsBT(7), nullptr);
    EXPECT_TRUE(managerLog.contains("Retrieved PSetList, NbPSets=2"));

    presentBytes("PSetList", {});
    PSetListBT empty;
    EXPECT_EQ(s.getPSetList(empty), 0);
    EXPECT_EQ(empty.getNbPSets(), 0);
    EXPECT_TRUE(managerLog.contains("Retrieved PSetList, NbPSets=0"));
}

TEST_F(SessionProgramListTest, APListSelectionsAndStatusDecodeTheirReference)
{
    Session& s = makeProgramSession(60, 4);
    std::vector<uint8_t> apList(16 * 3, 0);
    const std::vector<uint8_t> guid = guidBytes(9);
    std::copy(guid.begin(), guid.end(), apList.begin() + 2 * 16);
    presentBytes("APList", apList);
    APListBT aps;
    EXPECT_EQ(s.getAPList(aps), 0);
    EXPECT_EQ(aps.getNbAPs(), 1);
    EXPECT_NE(aps.getItsAPListIdsBT(2), nullptr);
    EXPECT_TRUE(managerLog.contains("Retrieved APList, NbAps=1"));

    std::vector<uint8_t> psetSelect = {0x00, 0x2A, 0x00, 0x08};
    psetSelect.insert(psetSelect.end(), guid.begin(), guid.end());
    psetSelect.insert(psetSelect.end(), kDate.begin(), kDate.end());
    presentBytes("PSetSelect", psetSelect);
    PSetSelectBT selectedPSet;
    EXPECT_EQ(s.readSelectedPset(selectedPSet), 0);
    EXPECT_EQ(selectedPSet.getUiId(), 42u);
    EXPECT_EQ(selectedPSet.getSelectionSource(), 8);

    std::vector<uint8_t> apSelect = {0x00, 0x05};
    apSelect.insert(apSelect.end(), guid.begin(), guid.end());
    presentBytes("APSelect", apSelect);
    APSelectBT selectedAP;
    EXPECT_EQ(s.readSelectedAP(selectedAP), 0);
    EXPECT_EQ(selectedAP.getUiId(), 5u);
    EXPECT_EQ(selectedAP.getItsUniqueIdentifier()->getPart4(), 10u);

    std::vector<uint8_t> status = {0, 1, 0, 2, 0, 3, 0, 4, 0, 5};
    status.insert(status.end(), guid.begin(), guid.end());
    presentBytes("APStatus", status);
    uint16_t v[5] = {};
    UniqueIdentifier apGuid;
    EXPECT_EQ(s.readAPStatus(v[0], apGuid, v[1], v[2], v[3], v[4]), 0);
    EXPECT_EQ(std::vector<uint16_t>(v, v + 5), (std::vector<uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(apGuid.getPart1(), 9u);
}

TEST_F(SessionProgramListTest, FailuresGiveTheirStatusAndText)
{
    Session& s = makeProgramSession(56, 4);
    // No AP status record before version 60: the adapter's own status (7) passes through.
    uint16_t v[5] = {7, 7, 7, 7, 7};
    UniqueIdentifier guid;
    EXPECT_EQ(s.readAPStatus(v[0], guid, v[1], v[2], v[3], v[4]), 7);
    EXPECT_TRUE(logs.contains("extractFrameAPStatus returned tReturn=7"));

    tool.scriptReads(numberOf("PSetSelect"), {5, 5, 5, 5});
    PSetSelectBT selection;
    EXPECT_EQ(s.readSelectedPset(selection), 1);
    EXPECT_TRUE(logs.contains("readAlpReference returned false"));

    Session& bare = createSession(&managerLog, &callback, &tool);
    EXPECT_EQ(bare.readAPStatus(v[0], guid, v[1], v[2], v[3], v[4]), 1);
    EXPECT_EQ(v[0], 7);
    PSetListBT list;
    EXPECT_EQ(bare.getPSetList(list), 1);
    EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));
}

TEST_F(SessionProgramListTest, SelectionNotificationsReachTheCallback)
{
    Session& s = makeProgramSession(56, 4);
    std::vector<uint8_t> apSelect = {0x00, 0x0B};
    apSelect.resize(18, 0);
    s.getSelectAP(apSelect.data(), 9);
    EXPECT_EQ(callback.count("reportAPSelect 11"), 1);
    EXPECT_TRUE(managerLog.contains("Callback select APId=11"));

    std::vector<uint8_t> psetSelect = {0x00, 0x0C, 0x00, 0x01};
    psetSelect.resize(20, 0);
    psetSelect.insert(psetSelect.end(), kDate.begin(), kDate.end());
    s.getSelectPSet(psetSelect.data(), 14);
    EXPECT_EQ(callback.count("reportPSetSelect"), 1);
    EXPECT_TRUE(managerLog.contains("Callback select PsetId=12"));

    // A record longer than the selection record is dropped.
    psetSelect.resize(30, 0);
    s.getSelectPSet(psetSelect.data(), 15);
    EXPECT_EQ(callback.count("reportPSetSelect"), 1);
    EXPECT_TRUE(logs.contains("extractFramePSetSelect returned tReturn="));

    Session& lonely = createSession(&managerLog, nullptr, &tool);
    lonely.getSelectAP(apSelect.data(), 9);
    EXPECT_TRUE(logs.contains("getItsIBatteryToolManagerCallBack() returned NULL"));
}

TEST_F(SessionProgramListTest, LoadPSetWritesTheRemoteControlRequest)
{
    Session& s = makeProgramSession(56, 4);
    EXPECT_EQ(s.loadPSet(7), 0);
    ASSERT_EQ(writtenBytes("Mode").size(), 1u);
    EXPECT_EQ(writtenBytes("Mode")[0], (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x07}));

    tool.scriptWrites(numberOf("Mode"), {3, 3, 3, 3});
    EXPECT_EQ(s.loadPSet(7), 5);
    EXPECT_TRUE(logs.contains("Error when writing ref Mode error = 3"));

    // An unreadable answer gives 5 without a record of its own.
    logs.clear();
    tool.scriptReads(numberOf("Mode"), {4, 4, 4, 4});
    RhpPositive loaded = 0;
    EXPECT_EQ(s.getLoadedPSet(loaded, false), 5);
    EXPECT_FALSE(logs.contains("extractFrameRemoteControlPsetLoad"));

    Session& bare = createSession(&managerLog, &callback, &tool);
    EXPECT_EQ(bare.loadPSet(7), 5);
    RhpPositive number = 0;
    EXPECT_EQ(bare.getLoadedPSet(number, false), 5);
}

TEST_F(SessionProgramListTest, LoadedPSetByFamilyAndFlag)
{
    struct Case {
        const char* name;
        int32_t family;
        bool standalone;
        uint16_t reported;
        bool keep;
        RhpPositive expected;
    };
    const Case cases[] = {
        {"Lunet plain", 5, false, 301, false, 1},
        {"Lunet kept", 5, false, 301, true, 301},
        {"LunetA plain", 6, false, 307, false, 7},
        {"LunetCom wireless", 4, false, 301, false, 301},
        {"LunetCom wireless kept", 4, false, 301, true, 301},
        {"LunetCom standalone", 4, true, 301, false, 1},
        {"254 never changes", 5, false, 254, false, 254},
        {"not a calibration number", 5, false, 12, false, 12},
    };
    for (const Case& c : cases) {
        Session& s = makeProgramSession(56, c.family);
        modeAnswers = {{0x0300, c.reported}, {0x0010, c.standalone ? 1 : 0}};
        RhpPositive number = 0;
        EXPECT_EQ(s.getLoadedPSet(number, c.keep), 0) << c.name;
        EXPECT_EQ(number, c.expected) << c.name;
        // The query is the request's first word only, its answer 4 bytes.
        ASSERT_FALSE(writtenBytes("Mode").empty()) << c.name;
        EXPECT_EQ(writtenBytes("Mode")[0], (std::vector<uint8_t>{0x03, 0x00})) << c.name;
        EXPECT_EQ(toolReads("Mode")[0].count, 2) << c.name;
    }
}

} // namespace sessionprogramlisttest
