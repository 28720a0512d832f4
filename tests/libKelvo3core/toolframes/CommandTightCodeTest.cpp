// The tight-code record of both codecs: marker and 30-byte text, the length check before the number check, the
// highest number of each version, the default (erasing) record, and the reading of a record.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "results/TightCode.h"
#include "toolframes/BTFrameTightCodeV36.h"
#include "toolframes/BTFrameTightCodeV42.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commandtightcodetest {

// Runs the V36 and V42 tight-code codecs through their common base class, so that one table or
// loop serves both. Building is checked for its status, bytes and log message. Extracting is
// checked for the text it stores and for the fields it must leave alone. The expected records come
// from a small helper, not from the codecs.
typedef std::vector<uint8_t> Bytes;

// Always gives 32 bytes: the marker 0, 1 and the text, filled up with zeros. Text beyond 30
// characters would be cut by the resize.
Bytes record(const std::string& text)
{
    Bytes bytes = {0x00, 0x01};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.resize(32, 0);
    return bytes;
}

// The text is passed as a C string, so it would end at its first zero byte.
TightCode codeOf(uint32_t number, const std::string& text)
{
    TightCode code(number);
    code.setSCode(text.c_str());
    return code;
}

// Number 0 is accepted only with an empty text, and the result is a marked record of zeros.
TEST(CommandTightCodeTest, BuildChecksLengthThenNumberPerVersion)
{
    const std::string thirty(30, 'x');
    BTFrameTightCodeV36 v36;
    BTFrameTightCodeV42 v42;
    struct Case {
        BTFrameTightCode* codec;
        const char* unit;
        uint32_t number;
        std::string text;
        int32_t status;
        const char* message;
    };
    // The last accepted number is 4 for V36 and 10 for V42. Number 9 with 31 characters breaks
    // both rules in V36 and returns 1, not 12, which shows that the length is checked first.
    const Case cases[] = {
        {&v36, "BTFrameTightCodeV36.cpp", 4, "AB", 0, nullptr},
        {&v36, "BTFrameTightCodeV36.cpp", 5, "AB", 12, "|build|Tight Code 5 not handled in this API\n"},
        {&v36, "BTFrameTightCodeV36.cpp", 0, "", 0, nullptr},
        {&v36, "BTFrameTightCodeV36.cpp", 0, "A", 12, "|build|Tight Code 0 not handled in this API\n"},
        {&v36, "BTFrameTightCodeV36.cpp", 1, thirty, 0, nullptr},
        {&v36, "BTFrameTightCodeV36.cpp", 9, thirty + "y", 1, "|build|Incorrect Tight Code size ! size =31\n"},
        {&v42, "BTFrameTightCodeV42.cpp", 10, "AB", 0, nullptr},
        {&v42, "BTFrameTightCodeV42.cpp", 11, "AB", 12, "|build|Tight Code 11 not handled in this API\n"},
        {&v42, "BTFrameTightCodeV42.cpp", 0, "", 0, nullptr},
        {&v42, "BTFrameTightCodeV42.cpp", 3, thirty + "y", 1, "|build|Incorrect Tight Code size ! size =31\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.number) + " " + c.text);
        RhpBinary out;
        LogCapture log;
        EXPECT_EQ(c.codec->build(out, codeOf(c.number, c.text)), c.status);
        const Bytes built(out.getData(), out.getData() + out.getLength());
        // A refused code must leave the buffer empty, without even the marker.
        EXPECT_EQ(built, c.status == 0 ? record(c.text) : Bytes{});
        if (c.message != nullptr) {
            EXPECT_TRUE(log.contains(std::string(c.unit) + "|L"));
            EXPECT_TRUE(log.contains(c.message));
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }
}

// The text up to its first zero byte (all 30 without one) from a record marked 1; another marker leaves the code;
// other sizes refused. Nothing but the text ever changes.
TEST(CommandTightCodeTest, ExtractTakesTheTextOfMarkedRecordsOnly)
{
    // Fills the whole field, so no zero byte ends the text and the reader has to stop at 30 by
    // itself.
    const std::string thirty = "0123456789abcdefghijABCDEFGHIJ";
    Bytes unmarked = record("NEW");
    // Clears only the marker; NEW stays in the record and would replace the old text if the marker
    // were ignored.
    unmarked[1] = 0;
    struct Case {
        Bytes bytes;
        int32_t status;
        std::string text;
    };
    // The 31 and 33 byte records are filled with 1s, so their marker byte is right and only the
    // size can refuse them. The unmarked record returns 0 although nothing is taken from it.
    const Case cases[] = {
        {record(thirty), 0, thirty}, {record("AB"), 0, "AB"},  {unmarked, 0, "old"},
        {Bytes(31, 1), 8, "old"},    {Bytes(33, 1), 8, "old"},
    };
    BTFrameTightCodeV36 v36;
    BTFrameTightCodeV42 v42;
    // The casts give both pointers the same type, without which the braced list has no common
    // element type.
    for (BTFrameTightCode* codec : {static_cast<BTFrameTightCode*>(&v36), static_cast<BTFrameTightCode*>(&v42)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.bytes.size());
            // 7 is above the highest number V36 builds, yet extract() must accept the code and
            // keep its number.
            TightCode code = codeOf(7, "old");
            code.setSName("name");
            code.setSComment("comment");
            LogCapture log;
            EXPECT_EQ(codec->extract(RhpBinary(c.bytes.data(), static_cast<uint32_t>(c.bytes.size())), code), c.status);
            EXPECT_EQ(std::string(code.getSCode().c_str()), c.text);
            EXPECT_EQ(code.getUiTightCodeNbr(), 7u);
            EXPECT_EQ(std::string(code.getSName().c_str()), "name");
            EXPECT_EQ(std::string(code.getSComment().c_str()), "comment");
            if (c.status == 8) {
                EXPECT_TRUE(
                    log.contains("|extract|Incorrect data size ! BufferSize=" + std::to_string(c.bytes.size()) + "\n"));
            }
        }
    }
}

} // namespace commandtightcodetest
