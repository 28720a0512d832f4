// The link frame: golden frames, the stuffing edge cases, and the frame search over received bytes.
#include "LinkFrames.h"

#include "tarn/LinkFrame.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TarnStackImplementationPkg;
using linkframes::frameOf;

namespace {

typedef std::vector<uint8_t> Bytes;

Bytes stuffed(const Bytes& in)
{
    Bytes out(2 * in.size() + 1);
    out.resize(LinkFrame::stuff(in.data(), static_cast<uint16_t>(in.size()), out.data()));
    return out;
}

} // namespace

TEST(LinkFrameTest, ChecksumIsCrc16KermitOverThePacket)
{
    const Bytes digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(0x2189, LinkFrame::checksum(digits.data(), 9));
    const Bytes fullDuplex{0x00, 0x87};
    EXPECT_EQ(0xF0B7, LinkFrame::checksum(fullDuplex.data(), 2));
}

TEST(LinkFrameTest, PacketsFrameAsTheGoldenBytesAndDecodeBack)
{
    struct Case {
        Bytes packet;
        Bytes frame;
    };
    const Case cases[] = {
        {{0x00, 0x87}, {0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF}},
        // The checksum's high byte 0xFF is stuffed too.
        {{0x00, 0x78}, {0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.frame, frameOf(c.packet));
        Bytes body(LinkFrame::maxDecodedBody + 1);
        const LinkFrame::Found f = LinkFrame::findFrame(c.frame.data(), static_cast<uint16_t>(c.frame.size()),
                                                        body.data());
        ASSERT_EQ(LinkFrame::frameFound, f.result);
        EXPECT_EQ(c.frame.size(), f.consumed);
        EXPECT_EQ(c.packet, Bytes(body.begin(), body.begin() + f.packetLength));
        EXPECT_EQ(f.computedCrc, f.receivedCrc);
    }
    // Every packet up to 262 bytes fits the transmit buffer, all 0xFF included; one byte more is refused.
    const Bytes longest = frameOf(Bytes(262, 0xFF));
    EXPECT_FALSE(longest.empty());
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}), Bytes(longest.begin(), longest.begin() + 6));
    EXPECT_TRUE(frameOf(Bytes(263, 0x00)).empty());
}

TEST(LinkFrameTest, StuffingAndUnstuffingFollowTheRunRules)
{
    struct Case {
        Bytes in;
        Bytes out;
    };
    const Case stuffing[] = {
        {{0x01, 0xFF}, {0x01, 0xFF, 0x01}}, // a run stops at the end
        {{0xFF, 0xFF, 0x02}, {0xFF, 0x02, 0x02}}, // a run of two
        {Bytes(300, 0xFF), {0xFF, 0xFF, 0xFF, 0x2D}}, {Bytes(255, 0xFF), {0xFF, 0xFF}}, {{}, {}},
    };
    for (const Case& c : stuffing)
        EXPECT_EQ(c.out, stuffed(c.in)) << c.in.size();

    struct Unstuff {
        Bytes in;
        int length; // -1: refused
        Bytes out;
    };
    const Unstuff unstuffing[] = {
        {{0xFF, 0x80}, 128, Bytes(128, 0xFF)},
        {{0xFF, 0x00}, 1, {0x00}}, // FF 0 gives the byte 0
        {{0x01, 0xFF}, 1, {0x01}}, // a lone FF at the end gives nothing
        {{0xFF, 0xFF, 0xFF, 0x0B}, 266, Bytes(266, 0xFF)},
        {{0xFF, 0xFF, 0xFF, 0x0C}, -1, {}}, // 267 bytes exceed the work area
    };
    for (const Unstuff& c : unstuffing) {
        Bytes out(LinkFrame::maxDecodedBody + 1);
        const int n = LinkFrame::unstuff(c.in.data(), static_cast<uint16_t>(c.in.size()), out.data(),
                                         LinkFrame::maxDecodedBody);
        EXPECT_EQ(c.length, n);
        if (n >= 0) {
            EXPECT_EQ(c.out, Bytes(out.begin(), out.begin() + n));
        }
    }
}

TEST(LinkFrameTest, FrameSearchDropsGarbageAndReportsBrokenFrames)
{
    struct Case {
        Bytes held;
        LinkFrame::Result result;
        uint16_t consumed;
    };
    const Case cases[] = {
        {{0x12, 0x34, 0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF}, LinkFrame::frameFound, 11},
        {{0xFF, 0xFF, 0x00, 0x87, 0xB7}, LinkFrame::noEndMarker, 0},
        {{0xFF, 0xFF, 0xFF}, LinkFrame::noStartMarker, 3},
        {{0x01, 0x02, 0xFF, 0xFF, 0xFF, 0x05}, LinkFrame::noStartMarker, 5},
        {{0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF}, LinkFrame::corruptBody, 6}, // one byte
        // The last FF FF before the end marker starts the frame: the earlier one is garbage.
        {{0xFF, 0xFF, 0x05, 0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF}, LinkFrame::frameFound, 12},
    };
    for (const Case& c : cases) {
        Bytes body(LinkFrame::maxDecodedBody + 1);
        const LinkFrame::Found f = LinkFrame::findFrame(c.held.data(), static_cast<uint16_t>(c.held.size()),
                                                        body.data());
        EXPECT_EQ(c.result, f.result) << testing::PrintToString(c.held);
        EXPECT_EQ(c.consumed, f.consumed) << testing::PrintToString(c.held);
    }
    // A body decoding to 266 bytes passes (its checksum aside), 267 does not.
    Bytes ok{0xFF, 0xFF, 0x00, 0x01, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x08, 0xFF, 0xFF, 0xFF};
    Bytes body(LinkFrame::maxDecodedBody + 1);
    const LinkFrame::Found f = LinkFrame::findFrame(ok.data(), 13, body.data());
    EXPECT_EQ(LinkFrame::frameFound, f.result);
    EXPECT_EQ(264, f.packetLength);
    ok[9] = 0x09;
    EXPECT_EQ(LinkFrame::corruptBody, LinkFrame::findFrame(ok.data(), 13, body.data()).result);
}
