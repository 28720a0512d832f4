// The user-information record (status, source, number, GUID, date, text of at most 26 characters), the tool
// context record and the program and assembly-process lists those records' readers fill.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolframes/APListBT.h"
#include "toolframes/APStatusBT.h"
#include "toolframes/BTFrameAPStatusV60.h"
#include "toolframes/BTFrameAPListV32.h"
#include "toolframes/BTFramePSetListV32.h"
#include "toolframes/BTFrameToolContextV32.h"
#include "toolframes/BTFrameUsrInfoV32.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/ToolContextBT.h"
#include "toolframes/UsrInfoBT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace userinfotest {

std::vector<uint8_t> contentOf(const RhpBinary& buffer)
{
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength());
}

void fillMessage(UsrInfoBT& info, const OMString& text)
{
    info.setTStatus(3);
    info.setTSource(1);
    info.setTId(0x0102);
    info.getItsUniqueIdentifier()->setPart1(0x01020304u);
    info.getItsUniqueIdentifier()->setPart2(0x05060708u);
    info.getItsUniqueIdentifier()->setPart3(0x090A0B0Cu);
    info.getItsUniqueIdentifier()->setPart4(0x0D0E0F10u);
    info.getTDate()->setFromCalendar(24, 12, 2026, 10, 30, 15);
    info.setSTxt(text);
}

