// The scan engine's identifier record built for a generated barcode: the record's decoder reads the text back
// from the words as the session receives them (each word's high byte first).
#include "base/RhpBinary.h"
#include "batterytool/BTManagerScannedIdentifier.h"
#include "toolframes/BTFrameIdentifierV35.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace btmanagerscannedidentifiertest {

using Identifier = BatteryToolTarnDeviceManagerImplementationPkg::BTManagerScannedIdentifier;

std::string decoded(const std::vector<uint16_t>& words, int32_t& status)
{
    std::vector<uint8_t> bytes;
    for (uint16_t word : words) {
        bytes.push_back(static_cast<uint8_t>(word >> 8));
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    }
    const RhpBinary record(bytes.data(), static_cast<uint32_t>(bytes.size()));
    OMString text("untouched");
    BTFrameIdentifierV35 decoder;
    status = decoder.extract(text, record);
    return text.str();
}

TEST(BTManagerScannedIdentifierTest, TheRecordDecodesToTheTextCutToWhatItHolds)
{
    const std::string longest(Identifier::maximumTextLength, 'x');
    struct Row {
        std::string identifier;
        std::string text;
    };
    const Row rows[] = {
        {"AB12", "AB12"},   {"ABC-12345", "ABC-12345"}, // odd length: the last byte keeps its place
        {"Z", "Z"},         {"", ""},
        {longest, longest}, {longest + "yz", longest},
    };
    for (const Row& row : rows) {
        const std::vector<uint16_t> words = Identifier::words(row.identifier);
        EXPECT_EQ(Identifier::wordCount, words.size());
        int32_t status = -1;
        EXPECT_EQ(row.text, decoded(words, status)) << row.identifier;
        EXPECT_EQ(0, status) << row.identifier;
    }
}

} // namespace btmanagerscannedidentifiertest
