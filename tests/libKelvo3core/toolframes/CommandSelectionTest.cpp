// The selection records of a program and of an assembly process (read and written), the remote-control program
// load and its answer, and the batch action (low byte first).
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BTFrameAPSelectV32.h"
#include "toolframes/BTFrameBatchActionV36.h"
#include "toolframes/BTFramePSetSelectV32.h"
#include "toolframes/BTFrameRemoteControlPsetLoadV33.h"
#include "toolframes/PSetSelectBT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commandselectiontest {

// Checks the records that select a program or an assembly process, the remote program load and the
// batch action. Selections are built from a filled object, compared with fixed bytes and decoded
// into a second object. That object is then used again for a record that is too long, which must
// not change it, and for a short one, which must overwrite it. Later expectations therefore depend
// on what the earlier decodes left behind.
typedef std::vector<uint8_t> Bytes;

RhpBinary bytes(const Bytes& values)
{
    return RhpBinary(values.data(), static_cast<uint32_t>(values.size()));
}

Bytes contentOf(const RhpBinary& buffer)
{
    return Bytes(buffer.getData(), buffer.getData() + buffer.getLength());
}

// Gives each 32-bit part its own value, so that swapped parts or bytes show up in the record.
void setGuid(UniqueIdentifier& id, uint32_t p1, uint32_t p2, uint32_t p3, uint32_t p4)
{
    id.setPart1(p1);
    id.setPart2(p2);
    id.setPart3(p3);
    id.setPart4(p4);
}

// The worked example, the number cut to 16 bits, and the round trip; too long refused, short read as zeros.
TEST(CommandSelectionTest, AssemblyProcessSelection)
{
    BTFrameAPSelectV32 codec;
    APSelectBT selection;
    selection.setUiId(7);
    // 258 is 0x0102, so the record must end in 1, 2, which fixes the byte order as high byte
    // first.
    setGuid(*selection.getItsUniqueIdentifier(), 1, 2, 3, 258);
    RhpBinary out;
    EXPECT_TRUE(codec.build(out, selection));
    // Two bytes of number and four parts of four bytes make 18.
    const Bytes record = {0x00, 0x07, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 1, 2};
    EXPECT_EQ(contentOf(out), record);
    APSelectBT back;
    EXPECT_EQ(codec.extract(back, out), 0);
    EXPECT_EQ(back.getUiId(), 7u);
    EXPECT_EQ(*back.getItsUniqueIdentifier(), *selection.getItsUniqueIdentifier());

    // 70000 is 0x11170; the low 16 bits, 0x1170, remain and give the bytes 0x11 and 0x70.
    selection.setUiId(70000);
    RhpBinary cut;
    EXPECT_TRUE(codec.build(cut, selection));
    EXPECT_EQ(contentOf(cut)[0], 0x11);
    EXPECT_EQ(contentOf(cut)[1], 0x70);

    Bytes tooLong = record;
    tooLong.push_back(0);
    LogCapture log;
    EXPECT_EQ(codec.extract(back, bytes(tooLong)), 8);
    EXPECT_TRUE(log.contains("BTFrameAPSelectV32.cpp|L"));
    EXPECT_TRUE(log.contains("|extract|Incorrect data size, aBuffer.getSize()=19\n"));
    // Still the number from the round trip: the size is refused before anything is stored.
    EXPECT_EQ(back.getUiId(), 7u);

    // Six bytes cover the number and part 1 only. Part 4 held 258 from the round trip and must
    // become 0, so missing bytes count as zeros and do not keep old values.
    EXPECT_EQ(codec.extract(back, bytes({0x00, 0x09, 0x00, 0x00, 0x00, 0x05})), 0);
    EXPECT_EQ(back.getUiId(), 9u);
    EXPECT_EQ(back.getItsUniqueIdentifier()->getPart1(), 5u);
    EXPECT_EQ(back.getItsUniqueIdentifier()->getPart4(), 0u);
}