TEST(UserInfoTest, RecordLayoutAndRoundTrip)
{
    struct Case {
        std::string text;
        std::string sent;
    };
    const Case cases[] = {
        {"", ""},
        {"Battery low", "Battery low"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"Caf\xC3\xA9", "Caf.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UsrInfoBT info;
        fillMessage(info, OMString(c.text.c_str()));
        BTFrameUsrInfoV32 codec;
        RhpBinary buffer(reinterpret_cast<const uint8_t*>("\xEE"), 1);
        ASSERT_TRUE(codec.build(buffer, info));
        const std::vector<uint8_t> all = contentOf(buffer);
        ASSERT_EQ(all.size(), 55u);
        const std::vector<uint8_t> r(all.begin() + 1, all.end());
        EXPECT_EQ(std::vector<uint8_t>(r.begin(), r.begin() + 8),
                  (std::vector<uint8_t>{0x03, 0x01, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04}));
        EXPECT_EQ(r[19], 0x10);
        EXPECT_EQ(r[20], 0x15); // BCD seconds
        std::vector<uint8_t> text(c.sent.begin(), c.sent.end());
        text.resize(26, 0);
        EXPECT_EQ(std::vector<uint8_t>(r.begin() + 28, r.end()), text);

        UsrInfoBT back;
        ASSERT_EQ(codec.extract(back, RhpBinary(r.data(), 54)), 0);
        EXPECT_EQ(std::string(back.getSTxt().c_str()), c.sent);
        if (c.sent == c.text) {
            EXPECT_EQ(back, info);
        }
        EXPECT_EQ(back.getTDate()->getTime(), info.getTDate()->getTime());
    }
}

TEST(UserInfoTest, ReadingTextsCodesAndSizes)
{
    UsrInfoBT info;
    fillMessage(info, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    BTFrameUsrInfoV32 codec;
    RhpBinary buffer;
    ASSERT_TRUE(codec.build(buffer, info));
    std::vector<uint8_t> r = contentOf(buffer);
    r[0] = 0xFF;
    r[35] = 0; // a zero byte inside the text ends it
    r[30] = 0xE9; // kept as it is when read
    UsrInfoBT back;
    ASSERT_EQ(codec.extract(back, RhpBinary(r.data(), 54)), 0);
    EXPECT_EQ(back.getTStatus(), 255);
    EXPECT_EQ(std::string(back.getSTxt().c_str()), std::string("AB\xE9"
                                                               "DEFG"));

    for (uint32_t size : {0u, 53u, 55u}) {
        std::vector<uint8_t> longer = r;
        longer.push_back(0);
        UsrInfoBT untouched;
        fillMessage(untouched, "kept");
        LogCapture log;
        EXPECT_EQ(codec.extract(untouched, RhpBinary(longer.data(), size)), 8);
        EXPECT_EQ(std::string(untouched.getSTxt().c_str()), "kept");
        EXPECT_EQ(untouched.getTStatus(), 3);
        EXPECT_TRUE(log.contains("Incorrect data size, aBuffer.getSize()=" + std::to_string(size)));
    }
}

// The high value travels in byte 2, the low one in byte 3; records of 4 to 6 bytes are read, shorter ones hold
// no values and longer ones are refused.
TEST(UserInfoTest, ToolContextRecord)
{
    ToolContextBT context;
    context.setUiContextLowByte(0x107);
    context.setUiContextHighByte(5);
    BTFrameToolContextV32 codec;
    RhpBinary buffer;
    ASSERT_TRUE(codec.build(buffer, context));
    EXPECT_EQ(contentOf(buffer), (std::vector<uint8_t>{0, 0, 5, 7, 0, 0}));

    const std::vector<uint8_t> record = {0xAA, 0xBB, 0x05, 0x07, 0xCC, 0xDD, 0xEE};
    struct Case {
        uint32_t size;
        int32_t status;
    };
    const Case cases[] = {{6, 0}, {5, 0}, {4, 0}, {7, 8}, {3, 8}, {0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ToolContextBT back;
        back.setUiContextLowByte(99);
        back.setUiContextHighByte(98);
        LogCapture log;
        EXPECT_EQ(codec.extract(back, RhpBinary(record.data(), c.size)), c.status);
        EXPECT_EQ(back.getUiContextLowByte(), c.status == 0 ? 7u : 99u);
        EXPECT_EQ(back.getUiContextHighByte(), c.status == 0 ? 5u : 98u);
        if (c.status != 0) {
            EXPECT_TRUE(log.contains("Incorrect data size, aBuffer.getSize()=" + std::to_string(c.size)));
        }
    }
}

template <typename Entry>
std::vector<uint32_t> idsOf(OMIterator<Entry*> it)
{
    std::vector<uint32_t> ids;
    for (; it.isValid(); ++it)
        ids.push_back((*it)->getUiId());
    return ids;
}

// Ascending unsigned order, duplicates kept, deletion by entry and by number, clear; the entries are owned (the
// ASan build checks nothing leaks or is freed twice).
TEST(UserInfoTest, ProgramAndAssemblyProcessLists)
{
    PSetListBT programs;
    EXPECT_EQ(programs.getNbPSets(), 0);
    EXPECT_FALSE(programs.getItsPSetListIdsBT().isValid());
    EXPECT_EQ(programs.getItsPSetListIdsBT(1), nullptr);
    PSetListIdsBT* five = programs.newItsPSetListIdsBT(5);
    programs.newItsPSetListIdsBT(1);
    programs.newItsPSetListIdsBT(0x80000000u);
    programs.newItsPSetListIdsBT(3);
    programs.newItsPSetListIdsBT(3);
    five->getItsUniqueIdentifier()->setPart1(42);
    EXPECT_EQ(programs.getNbPSets(), 5);
    EXPECT_EQ(idsOf(programs.getItsPSetListIdsBT()), (std::vector<uint32_t>{1, 3, 3, 5, 0x80000000u}));
    EXPECT_EQ(programs.getItsPSetListIdsBT(5), five);
    programs.deleteItsPSetListIdsBT(7u);
    programs.deleteItsPSetListIdsBT(static_cast<PSetListIdsBT*>(nullptr));
    EXPECT_EQ(programs.getNbPSets(), 5);
    programs.deleteItsPSetListIdsBT(programs.getItsPSetListIdsBT(1));
    programs.deleteItsPSetListIdsBT(3u);
    EXPECT_EQ(idsOf(programs.getItsPSetListIdsBT()), (std::vector<uint32_t>{3, 5, 0x80000000u}));
    EXPECT_EQ(programs.getItsPSetListIdsBT(5)->getItsUniqueIdentifier()->getPart1(), 42u);
    programs.clear();
    EXPECT_EQ(programs.getNbPSets(), 0);
    programs.newItsPSetListIdsBT(2);
    EXPECT_EQ(idsOf(programs.getItsPSetListIdsBT()), (std::vector<uint32_t>{2}));

    APListBT processes;
    processes.newItsAPListIdsBT(9);
    APListIdsBT* first = processes.newItsAPListIdsBT(0);
    processes.newItsAPListIdsBT(0xFFFFFFFFu);
    EXPECT_EQ(processes.getNbAPs(), 3);
    EXPECT_EQ(idsOf(processes.getItsAPListIdsBT()), (std::vector<uint32_t>{0, 9, 0xFFFFFFFFu}));
    processes.deleteItsAPListIdsBT(first);
    EXPECT_EQ(processes.getItsAPListIdsBT(0u), nullptr);
    EXPECT_EQ(processes.getNbAPs(), 2);
}

// The list records: slots numbered from 1 (programs, 24 bytes with a date) or from 0 (processes, 16 bytes); an
// all-zero GUID is an empty slot whatever its date; a short record has empty slots beyond its end; a longer one
// than the table is refused.
TEST(UserInfoTest, ListRecords)
{
    const uint8_t date[8] = {0x15, 0x30, 0x10, 0x01, 0x24, 0x12, 0x26, 0x00};
    std::vector<uint8_t> programs(6000, 0);
    programs[0] = 0xAB; // slot of program 1
    std::copy(date, date + 8, programs.begin() + 16);
    std::copy(date, date + 8, programs.begin() + 24 + 16); // program 2: a date but no GUID
    programs[249 * 24 + 15] = 0x01; // program 250
    PSetListBT list;
    ASSERT_EQ(BTFramePSetListV32().extract(list, RhpBinary(programs.data(), 6000)), 0);
    EXPECT_EQ(idsOf(list.getItsPSetListIdsBT()), (std::vector<uint32_t>{1, 250}));
    EXPECT_EQ(list.getItsPSetListIdsBT(1)->getItsUniqueIdentifier()->getPart1(), 0xAB000000u);
    EXPECT_EQ(list.getItsPSetListIdsBT(250)->getItsUniqueIdentifier()->getPart4(), 1u);
    TimeValue expected;
    expected.setFromCalendar(24, 12, 2026, 10, 30, 15);
    EXPECT_EQ(list.getItsPSetListIdsBT(1)->getTDateVersion()->getTime(), expected.getTime());

    PSetListBT shortList;
    ASSERT_EQ(BTFramePSetListV32().extract(shortList, RhpBinary(programs.data(), 30)), 0);
    EXPECT_EQ(idsOf(shortList.getItsPSetListIdsBT()), (std::vector<uint32_t>{1}));
    PSetListBT empty;
    EXPECT_EQ(BTFramePSetListV32().extract(empty, RhpBinary()), 0);
    EXPECT_EQ(empty.getNbPSets(), 0);

    std::vector<uint8_t> processes(4017, 0xFF);
    APListBT apList;
    {
        LogCapture log;
        EXPECT_EQ(BTFrameAPListV32().extract(apList, RhpBinary(processes.data(), 4017)), 8);
        EXPECT_TRUE(log.contains("Incorrect data size, aBuffer.getSize()=4017"));
    }
    EXPECT_EQ(apList.getNbAPs(), 0);
    std::fill(processes.begin() + 16, processes.begin() + 250 * 16, 0);
    ASSERT_EQ(BTFrameAPListV32().extract(apList, RhpBinary(processes.data(), 4016)), 0);
    EXPECT_EQ(idsOf(apList.getItsAPListIdsBT()), (std::vector<uint32_t>{0, 250}));
    EXPECT_EQ(apList.getItsAPListIdsBT(250u)->getItsUniqueIdentifier()->getPart3(), 0xFFFFFFFFu);

    programs.push_back(0);
    PSetListBT refused;
    LogCapture log;
    EXPECT_EQ(BTFramePSetListV32().extract(refused, RhpBinary(programs.data(), 6001)), 8);
    EXPECT_EQ(refused.getNbPSets(), 0);
    EXPECT_TRUE(log.contains("Incorrect data size, aBuffer.getSize()=6001"));
}

// The assembly-process status: words 1 to 5, then the GUID; a record of another length is refused whole.
TEST(UserInfoTest, AssemblyProcessStatusRecord)
{
    APStatusBT status;
    status.setUiWord1(0x0102);
    status.setUiWord2(0x0304);
    status.setUiWord3(0x0506);
    status.setUiWord4(0x0708);
    status.setUiWord5(0xFFFF);
    status.getItsUniqueIdentifier().setPart1(0x11223344u);
    status.getItsUniqueIdentifier().setPart4(0xAABBCCDDu);
    BTFrameAPStatusV60 codec;
    RhpBinary buffer(reinterpret_cast<const uint8_t*>("\xEE"), 1);
    ASSERT_TRUE(codec.build(buffer, status));
    const std::vector<uint8_t> expected = {0xEE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                           0xFF, 0xFF, 0x11, 0x22, 0x33, 0x44, 0,    0,    0,
                                           0,    0,    0,    0,    0,    0xAA, 0xBB, 0xCC, 0xDD};
    EXPECT_EQ(contentOf(buffer), expected);

    APStatusBT back;
    ASSERT_EQ(codec.extract(back, RhpBinary(buffer.getData() + 1, 26)), 0);
    EXPECT_EQ(back.getUiWord1(), 0x0102);
    EXPECT_EQ(back.getUiWord3(), 0x0506);
    EXPECT_EQ(back.getUiWord5(), 0xFFFF);
    EXPECT_EQ(back.getItsUniqueIdentifier().getPart1(), 0x11223344u);
    EXPECT_EQ(back.getItsUniqueIdentifier().getPart4(), 0xAABBCCDDu);

    for (uint32_t size : {0u, 25u, 27u}) {
        std::vector<uint8_t> bytes(27, 0x77);
        APStatusBT untouched;
        untouched.setUiWord2(9);
        LogCapture log;
        const int32_t result = codec.extract(untouched, RhpBinary(bytes.data(), size));
        const bool logged = log.contains("Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        EXPECT_EQ(result, 8);
        EXPECT_TRUE(logged);
        EXPECT_EQ(untouched.getUiWord2(), 9);
        EXPECT_EQ(untouched.getItsUniqueIdentifier().getPart1(), 0u);
    }
}

} // namespace userinfotest
