// The command and mode requests a battery tool is steered with (maintenance, remote control and its fixture
// variant, screen test, legacy, wireless, outputs, tuning, format, network, battery serial) and the tool's short
// replies (tuning and gyroscope status, display buttons, wireless mode, battery serial number).
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "toolframes/BTFrameDisplayButtonsStatusV34.h"
#include "toolframes/BTFrameFormatNandV32.h"
#include "toolframes/BTFrameFormatNandV33.h"
#include "toolframes/BTFrameGetGyroCalibStatusV57.h"
#include "toolframes/BTFrameGetTuningStatusV33.h"
#include "toolframes/BTFrameRemoteControlModeSelectFixtureV50.h"
#include "toolframes/BTFrameRemoteControlModeSelectV33.h"
#include "toolframes/BTFrameRemoteControlStartFixtureV50.h"
#include "toolframes/BTFrameRemoteControlStartV33.h"
#include "toolframes/BTFrameSAPProtocolV57.h"
#include "toolframes/BTFrameScreenTestSelectV34.h"
#include "toolframes/BTFrameSendNetworkParametersV35.h"
#include "toolframes/BTFrameSetLegacyModeV42.h"
#include "toolframes/BTFrameSetMaintenanceModeV33.h"
#include "toolframes/BTFrameSetMaintenanceModeV34.h"
#include "toolframes/BTFrameSetWirelessModeV44.h"
#include "toolframes/BTFrameStartStopTuningV32.h"
#include "toolframes/BTFrameStartStopTuningV34.h"
#include "toolframes/BTFrameToolOutputsV50.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace commandframetest {

// Checks the battery tool's command frames from both sides: what each build() writes, byte for
// byte, and what each extract() reads back from a reply. The cases sit in tables whose lambdas
// hide the differing argument lists of the codecs, and one loop per table runs them all. A refused
// build is expected to leave the buffer empty, and a refused extract to leave its outputs as they
// were, so outputs start from a recognisable value. The statuses met here are 0 for a decoded
// reply, 8 for a wrong size and 1 for a serial reply with another code. Log text is compared too,
// because some refusals are logged and others are silent.
typedef std::vector<uint8_t> Bytes;

RhpBinary bytes(const Bytes& values)
{
    return RhpBinary(values.data(), static_cast<uint32_t>(values.size()));
}

// Copies the content into a vector so that gtest can compare it and print both sides on a failure.
// A buffer of length zero gives an empty vector, which is how a refused build is matched with {}.
Bytes contentOf(const RhpBinary& buffer)
{
    return Bytes(buffer.getData(), buffer.getData() + buffer.getLength());
}

// Keeps order and repeats exactly as given, which the maintenance cases rely on to pass unsorted
// and duplicate service numbers.
OMList<uint32_t> services(std::initializer_list<uint32_t> values)
{
    OMList<uint32_t> list;
    for (uint32_t value : values)
        list.add(value);
    return list;
}

