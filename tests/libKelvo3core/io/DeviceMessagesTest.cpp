/*
 * Decodes received device frames, builds the frames to send and turns a table of IO types into a
 * configuration command. Received bytes pass through a FeldraIODeviceMsg, whose isDecoded tells
 * whether they were accepted, and newFrame then gives the 11-byte send form. A configure message
 * takes its IO types first and is then turned into such a device message.
 */
#include "LogCapture.h"

#include "io/IODeviceConfigureMsg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

RhpBinary frame(const std::vector<uint8_t>& bytes)
{
    return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::vector<uint8_t> bytesOf(const RhpBinary& binary)
{
    return std::vector<uint8_t>(binary.getData(), binary.getData() + binary.getLength());
}

TEST(DeviceMessages, ReceivedIdentifiersInBothLayouts)
{
    // In the first layout the last two bytes, 0x0741, equal 29 * 64 + 1, matching code 29 and node
    // 1; in the second the code is the first byte, 0x1D. With both the first and the last byte
    // set, neither layout fits: code and node become 0 and a line is logged, yet the message still
    // counts as decoded.
    const struct {
        std::vector<uint8_t> identifier;
        int32_t code;
        uint8_t node;
        bool logged;
    } cases[] = {
        {{0x00, 0x00, 0x07, 0x41}, 29, 1, false},
        {{0x1D, 0x04, 0x00, 0x00}, 29, 1, false},
        {{0x00, 0x00, 0x00, 0x00}, 0, 0, false},
        {{0x01, 0x00, 0x00, 0x01}, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<uint8_t> bytes = c.identifier;
        // With the four identifier bytes this makes 14 bytes. The 0xEE does not come back in the
        // sent frame, while the bytes from 4 on do.
        const std::vector<uint8_t> tail = {0xEE, 4, 0x21, 1, 2, 3, 4, 5, 6, 7};
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        LogCapture log;
        const FeldraIODeviceMsg message(frame(bytes));
        EXPECT_TRUE(message.isDecoded());
        EXPECT_EQ(message.getIMsgCode(), c.code);
        EXPECT_EQ(message.getUcNodeId(), c.node);
        EXPECT_EQ(log.contains("Frame is neither Standard nor Extended CAN Frame as id 0:1 1:0 2:0 3:1"), c.logged)
            << log.text();
        // The send form carries the code, the node and the data back.
        std::unique_ptr<RhpBinary> sent(message.newFrame());
        EXPECT_EQ(bytesOf(*sent),
                  std::vector<uint8_t>({static_cast<uint8_t>(c.code), c.node, 4, 0x21, 1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST(DeviceMessages, ShorterFramesAreRefused)
{
    // 13 is one byte short of the frames accepted above.
    for (uint32_t length : {0u, 1u, 6u, 13u}) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> bytes(length, 0x55);
        LogCapture log;
        const FeldraIODeviceMsg message(frame(bytes));
        EXPECT_FALSE(message.isDecoded());
        EXPECT_TRUE(log.contains("refused")) << log.text();
        std::unique_ptr<RhpBinary> sent(message.newFrame());
        // Nothing of the 0x55 bytes is kept: a refused message sends the same zeros as a default
        // one.
        EXPECT_EQ(bytesOf(*sent), std::vector<uint8_t>(11, 0));
    }
    std::unique_ptr<RhpBinary> defaults(FeldraIODeviceMsg().newFrame());
    EXPECT_EQ(bytesOf(*defaults), std::vector<uint8_t>(11, 0));
}

TEST(DeviceMessages, ConfigurationCommandMarksTheIOsOfTypeTwo)
{
    // One bit per IO, lowest first, in the two bytes after 0x21: IOs 0 and 1 give 0x03, IO 9 is
    // bit 1 of the second byte, 0x02, and IOs 7 and 15 are the top bits, 0x80 each.
    const struct {
        int32_t device;
        std::vector<uint32_t> typeTwo;
        std::vector<uint8_t> sent;
    } cases[] = {
        {3, {0, 1, 9}, {0x1D, 3, 4, 0x21, 0x03, 0x02, 0, 0, 0, 0, 0}},
        {5, {}, {0x1D, 5, 4, 0x21, 0, 0, 0, 0, 0, 0, 0}},
        {1, {7, 15}, {0x1D, 1, 4, 0x21, 0x80, 0x80, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        IODeviceConfigureMsg configure(c.device);
        for (uint32_t io = 0; io < 16; ++io)
            configure.setAIOTypeArray(io, 1);
        for (uint32_t io : c.typeTwo)
            configure.setAIOTypeArray(io, 2);
        std::unique_ptr<FeldraIODeviceMsg> message(configure.newDeviceMsg());
        std::unique_ptr<RhpBinary> sent(message->newFrame());
        EXPECT_EQ(bytesOf(*sent), c.sent) << c.device;
    }
}

} // namespace
