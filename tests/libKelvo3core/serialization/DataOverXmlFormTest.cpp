#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"

#include "LogCapture.h"
#include "SerializationTestHelpers.h"
#include "serialization/xml/DataOverXMLSerializer.h"
#include "serialization/xml/DataOverXMLUnserializer.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace markuptest;

namespace {

// The zero-free text of bytes, by the rule: FF as FF FE, FE as FF FF, any other byte b as b + 1.
std::string zeroFree(const RhpBinary& bytes)
{
    std::string text;
    for (uint32_t i = 0; i < bytes.getLength(); ++i) {
        const uint8_t b = bytes.getData()[i];
        if (b == 0xFF)
            text += "\xFF\xFE";
        else if (b == 0xFE)
            text += "\xFF\xFF";
        else
            text += static_cast<char>(b + 1);
    }
    return text;
}

// CRC-16 with the reflected polynomial 0x8408, initial value 0, no final inversion, bit by bit.
unsigned crc16(const std::string& text)
{
    unsigned crc = 0;
    for (unsigned char c : text) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0x8408u : crc >> 1;
    }
    return crc;
}

std::string envelope(const std::string& type, const std::string& metadata, const std::string& data,
                     const std::string& checksum, const std::string& version = "1.0")
{
    return "<data_encapsulated_in_xml>\n\t<metadata>\n\t<storage_version>" + version + "</storage_version>\n\t<type>"
           + type + "</type>\n\t<type_specific_metadata>\n" + metadata + "\t</type_specific_metadata>\n\t</metadata>\n"
           + "\t<data>" + data + "</data>\n\t<data_checksum>" + checksum
           + "</data_checksum>\n</data_encapsulated_in_xml>";
}

// Bytes with the three values the zero-free text treats apart, and metadata lines of its own.
class Bytes : public Serializable {
public:
    RhpBinary bin;
    const OMString& getClassName() const override
    {
        static const OMString name("Bytes");
        return name;
    }
    void resetToDefault() override { bin = RhpBinary(); }
    void serializeAttributes(SerializerForAttributes& s) const override { s.serializeAttribute(1, "bin", bin); }
    void unserializeAttributes(UnserializerForAttributes& u) override { u.unserializeAttribute(1, "bin", &bin); }
    void serializeTypeSpecificMetadata(OMString& out) const override { out += "\t\tlength=3\n"; }
};

class DataOverXmlTest : public testing::Test {
protected:
    void SetUp() override
    {
        LogCapture quiet;
        factory = std::make_unique<SerializerFactory>();
    }
    void TearDown() override
    {
        LogCapture quiet;
        factory.reset();
    }
    bool read(const std::string& text, Serializable& object, std::string& log)
    {
        LogCapture capture;
        const ExactCopy exact(text);
        const bool ok = DataOverXMLUnserializer().unserialize(exact.data(), exact.size(), object);
        log = capture.text();
        return ok;
    }
    std::unique_ptr<SerializerFactory> factory;
};

} // namespace

TEST_F(DataOverXmlTest, TextOfTheHolderExample)
{
    const auto holder = Holder::example();
    const RhpBinary binary = writeBinary(*holder);
    const std::string data = zeroFree(binary);
    const std::string expected = envelope("Holder", "\t\tnone", data, std::to_string(crc16(data)));

    RhpString text("kept|");
    ASSERT_TRUE(factory->serialize(*holder, text, SERIALIZATION_DATAOVERXML, "", ""));
    EXPECT_EQ(text.str(), "kept|" + expected);
    // The default metadata line runs on into the closing metadata tag; nothing follows the closing tag.
    EXPECT_NE(expected.find("\t\tnone\t</type_specific_metadata>\n"), std::string::npos);
    EXPECT_EQ(expected.back(), '>');

    EXPECT_EQ(SerializerFactory::autodetectSerializationType(expected.data(), static_cast<unsigned>(expected.size())),
              SERIALIZATION_DATAOVERXML);
    Holder copy;
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(copy.unserialize(RhpString(expected), type));
    expectExampleValues(copy);
    OMString className;
    EXPECT_TRUE(unserializeClassName(RhpString(expected), className, type));
    EXPECT_EQ(className, "Holder");
}

TEST_F(DataOverXmlTest, SpecialBytesAndOwnMetadata)
{
    Bytes bytes;
    const uint8_t special[] = {0x00, 0xFE, 0xFF};
    bytes.bin = RhpBinary(special, 3);
    RhpString text;
    ASSERT_TRUE(bytes.serialize(text, SERIALIZATION_DATAOVERXML));
    EXPECT_NE(text.str().find("\t<type_specific_metadata>\n\t\tlength=3\n\t</type_specific_metadata>\n"),
              std::string::npos);
    EXPECT_NE(text.str().find(std::string("\x01\xFF\xFF\xFF\xFE", 5)), std::string::npos);
    EXPECT_EQ(text.str().find('\0'), std::string::npos);
    Bytes copy;
    std::string log;
    ASSERT_TRUE(read(text.str(), copy, log)) << log;
    EXPECT_EQ(copy.bin, bytes.bin);
}

