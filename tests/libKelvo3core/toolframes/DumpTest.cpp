// The corrupted-result dump: one file per tightening unit in the folder the program hands over, stamped with
// the time it was written, holding the received frame as hexadecimal text.
#include "DumpFolderScope.h"
#include "TempDirectory.h"

#include "base/RhpBinary.h"
#include "toolframes/BTCorruptedResultDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace dumptest {

namespace {

const uint8_t kFrame[] = {0x00, 0x08, 0xAB, 0x01, 0xFE, 0x7F, 0x12, 0xC0};

} // namespace

TEST(BTCorruptedResultDump, NamesMatchOnlyTheirOwnUnit)
{
    EXPECT_EQ(BTCorruptedResultDump::fileNameOf(1767000000, 3), "corrupted_result_1767000000_TU3.log");
    struct Case {
        const char* name;
        int32_t unit;
        bool matches;
    };
    const Case cases[] = {
        {"corrupted_result_0_TU3.log", 3, true},   {"corrupted_result_1767000000_TU3.log", 3, true},
        {"corrupted_result__TU3.log", 3, true},    {"corrupted_result_x_TU1_TU3.log", 3, true},
        {"corrupted_result_5_TU31.log", 3, false}, {"corrupted_result_5_TU3.log.bak", 3, false},
        {"corrupted_result_TU3.log", 3, false},    {"xcorrupted_result_5_TU3.log", 3, false},
        {"corrupted_result_5_TU13.log", 3, false}, {"corrupted_result_5_TU13.log", 13, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BTCorruptedResultDump::isDumpOf(OMString(c.name), c.unit), c.matches) << c.name;
}

TEST(BTCorruptedResultDump, ReplacesTheUnitsDumpsByOneStampedWithTheCurrentTime)
{
    TempDirectory temp;
    const std::string folder = temp.file("dumps");
    DumpFolderScope scope(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"corrupted_result_0_TU3.log", "corrupted_result_1700000000_TU3.log",
                             "corrupted_result_0_TU31.log", "corrupted_result_0_TU4.log", "notes.txt"})
        TempDirectory::writeBytes(folder + "/" + name, "old");

    const RhpBinary frame(kFrame, sizeof kFrame);
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    ASSERT_TRUE(BTCorruptedResultDump::write(frame, 3));
    const int64_t after = static_cast<int64_t>(std::time(nullptr));

    std::vector<std::string> names = DumpFolderScope::namesIn(folder);
    std::vector<std::string> ofUnit3;
    std::copy_if(names.begin(), names.end(), std::back_inserter(ofUnit3),
                 [](const std::string& n) { return BTCorruptedResultDump::isDumpOf(OMString(n), 3); });
    ASSERT_EQ(ofUnit3.size(), 1u);
    const std::string& name = ofUnit3.front();
    const int64_t stamp = std::stoll(name.substr(std::string("corrupted_result_").size()));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(name, BTCorruptedResultDump::fileNameOf(stamp, 3));
    // The other units' dumps and other files stay.
    for (const char* kept : {"corrupted_result_0_TU31.log", "corrupted_result_0_TU4.log", "notes.txt"})
        EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
    EXPECT_EQ(names.size(), 4u);
    const std::string content = TempDirectory::readBytes(folder + "/" + name);
    EXPECT_EQ(content, "0008AB01FE7F12C0");
    EXPECT_EQ(content.size(), 2 * sizeof kFrame);

    // A second dump of the unit leaves one file again.
    ASSERT_TRUE(BTCorruptedResultDump::write(RhpBinary(kFrame, 2), 3));
    names = DumpFolderScope::namesIn(folder);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return BTCorruptedResultDump::isDumpOf(OMString(n), 3); }),
              1);
    EXPECT_EQ(names.size(), 4u);
}

TEST(BTCorruptedResultDump, WritesOnlyForACorruptedFlagAndAUsableFolder)
{
    TempDirectory temp;
    const RhpBinary frame(kFrame, sizeof kFrame);
    {
        // No folder handed over: nothing is written anywhere.
        DumpFolderScope scope("");
        EXPECT_FALSE(BTCorruptedResultDump::write(frame, 1));
    }
    {
        // A folder that does not exist yet is made; a flag other than 1 writes nothing.
        const std::string folder = temp.file("a/b");
        DumpFolderScope scope(folder);
        BTCorruptedResultDump::afterDecode(0, frame, 1);
        BTCorruptedResultDump::afterDecode(2, frame, 1);
        EXPECT_FALSE(TempDirectory::exists(folder));
        BTCorruptedResultDump::afterDecode(1, frame, 1);
        ASSERT_TRUE(TempDirectory::exists(folder));
        EXPECT_EQ(DumpFolderScope::namesIn(folder).size(), 1u);
    }
    {
        // A file where the folder should be: refused, nothing thrown.
        const std::string blocked = temp.file("blocked");
        TempDirectory::writeBytes(blocked, "x");
        DumpFolderScope scope(blocked);
        EXPECT_FALSE(BTCorruptedResultDump::write(frame, 1));
        EXPECT_EQ(TempDirectory::readBytes(blocked), "x");
    }
}

} // namespace dumptest
