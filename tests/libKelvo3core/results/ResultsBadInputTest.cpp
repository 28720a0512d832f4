#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace resultstest;

namespace {

std::vector<uint8_t> bytesOf(const Serializable& object, Enum_SerializationType type)
{
    if (type == SERIALIZATION_DATAOVERXML) { // written as text only
        RhpString text;
        EXPECT_TRUE(object.serialize(text, type));
        return std::vector<uint8_t>(text.data(), text.data() + text.length());
    }
    RhpBinary out;
    EXPECT_TRUE(object.serialize(out, type));
    return std::vector<uint8_t>(out.getData(), out.getData() + out.getLength());
}

// Reads the bytes into read; whatever the outcome, the result is whole: its links hold on both sides, it can
// be copied and it is destroyed cleanly.
bool readInto(const std::vector<uint8_t>& bytes, Enum_SerializationType type, Result& read)
{
    Enum_SerializationType readType = type;
    const bool ok = read.unserialize(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
                                     readType);
    if (read.getTighteningResult() != nullptr)
        expectConsistentLinks(*read.getTighteningResult());
    Result copy(read);
    if (copy.getTighteningResult() != nullptr)
        expectConsistentLinks(*copy.getTighteningResult());
    return ok;
}

bool readInto(const std::vector<uint8_t>& bytes, Enum_SerializationType type)
{
    Result read;
    return readInto(bytes, type, read);
}

} // namespace

TEST(ResultsBadInput, TruncatedDataIsRefused)
{
    const bool logging = Loggable::state().isOn();
    Result full;
    fillResult(full);
    // The forms results are stored and received in.
    for (Enum_SerializationType type : {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN,
                                        SERIALIZATION_BINARY_LITTLEENDIAN, SERIALIZATION_MARKUP}) {
        SCOPED_TRACE(serializationTypeText(type));
        const std::vector<uint8_t> bytes = bytesOf(full, type);
        ASSERT_TRUE(readInto(bytes, type));
        Loggable::state().setOn(false);
        // Lengths spread over the whole form, in steps of 1 to 17 bytes; a markup text may lose its final line
        // feed only, and then reads whole.
        for (std::size_t length = 0; length < bytes.size(); length += 1 + length % 17) {
            const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
            Result read;
            const bool accepted = readInto(cut, type, read);
            const bool lastLineFeed = type == SERIALIZATION_MARKUP && length + 1 == bytes.size();
            EXPECT_EQ(accepted, lastLineFeed) << length;
            if (accepted) {
                EXPECT_TRUE(read == full);
            }
        }
        const std::vector<uint8_t> noLineFeed(bytes.begin(), bytes.end() - 1);
        EXPECT_EQ(readInto(noLineFeed, type), type == SERIALIZATION_MARKUP);
    }
    Loggable::state().setOn(logging);
}

TEST(ResultsBadInput, CorruptedAndRandomBytesNeverBreakAResult)
{
    const bool logging = Loggable::state().isOn();
    Result full;
    fillResult(full);
    std::mt19937 random(7);
    for (Enum_SerializationType type : storedForms()) {
        SCOPED_TRACE(serializationTypeText(type));
        const std::vector<uint8_t> bytes = bytesOf(full, type);
        Loggable::state().setOn(false);
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> mutated = bytes;
            for (int flips = 1 + round % 4; flips > 0; --flips)
                mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
            readInto(mutated, type);
        }
        for (int round = 0; round < 50; ++round) {
            std::vector<uint8_t> noise(random() % 512);
            for (uint8_t& b : noise)
                b = static_cast<uint8_t>(random());
            readInto(noise, type);
        }
    }
    Loggable::state().setOn(logging);
}

TEST(ResultsBadInput, WrongCountsAndOutsideValues)
{
    // A link list naming objects that are no step results, a link to an object of the wrong class, and
    // values wider than their stored width are refused or cut, never taken as they are.
    Result full;
    fillResult(full);
    RhpString text;
    ASSERT_TRUE(full.serialize(text, SERIALIZATION_MARKUP));
    std::string markup = text.str();
    // The last-executed links point at the spindle results instead of step results.
    const std::string links = "<itsLastExecutedStepResultBySpindle>\n";
    const std::size_t at = markup.find(links);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = markup.find("</itsLastExecutedStepResultBySpindle>", at);
    const std::size_t spindle = markup.find("<TighteningResultBySpindle>");
    const std::size_t identLine = markup.rfind("__Ident : ", spindle);
    const std::string spindleIdent = markup.substr(identLine, spindle - identLine);
    markup.replace(at + links.size(), end - at - links.size(), spindleIdent + spindleIdent + "__Ident : 999\n");
    // A spindle id wider than its 16 bits and a decimals count wider than its 8 bits.
    const std::string spindleLine = "uiSpindleID : 1\n";
    markup.replace(markup.find(spindleLine), spindleLine.size(), "uiSpindleID : 65537\n");
    const std::string digits = "uiNbDigit : 3\n";
    markup.replace(markup.find(digits), digits.size(), "uiNbDigit : 259\n");

    Result read;
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    LogCapture log;
    read.unserialize(RhpString(markup.c_str()), type);
    ASSERT_NE(read.getTighteningResult(), nullptr);
    const TighteningResult& tightening = *read.getTighteningResult();
    EXPECT_EQ(tightening.getLastExecutedStepResultCount(), 0u);
    expectConsistentLinks(tightening);
    EXPECT_LE(tightening.getItsTighteningResultBySpindle().getFirst()->getUiSpindleID(), 65535u);
    EXPECT_LE(tightening.getItsTighteningResultByStep()
                  .getFirst()
                  ->getItsTighteningStepResultBySpindle()
                  .getFirst()
                  ->getUiNbDigit(),
              255u);
}