// Every request, built into an empty buffer: its result and the exact bytes.
TEST(CommandFrameTest, RequestsAreTheDocumentedBytes)
{
    struct Case {
        const char* name;
        // Binds one codec and its arguments, so that requests with different parameter lists fit
        // the same table.
        std::function<bool(RhpBinary&)> build;
        // The result expected of build(); where it is false, expected is empty as well.
        bool built;
        Bytes expected;
    };
    // The lambdas below capture these codecs by reference, so they have to be declared before the
    // table and live as long as it does.
    BTFrameSetMaintenanceModeV33 maintenance33;
    BTFrameSetMaintenanceModeV34 maintenance34;
    BTFrameRemoteControlModeSelectV33 modeSelect;
    BTFrameRemoteControlStartV33 start;
    BTFrameRemoteControlModeSelectFixtureV50 fixtureSelect;
    BTFrameRemoteControlStartFixtureV50 fixtureStart;
    BTFrameDisplayButtonsStatusV34 buttons;
    BTFrameScreenTestSelectV34 screen;
    BTFrameSetLegacyModeV42 legacy;
    BTFrameSetWirelessModeV44 wireless;
    BTFrameToolOutputsV50 outputs;
    BTFrameStartStopTuningV32 tuning32;
    BTFrameStartStopTuningV34 tuning34;
    BTFrameSendNetworkParametersV35 network;
    BTFrameSAPProtocolV57 sap;
    // The serial request has the same 24-byte size as the reply that the last test decodes; the
    // bytes not set here must go out as zero.
    Bytes sapRequest(24, 0);
    sapRequest[0] = 0x01, sapRequest[1] = 0x0B, sapRequest[2] = 0x0F, sapRequest[3] = 0xFE, sapRequest[4] = 0x03;
    sapRequest[22] = 0x10, sapRequest[23] = 0x01;
    // Numbers wider than their two-byte field lose the high part: 0x12345678 goes out as 56 78 and
    // screen 0x10002 as 00 02. The outputs request differs, since it refuses 0x10000 instead of
    // cutting it. 950 is 0x03B6, sent high byte first, and a release sends zeros there even though
    // 950 is passed. Stopping the tuning is refused by V32 but written as 0x00 by V34, and the
    // network request is four zeros despite its arguments 1, 2 and 3.
    const Case cases[] = {
        {"maintenance services 2 and 3",
         [&](RhpBinary& b) {
             // Bytes 2 to 5 form one 32-bit word, high byte first. Bit 30 is set when maintenance
             // is entered, and service n sets bit 28 - 2n. Service 2 gives bit 24, which makes
             // byte 2 0x40 + 0x01 = 0x41, and service 3 gives bit 22, which is 0x40 in byte 3.
             return maintenance33.build(b, true, services({2, 3}));
         },
         true,
         {0x01, 0x00, 0x41, 0x40, 0x00, 0x00}},
        {"maintenance V34 the same",
         [&](RhpBinary& b) {
             return maintenance34.build(b, true, services({2, 3}));
         },
         true,
         {0x01, 0x00, 0x41, 0x40, 0x00, 0x00}},
        {"leave maintenance",
         [&](RhpBinary& b) {
             // When maintenance is left the service list has no effect: services 0 and 5 are
             // passed, yet the whole word stays zero.
             return maintenance33.build(b, false, services({0, 5}));
         },
         true,
         {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"maintenance no service",
         [&](RhpBinary& b) { return maintenance34.build(b, true, services({})); },
         true,
         {0x01, 0x00, 0x40, 0x00, 0x00, 0x00}},
        {"maintenance all twelve, repeats and strangers",
         [&](RhpBinary& b) {
             // Repeated services must not add up: a second 11 summed onto the first would turn the
             // last byte from 0x40 into 0x80. Numbers from 12 on have no place in the frame and
             // are ignored without failing the request.
             return maintenance33.build(b, true, services({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 0, 12, 40}));
         },
         true,
         {0x01, 0x00, 0x55, 0x55, 0x55, 0x40}},
        {"maintenance service 0 and 11",
         [&](RhpBinary& b) {
             // The order of the list does not matter. Service 0 sets bit 28, so byte 2 is 0x40 +
             // 0x10 = 0x50, and service 11 sets bit 6, the 0x40 of the last byte.
             return maintenance33.build(b, true, services({11, 0}));
         },
         true,
         {0x01, 0x00, 0x50, 0x00, 0x00, 0x40}},
        {"remote mode",
         [&](RhpBinary& b) { return modeSelect.build(b, 0x12345678u); },
         true,
         {0x02, 0x00, 0x56, 0x78, 0x00, 0x00}},
        {"remote press 950",
         [&](RhpBinary& b) { return start.build(b, false, 950); },
         true,
         {0x02, 0x10, 0x03, 0xB6, 0x00, 0x00}},
        {"remote release",
         [&](RhpBinary& b) { return start.build(b, true, 950); },
         true,
         {0x02, 0x10, 0x00, 0x00, 0x00, 0x00}},
        {"fixture mode",
         [&](RhpBinary& b) { return fixtureSelect.build(b, 3); },
         true,
         {0x06, 0x00, 0x00, 0x03, 0x00, 0x00}},
        {"fixture press",
         [&](RhpBinary& b) { return fixtureStart.build(b, false); },
         true,
         {0x06, 0x10, 0x00, 0x01, 0x00, 0x00}},
        {"fixture release",
         [&](RhpBinary& b) { return fixtureStart.build(b, true); },
         true,
         {0x06, 0x10, 0x00, 0x00, 0x00, 0x00}},
        {"display buttons", [&](RhpBinary& b) { return buttons.build(b); }, true, {0x04, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"screen image",
         [&](RhpBinary& b) { return screen.build(b, 0x10002u); },
         true,
         {0x05, 0x00, 0x00, 0x02, 0x00, 0x00}},
        {"legacy on", [&](RhpBinary& b) { return legacy.build(b, true); }, true, {0xFF, 0x00, 0x80, 0x00, 0x00, 0x00}},
        {"legacy off",
         [&](RhpBinary& b) { return legacy.build(b, false); },
         true,
         {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"wireless standalone",
         [&](RhpBinary& b) { return wireless.build(b, true); },
         true,
         {0x00, 0x10, 0x00, 0x01, 0x00, 0x00}},
        {"wireless default",
         [&](RhpBinary& b) { return wireless.build(b, false); },
         true,
         {0x00, 0x10, 0x00, 0x00, 0x00, 0x00}},
        {"outputs 0xFFFF", [&](RhpBinary& b) { return outputs.build(b, 0xFFFFu); }, true, {0x00, 0x01, 0xFF, 0xFF}},
        {"outputs 0x10000 refused", [&](RhpBinary& b) { return outputs.build(b, 0x10000u); }, false, {}},
        {"tuning V32 start", [&](RhpBinary& b) { return tuning32.build(b, true); }, true, {0x01}},
        {"tuning V32 stop refused", [&](RhpBinary& b) { return tuning32.build(b, false); }, false, {}},
        {"tuning V34 start", [&](RhpBinary& b) { return tuning34.build(b, true); }, true, {0x01}},
        {"tuning V34 stop", [&](RhpBinary& b) { return tuning34.build(b, false); }, true, {0x00}},
        {"network", [&](RhpBinary& b) { return network.build(b, 1, 2, 3); }, true, {0, 0, 0, 0}},
        {"battery serial request", [&](RhpBinary& b) { return sap.build(b); }, true, sapRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new buffer for each case, so bytes from an earlier request cannot pass for the result
        // of this one.
        RhpBinary out;
        EXPECT_EQ(c.build(out), c.built);
        // Compared for refused cases as well, which shows that they wrote nothing before returning
        // false.
        EXPECT_EQ(contentOf(out), c.expected);
    }
}

// Format requests are new list entries appended after what the list holds, one for V32, eight for V33.
TEST(CommandFrameTest, FormatRequestsAreAppendedAsListEntries)
{
    BTFrameFormatNandV32 format32;
    BTFrameFormatNandV33 format33;
    OMList<RhpBinary> records;
    // An entry that is already there; it must still come first and unchanged after both builds.
    records.add(bytes({0xEE}));
    EXPECT_TRUE(format32.build(records, 0x0102));
    // Uses the same list as V32, so its entries have to follow the one V32 added.
    EXPECT_TRUE(format33.build(records, 0x0102));
    // The V32 entry carries 0xFF in its second byte, where the V33 entries carry 1 to 8 in rising
    // order; the number 0x0102 follows high byte first.
    std::vector<Bytes> expected = {{0xEE}, {0x58, 0xFF, 0x01, 0x02}};
    for (uint8_t n = 1; n <= 8; ++n)
        expected.push_back({0x58, n, 0x01, 0x02});
    std::vector<Bytes> actual;
    for (const RhpBinary& record : records)
        actual.push_back(contentOf(record));
    EXPECT_EQ(actual, expected);
}

// The two status replies: bytes 2 and 3 of exactly four bytes; any other size is refused (logged) with the
// outputs unchanged.
TEST(CommandFrameTest, StatusRepliesReadBytesTwoAndThreeOfExactlyFour)
{
    BTFrameGetTuningStatusV33 tuning;
    BTFrameGetGyroCalibStatusV57 gyro;
    struct Codec {
        // Source file name of the codec, used for the trace and as the start of the expected log
        // line.
        const char* unit;
        std::function<int32_t(uint32_t&, uint32_t&, const RhpBinary&)> extract;
    };
    const Codec codecs[] = {
        {"BTFrameGetTuningStatusV33.cpp",
         [&](uint32_t& a, uint32_t& b, const RhpBinary& in) { return tuning.extract(a, b, in); }},
        {"BTFrameGetGyroCalibStatusV57.cpp",
         [&](uint32_t& a, uint32_t& b, const RhpBinary& in) { return gyro.extract(a, b, in); }},
    };
    for (const Codec& codec : codecs) {
        SCOPED_TRACE(codec.unit);
        // 99 occurs in none of the replies, so a value left alone can be told from one that was
        // read.
        uint32_t first = 99;
        uint32_t second = 99;
        // 0xAA and 0xBB would show up in a result if the wrong bytes were read, and 0xFF must come
        // out as 255, not as a negative value widened to 32 bits.
        EXPECT_EQ(codec.extract(first, second, bytes({0xAA, 0xBB, 0x05, 0xFF})), 0);
        EXPECT_EQ(first, 5u);
        EXPECT_EQ(second, 255u);
        // No bytes at all, one too few and one too many.
        for (const Bytes& wrong : {Bytes{}, Bytes{1, 2, 3}, Bytes{1, 2, 3, 4, 5}}) {
            // Set again for each size, so that every refusal is checked from the same starting
            // values.
            first = second = 99;
            LogCapture log;
            EXPECT_EQ(codec.extract(first, second, bytes(wrong)), 8);
            // The message is matched in two parts because what follows "|L" up to the next bar is
            // not fixed by this test.
            EXPECT_TRUE(log.contains(std::string(codec.unit) + "|L"));
            EXPECT_TRUE(
                log.contains("|extract|Incorrect data size, aBuffer.getSize()=" + std::to_string(wrong.size()) + "\n"));
            EXPECT_EQ(first, 99u);
            EXPECT_EQ(second, 99u);
        }
    }
}

// Display buttons: bits 4, 5, 6, 3, 2, 1, 0 of bytes 2-3, in argument order; bits 7 to 15 are not read.
TEST(CommandFrameTest, DisplayButtonsAndWirelessReplies)
{
    BTFrameDisplayButtonsStatusV34 buttons;
    struct Case {
        Bytes reply;
        int32_t status;
        std::vector<bool> expected;
    };
    const std::vector<bool> untouched(7, true);
    // 0x10 is bit 4, the first argument. 0x09 is bits 3 and 0, the fourth and seventh. 0xFF80 sets
    // only bits 7 to 15, so every button comes out false.
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x7F}, 0, std::vector<bool>(7, true)},
        {{0x00, 0x00, 0x00, 0x10}, 0, {true, false, false, false, false, false, false}},
        {{0x00, 0x00, 0x00, 0x09}, 0, {false, false, false, true, false, false, true}},
        {{0x00, 0x00, 0xFF, 0x80}, 0, std::vector<bool>(7, false)},
        {{0x00, 0x00, 0x7F}, 8, untouched},
        {{0x00, 0x00, 0x00, 0x00, 0x00}, 8, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.reply));
        // All start as true, so a button reported as false was really written, and a refused reply
        // must leave all seven true.
        bool b[7] = {true, true, true, true, true, true, true};
        LogCapture log;
        EXPECT_EQ(buttons.extract(bytes(c.reply), b[0], b[1], b[2], b[3], b[4], b[5], b[6]), c.status);
        EXPECT_EQ(std::vector<bool>(b, b + 7), c.expected);
        // A log line is expected exactly when the reply is refused.
        EXPECT_EQ(log.contains("BTFrameDisplayButtonsStatusV34.cpp|L"), c.status != 0);
    }

    BTFrameSetWirelessModeV44 wireless;
    struct WirelessCase {
        Bytes reply;
        int32_t status;
        bool standalone;
    };
    // The flag is true when either byte 2 or byte 3 is non-zero, as 01 00 and 00 01 show; 12 34 in
    // the first two bytes does not count.
    const WirelessCase replies[] = {
        {{0x00, 0x00, 0x01, 0x00}, 0, true},
        {{0x12, 0x34, 0x00, 0x00}, 0, false},
        {{0x00, 0x00, 0x00, 0x01}, 0, true},
        {{0x00, 0x00, 0x01}, 8, true},
    };
    for (const WirelessCase& c : replies) {
        SCOPED_TRACE(testing::PrintToString(c.reply));
        bool standalone = true;
        LogCapture log;
        EXPECT_EQ(wireless.extract(bytes(c.reply), standalone), c.status);
        EXPECT_EQ(standalone, c.standalone);
        // This codec returns 8 for the three-byte reply without logging, unlike the display
        // buttons codec above.
        EXPECT_EQ(log.text(), "");
    }
}

