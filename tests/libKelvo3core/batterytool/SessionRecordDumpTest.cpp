// The session's dumps of unreadable stored records: their names, the unit pattern that deletes them and the
// hexadecimal text, in the dump folder of the frame layer.
#include "DumpFolderScope.h"
#include "TempDirectory.h"

#include "batterytool/BTSessionRecordDump.h"
#include "tarn/OctetData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sessionrecorddumptest {

namespace {

using Kind = BTSessionRecordDump::Kind;

} // namespace

TEST(BTSessionRecordDump, NamesAndTheUnitPattern)
{
    EXPECT_EQ(BTSessionRecordDump::fileNameOf(Kind::Result, 1767000000, 3, 1),
              "corrupted_result_1767000000_TU3_n1.log");
    EXPECT_EQ(BTSessionRecordDump::fileNameOf(Kind::Curve, 0, 12, 7), "corrupted_curve_0_TU12_n7.log");
    struct Case {
        Kind kind;
        const char* name;
        int32_t unit;
        bool matches;
    };
    const Case cases[] = {
        {Kind::Result, "corrupted_result_5_TU3_n1.log", 3, true},
        {Kind::Result, "corrupted_result__TU3_n.log", 3, true},
        {Kind::Result, "corrupted_result_5_TU13_n1.log", 3, false},
        {Kind::Result, "corrupted_result_5_TU31_n1.log", 3, false},
        {Kind::Result, "corrupted_result_5_TU3.log", 3, false}, // the frame layer's own dump
        {Kind::Result, "corrupted_result_5_TU3_n1.log.bak", 3, false},
        {Kind::Result, "corrupted_curve_5_TU3_n1.log", 3, false},
        {Kind::Curve, "corrupted_curve_5_TU3_n1.log", 3, true},
        {Kind::Curve, "corrupted_result_5_TU3_n1.log", 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BTSessionRecordDump::isDumpOf(c.kind, OMString(c.name), c.unit), c.matches) << c.name;
}

TEST(BTSessionRecordDump, WritesHexAndRemovesOnlyTheUnitsDumpsOfTheKind)
{
    TempDirectory dir;
    DumpFolderScope scope(dir.path());
    const uint8_t record[] = {0x00, 0x06, 0x0A, 0xFF, 0x12, 0x34};
    ASSERT_TRUE(BTSessionRecordDump::write(Kind::Result, 9, 3, 1, OctetData(record, sizeof(record))));
    EXPECT_EQ(TempDirectory::readBytes(dir.file("corrupted_result_9_TU3_n1.log")), "00060AFF1234");
    ASSERT_TRUE(BTSessionRecordDump::write(Kind::Result, 8, 3, 2, OctetData(record, 2)));
    ASSERT_TRUE(BTSessionRecordDump::write(Kind::Result, 9, 4, 1, OctetData(record, 2)));
    ASSERT_TRUE(BTSessionRecordDump::write(Kind::Curve, 9, 3, 1, OctetData(record, 2)));
    TempDirectory::writeBytes(dir.file("corrupted_result_9_TU3.log"), "AB");
    TempDirectory::writeBytes(dir.file("store_all_corrupted_results"), "");

    BTSessionRecordDump::removeDumpsOf(Kind::Result, 3);
    EXPECT_EQ(DumpFolderScope::namesIn(dir.path()),
              (std::vector<std::string>{"corrupted_curve_9_TU3_n1.log", "corrupted_result_9_TU3.log",
                                        "corrupted_result_9_TU4_n1.log", "store_all_corrupted_results"}));
}

TEST(BTSessionRecordDump, WithoutAFolderNothingIsWritten)
{
    DumpFolderScope scope("");
    const uint8_t record[] = {0x00, 0x02};
    EXPECT_FALSE(BTSessionRecordDump::write(Kind::Curve, 1, 1, 1, OctetData(record, 2)));
    BTSessionRecordDump::removeDumpsOf(Kind::Curve, 1);
}

} // namespace sessionrecorddumptest
