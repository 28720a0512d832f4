// One line of a firmware file into a record, and the identification text of an image's S0 record.
#include "tarn/SRecord.h"
#include "tarn/SRecordReader.h"
#include "tarn/TMAHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TarnImageLoaderImplementationPkg::SRecord;
using TarnImageLoaderImplementationPkg::SRecordReader;
using TarnImageLoaderImplementationPkg::TMAHeader;

namespace {

struct FirmwareLineCase {
    const char* name;
    std::string line;
    SRecordReader::Status status;
    uint32_t type;
    uint32_t address;
    std::vector<uint8_t> data;
};

} // namespace

TEST(FirmwareRecord, LinesAreReadOnlyWhenEveryByteAndTheChecksumAreRight)
{
    const std::vector<FirmwareLineCase> cases = {
        {"shortest", "S5030001FB", SRecordReader::ok, 5, 0, {}},
        {"header",
         "S00F000068656C6C6F202020202000003C",
         SRecordReader::ok,
         0,
         0,
         {'h', 'e', 'l', 'l', 'o', ' ', ' ', ' ', ' ', ' ', 0, 0}},
        {"data", "S3090000100001020304DC", SRecordReader::ok, 3, 0x1000, {1, 2, 3, 4}},
        {"data in lower case", "s3090000100001020304dc", SRecordReader::badStart, 0, 0, {}},
        {"digits in lower case", "S3090000100001020304dc", SRecordReader::ok, 3, 0x1000, {1, 2, 3, 4}},
        {"end", "S70500000000FA", SRecordReader::ok, 7, 0, {}},
        {"bank", "S6030004F8", SRecordReader::ok, 6, 4, {}},
        {"longest", "S3FF00000000" + std::string(500, '0') + "00", SRecordReader::ok, 3, 0,
         std::vector<uint8_t>(250, 0)},
        // The checksum byte was once read and never checked.
        {"bad checksum", "S5030001FC", SRecordReader::badChecksum, 0, 0, {}},
        {"bad checksum of data", "S3090000100001020305DC", SRecordReader::badChecksum, 0, 0, {}},
        {"too short", "S503000", SRecordReader::badLength, 0, 0, {}},
        {"empty", "", SRecordReader::badLength, 0, 0, {}},
        {"too long", "S3" + std::string(516, '0'), SRecordReader::badLength, 0, 0, {}},
        {"bad start", "X5030001FB", SRecordReader::badStart, 0, 0, {}},
        {"type not a digit", "SX030001FB", SRecordReader::badTypeFormat, 0, 0, {}},
        {"unknown type S1", "S1030000FC", SRecordReader::badType, 0, 0, {}},
        {"unknown type S9", "S9030000FC", SRecordReader::badType, 0, 0, {}},
        {"count not hexadecimal", "S5G30001FB", SRecordReader::badSizeFormat, 0, 0, {}},
        {"odd digits", "S5030001FB0", SRecordReader::badSize, 0, 0, {}},
        {"length other than its count", "S5040001FB", SRecordReader::badSize, 0, 0, {}},
        {"byte not hexadecimal", "S50300G1FB", SRecordReader::badDigits, 0, 0, {}},
        {"data record without room for its address", "S3030000FC", SRecordReader::badRecordSize, 0, 0, {}},
        {"end record without room for its address", "S704000000FB", SRecordReader::badRecordSize, 0, 0, {}},
    };
    for (const FirmwareLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        SRecord record;
        size_t position = 0;
        ASSERT_EQ(SRecordReader::parseLine(c.line, record, &position), c.status);
        if (c.status == SRecordReader::badDigits) {
            EXPECT_EQ(position, 6u);
        }
        if (c.status != SRecordReader::ok)
            continue;
        EXPECT_EQ(record.getType(), c.type);
        EXPECT_EQ(record.getAddress(), c.address);
        EXPECT_EQ(std::vector<uint8_t>(record.getData(), record.getData() + record.getLength()), c.data);
    }
}

namespace {

struct FirmwareHeaderCase {
    const char* text;
    int result;
    bool model;
    uint32_t modelValue;
    bool variant;
    uint32_t variantValue;
    bool range;
    uint32_t rangeValue;
};

} // namespace