TEST_F(DataOverXmlTest, ChecksumGuardsTheData)
{
    // The nine characters 123456789 have the checksum 8585 (0x2189): the data passes the check and is then
    // refused by the binary reader; any other checksum stops the read before.
    Holder holder;
    std::string log;
    EXPECT_FALSE(read(envelope("Holder", "\t\tnone", "123456789", "8586"), holder, log));
    EXPECT_TRUE(hasLogLine(log, "ERROR", "Serializable", "unserializeDataOverXML",
                           "Checksum are different ! 8585 vs 8586 (size=9)"))
        << log;
    EXPECT_TRUE(hasLogLine(log, "ERROR", "DataOverXMLUnserializer", "unserialize", "ERROR unserializeDataOverXML !"));
    EXPECT_FALSE(read(envelope("Holder", "\t\tnone", "123456789", "8585"), holder, log));
    EXPECT_TRUE(hasLogLine(log, "ERROR", "Serializable", "unserializeDataOverXML",
                           "Failed to unserialize from binary format Holder"))
        << log;

    // One changed character of a written text.
    RhpString text;
    ASSERT_TRUE(Holder::example()->serialize(text, SERIALIZATION_DATAOVERXML));
    std::string changed = text.str();
    const std::size_t at = changed.find("<data>") + 20;
    changed[at] = static_cast<char>(changed[at] + 1);
    EXPECT_FALSE(read(changed, holder, log));
    EXPECT_NE(log.find("|unserializeDataOverXML|Checksum are different ! "), std::string::npos) << log;
}

TEST_F(DataOverXmlTest, EnvelopeFaultsGiveTheirMessages)
{
    RhpString written;
    ASSERT_TRUE(Holder::example()->serialize(written, SERIALIZATION_DATAOVERXML));
    const std::string good = written.str();
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {good.substr(0, 165), "ERROR <SIZE> 165 vs 166"},
        {" " + good, "ERROR <TAG> <data_encapsulated_in_xml>"},
        {replace(good, "</data_encapsulated_in_xml>", "</data_encapsulated>"),
         "ERROR <TAG> <data_encapsulated_in_xml>"},
        {replace(good, "</storage_version>", "</storage>"), "ERROR <TAG> <storage_version>"},
        {replace(good, "<storage_version>1.0", "<storage_version>1.1"), "ERROR <VERSION> 1.1 vs 1.0"},
        {replace(good, "<type>", "<kind>"), "ERROR <TAG> <type>"},
        {replace(good, "<type>Holder", "<type>Other"), "ERROR <TYPE> Other vs Holder"},
        {replace(good, "</data>", "</dat>"), "ERROR <TAG> <data>"},
        {replace(good, "<data_checksum>", "<checksum>"), "ERROR <TAG> <data_checksum>"},
    };
    for (const Case& c : cases) {
        Holder holder;
        std::string log;
        EXPECT_FALSE(read(c.text, holder, log)) << c.message;
        EXPECT_TRUE(hasLogLine(log, "ERROR", "DataOverXMLUnserializer", "unserialize", c.message)) << log;
    }

    // Read for its class name only, a text whose type names another class gives the class of its data.
    const std::string other = replace(good, "<type>Holder", "<type>Other");
    OMString className;
    EXPECT_TRUE(
        DataOverXMLUnserializer().unserializeClassName(other.data(), static_cast<unsigned>(other.size()), className));
    EXPECT_EQ(className, "Holder");
}

TEST_F(DataOverXmlTest, AFailedBinaryFormLeavesTheDataEmpty)
{
    // A link to an object written nowhere in the tree makes the binary form fail.
    Holder holder;
    Item stranger;
    holder.itsFavourite = &stranger;
    RhpString text;
    LogCapture log;
    EXPECT_FALSE(DataOverXMLSerializer().serialize(holder, text));
    EXPECT_TRUE(hasLogLine(log.text(), "ERROR", "Serializable", "serializeDataOverXML",
                           "Failed to serialize in binary format Holder"));
    EXPECT_NE(text.str().find("\t<data></data>\n\t<data_checksum>0</data_checksum>\n"), std::string::npos);
}

TEST_F(DataOverXmlTest, TruncatedAndMutatedTextsFailCleanly)
{
    RhpString written;
    ASSERT_TRUE(Holder::example()->serialize(written, SERIALIZATION_DATAOVERXML));
    const std::string good = written.str();
    for (std::size_t length = 0; length < good.size(); ++length) {
        Holder holder;
        std::string log;
        EXPECT_FALSE(read(good.substr(0, length), holder, log)) << length;
        LogCapture quiet;
        OMString className;
        EXPECT_FALSE(
            DataOverXMLUnserializer().unserializeClassName(good.data(), static_cast<unsigned>(length), className));
    }
    Random random(0xD0);
    const std::string alphabet = "<>/_datencpsulmixyorgvhk\n\t0123456789.\xFE\xFF";
    for (int round = 0; round < 2000; ++round) {
        const std::string text = randomText(random, round, alphabet, good);
        Holder holder;
        std::string log;
        read(text, holder, log);
    }
}