// Battery serial number: the text of a reply coded 3, cut at its length byte, at a zero byte and at the end of
// its 16-byte field whatever the length byte says; other codes leave the text; other sizes are refused.
TEST(CommandFrameTest, BatterySerialNumberStaysInsideItsField)
{
    // Builds a 24-byte reply: the code at 0, the text from 6 and the length at 22. Text longer
    // than 16 characters runs on into bytes 22 and 23 on purpose.
    auto reply = [](uint8_t code, const std::string& text, uint8_t length) {
        Bytes bytes(24, 0);
        bytes[0] = code;
        for (size_t i = 0; i < text.size() && 6 + i < 24; ++i)
            bytes[6 + i] = static_cast<uint8_t>(text[i]);
        // Written after the text, so it replaces whatever character a long text put at 22.
        bytes[22] = length;
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes reply;
        int32_t status;
        std::string text;
    };
    // In the case beyond the field, 18 characters fill bytes 6 to 23 and byte 22 then becomes 200.
    // No zero follows the field, so only the 16-byte limit can end the text. The short and long
    // replies consist of 3s, so their code is right and the size alone refuses them.
    const Case cases[] = {
        {"worked example", reply(3, "ABCDE", 5), 0, "ABCDE"},
        {"empty", reply(3, "ABCDE", 0), 0, ""},
        {"length shorter than text", reply(3, "ABCDE", 2), 0, "AB"},
        {"zero byte inside", reply(3, std::string("AB\0DE", 5), 5), 0, "AB"},
        {"length beyond the field", reply(3, "0123456789ABCDEF\x10\x01", 200), 0, "0123456789ABCDEF"},
        {"not a text reply", reply(2, "ABCDE", 5), 1, "kept"},
        {"short", Bytes(23, 3), 8, "kept"},
        {"long", Bytes(25, 3), 8, "kept"},
    };
    BTFrameSAPProtocolV57 sap;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A starting text that no reply contains, to show when extract() leaves it alone.
        OMString text("kept");
        LogCapture log;
        EXPECT_EQ(sap.extract(bytes(c.reply), text), c.status);
        EXPECT_EQ(std::string(text.c_str()), c.text);
        // Only a wrong size is logged; a reply with another code returns 1 silently.
        if (c.status == 8) {
            EXPECT_TRUE(
                log.contains("|extract|Incorrect data size ! BufferSize=" + std::to_string(c.reply.size()) + "\n"));
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }
}

} // namespace commandframetest
