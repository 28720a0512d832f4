// Log records that quote bad input: the excerpt itself, and every text reader quoting a huge bad line, name or
// value through it, so that a hostile input cannot flood the log.
#include "LogCapture.h"
#include "MarkupTestTree.h"
#include "SerializationTestClasses.h"

#include "serialization/InputExcerpt.h"
#include "serialization/json/JSONUnserializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "serialization/xml/DataOverXMLUnserializer.h"
#include "serialization/xml/XMLMarkupUnserializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(InputExcerpt, ShortTextsWholeLongOnesCutWithTheirLength)
{
    const std::size_t limit = InputExcerpt::kMaxBytes;
    std::string text;
    // The alphabet repeats every 26 bytes, so an excerpt that starts or ends at the wrong place
    // differs from the expected text.
    for (std::size_t i = 0; i < limit * 4; ++i)
        text += static_cast<char>('a' + i % 26);
    // A zero byte inside the text shows that the excerpt goes by the given length and does not
    // stop at a terminator. Every case but the empty one includes it.
    text[3] = '\0';
    // The limit itself is still quoted whole. One byte more gives the first kMaxBytes bytes and a
    // suffix with the full length, not the number of bytes dropped.
    const struct {
        std::size_t length;
        std::string expected;
    } cases[] = {
        {0, ""},
        {10, text.substr(0, 10)},
        {limit, text.substr(0, limit)},
        {limit + 1, text.substr(0, limit) + "... (" + std::to_string(limit + 1) + " bytes)"},
        {limit * 4, text.substr(0, limit) + "... (" + std::to_string(limit * 4) + " bytes)"},
    };
    for (const auto& c : cases) {
        // The std::string, OMString and pointer with length forms must agree on every case.
        EXPECT_EQ(InputExcerpt::of(text.substr(0, c.length)).str(), c.expected) << c.length;
        EXPECT_EQ(InputExcerpt::of(OMString(text.data(), c.length)).str(), c.expected) << c.length;
        EXPECT_EQ(InputExcerpt::of(text.data(), c.length).str(), c.expected) << c.length;
    }
}

TEST(InputExcerpt, ReadersQuoteAHugeBadInputByItsExcerpt)
{
    // 1048576 bytes, so each cut quote ends in "... (1048576 bytes)".
    const std::size_t size = 1 << 20;
    const std::string huge(size, 'x');
    const std::string cut = std::string(InputExcerpt::kMaxBytes, 'x') + "... (" + std::to_string(size) + " bytes)";
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";
    // Each row puts the huge text where its reader quotes it: a line that is neither tag nor
    // attribute, an unclosed tag name, a composition name whose value is a number instead of an
    // object, and a storage version other than 1.0.
    const struct {
        const char* reader;
        std::string text;
        std::function<bool(const std::string&)> read;
        std::string quoted;
    } cases[] = {
        {"markup", "<Root>\n__Ident : 0\n" + huge + "\n",
         [](const std::string& t) {
             markuptest::Node node;
             OMString mainName;
             return MarkupUnserializer().unserialize(t.data(), static_cast<unsigned>(t.size()), node, mainName);
         },
         "last data=|" + cut + "|"},
        {"xml markup", declaration + "<" + huge + ">\n",
         [](const std::string& t) {
             markuptest::Node node;
             OMString mainName;
             OMString styleSheet;
             return XMLMarkupUnserializer().unserialize(t.data(), static_cast<unsigned>(t.size()), node, mainName,
                                                        styleSheet);
         },
         "last data=|" + cut + "|"},
        {"json", "{\"LINK_ID\":0,\"COMPOSITIONS\":{\"" + huge + "\":5}}",
         [](const std::string& t) {
             SerializationTestPkg::TestNode node;
             return JSONUnserializer().unserialize(t.data(), static_cast<unsigned>(t.size()), node);
         },
         "Composition must be an object: " + cut},
        {"data over xml",
         "<data_encapsulated_in_xml>\n\t<metadata>\n\t<storage_version>" + huge
             + "</storage_version>\n\t</metadata>\n</data_encapsulated_in_xml>",
         [](const std::string& t) {
             markuptest::Node node;
             return DataOverXMLUnserializer().unserialize(t.data(), static_cast<unsigned>(t.size()), node);
         },
         "ERROR <VERSION> " + cut + " vs 1.0"},
    };
    for (const auto& c : cases) {
        // A new capture for each reader, so that the size check below counts the records of one
        // read only.
        LogCapture log;
        EXPECT_FALSE(c.read(c.text)) << c.reader;
        // The line feed after the quote proves that the record ends with the excerpt. The failure
        // message is itself limited to 1000 characters of log.
        EXPECT_TRUE(log.contains(c.quoted + "\n")) << c.reader << ": " << log.text().substr(0, 1000);
        // Limits everything the read logged, so a second record that quoted the megabyte whole
        // would fail here even when the expected one is right.
        EXPECT_LT(log.text().size(), 2048u) << c.reader;
    }
}
