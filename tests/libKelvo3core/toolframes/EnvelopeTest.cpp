// The stored-data frame envelope: its refusals with their exact records, the CRC, the work area and the writer.
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace envelopetest {

namespace {

RhpBinary bytesOf(const std::vector<uint8_t>& bytes)
{
    return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// A sound frame of total length L: length, payload bytes 1, 2, 3 ..., CRC.
std::vector<uint8_t> soundFrame(uint16_t length)
{
    std::vector<uint8_t> frame(length);
    frame[0] = static_cast<uint8_t>(length >> 8);
    frame[1] = static_cast<uint8_t>(length);
    for (uint32_t i = 2; i + 2 < length; ++i)
        frame[i] = static_cast<uint8_t>(i - 1);
    const uint16_t crc = BTFrameEnvelope::crcOf(frame.data(), length - 2u);
    frame[length - 2] = static_cast<uint8_t>(crc >> 8);
    frame[length - 1] = static_cast<uint8_t>(crc);
    return frame;
}

} // namespace

TEST(BTFrameEnvelope, CrcIsTheKermitCrcOfTheBytesBeforeIt)
{
    const std::string digits = "123456789";
    EXPECT_EQ(BTFrameEnvelope::crcOf(reinterpret_cast<const uint8_t*>(digits.data()), 9), 0x2189);
    EXPECT_EQ(BTFrameEnvelope::crcOf(nullptr, 0), 0);
}

TEST(BTFrameEnvelope, RefusesWithTheStatusAndTheRecordOfEachCheck)
{
    std::vector<uint8_t> badCrc = soundFrame(20);
    badCrc[19] ^= 0x01;
    const uint16_t goodCrc = BTFrameEnvelope::crcOf(badCrc.data(), 18);
    const uint16_t storedCrc = static_cast<uint16_t>((badCrc[18] << 8) | badCrc[19]);
    std::vector<uint8_t> lengthAbove = soundFrame(100);
    lengthAbove[1] = 101;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        BTFrameEnvelope::CrcWording wording;
        int32_t status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty", {}, BTFrameEnvelope::CrcWording::Standard, 8, "Incorrect data size, aBuffer.getSize()=0"},
        {"three bytes",
         {0x00, 0x03, 0x00},
         BTFrameEnvelope::CrcWording::Standard,
         8,
         "Incorrect data size, aBuffer.getSize()=3"},
        {"length 3",
         {0x00, 0x03, 0x00, 0x00},
         BTFrameEnvelope::CrcWording::Standard,
         8,
         "Incorrect data size, uiDataSize=3"},
        {"length 0",
         {0x00, 0x00, 0x00, 0x00, 0x00},
         BTFrameEnvelope::CrcWording::Standard,
         8,
         "Incorrect data size, uiDataSize=0"},
        {"length above the buffer", lengthAbove, BTFrameEnvelope::CrcWording::Standard, 8,
         "Incorrect data size, aBuffer.getSize()=100, uiDataSize=101"},
        {"largest length",
         {0xFF, 0xFF, 0x00, 0x00},
         BTFrameEnvelope::CrcWording::Standard,
         8,
         "Incorrect data size, aBuffer.getSize()=4, uiDataSize=65535"},
        {"bad CRC", badCrc, BTFrameEnvelope::CrcWording::Standard, 9,
         "Incorrect CRC, uiCRC=" + std::to_string(storedCrc) + ", uiRecalculatedCRC=" + std::to_string(goodCrc)},
        {"bad CRC, bracketed", badCrc, BTFrameEnvelope::CrcWording::Bracketed, 9,
         "Incorrect CRC=" + std::to_string(storedCrc) + " (Recalculated=" + std::to_string(goodCrc) + ")"},
    };
    LogLevelScope level(Loggable::WARNING);
    const Loggable logger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BTFrameEnvelope envelope(1100);
        LogCapture log;
        EXPECT_EQ(envelope.open(bytesOf(c.bytes), logger, "BTFrameResultV32.cpp", c.wording), c.status);
        const std::string& text = log.text();
        // One record: level, file field, line, method field and the message, joined by vertical bars.
        EXPECT_NE(text.find("BTFrameResultV32.cpp|L"), std::string::npos) << text;
        EXPECT_NE(text.find("|extract|" + c.message + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("ERROR"), 0u) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_EQ(envelope.fields().getSize(), 0u);
        EXPECT_EQ(envelope.getDeclaredLength(), 0u);
    }
}

TEST(BTFrameEnvelope, RefusalsAreNotComposedBelowTheirLevel)
{
    LogLevelScope level(Loggable::CRITICAL);
    const Loggable logger;
    BTFrameEnvelope envelope(1100);
    LogCapture log;
    EXPECT_EQ(envelope.open(bytesOf({1, 2, 3}), logger, "BTFrameCurveV32.cpp"), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(log.text(), "");
}

TEST(BTFrameEnvelope, SoundFrameIsDecodedFromAZeroedWorkArea)
{
    const Loggable logger;
    {
        // An empty payload: the decoder finds the CRC at offset 2 and zeros after it.
        const std::vector<uint8_t> frame = soundFrame(4);
        BTFrameEnvelope envelope(1100);
        ASSERT_EQ(envelope.open(bytesOf(frame), logger, "BTFrameResultV32.cpp"), BTFrameStatus::SUCCESS);
        EXPECT_EQ(envelope.getDeclaredLength(), 4u);
        ASSERT_EQ(envelope.fields().getSize(), 1100u);
        uint16_t crc = 0;
        uint32_t after = 1;
        EXPECT_EQ(envelope.fields().readU16(BTFrameEnvelope::PAYLOAD_OFFSET, crc), 0);
        EXPECT_EQ(crc, (frame[2] << 8) | frame[3]);
        EXPECT_EQ(envelope.fields().readU32(1096, after), 0);
        EXPECT_EQ(after, 0u);
        EXPECT_FALSE(envelope.fields().isWritable());
    }
    {
        // Bytes after L pass the checks: the CRC is the one at L - 2, not at the end of the buffer.
        std::vector<uint8_t> frame = soundFrame(30);
        frame.insert(frame.end(), {0xDE, 0xAD, 0xBE, 0xEF});
        BTFrameEnvelope envelope(1100);
        ASSERT_EQ(envelope.open(bytesOf(frame), logger, "BTFrameResultV32.cpp"), BTFrameStatus::SUCCESS);
        EXPECT_EQ(envelope.getDeclaredLength(), 30u);
        uint8_t payload = 0;
        EXPECT_EQ(envelope.fields().readU8(2, payload), 0);
        EXPECT_EQ(payload, 1);
    }
}

TEST(BTFrameEnvelope, ReceivedBytesNeverPassTheWorkArea)
{
    // A declared length above the work area (the caller skipped checkSize): only the area's bytes are copied,
    // and a read past it is refused instead of reaching beyond the allocation.
    const std::vector<uint8_t> frame = soundFrame(600);
    const Loggable logger;
    BTFrameEnvelope envelope(64);
    ASSERT_EQ(envelope.open(bytesOf(frame), logger, "BTFrameResultV32.cpp"), BTFrameStatus::SUCCESS);
    EXPECT_EQ(envelope.getDeclaredLength(), 600u);
    EXPECT_EQ(envelope.fields().getSize(), 64u);
    uint8_t last = 0;
    EXPECT_EQ(envelope.fields().readU8(63, last), 0);
    EXPECT_EQ(last, frame[63]);
    uint16_t beyond = 0;
    EXPECT_EQ(envelope.fields().readU16(598, beyond), BTFrameStatus::INCORRECT_DATA_SIZE);
}

TEST(BTFrameEnvelope, WriterAppendsOneCompleteFrameThatTheReaderAccepts)
{
    BTFrameEnvelope writer(3034);
    EXPECT_FALSE(writer.begin(3));
    EXPECT_FALSE(writer.begin(3035));
    RhpBinary output;
    EXPECT_EQ(writer.finish(output), BTFrameStatus::INCORRECT_DATA_SIZE);
    EXPECT_EQ(output.getLength(), 0u);

    ASSERT_TRUE(writer.begin(10));
    BTFieldCodec& payload = writer.fields();
    EXPECT_EQ(payload.writeU32(2, 0x01020304u), 0);
    EXPECT_EQ(payload.writeU16(6, 0xA0B0u), 0);
    output.append(reinterpret_cast<const uint8_t*>("x"), 1);
    ASSERT_EQ(writer.finish(output), BTFrameStatus::SUCCESS);
    const std::vector<uint8_t> head = {'x', 0x00, 0x0A, 0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0};
    ASSERT_EQ(output.getLength(), 11u);
    EXPECT_EQ(std::vector<uint8_t>(output.getData(), output.getData() + 9), head);
    const uint16_t crc = BTFrameEnvelope::crcOf(output.getData() + 1, 8);
    EXPECT_EQ(output.getData()[9], crc >> 8);
    EXPECT_EQ(output.getData()[10], crc & 0xFF);

    const Loggable logger;
    BTFrameEnvelope reader(3034);
    const RhpBinary frame(output.getData() + 1, 10);
    EXPECT_EQ(reader.open(frame, logger, "BTFramePSetV32.cpp"), BTFrameStatus::SUCCESS);

    // A fixed-size frame keeps its zero padding and the envelope's length even when a builder wrote over it.
    ASSERT_TRUE(writer.begin(3034));
    EXPECT_EQ(writer.fields().writeU16(0, 7), 0);
    RhpBinary pset;
    ASSERT_EQ(writer.finish(pset), BTFrameStatus::SUCCESS);
    ASSERT_EQ(pset.getLength(), 3034u);
    EXPECT_EQ(pset.getData()[0], 3034 >> 8);
    EXPECT_EQ(pset.getData()[1], 3034 & 0xFF);
    EXPECT_EQ(reader.open(pset, logger, "BTFramePSetV32.cpp"), BTFrameStatus::SUCCESS);
}

TEST(BTFrameEnvelope, HostileBuffersGetAStatusAndNeverAReadOutsideThem)
{
    // Random bytes, random lengths, length fields aimed at and around the buffer's end, half of them with a
    // valid CRC. A buffer's block holds its bytes and one zero byte, so a read past it shows under the address
    // sanitizer.
    LogLevelScope level(Loggable::CRITICAL);
    const Loggable logger;
    std::mt19937 random(52);
    int opened = 0;
    for (int i = 0; i < 3000; ++i) {
        const uint32_t size = random() % 140;
        std::vector<uint8_t> bytes(size);
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(random());
        if (size >= 4 && i % 2 == 0) {
            const uint16_t declared = static_cast<uint16_t>(size - random() % 3 + 1); // size - 1 .. size + 1
            bytes[0] = static_cast<uint8_t>(declared >> 8);
            bytes[1] = static_cast<uint8_t>(declared);
            if (declared <= size && declared >= 4) {
                const uint16_t crc = BTFrameEnvelope::crcOf(bytes.data(), declared - 2u);
                bytes[declared - 2] = static_cast<uint8_t>(crc >> 8);
                bytes[declared - 1] = static_cast<uint8_t>(crc);
            }
        }
        const RhpBinary buffer = bytesOf(bytes);
        BTFrameEnvelope envelope(64);
        const int32_t status = envelope.open(buffer, logger, "BTFrameResultV32.cpp");
        ASSERT_TRUE(status == 0 || status == 8 || status == 9) << status;
        if (status == 0) {
            ++opened;
            EXPECT_GE(envelope.getDeclaredLength(), 4u);
            EXPECT_LE(envelope.getDeclaredLength(), size);
            int64_t value = 0;
            for (uint32_t offset = 0; offset < 70; ++offset)
                envelope.fields().readField(offset, BTFieldCodec::Type::I32, value);
        }
    }
    EXPECT_GT(opened, 500);
}

} // namespace envelopetest
