// The records with a length and a CRC of their own: the removable accessory parameters, the scanned identifier
// and the customized-protocol description (CRC-16 with the reflected polynomial 0x8408 from 0, high byte first).
// Lengths taken from a record are bounded by the bytes received.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFrameCustomizedProtocolInfoV34.h"
#include "toolframes/BTFrameIdentifierV35.h"
#include "toolframes/BTFrameRemovableAccessoryParameterV32.h"
#include "toolparams/RemovableAccessoryForBT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolidentityaccessorytest {

std::vector<uint8_t> contentOf(const RhpBinary& buffer)
{
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength());
}

// The reference CRC, bit by bit.
uint16_t crc(const std::vector<uint8_t>& bytes, size_t count)
{
    uint16_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        // In the reflected form each byte enters at the low end and the register shifts right, so
        // the bit tested in each of the eight rounds is the lowest one.
        value ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ 0x8408) : static_cast<uint16_t>(value >> 1);
    }
    return value;
}

// Ends the record with its CRC over everything before it.
std::vector<uint8_t> sealed(std::vector<uint8_t> body)
{
    // The CRC is taken before the two bytes are appended; computed later it would cover part of
    // itself.
    const uint16_t c = crc(body, body.size());
    body.push_back(static_cast<uint8_t>(c >> 8));
    body.push_back(static_cast<uint8_t>(c & 0xFF));
    return body;
}

// An identifier record of the text given as it travels (pairs already exchanged).
std::vector<uint8_t> identifierRecord(uint8_t status, uint8_t k, const std::vector<uint8_t>& field)
{
    // The 6 counts the length word, the status, k and the CRC, so the length covers the whole
    // record: a field of 4 bytes gives 10.
    const uint16_t total = static_cast<uint16_t>(field.size() + 6);
    std::vector<uint8_t> body = {static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(total & 0xFF), status, k};
    body.insert(body.end(), field.begin(), field.end());
    return sealed(body);
}

// Checks the helper against the published check value of this CRC for the digits 1 to 9, since the
// other tests here take the helper as their reference.
TEST(ToolIdentityAccessoryTest, CrcIsTheReflected8408FromZero)
{
    const std::vector<uint8_t> check = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc(check, check.size()), 0x2189);
}

TEST(ToolIdentityAccessoryTest, AccessoryRecordRoundTripAndCrc)
{
    RemovableAccessoryForBT accessory;
    UniqueIdentifier own;
    own.setPart1(0x11111111u);
    own.setPart4(0x44444444u);
    accessory.setUniqueIdentifier(own);
    accessory.generateUniqueIdentifierDependingTool();
    // One digit more than the 16-bit field holds: only the low word 0x0203 is written, at offset
    // 42, and that is what the read gives back.
    accessory.setUiID(0x10203);
    // 39 characters for a field of 26, so the text is cut after "des" and the rest does not come
    // back.
    accessory.setSDescription("Angle head with a long description text");
    accessory.setRGearRatio(2.5);
    accessory.setRMaxInputTorque(120.0);
    accessory.setBInverter(true);
    TimeValue date;
    date.setFromCalendar(3, 4, 2025, 5, 6, 7);
    accessory.setACalibrationDate(date);

    BTFrameRemovableAccessoryParameterV32 codec;
    RhpBinary buffer;
    ASSERT_TRUE(codec.build(buffer, accessory));
    const std::vector<uint8_t> r = contentOf(buffer);
    // The same 94 stands in the record's first two bytes as 0x005E, high byte first.
    ASSERT_EQ(r.size(), 94u);
    EXPECT_EQ(r[0], 0x00);
    EXPECT_EQ(r[1], 0x5E);
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 18, r.begin() + 22), (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11}));
    EXPECT_EQ(r[42], 0x02);
    EXPECT_EQ(r[43], 0x03);
    EXPECT_EQ(std::string(r.begin() + 44, r.begin() + 70), "Angle head with a long des");
    EXPECT_EQ(r[91], 0);
    // The CRC covers all 92 bytes before it, the length word included.
    EXPECT_EQ((r[92] << 8) | r[93], crc(r, 92));

    RemovableAccessoryForBT back;
    ASSERT_EQ(codec.extract(back, buffer), 0);
    EXPECT_EQ(back.getUniqueIdentifier().getPart4(), 0x44444444u);
    // The generated identifier is compared with the source object, as its value is not fixed by
    // this test.
    EXPECT_EQ(back.getItsUniqueIdentifierDependingTool().getPart4(),
              accessory.getItsUniqueIdentifierDependingTool().getPart4());
    EXPECT_EQ(back.getUiID(), 0x0203u);
    EXPECT_EQ(std::string(back.getSDescription().c_str()), "Angle head with a long des");
    EXPECT_EQ(back.getACalibrationDate().getTime(), date.getTime());
    EXPECT_DOUBLE_EQ(back.getRGearRatio(), 2.5);
    EXPECT_DOUBLE_EQ(back.getRMaxInputTorque(), 120.0);
    EXPECT_TRUE(back.getBInverter());

    // Any byte changed: the CRC no longer matches, and the accessory stays as it was.
    for (size_t i = 0; i < 94; ++i) {
        // One flipped bit always changes a CRC. The loop also spoils the length word at 0 and 1
        // and still expects 9, so with 94 bytes received a wrong length word is not reported as a
        // size error.
        std::vector<uint8_t> spoilt = r;
        spoilt[i] ^= 0x20;
        RemovableAccessoryForBT untouched;
        LogCapture log;
        ASSERT_EQ(codec.extract(untouched, RhpBinary(spoilt.data(), 94)), 9) << i;
        EXPECT_EQ(untouched.getUiID(), 0u);
        if (i == 0) {
            EXPECT_TRUE(log.contains("CRC mismatch, received="));
        }
    }
    for (uint32_t size : {0u, 93u, 95u}) {
        std::vector<uint8_t> other = r;
        // The copy is lengthened to 95 bytes so that the largest size tried stays inside the
        // vector.
        other.resize(95, 0);
        LogCapture log;
        EXPECT_EQ(codec.extract(back, RhpBinary(other.data(), size)), 8);
        EXPECT_TRUE(log.contains("Incorrect data size, aBuffer.getSize()=" + std::to_string(size)));
    }
}

