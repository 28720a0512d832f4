#include "serialization/DataOverXMLBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace dataoverxmlbytestest {

namespace {

std::vector<uint8_t> xmlBytesOf(const RhpBinary& binary)
{
    return std::vector<uint8_t>(binary.getData(), binary.getData() + binary.getLength());
}

} // namespace

TEST(DataOverXMLBytes, DecodesTheZeroFreeText)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {{"empty text", "", {}},
                                     {"one byte stands for zero", "\x01", {0x00}},
                                     {"each plain byte is one less", "\x02\x42\xFE", {0x01, 0x41, 0xFD}},
                                     {"FF FE stands for FF", "\xFF\xFE", {0xFF}},
                                     {"FF FF stands for FE", "\xFF\xFF", {0xFE}},
                                     {"pairs in a row", "\xFF\xFF\xFF\xFE\xFF\xFF", {0xFE, 0xFF, 0xFE}},
                                     {"a lone FF at the end is dropped", std::string("\x42\xFF"), {0x41}},
                                     {"a text of one FF is empty", "\xFF", {}},
                                     {"FF before another byte drops only the FF", "\xFF\x01\x43", {0x00, 0x42}},
                                     {"FF FF FE is FE then a plain byte", "\xFF\xFF\xFE", {0xFE, 0xFD}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(xmlBytesOf(decodeDataOverXMLBytes(OMString(c.text.data(), c.text.size()))), c.bytes);
    }
}

} // namespace dataoverxmlbytestest
