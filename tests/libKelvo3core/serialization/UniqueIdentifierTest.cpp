/*
 * Checks an identifier made of four 32-bit words, a key and a text format by sending known values
 * out and back through texts, serializers, store buffers and raw bytes. The tests largely share
 * one sample value and its two spellings, so a word that is lost or out of place shows up in the
 * comparison. Failures are judged by the returned code, by what is left in the identifier and by
 * the captured log lines. The random generator reads ordinary files in place of a device, which
 * makes its output predictable, and a buffer with preset answers brings about the store and load
 * errors.
 */
#include "MarkupTestHelpers.h"

#include "LogCapture.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "base/RhpBinary.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/UniqueIdentifier.h"
#include "serialization/UniqueIdentifierGenerator.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>

using markuptest::hasLogLine;

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace uniqueidentifiertest {

namespace {

// The four words differ from one another, so two exchanged parts cannot go unnoticed. The format
// stays at the constructor's 1, the plain text.
UniqueIdentifier sample(int32_t key = 0)
{
    UniqueIdentifier id;
    id.setPart1(0x01234567u);
    id.setPart2(0x89ABCDEFu);
    id.setPart3(0xFEDCBA98u);
    id.setPart4(0x76543210u);
    id.setIKey(key);
    return id;
}

// The sample's words written one after the other as 32 upper-case digits, which is format 1.
const char* const kPlain = "0123456789ABCDEFFEDCBA9876543210";
// The same digits in format 0, 36 characters long. The dashes do not follow the word borders: the
// second word, 89ABCDEF, is split into 89AB and CDEF, and the third, FEDCBA98, gives FEDC and the
// start of the last group.
const char* const kDashed = "01234567-89AB-CDEF-FEDC-BA9876543210";

// A file of the given bytes in a fresh temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& bytes)
    {
        // mkdtemp writes the name it chose over the X's, so this must be a writable array and not
        // a pointer to a literal. Each object gets its own folder, so two can be alive in one
        // test.
        char folder[] = "/tmp/guidtestXXXXXX";
        m_folder = mkdtemp(folder);
        m_path = m_folder + "/words";
        FILE* file = std::fopen(m_path.c_str(), "wb");
        // Written by length, since the bytes may contain zeros: the first word of the generator
        // test is four of them.
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    ~TempFile()
    {
        // rmdir only removes an empty folder, so the file has to go first.
        std::remove(m_path.c_str());
        rmdir(m_folder.c_str());
    }
    // The pointer is valid only as long as this object lives.
    const char* path() const { return m_path.c_str(); }

private:
    std::string m_folder;
    std::string m_path;
};

// A markup buffer whose begin and end of store and load answer what the test says.
class RefusingSupport : public MarkUpPSBuffer {
public:
    // In these three fields 0 lets the real buffer answer, and any other value is returned in its
    // place.
    int beginStoreResult = 0;
    int endStoreResult = 0;
    int beginLoadResult = 0;
    int beginStore(PersistentItem* object) override
    {
        // With a preset answer the real beginStore is not called at all, so the store is refused
        // before anything is begun.
        return beginStoreResult != 0 ? beginStoreResult : MarkUpPSBuffer::beginStore(object);
    }
    int endStore(PersistentItem* object) override
    {
        // Unlike the two begin methods, this one runs the real step first and only then replaces
        // its answer, so the failure comes at the very end of a store that was otherwise carried
        // out.
        const int result = MarkUpPSBuffer::endStore(object);
        return endStoreResult != 0 ? endStoreResult : result;
    }
    int beginLoad(PersistentItem* object, const int& mode) override
    {
        return beginLoadResult != 0 ? beginLoadResult : MarkUpPSBuffer::beginLoad(object, mode);
    }
};

} // namespace

TEST(UniqueIdentifier, PlainAndDashedTexts)
{
    UniqueIdentifier fresh;
    EXPECT_TRUE(fresh.isNull());
    EXPECT_EQ(fresh.getFormat(), 1);
    EXPECT_EQ(fresh.getIKey(), 0);
    // A null identifier has two spellings: an empty text in the plain format, but a full row of
    // zeros when the dashed one is forced.
    EXPECT_EQ(fresh.getUUIDString(), "");
    EXPECT_EQ(fresh.getUUIDStringForceFormat(0), "00000000-0000-0000-0000-000000000000");

    const UniqueIdentifier id = sample();
    EXPECT_EQ(id.getUUIDString(), kPlain);
    EXPECT_EQ(id.getUUIDStringForceFormat(1), kPlain);
    EXPECT_EQ(id.getUUIDStringForceFormat(0), kDashed);
    EXPECT_EQ(id.getUUIVString().str(), kPlain);
    EXPECT_EQ(id.getUUIVStringForceFormat(0).str(), kDashed);
    {
        LogCapture log;
        // Only 0 and 1 are formats. Another value gives an empty text and an error line.
        EXPECT_EQ(id.getUUIDStringForceFormat(2), "");
        EXPECT_TRUE(
            hasLogLine(log.text(), "ERROR", "UniqueIdentifier", "getUUIDStringForceFormat", "Invalid format value."));
    }

    // Either text sets the parts; the key and the format stay.
    for (const char* text :
         {kPlain, kDashed, "0123456789abcdeffedcba9876543210", "01234567-89ab-cdef-fedc-ba9876543210"}) {
        UniqueIdentifier read;
        // Key 4 and format 0 both differ from the fresh values 0 and 1, so a parser that reset
        // them would be caught.
        read.setIKey(4);
        read.setFormat(0);
        LogCapture log;
        read.setFromUUIDString(text);
        EXPECT_EQ(log.text(), "") << text;
        // The plain upper-case text is expected although the format is 0 here and some inputs are
        // lower case or dashed: getUUIDString() does not follow the stored format.
        EXPECT_EQ(read.getUUIDString(), kPlain) << text;
        EXPECT_EQ(read.getIKey(), 4);
        EXPECT_EQ(read.getFormat(), 0);
    }
    UniqueIdentifier zeros = sample();
    // Thirty-two zeros are a valid text. Starting from the sample shows that the parts are really
    // overwritten.
    zeros.setFromUUIDString("00000000000000000000000000000000");
    EXPECT_TRUE(zeros.isNull());

    UniqueIdentifier hex;
    hex.setFromHexString(kPlain);
    EXPECT_EQ(hex.getUUIDStringForceFormat(0), kDashed);
    // setFromHexString() takes the plain form only. The dashed text, good for setFromUUIDString(),
    // clears the value read just before.
    hex.setFromHexString(kDashed);
    EXPECT_TRUE(hex.isNull());
}

TEST(UniqueIdentifier, BadTextsGiveANullIdentifier)
{
    // Several rows have a correct length, 32 or 36, and fail only on their characters. The 0x
    // prefix and the leading minus matter most, because strtoul would accept both.
    const std::string bad[] = {
        "0123456789ABCDEF-EDCBA9876543210", // 32 characters holding a dash
        "0123456789ABCDEFFEDCBA987654321", // 31
        "0123456789ABCDEFFEDCBA98765432100", // 33
        "01234567-89AB-CDEF-FEDC-BA987654321", // 35
        "0123456-789AB-CDEF-FEDC-BA9876543210", // a dash out of place
        "01234567-89AB-CDEF-FEDC+BA9876543210",
        "0123456789ABCDEFFEDCBA98765432G0", // a letter that is no digit
        "01234567-89AB-CDEF-FEDC-BA98765432 0", "0x23456789ABCDEFFEDCBA9876543210",
        "-1234567-89AB-CDEF-FEDC-BA9876543210",
    };
    for (const std::string& text : bad) {
        // Starts from a valid value with key 3, to show that a bad text clears the parts instead
        // of leaving the old ones, and that the key survives.
        UniqueIdentifier id = sample(3);
        LogCapture log;
        id.setFromUUIDString(text);
        EXPECT_TRUE(id.isNull()) << text;
        EXPECT_EQ(id.getIKey(), 3);
        EXPECT_TRUE(hasLogLine(log.text(), "ERROR", "UniqueIdentifier", "setFromUUIDString",
                               "Invalid GUID string format, GUID part are now set to 0"))
            << text;
        UniqueIdentifier hex = sample();
        hex.setFromHexString(text);
        EXPECT_TRUE(hex.isNull()) << text;
    }
    UniqueIdentifier id = sample();
    LogCapture log;
    // The empty text also gives null but is no error, so nothing is logged. It is what a null
    // identifier writes in the plain format.
    id.setFromUUIDString("");
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(log.text(), "");
}

TEST(UniqueIdentifier, ComparisonAndCopies)
{
    UniqueIdentifier a = sample(1);
    UniqueIdentifier b = sample(2);
    // The parts are the same here, so the key alone makes them unequal.
    EXPECT_NE(a, b);
    b.setIKey(1);
    // The formats now differ, 1 against 0, and the two still compare equal: the format takes no
    // part in equality. This is why the copies below have their format checked separately.
    b.setFormat(0);
    EXPECT_EQ(a, b);
    b.setPart4(0);
    EXPECT_FALSE(a == b);
    UniqueIdentifier copy(b);
    EXPECT_EQ(copy.getFormat(), 0);
    EXPECT_EQ(copy, b);
    copy = a;
    EXPECT_EQ(copy.getFormat(), 1);
    EXPECT_EQ(copy.getUUIDString(), kPlain);
    // Self-assignment must leave the value as it was.
    copy = copy;
    EXPECT_EQ(copy, a);
    copy.clear();
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(copy.getIKey(), 0);
    b.resetToDefault();
    EXPECT_EQ(b.getFormat(), 1);
    EXPECT_EQ(b.getClassName(), "UniqueIdentifier");
}

TEST(UniqueIdentifier, GeneratorSeedings)
{
    // The array seeding of the published generator, checked against its reference outputs.
    const uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
    std::mt19937 reference = UniqueIdentifierGenerator::seededWithKey(key, 4);
    for (uint32_t expected : {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u})
        EXPECT_EQ(reference(), expected);
    // The bytes are folded from the lowest up, each step multiplying by 257: 1, then 259, then
    // 66566, then 17107466. The 1u keeps the arithmetic unsigned.
    EXPECT_EQ(UniqueIdentifierGenerator::fold(0x04030201u), ((1u * 257 + 2) * 257 + 3) * 257 + 4);

    // 624 words from the device give the first four outputs of that seeding.
    std::string words;
    for (uint32_t i = 0; i < UniqueIdentifierGenerator::kKeyWords; ++i) {
        // Gives every index a word that can be worked out again, as the check of word 623 does.
        // The product wraps modulo 2^32 in the same way in both places.
        const uint32_t word = i * 2654435761u;
        words.append(reinterpret_cast<const char*>(&word), 4);
    }
    TempFile device(words);
    std::array<uint32_t, UniqueIdentifierGenerator::kKeyWords> read{};
    ASSERT_TRUE(UniqueIdentifierGenerator::readKey(device.path(), read));
    EXPECT_EQ(read[623], 623u * 2654435761u);
    // The expected parts come from seeding with the same words by hand. generate() must return the
    // first four outputs in order, and the same four again for the same file.
    std::mt19937 seeded = UniqueIdentifierGenerator::seededWithKey(read.data(), read.size());
    const std::array<uint32_t, 4> parts = UniqueIdentifierGenerator::generate(device.path());
    for (uint32_t part : parts)
        EXPECT_EQ(part, seeded());
    EXPECT_EQ(UniqueIdentifierGenerator::generate(device.path()), parts);

    // A short device, or none, falls back to the single seed, which the count keeps apart within one second.
    TempFile shortDevice(words.substr(0, words.size() - 1));
    EXPECT_FALSE(UniqueIdentifierGenerator::readKey(shortDevice.path(), read));
    EXPECT_FALSE(UniqueIdentifierGenerator::readKey("/nonexistent/urandom", read));
    std::set<std::array<uint32_t, 4>> seen;
    // Alternates the missing and the short device. The set drops duplicates, so a size of 50 means
    // that no two calls gave the same parts.
    for (int i = 0; i < 50; ++i)
        seen.insert(UniqueIdentifierGenerator::generate(i % 2 == 0 ? "/nonexistent/urandom" : shortDevice.path()));
    EXPECT_EQ(seen.size(), 50u);
}

TEST(UniqueIdentifier, GenerateKeepsKeyAndFormat)
{
    UniqueIdentifier id;
    id.setIKey(9);
    id.setFormat(0);
    id.generate();
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(id.getIKey(), 9);
    EXPECT_EQ(id.getFormat(), 0);
    UniqueIdentifier other;
    other.generate();
    EXPECT_NE(id.getUUIDString(), other.getUUIDString());
    const OMString text = newUUIDString();
    EXPECT_EQ(text.length(), 32u);
    // newUUIDString() gives the plain form: 32 upper-case digits without dashes.
    EXPECT_EQ(text.str().find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(UniqueIdentifier, SerialisedAttributes)
{
    LogCapture quiet;
    SerializerFactory factory;
    quiet.text();
    for (Enum_SerializationType type :
         {SERIALIZATION_BINARY, SERIALIZATION_MARKUP, SERIALIZATION_XMLMARKUP, SERIALIZATION_DATAOVERXML}) {
        for (int32_t format : {0, 1}) {
            UniqueIdentifier id = sample(7);
            id.setFormat(format);
            RhpString text;
            RhpBinary bytes;
            // The binary type needs a byte buffer, while the other three write text.
            ASSERT_TRUE(type == SERIALIZATION_BINARY ? id.serialize(bytes, type) : id.serialize(text, type)) << type;
            UniqueIdentifier copy;
            // Set anew in each round, so the reader has to recognise the type from the content
            // every time.
            Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
            ASSERT_TRUE(type == SERIALIZATION_BINARY ? copy.unserialize(bytes, detect)
                                                     : copy.unserialize(text, detect));
            EXPECT_EQ(copy, id) << type;
            if (type == SERIALIZATION_MARKUP) {
                // Equality ignores the format, so the written text itself is searched for the
                // dashed or the plain spelling.
                EXPECT_NE(text.str().find(std::string("sUid : ") + (format == 0 ? kDashed : kPlain) + "\niKey : 7\n"),
                          std::string::npos);
            }
        }
    }
    // A null identifier in the plain format writes an empty text and reads back null.
    UniqueIdentifier null;
    RhpString text;
    ASSERT_TRUE(null.serialize(text, SERIALIZATION_XMLMARKUP));
    EXPECT_NE(text.str().find("<sUid type=\"attr\"></sUid>"), std::string::npos);
    // Starts from the sample, so that reading the empty text has to clear the parts to pass.
    UniqueIdentifier copy = sample();
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(copy.unserialize(text, detect));
    EXPECT_TRUE(copy.isNull());
}

TEST(UniqueIdentifier, StoreAndLoadThroughBuffers)
{
    UniqueIdentifier id = sample(5);
    MarkUpPSBuffer markup;
    ASSERT_EQ(id.Store(&markup), 0);
    EXPECT_EQ(markup.getBuffer().str(), std::string("<DefaultName>\n__Ident : 0\n<UniqueIdentifier>\nsUid : ") + kPlain
                                            + "\niKey : 5\n</UniqueIdentifier>\n</DefaultName>\n");
    // Changed between the two stores, so the markup buffer holds the plain text and the XML buffer
    // the dashed one, and the loads below cover both spellings.
    id.setFormat(0);
    XMLMarkUpPSBuffer xml;
    ASSERT_EQ(id.Store(&xml), 0);
    EXPECT_NE(xml.getBuffer().str().find(std::string("<sUid type=\"attr\">") + kDashed
                                         + "</sUid>\n<iKey type=\"attr\">5</iKey>"),
              std::string::npos);
    for (PSBuffer* buffer : {static_cast<PSBuffer*>(&markup), static_cast<PSBuffer*>(&xml)}) {
        // Each buffer is loaded twice, so a load must not use up its content.
        for (int mode : {0, 1}) {
            UniqueIdentifier copy;
            ASSERT_EQ(copy.Load(buffer, mode), 0);
            EXPECT_EQ(copy, id);
        }
    }
}

TEST(UniqueIdentifier, SupportFaultsAreReported)
{
    // The first three numbers are the preset answers of the buffer, followed by the result
    // expected from Store or Load. An empty method name means that nothing may be logged: -2 from
    // beginStore is passed on silently, while -2 from beginLoad is reported as a parse error.
    struct Case {
        int beginStore;
        int endStore;
        int beginLoad;
        int result;
        const char* method;
        const char* message;
    } cases[] = {
        {-1, 0, 0, -1, "UniqueIdentifier::Store", "can not open the file"},
        {-2, 0, 0, -2, "", ""},
        {0, -4, 0, -4, "UniqueIdentifier::Store", "can not write in the file"},
        {0, -3, 0, -3, "UniqueIdentifier::Store", "store operation failed"},
        {0, 0, -1, -1, "UniqueIdentifier::Load", "can not open the file"},
        {0, 0, -2, -2, "UniqueIdentifier::Load", "Parse error"},
        {0, 0, -5, -5, "UniqueIdentifier::Load", "Reading file error"},
    };
    for (const Case& c : cases) {
        RefusingSupport support;
        support.beginStoreResult = c.beginStore;
        support.endStoreResult = c.endStore;
        support.beginLoadResult = c.beginLoad;
        UniqueIdentifier id = sample();
        LogCapture log;
        // A row with a preset beginLoad runs Load, and the others run Store.
        const int result = c.beginLoad != 0 ? id.Load(&support, 0) : id.Store(&support);
        EXPECT_EQ(result, c.result);
        if (*c.method != '\0') {
            EXPECT_TRUE(hasLogLine(log.text(), "ERROR", "UniqueIdentifier", c.method, c.message)) << log.text();
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }
}

TEST(UniqueIdentifier, RawWords)
{
    // The key must stay 0 here. The frame holds just the four words, 16 bytes, so equality with a
    // fresh identifier works only because both keys are 0.
    const UniqueIdentifier id = sample();
    for (bool swap : {false, true}) {
        RhpBinary bytes;
        id.BTFrameBuild(bytes, swap);
        ASSERT_EQ(bytes.getLength(), 16u);
        uint32_t first = 0;
        // Copied out rather than read through a cast pointer, which would need the buffer to be
        // aligned for a 32-bit word.
        std::memcpy(&first, bytes.getData(), 4);
        // The swap reverses the bytes within a word, so 01 23 45 67 becomes 67 45 23 01.
        // Extracting with the same flag undoes it.
        EXPECT_EQ(first, swap ? 0x67452301u : 0x01234567u);
        UniqueIdentifier read;
        uint32_t used = 0;
        ASSERT_TRUE(read.BTFrameExtract(bytes.getData(), used, swap));
        EXPECT_EQ(used, 16u);
        EXPECT_EQ(read, id);
    }
    UniqueIdentifier read;
    uint32_t used = 0;
    LogCapture log;
    // A null buffer is refused with false and an error line, not read.
    EXPECT_FALSE(read.BTFrameExtract(nullptr, used, false));
    EXPECT_TRUE(hasLogLine(log.text(), "ERROR", "UniqueIdentifier", "BTFrameExtract", "pBuffer is NULL"));
}

} // namespace uniqueidentifiertest
