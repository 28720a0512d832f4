#include "tarn/AlpRefHandler.h"
#include "tarn/OctetData.h"

#include "FakeTarnSession.h"
#include "RecordingEventLog.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace AlpRefHandlerImplementationPkg;

namespace {

using Words = std::vector<uint16_t>;

std::string handlerBytes(const OctetData& value)
{
    return value.getData() == nullptr ? std::string()
                                      : std::string(reinterpret_cast<const char*>(value.getData()), value.getLength());
}

OctetData valueOf(const std::string& text)
{
    return OctetData(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
}

// A loaded handler over the fake session: one item per size that the cases need.
class ReferenceHandler : public testing::Test {
protected:
    void SetUp() override
    {
        const char* items[][3] = {{"1", "One", "1"},    {"2", "Two", "2"},         {"3", "Three", "3"},
                                  {"4", "Empty", "0"},  {"5", "Largest", "30000"}, {"6", "TooLarge", "30001"},
                                  {"7", "Counter", "4"}};
        std::string text = "<Device>\n";
        for (const auto& i : items) {
            text += std::string("<Item Number=\"") + i[0] + "\" Name=\"" + i[1] + "\" Class=\"\" Size=\"" + i[2]
                    + "\" ChecksumGroup=\"CS1\" Access=\"\" Comment=\"\" Options=\"\"/>\n";
        }
        text += "</Device>\n";
        TempDirectory::writeBytes(dir.file("Table.xml"), text);
        testing::internal::CaptureStdout();
        handler.doInitHandler(&session, dir.file("Table.xml").c_str());
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(handler.getItemCount(), 7);
    }
    void TearDown() override { handler.shutdown(true); }

    std::string lastMessage() const
    {
        const std::vector<std::string> texts = log.texts();
        return texts.empty() ? std::string() : texts.back();
    }

    TempDirectory dir;
    FakeTarnSession session;
    RecordingEventLog log;
    AlpRefHandler handler{&log};
};

} // namespace

TEST_F(ReferenceHandler, ReadChoosesSingleOrMultiWordReadAndKeepsValueOnFailure)
{
    session.device[1] = {0x0A0B};
    session.device[3] = {1, 2, 3};
    session.device[5] = Words(30000, 0x0101);
    OctetData value;
    EXPECT_EQ(handler.doReadReference("One", value, 0), 0);
    EXPECT_EQ(handlerBytes(value), std::string("\x0B\x0A", 2));
    EXPECT_EQ(handler.doReadReference("Three", value, 129), 0);
    EXPECT_EQ(handlerBytes(value), std::string("\1\0\2\0\3\0", 6));
    EXPECT_EQ(handler.doReadReference("Largest", value, 0), 0);
    EXPECT_EQ(value.getLength(), 60000u);
    ASSERT_EQ(session.calls.size(), 3u);
    EXPECT_EQ(session.calls[0].operation, "sRead");
    EXPECT_EQ(session.calls[0].reference, 1);
    EXPECT_EQ(session.calls[1].operation, "read");
    EXPECT_EQ(session.calls[1].offset, 0);
    EXPECT_EQ(session.calls[1].count, 3);
    EXPECT_EQ(session.calls[1].address, 129);
    EXPECT_EQ(session.calls[2].count, 30000);

    // The session's status passes through; the caller's value is left as it was.
    session.status = 126;
    value = valueOf("kept");
    EXPECT_EQ(handler.doReadReference("Three", value, 0), 126);
    EXPECT_EQ(handlerBytes(value), "kept");
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(ReferenceHandler, RefusedTransfersSendNothingAndSayWhy)
{
    struct Case {
        const char* what;
        uint8_t status;
        std::function<uint8_t(AlpRefHandler&)> run;
        const char* text;
        uint32_t category;
    } cases[] = {
        {"read unknown", 23,
         [](AlpRefHandler& h) {
             OctetData v;
             return h.doReadReference("Nope", v, 0);
         },
         "AlpRefHandler::doReadReference pAlpRef=NULL ! ref Nope ", 128},
        {"read 30001 words", 23,
         [](AlpRefHandler& h) {
             OctetData v;
             return h.doReadReference("TooLarge", v, 0);
         },
         "AlpRefHandler::doReadReference - Reference size > Buffer size - ref TooLarge ", 128},
        {"write unknown", 21,
         [](AlpRefHandler& h) {
             OctetData v = valueOf("ab");
             return h.doWriteReference("Nope", v, 0);
         },
         "AlpRefHandler::doWriteReference AlpRef=NULL ! ref Nope ", 184},
        {"write 30001 words", 21,
         [](AlpRefHandler& h) {
             OctetData v = valueOf("ab");
             return h.doWriteReference("TooLarge", v, 0);
         },
         "AlpRefHandler::doWriteReference - Reference size > Buffer size - ref TooLarge ", 128},
        {"write too long", 21,
         [](AlpRefHandler& h) {
             OctetData v = valueOf("abcdef");
             return h.doWriteReference("Two", v, 0);
         },
         "AlpRefHandler::doWriteReference alpDataSize (6) != noWords*2(4) for ref Two", 184},
        {"write size 0", 21,
         [](AlpRefHandler& h) {
             OctetData v;
             return h.doWriteReference("Empty", v, 0);
         },
         "AlpRefHandler::doWriteReference doWriteReference zero bytes copied for ref Empty", 184},
        {"raw read unknown", 23,
         [](AlpRefHandler& h) {
             OctetData v;
             return h.doRawReadReference("Nope", v, 0, 0, 0);
         },
         "AlpRefHandler::doRawReadReference AlpRef=NULL ! ref Nope ", 184},
        {"raw read 60002 bytes", 23,
         [](AlpRefHandler& h) {
             OctetData v;
             return h.doRawReadReference("One", v, 0, 60002, 0);
         },
         "AlpRefHandler::doRawReadReference - Reference size > Buffer size - ref One ", 128},
        {"raw write unknown", 21,
         [](AlpRefHandler& h) { return h.doRawWriteReference("Nope", valueOf("ab"), 0, 0, 0); },
         "AlpRefHandler::doRawWriteReference AlpRef=NULL ! ref = Nope ", 184},
        {"raw write 60002 bytes", 21,
         [](AlpRefHandler& h) { return h.doRawWriteReference("One", valueOf("ab"), 0, 60002, 0); },
         "AlpRefHandler::doRawWriteReference - Reference size > Buffer size - ref One", 128},
        {"raw write item too large", 21,
         [](AlpRefHandler& h) { return h.doRawWriteReference("TooLarge", valueOf("ab"), 0, 0, 0); },
         "AlpRefHandler::doRawWriteReference - Reference size > Buffer size - ref TooLarge ", 184},
        {"raw write beyond the item", 21,
         [](AlpRefHandler& h) { return h.doRawWriteReference("Two", valueOf("abcd"), 1, 0, 0); },
         "AlpRefHandler::doRawWriteReference too much data for ref Two ", 184},
        {"clear unknown", 21, [](AlpRefHandler& h) { return h.doClearReference("Nope"); },
         "AlpRefHandler::doClearReference AlpRef=NULL ! ref = Nope ", 184},
        {"clear 30001 words", 21, [](AlpRefHandler& h) { return h.doClearReference("TooLarge"); },
         "AlpRefHandler::doClearReference - Reference size > Buffer size - ref TooLarge ", 128},
        {"word count unknown", 0,
         [](AlpRefHandler& h) {
             int w = 0;
             return static_cast<uint8_t>(h.getNumberOfWord("Nope", w));
         },
         "AlpRefHandler::getNumberOfWord pAlpRef=NULL ! for ref Nope ", 184},
    };
    for (const Case& c : cases) {
        const std::size_t before = log.events().size();
        EXPECT_EQ(c.run(handler), c.status) << c.what;
        const std::vector<RecordingEventLog::Event> events = log.events();
        ASSERT_EQ(events.size(), before + 1) << c.what;
        EXPECT_EQ(events.back().text, std::string("AlpRefHandler: ") + c.text) << c.what;
        EXPECT_EQ(events.back().category, c.category) << c.what;
        EXPECT_EQ(events.back().severity, 0u) << c.what;
    }
    EXPECT_TRUE(session.calls.empty());
}

TEST_F(ReferenceHandler, WritePadsShortValuesAndChoosesSingleOrMultiWordWrite)
{
    OctetData three = valueOf("\x01\x02\x03");
    EXPECT_EQ(handler.doWriteReference("Two", three, 0), 0);
    EXPECT_EQ(handlerBytes(three), std::string("\x01\x02\x03\x00", 4)); // padded in place
    OctetData two = valueOf("\x34\x12");
    EXPECT_EQ(handler.doWriteReference("One", two, 2), 0);
    OctetData none;
    EXPECT_EQ(handler.doWriteReference("One", none, 0), 0); // padded to one zero word
    ASSERT_EQ(session.calls.size(), 3u);
    EXPECT_EQ(session.calls[0].operation, "write");
    EXPECT_EQ(session.calls[0].reference, 2);
    EXPECT_EQ(session.calls[0].offset, 0);
    EXPECT_EQ(session.calls[0].words, (Words{0x0201, 0x0003}));
    EXPECT_EQ(session.calls[1].operation, "sWrite");
    EXPECT_EQ(session.calls[1].words, (Words{0x1234}));
    EXPECT_EQ(session.calls[1].address, 2);
    EXPECT_EQ(session.calls[2].words, (Words{0}));

    // Failure of the session passes through; a refused write may have padded the value already.
    session.status = 125;
    OctetData one = valueOf("\x07");
    EXPECT_EQ(handler.doWriteReference("Two", one, 0), 125);
    EXPECT_EQ(one.getLength(), 4u);
}

TEST_F(ReferenceHandler, RawTransfersAndClear)
{
    session.device[3] = {10, 11, 12};
    OctetData value = valueOf("old");
    // byteCount 5 reads 2 words; 0 reads the whole item.
    EXPECT_EQ(handler.doRawReadReference("Three", value, 1, 5, 0), 0);
    EXPECT_EQ(handlerBytes(value), std::string("\x0B\0\x0C\0", 4));
    EXPECT_EQ(handler.doRawReadReference("Three", value, 0, 0, 129), 0);
    EXPECT_EQ(value.getLength(), 6u);
    // Raw write with byteCount 0 at offset 0: the value's words; with a byteCount: that many words, zero-filled.
    EXPECT_EQ(handler.doRawWriteReference("Two", valueOf("abcd"), 0, 0, 0), 0);
    EXPECT_EQ(handler.doRawWriteReference("Three", valueOf("\x01\x02\x03"), 1, 6, 0), 0);
    EXPECT_EQ(handler.doRawWriteReference("Three", valueOf("\x01\x02\x03"), 0, 0, 0), 0); // odd last byte dropped
    // Clear writes zeros over the whole item, one-word items too, to the session's own device.
    EXPECT_EQ(handler.doClearReference("One"), 0);
    EXPECT_EQ(handler.doClearReference("Counter"), 0);

    struct Expected {
        const char* operation;
        uint8_t reference;
        uint16_t offset;
        uint16_t count;
        Words words;
        uint8_t address;
    } expected[] = {
        {"read", 3, 1, 2, {}, 0},
        {"read", 3, 0, 3, {}, 129},
        {"write", 2, 0, 2, {0x6261, 0x6463}, 0},
        {"write", 3, 1, 3, {0x0201, 0x0003, 0}, 0},
        {"write", 3, 0, 1, {0x0201}, 0},
        {"write", 1, 0, 1, {0}, 0},
        {"write", 7, 0, 4, {0, 0, 0, 0}, 0},
    };
    ASSERT_EQ(session.calls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const FakeTarnSession::Call& call = session.calls[i];
        EXPECT_EQ(call.operation, expected[i].operation) << i;
        EXPECT_EQ(call.reference, expected[i].reference) << i;
        EXPECT_EQ(call.offset, expected[i].offset) << i;
        EXPECT_EQ(call.count, expected[i].count) << i;
        EXPECT_EQ(call.words, expected[i].words) << i;
        EXPECT_EQ(call.address, expected[i].address) << i;
    }

    // A failed raw read leaves the value.
    session.status = 127;
    value = valueOf("kept");
    EXPECT_EQ(handler.doRawReadReference("Three", value, 0, 0, 0), 127);
    EXPECT_EQ(handlerBytes(value), "kept");
}

TEST_F(ReferenceHandler, WithoutTableOrSessionEveryTransferIsRefused)
{
    handler.shutdown(false); // keeps the table
    EXPECT_EQ(handler.getItemCount(), 7);
    handler.shutdown(true);
    OctetData value = valueOf("ab");
    EXPECT_EQ(handler.doReadReference("One", value, 0), 23);
    EXPECT_EQ(handler.doWriteReference("One", value, 0), 21);
    EXPECT_EQ(handler.doRawReadReference("One", value, 0, 0, 0), 23);
    EXPECT_EQ(handler.doRawWriteReference("One", value, 0, 0, 0), 21);
    EXPECT_EQ(handler.doClearReference("One"), 21);
    EXPECT_EQ(handler.getChecksumGroup("One"), 0);
    int words = 0;
    EXPECT_FALSE(handler.getNumberOfWord("One", words));
    const std::vector<std::string> texts = log.texts();
    const std::vector<std::string> wanted = {
        "AlpRefHandler: AlpRefHandler::doReadReference pHashTable=NULL ! ref One ",
        "AlpRefHandler: AlpRefHandler::doWriteReference pHashTable=NULL ! ref One ",
        "AlpRefHandler: AlpRefHandler::doRawReadReference pHashTable=NULL ! ref One ",
        "AlpRefHandler: AlpRefHandler::doRawWriteReference pHashTable=NULL ! ref = One ",
        "AlpRefHandler: AlpRefHandler::doClearReference pHashTable=NULL ! ref = One ",
        "AlpRefHandler: AlpRefHandler::getNumberOfWord pHashTable=NULL ! for ref One ",
    };
    EXPECT_EQ(texts, wanted);
    EXPECT_TRUE(session.calls.empty());

    // A handler without an event log writes nothing and still refuses.
    AlpRefHandler silent;
    EXPECT_EQ(silent.doReadReference("One", value, 0), 23);
    EXPECT_EQ(silent.getLog(), nullptr);
}

TEST_F(ReferenceHandler, WordCountCanBePrinted)
{
    int words = 0;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(handler.getNumberOfWord("Three", words));
    EXPECT_TRUE(handler.getNumberOfWord("Two", words, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "AlpRefHandler::getNumberOfWord reference = 2 uiWordNb = 2\n");
    EXPECT_EQ(words, 2);
    EXPECT_EQ(handler.getChecksumGroup("Two"), 1);
}
