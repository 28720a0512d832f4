// BTCustomProtocolSubFrame: the sub-frame decoder shared by the result codecs from API version 34 on, its two
// locators and its refusals in both wordings, against sub-frames written by the tool's side
// (BTCustomProtocolWriter).
#include "BTCustomProtocolWriter.h"
#include "LogCapture.h"

#include "base/Loggable.h"
#include "results/Result.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolframes/BTCustomProtocolSubFrame.h"

#include <gtest/gtest.h>

#include <vector>

// The model is written out once as a valid sub-frame, the tests damage copies of it, and result
// receives what the decoder reads.
class CustomProtocol : public testing::Test {
protected:
    using Wording = BTCustomProtocolSubFrame::SizeWording;

    // Big-endian, as the sub-frame stores its numbers: 513 becomes the bytes 02 01.
    static void put16(std::vector<uint8_t>& f, uint32_t at, uint32_t v)
    {
        f[at] = uint8_t(v >> 8);
        f[at + 1] = uint8_t(v);
    }

    CustomProtocol()
    {
        // A factory is created only when none is registered. Being static, it outlives the fixture
        // that made it and serves the later tests.
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
        BTCustomProtocolWriter::makeProcessInfos(model, 52);
        sound = BTCustomProtocolWriter::subFrameOf(model);
    }
    int32_t decode(const std::vector<uint8_t>& bytes, Wording wording)
    {
        // The file name is only a label for the log, where the refusal test expects it in front of
        // the message.
        return BTCustomProtocolSubFrame::decode(result, BTFieldCodec(bytes.data(), uint32_t(bytes.size())), logger,
                                                "BTFrameResultV34.cpp", wording);
    }

    Loggable logger;
    Result model;
    Result result;
    std::vector<uint8_t> sound;
};

TEST_F(CustomProtocol, ProcessInformationReadBackReplacesTheResultsOwn)
{
    // A sub-frame has 22 bytes besides its object, 20 in front and a CRC of 2 behind, and may have
    // 512 in all. More than 22 therefore means that the object is not empty.
    ASSERT_GT(sound.size(), 22u);
    ASSERT_LE(sound.size(), 512u);
    result.newItsVWXMLProcessInfos()->setSVNR("older");
    // In the second pass the result already holds what the first one stored, so the replacement is
    // tested both over foreign data and over its own.
    for (const Wording wording : {Wording::Plain, Wording::Bounds}) {
        ASSERT_EQ(decode(sound, wording), 0);
        ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);
        EXPECT_TRUE(*result.getItsVWXMLProcessInfos() == *model.getItsVWXMLProcessInfos());
    }
    // Length 0: nothing read, nothing stored, whatever follows.
    Result untouched;
    // Only the length is cleared. The object behind it stays intact, so finding nothing stored
    // shows that the length alone decides.
    std::vector<uint8_t> absent = sound;
    put16(absent, 0, 0);
    EXPECT_EQ(BTCustomProtocolSubFrame::decode(untouched, BTFieldCodec(absent.data(), uint32_t(absent.size())), logger,
                                               "x", Wording::Plain),
              0);
    EXPECT_EQ(untouched.getItsVWXMLProcessInfos(), nullptr);
}

TEST_F(CustomProtocol, RefusalsComeInOrderWithTheirTextsInBothWordings)
{
    // The object is taken out of its 20 leading and 2 trailing bytes and wrapped again with type
    // 2. The new CRC matches, so the refusal comes from the type and not from the CRC.
    std::vector<uint8_t> wrongType = BTCustomProtocolWriter::subFrameAround(
        std::vector<uint8_t>(sound.begin() + 20, sound.end() - 2), 2);
    std::vector<uint8_t> wrongCrc = sound;
    // Byte 25 lies inside the object, and the CRC at the end is left as it was.
    wrongCrc[25] ^= 0x10;
    std::vector<uint8_t> huge(600, 0);
    std::vector<uint8_t> tooShort = sound;
    std::vector<uint8_t> over = sound;
    // 21 and 513 are the nearest lengths outside the valid range of 22 to 512. The other bytes
    // stay as written.
    put16(tooShort, 0, 21);
    put16(over, 0, 513);
    put16(huge, 0, 600);
    // The object bytes cannot be read: refused, no longer passed off as a result with process information.
    std::vector<uint8_t> garbage(60, 0xFF);
    const std::vector<uint8_t> unreadable = BTCustomProtocolWriter::subFrameAround(garbage);
    // The shortest sub-frame hands an empty object to the reader, which cannot make a process information of it.
    const std::vector<uint8_t> empty = BTCustomProtocolWriter::subFrameAround(std::vector<uint8_t>());
    // The stored CRC can be read from the last two bytes and put into the expected text. The text
    // stops before the recalculated one, which is not known here.
    const uint32_t storedCrc = uint32_t(wrongCrc[wrongCrc.size() - 2] << 8 | wrongCrc.back());
    const struct {
        const char* name;
        // The rows hold references, so the vectors above must live as long as the table.
        const std::vector<uint8_t>& bytes;
        int32_t status;
        // For a length above 512 the plain wording logs nothing, yet the status is still 8.
        std::string plain, bounds; // the message in each wording ("" none)
    } cases[] = {
        {"21", tooShort, 8, "|extractResultCustomProtocol|Incorrect data size, uiDataSize=21",
         "|extractResultCustomProtocol|Incorrect data size (MIN) uiDataSize=21<22"},
        {"513", over, 8, "", "|extractResultCustomProtocol|Incorrect data size (MAX) uiDataSize=513>512"},
        {"600", huge, 8, "", "|extractResultCustomProtocol|Incorrect data size (MAX) uiDataSize=600>512"},
        {"crc", wrongCrc, 9,
         "|extractResultCustomProtocol|Incorrect CRC, uiCRC=" + std::to_string(storedCrc) + ", uiRecalculatedCRC=",
         "|extractResultCustomProtocol|Incorrect CRC, uiCRC=" + std::to_string(storedCrc) + ", uiRecalculatedCRC="},
        {"type", wrongType, 7, "|extractResultCustomProtocol|Incorrect ProtocolType, uiProtocolType=2",
         "|extractResultCustomProtocol|Incorrect ProtocolType, uiProtocolType=2"},
        {"unreadable", unreadable, 7, "|extractResultCustomProtocol|Incorrect VWXMLProcessInfos, unserialize failed",
         "|extractResultCustomProtocol|Incorrect VWXMLProcessInfos, unserialize failed"},
        {"22", empty, 7, "|extractResultCustomProtocol|Incorrect VWXMLProcessInfos, unserialize failed",
         "|extractResultCustomProtocol|Incorrect VWXMLProcessInfos, unserialize failed"},
    };
    for (const auto& c : cases) {
        for (const Wording wording : {Wording::Plain, Wording::Bounds}) {
            SCOPED_TRACE(testing::Message() << c.name << (wording == Wording::Plain ? " plain" : " bounds"));
            // Clearing the result keeps an earlier row from influencing the null check below.
            result.resetToDefault();
            LogCapture log;
            EXPECT_EQ(decode(c.bytes, wording), c.status);
            const std::string& message = wording == Wording::Plain ? c.plain : c.bounds;
            if (message.empty()) {
                EXPECT_FALSE(log.contains("extractResultCustomProtocol")) << log.text();
            } else {
                EXPECT_TRUE(log.contains(("BTFrameResultV34.cpp|L")) && log.contains(message.c_str())) << log.text();
            }
            // Status 7 comes from the type or the object itself, and the test makes no statement
            // about the stored process information in that case.
            if (c.status != 7) {
                EXPECT_EQ(result.getItsVWXMLProcessInfos(), nullptr);
            }
        }
    }
}