TEST(FirmwareRecord, HeaderTextGivesTheImagesIdentity)
{
    const std::vector<FirmwareHeaderCase> cases = {
        {"<12>100|50", 0, true, 12, true, 100, true, 50},
        {"<12>100", 0, true, 12, true, 100, true, 100},
        {"<12|50", 0, true, 12, true, 50, true, 50},
        {"", 0, false, 0, false, 0, false, 0},
        {"%256", -5, false, 0, false, 0, false, 0},
        {"%1234", -5, false, 0, false, 0, false, 0},
        {".12345", -6, false, 0, false, 0, false, 0},
        {".256", -7, false, 0, false, 0, false, 0},
        {":65536", -9, false, 0, false, 0, false, 0},
        {"@ABCDEFGH", -2, false, 0, false, 0, false, 0},
        {"@abc", -2, false, 0, false, 0, false, 0},
        {"$", -3, false, 0, false, 0, false, 0},
        {"/ABCD", -10, false, 0, false, 0, false, 0},
        {"&2021-01-01<7>1", -13, false, 0, false, 0, false, 0},
        {"&2015-13-01", -16, false, 0, false, 0, false, 0},
        {"&2015-01-32", -19, false, 0, false, 0, false, 0},
        {"&20150101", -11, false, 0, false, 0, false, 0},
        {"&01/02/2002", -21, false, 0, false, 0, false, 0},
        {"&01/13/2015", -24, false, 0, false, 0, false, 0},
        {"&32/01/2015", -27, false, 0, false, 0, false, 0},
        {"*256", -29, false, 0, false, 0, false, 0},
        // Fields read before a faulty one keep their values; the header stays unread.
        {"<7>3!65536", -37, true, 7, true, 3, false, 0},
        {"<123456", -30, false, 0, false, 0, false, 0},
        {">65536", -33, false, 0, false, 0, false, 0},
    };
    for (const FirmwareHeaderCase& c : cases) {
        SCOPED_TRACE(c.text);
        TMAHeader header;
        ASSERT_EQ(header.parse(std::string(c.text)), c.result);
        EXPECT_EQ(header.isParsed(), c.result == 0);
        EXPECT_EQ(header.hasModel(), c.model);
        EXPECT_EQ(header.getModel(), c.modelValue);
        EXPECT_EQ(header.hasVariant(), c.variant);
        EXPECT_EQ(header.getVariant(), c.variantValue);
        EXPECT_EQ(header.hasRange(), c.range);
        EXPECT_EQ(header.getRange(), c.rangeValue);
    }
}

TEST(FirmwareRecord, HeaderTextFieldsAndDates)
{
    TMAHeader full;
    ASSERT_EQ(full.parse(std::string("@AB12$Main board#opt-1%2.10:4711&2015-02-30*3<40>9|2!5")), 0);
    EXPECT_EQ(full.getTag(), "AB12");
    EXPECT_EQ(full.getName(), "Main board");
    EXPECT_EQ(full.getOption(), "opt-1");
    EXPECT_EQ(full.getVersion(), 2u);
    EXPECT_EQ(full.getRevision(), 10u);
    EXPECT_EQ(full.getBuild(), 4711u);
    EXPECT_TRUE(full.hasDate());
    EXPECT_EQ(full.getYear(), 2015u);
    EXPECT_EQ(full.getMonth(), 2u);
    EXPECT_EQ(full.getDay(), 30u);
    EXPECT_EQ(full.getPort(), 3u);
    EXPECT_EQ(full.getLayout(), 5u);
    EXPECT_TRUE(full.fits(40, 2));
    EXPECT_TRUE(full.fits(40, 9));
    EXPECT_FALSE(full.fits(40, 10));
    EXPECT_FALSE(full.fits(40, 1));
    EXPECT_FALSE(full.fits(41, 5));
    // A header is read once.
    EXPECT_EQ(full.parse(std::string("<1")), -1);
    EXPECT_EQ(full.getModel(), 40u);

    // The first "/" of a text is the Mark marker, also inside a date.
    TMAHeader slashed;
    ASSERT_EQ(slashed.parse(std::string("&01/02/2015")), 0);
    EXPECT_EQ(slashed.getMark(), "02");
    EXPECT_EQ(slashed.getDay(), 1u);
    EXPECT_EQ(slashed.getMonth(), 2u);
    EXPECT_EQ(slashed.getYear(), 2015u);

    // A header without identity fits no device.
    TMAHeader none;
    ASSERT_EQ(none.parse(std::string("$Nothing else")), 0);
    EXPECT_FALSE(none.fits(0, 0));
}