// Number, source, GUID and date go out in their fields and come back the same; too long refused, short read as
// zeros up to the record's 28 bytes.
TEST(CommandSelectionTest, ProgramSelection)
{
    BTFramePSetSelectV32 codec;
    PSetSelectBT selection;
    selection.setUiId(0x10004);
    selection.setSelectionSource(8);
    setGuid(*selection.getItsUniqueIdentifier(), 0x01234567, 0x89ABCDEF, 0x0BADF00D, 0xFFFFFFFF);
    selection.getTDate()->setFromCalendar(6, 5, 2024, 12, 34, 56);
    const int32_t seconds = selection.getTDate()->getTime();
    // A date that came out as zero would make the comparison of the decoded time pass without
    // proving anything.
    ASSERT_NE(seconds, 0);
    RhpBinary out;
    EXPECT_TRUE(codec.build(out, selection));
    const Bytes record = contentOf(out);
    // Stops the test here on a wrong size, because the slices below rely on all 28 bytes.
    ASSERT_EQ(record.size(), 28u);
    // 0x10004 is cut to 00 04, followed by the source and the first GUID part. The other parts,
    // bytes 8 to 19, are covered by the round trip.
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 8), (Bytes{0x00, 0x04, 0x00, 0x08, 0x01, 0x23, 0x45, 0x67}));
    // The date is written with two decimal digits to a byte, starting with the seconds: 12:34:56
    // becomes 56 34 12.
    EXPECT_EQ(Bytes(record.begin() + 20, record.end()), (Bytes{0x56, 0x34, 0x12, 0x01, 0x06, 0x05, 0x24, 0x00}));

    PSetSelectBT back;
    EXPECT_EQ(codec.extract(back, out), 0);
    EXPECT_EQ(back.getUiId(), 4u);
    EXPECT_EQ(back.getSelectionSource(), 8);
    EXPECT_EQ(*back.getItsUniqueIdentifier(), *selection.getItsUniqueIdentifier());
    EXPECT_EQ(back.getTDate()->getTime(), seconds);

    Bytes tooLong = record;
    tooLong.push_back(0);
    LogCapture log;
    EXPECT_EQ(codec.extract(back, bytes(tooLong)), 8);
    EXPECT_TRUE(log.contains("|extract|Incorrect data size, aBuffer.getSize()=29\n"));
    EXPECT_EQ(back.getSelectionSource(), 8);

    // The source was 8 and the GUID was set before this decode, so both must be cleared by the
    // zeros standing in for the missing bytes.
    EXPECT_EQ(codec.extract(back, bytes({0x00, 0x03, 0x00})), 0);
    EXPECT_EQ(back.getUiId(), 3u);
    EXPECT_EQ(back.getSelectionSource(), 0);
    EXPECT_TRUE(back.getItsUniqueIdentifier()->isNull());
}

// The load request is six bytes but its answer is four, with the number in the last bytes of the
// answer. A batch action has no answer here, only its four-byte record.
TEST(CommandSelectionTest, RemoteControlLoadAndBatchAction)
{
    BTFrameRemoteControlPsetLoadV33 load;
    RhpBinary out;
    EXPECT_TRUE(load.build(out, 0x10005));
    EXPECT_EQ(contentOf(out), (Bytes{0x03, 0x00, 0x00, 0x05, 0x00, 0x00}));
    uint32_t number = 99;
    EXPECT_EQ(load.extract(number, bytes({0x00, 0x00, 0x00, 0x07})), 0);
    EXPECT_EQ(number, 7u);
    // The second wrong size is that of the request itself, which must not be accepted as an
    // answer.
    for (const Bytes& wrong : {Bytes{0, 0, 7}, Bytes{0, 0, 0, 7, 0, 0}}) {
        LogCapture log;
        EXPECT_EQ(load.extract(number, bytes(wrong)), 8);
        EXPECT_TRUE(log.contains("BTFrameRemoteControlPsetLoadV33.cpp|L"));
        EXPECT_TRUE(log.contains("|extract|Incorrect data size, aBuffer.getSize()=" + std::to_string(wrong.size())));
        // The 7 comes from the good answer above and has to survive both refusals.
        EXPECT_EQ(number, 7u);
    }

    BTFrameBatchActionV36 batch;
    struct Case {
        int32_t action;
        int32_t value;
        Bytes record;
    };
    // Both values are cut to 16 bits and written low byte first: 300 is 0x012C and gives 2C 01,
    // 0x12345 becomes 45 23, and -1 becomes FF FF.
    for (const Case& c : {Case{2, 300, {0x02, 0x00, 0x2C, 0x01}}, Case{0x12345, -1, {0x45, 0x23, 0xFF, 0xFF}}}) {
        RhpBinary record;
        EXPECT_TRUE(batch.build(record, c.action, c.value));
        EXPECT_EQ(contentOf(record), c.record);
    }
}

} // namespace commandselectiontest