TEST_F(CustomProtocol, LocatorsCopyByTheirRuleAndOnlyFromInsideTheFrame)
{
    // A frame of 700 bytes with the sub-frame at 100, followed by bytes of 0xAB.
    std::vector<uint8_t> frame(700, 0xAB);
    std::copy(sound.begin(), sound.end(), frame.begin() + 100);
    const BTFieldCodec fields(frame.data(), uint32_t(frame.size()));
    const uint32_t length = uint32_t(sound.size());

    BTCustomProtocolSubFrame whole;
    whole.copyWhole(fields, 100);
    BTCustomProtocolSubFrame declared;
    declared.copyDeclared(fields, 100);
    uint8_t after = 0;
    // The copy covers 100 + 512 = 612 of the 700 frame bytes, so it runs past the sub-frame into
    // the filler.
    whole.fields().readU8(length, after);
    EXPECT_EQ(after, 0xAB); // the 512 bytes, whatever L2 says
    declared.fields().readU8(length, after);
    EXPECT_EQ(after, 0); // only L2 bytes
    for (const BTCustomProtocolSubFrame* located : {&whole, &declared}) {
        result.resetToDefault();
        EXPECT_EQ(located->decode(result, logger, "x", Wording::Bounds), 0);
        EXPECT_NE(result.getItsVWXMLProcessInfos(), nullptr);
    }

    // Near the end of the frame: only the bytes inside it; the rest of the buffer stays zero.
    whole.copyWhole(fields, 650);
    // 700 - 650 = 50 bytes are left, so offset 49 is the last one copied. The object held a longer
    // copy before, so the remainder has to be cleared again on each copy.
    whole.fields().readU8(49, after);
    EXPECT_EQ(after, 0xAB);
    whole.fields().readU8(50, after);
    EXPECT_EQ(after, 0);
    // Beyond the frame, or a declared length above 512: nothing copied, the sub-frame reads as absent.
    const struct {
        // 700 is the first offset outside the frame. 0xFFFFFFF0 + 512 wraps to 496 in 32 bits, so
        // a check on that sum would take it for an inside position. At 699 only one byte of the
        // two-byte length is left.
        uint32_t offset;
        uint32_t length;
    } absent[] = {{700, 0}, {0xFFFFFFF0u, 0}, {100, 513}, {100, 0xFFFF}, {699, 0}};
    for (const auto& a : absent) {
        std::vector<uint8_t> patched = frame;
        // A length of 0 leaves the frame as it is. It also keeps put16 away from the offsets from
        // 699 on, where it would write past the vector.
        if (a.length != 0)
            put16(patched, a.offset, a.length);
        const BTFieldCodec view(patched.data(), uint32_t(patched.size()));
        BTCustomProtocolSubFrame located;
        located.copyDeclared(view, a.offset);
        // Starting at 1 makes sure that the 0 expected below comes from the read.
        uint16_t l2 = 1;
        located.fields().readU16(0, l2);
        EXPECT_EQ(l2, 0) << a.offset << " " << a.length;
        // copyWhole ignores the declared length, so only an offset outside the frame leaves its
        // copy empty.
        if (a.offset >= 700) {
            located.copyWhole(view, a.offset);
            located.fields().readU16(0, l2);
            EXPECT_EQ(l2, 0);
        }
    }
}