// The pairs travel exchanged; k, a zero byte and the end of the field cut the text; lengths beyond 244, below 7
// or beyond the bytes received are refused.
TEST(ToolIdentityAccessoryTest, IdentifierRecords)
{
    struct Case {
        std::vector<uint8_t> record;
        int32_t status;
        std::string text;
        std::string message;
    };
    const std::vector<uint8_t> abcd = {'B', 'A', 'D', 'C'};
    // 238 characters plus the 6 bytes around them make exactly the 244 allowed, and one more makes
    // 245. Equal letters keep the pair exchange out of the comparison.
    std::vector<uint8_t> longest(238, 'x');
    std::vector<uint8_t> tooLong(239, 'x');
    std::vector<uint8_t> withCrcOfNothing = identifierRecord(1, 4, abcd);
    withCrcOfNothing[withCrcOfNothing.size() - 1] ^= 1;
    // The length is changed without renewing the CRC, yet status 8 is expected and not 9: the
    // length has to be checked first, because it decides where the CRC is looked for.
    std::vector<uint8_t> beyond = identifierRecord(1, 4, abcd);
    beyond[1] = 40; // claims 40 bytes, 10 received
    // In an odd field the last byte has no partner and stays in place, so B A C reads ABC. The
    // zero test follows the exchange: B A C 0 becomes A B 0 C and ends after AB. Scan status 0
    // gives 7 although the CRC is right, an empty field makes 6 bytes, one below the minimum, and
    // a single byte cannot hold the length word, so its size is reported as 0.
    const Case cases[] = {
        {identifierRecord(1, 4, abcd), 0, "ABCD", ""},
        {identifierRecord(1, 3, abcd), 0, "ABC", ""},
        {identifierRecord(1, 200, abcd), 0, "ABCD", ""}, // k above the field: the field's end
        {identifierRecord(1, 5, {'B', 'A', 'C'}), 0, "ABC", ""},
        {identifierRecord(1, 4, {'B', 'A', 'C', 0}), 0, "AB", ""},
        {identifierRecord(1, 1, {'Q'}), 0, "Q", ""},
        {identifierRecord(1, 238, longest), 0, std::string(238, 'x'), ""},
        {identifierRecord(0, 4, abcd), 7, "", "Incorrect scan status (0)"},
        {withCrcOfNothing, 9, "", "Incorrect CRC (recv="},
        {identifierRecord(1, 0, {}), 8, "", "Incorrect data size (Size=6< Min)"},
        {identifierRecord(1, 4, tooLong), 8, "", "Incorrect data size (Size=245 > Max=244)"},
        {beyond, 8, "", "Incorrect data size (Size=40 > Received=10)"},
        {{0x00}, 8, "", "Incorrect data size (Size=0< Min)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + "/" + c.message);
        OMString text("before");
        LogCapture log;
        BTFrameIdentifierV35 codec;
        const int32_t status = codec.extract(text, RhpBinary(c.record.data(), static_cast<uint32_t>(c.record.size())));
        const bool logged = log.contains(c.message);
        EXPECT_EQ(status, c.status);
        // A refused record must leave the caller's text as it was, so the text is set to a mark
        // before the call.
        EXPECT_EQ(std::string(text.c_str()), c.status == 0 ? c.text : "before");
        EXPECT_TRUE(logged);
    }
    // Bytes after L do not count.
    std::vector<uint8_t> trailing = identifierRecord(1, 4, abcd);
    // 310 bytes are received here, more than the limit of 244, which shows that the limit applies
    // to the length in the record and not to the size of the buffer.
    trailing.insert(trailing.end(), 300, 0xEE);
    OMString text;
    EXPECT_EQ(BTFrameIdentifierV35().extract(text, RhpBinary(trailing.data(), static_cast<uint32_t>(trailing.size()))),
              0);
    EXPECT_EQ(std::string(text.c_str()), "ABCD");
}

TEST(ToolIdentityAccessoryTest, CustomizedProtocolRecords)
{
    UniqueIdentifier guid;
    guid.setPart1(0x01020304u);
    guid.setPart4(0x0D0E0F10u);
    BTFrameCustomizedProtocolInfoV34 codec;
    const std::vector<uint8_t> data = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    RhpBinary buffer;
    ASSERT_TRUE(codec.build(buffer, guid, 0x0607, RhpBinary(data.data(), 5)));
    // 28 is 2 for the length, 16 for the identifier, 2 for the number 0x0607, 5 data bytes, a zero
    // byte that makes the odd data even, and 2 for the CRC. The eight zeros in the middle are the
    // identifier's parts 2 and 3, left unset.
    std::vector<uint8_t> expected = {0x00, 28,   0x01, 0x02, 0x03, 0x04, 0,    0,    0,    0,    0,    0,    0,
                                     0,    0x0D, 0x0E, 0x0F, 0x10, 0x06, 0x07, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x00};
    EXPECT_EQ(contentOf(buffer), sealed(expected));
    RhpBinary empty;
    ASSERT_TRUE(codec.build(empty, guid, 1, RhpBinary()));
    // 22 is the same sum without data or filler byte, and so the shortest record that carries an
    // identifier.
    EXPECT_EQ(empty.getLength(), 22u);

    UniqueIdentifier back;
    ASSERT_EQ(codec.extract(back, buffer), 0);
    EXPECT_EQ(back.getPart1(), 0x01020304u);
    EXPECT_EQ(back.getPart4(), 0x0D0E0F10u);

    // The largest data fits 512 bytes; one more byte is refused rather than sent with a length the tool refuses.
    const std::vector<uint8_t> big(491, 0x55);
    RhpBinary largest;
    ASSERT_TRUE(codec.build(largest, guid, 0, RhpBinary(big.data(), 490)));
    EXPECT_EQ(largest.getLength(), 512u);
    EXPECT_EQ(codec.extract(back, largest), 0);
    {
        LogCapture log;
        RhpBinary refused;
        // 491 is odd, so with its filler byte the record would take 514 bytes. The refused buffer
        // stays empty and holds no partial record.
        EXPECT_FALSE(codec.build(refused, guid, 0, RhpBinary(big.data(), 491)));
        EXPECT_EQ(refused.getLength(), 0u);
    }

    struct Case {
        std::vector<uint8_t> record;
        int32_t status;
        std::string message;
    };
    std::vector<uint8_t> spoilt = contentOf(buffer);
    // Offset 20 is the first data byte, behind the length, the identifier and the number.
    spoilt[20] ^= 1;
    std::vector<uint8_t> beyond = contentOf(buffer);
    beyond[1] = 60;
    // The length word claims 513 while 512 bytes are there, one more than the limit and one more
    // than was received.
    std::vector<uint8_t> huge = contentOf(largest);
    huge[0] = 0x02;
    huge[1] = 0x01; // 513
    // A length of 0 is accepted as a record without content, and its two last bytes are not
    // checked as a CRC. 21 is one below the shortest full record.
    const Case cases[] = {
        {{0x00, 0x00, 0xFF, 0xFF}, 0, ""},
        {{0x00, 21}, 8, "Incorrect data size, uiDataSize=21"},
        {spoilt, 9, "Incorrect CRC, uiCRC="},
        {beyond, 8, "Incorrect data size, uiDataSize=60"},
        {huge, 8, "Incorrect data size, uiDataSize=513"},
        {{}, 8, "Incorrect data size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        UniqueIdentifier kept;
        kept.setPart2(77);
        LogCapture log;
        const int32_t status = codec.extract(kept, RhpBinary(c.record.data(), static_cast<uint32_t>(c.record.size())));
        const bool logged = log.contains(c.message);
        EXPECT_EQ(status, c.status);
        // This holds for the accepted row too: a record of length 0 succeeds and leaves the
        // identifier alone, so status 0 does not mean that an identifier was read.
        EXPECT_EQ(kept.getPart2(), 77u);
        EXPECT_EQ(kept.getPart1(), 0u);
        EXPECT_TRUE(logged);
    }
}

} // namespace toolidentityaccessorytest
