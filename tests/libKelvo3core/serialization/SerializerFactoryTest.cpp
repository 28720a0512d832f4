/*
 * Checks how SerializerFactory recognises a form from its bytes, carries objects through the entry
 * points, words its refusals and keeps a single instance. Recognition is a static function and
 * needs no factory. FactoryTest makes one factory for each of its tests, which the entry points of
 * the objects then find through the shared instance. The lifecycle tests expect that no factory
 * exists when they begin, so a factory left behind by another test would make them fail.
 */
#include "LogCapture.h"
#include "SerializationTestClasses.h"
#include "SerializationTestHelpers.h"

#include "serialization/DummySerializable.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace SerializationTestPkg;

namespace {

Enum_SerializationType detect(const std::string& bytes)
{
    return SerializerFactory::autodetectSerializationType(bytes.data(), static_cast<unsigned>(bytes.size()));
}

class FactoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The constructor logs its disabled flags, which the lifecycle test checks; here the text
        // is caught and dropped.
        LogCapture quiet;
        factory.reset(new SerializerFactory());
    }
    // Gives up the shared instance, so the next test starts without a factory.
    void TearDown() override { factory.reset(); }
    std::unique_ptr<SerializerFactory> factory;
};

} // namespace

TEST(SerializerFactoryRecognition, FormsAndBoundaries)
{
    const std::string magic3("\x9A\xCB\xAD\x85", 4);
    const std::string pad(300, 'x');
    struct Case {
        std::string bytes;
        Enum_SerializationType type;
        const char* what;
    } cases[] = {
        {magic3, SERIALIZATION_UNKNOWN, "magic alone, 4 bytes"},
        {magic3 + "x", SERIALIZATION_BINARY, "magic and one byte"},
        {std::string("\x85\xAD\xCB\x9A", 4) + "x", SERIALIZATION_BINARY, "big-endian v3"},
        {std::string("\x99\xCB\xAD\x85", 4) + "x", SERIALIZATION_BINARY, "v2"},
        {std::string("\x85\xAD\xCB\x99", 4) + "x", SERIALIZATION_BINARY, "big-endian v2"},
        {std::string("\x98\xCB\xAD\x85", 4) + "x", SERIALIZATION_BINARY, "v1"},
        {std::string("\x85\xAD\xCB\x98", 4) + "x", SERIALIZATION_BINARY, "big-endian v1"},
        {std::string("\x97\xCB\xAD\x85", 4) + "x", SERIALIZATION_UNKNOWN, "magic 97"},
        {std::string("\x9B\xCB\xAD\x85", 4) + "x", SERIALIZATION_UNKNOWN, "magic 9B"},
        {"__Ident : 0", SERIALIZATION_MARKUP, "markup, exactly 11 bytes"},
        {"__Ident : ", SERIALIZATION_UNKNOWN, "10 bytes"},
        {pad.substr(0, 245) + "__Ident : 0" + pad, SERIALIZATION_MARKUP, "ident ending at byte 256"},
        {pad.substr(0, 250) + "__Ident : 0" + pad, SERIALIZATION_UNKNOWN, "ident ending past byte 256"},
        {"pers_support", SERIALIZATION_XMLMARKUP, "exactly 12 bytes"},
        {pad + pad.substr(0, 200) + "pers_support" + pad, SERIALIZATION_XMLMARKUP, "at 500"},
        {pad + pad.substr(0, 201) + "pers_support" + pad, SERIALIZATION_UNKNOWN, "ending past byte 512"},
        {"<x>__Ident : 0</x> pers_support", SERIALIZATION_MARKUP, "both: markup first"},
        {"<data_encapsulated_in_xml>", SERIALIZATION_DATAOVERXML, "data over XML, 26 bytes"},
        {" <data_encapsulated_in_xml>", SERIALIZATION_UNKNOWN, "leading space"},
        {"{}", SERIALIZATION_JSON, "JSON"},
        {"{\"a\":1}\n", SERIALIZATION_UNKNOWN, "JSON and a line end"},
        {"{", SERIALIZATION_UNKNOWN, "one brace"},
        {"", SERIALIZATION_UNKNOWN, "empty"},
    };
    // The magic needs at least one byte after it, and both byte orders are reported as plain
    // SERIALIZATION_BINARY. The markers must end within a window: 245 + 11 = 256 is still found as
    // markup, 250 + 11 = 261 is not; for XML markup 500 + 12 = 512 is found and 501 + 12 = 513 is
    // not. With both markers present, markup wins. The data over XML tag must stand at the very
    // start, and a line end after the closing brace is enough to lose JSON.
    for (const Case& c : cases)
        EXPECT_EQ(detect(c.bytes), c.type) << c.what;
    // A null pointer gives unknown even with a length that is not zero.
    EXPECT_EQ(SerializerFactory::autodetectSerializationType(nullptr, 10), SERIALIZATION_UNKNOWN);
}

TEST_F(FactoryTest, BinaryRoundTripThroughTheEntryPoints)
{
    TestAllKinds root;
    root.fillWithGeneratedValues(21);
    for (Enum_SerializationType type :
         {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN}) {
        RhpBinary out;
        ASSERT_TRUE(root.serialize(out, type));
        Enum_SerializationType autodetect = SERIALIZATION_AUTODETECTION;
        TestAllKinds read;
        ASSERT_TRUE(read.unserialize(out, autodetect));
        // The caller's variable still asks for detection and is not replaced by the form found, so
        // it can be used again for the framed read below.
        EXPECT_EQ(autodetect, SERIALIZATION_AUTODETECTION);
        EXPECT_TRUE(read.tableEquals(root));

        TestAllKinds fromPlain;
        // The type is passed in a variable of its own, which keeps the loop's value out of the
        // call.
        Enum_SerializationType stated = type;
        EXPECT_TRUE(fromPlain.unserialize(reinterpret_cast<const char*>(out.getData()),
                                          static_cast<int>(out.getLength()), stated));
        EXPECT_TRUE(fromPlain.tableEquals(root));

        // Starts with other text, so the check below shows that the name was really replaced.
        OMString className("stale");
        Enum_SerializationType detectType = SERIALIZATION_AUTODETECTION;
        EXPECT_TRUE(unserializeClassName(out, className, detectType));
        EXPECT_EQ(className, "TestAllKinds");

        // A form inside a larger buffer, read by offset and count.
        RhpBinary framed;
        const uint8_t head[3] = {1, 2, 3};
        framed.append(head, 3);
        framed += out;
        framed.append(head, 3);
        TestAllKinds inFrame;
        // The offset skips the three leading bytes and the count keeps the three trailing ones
        // out. Both are needed: at offset 0 the buffer does not begin with the magic.
        EXPECT_TRUE(inFrame.unserialize(framed, autodetect, 3, out.getLength()));
        EXPECT_TRUE(inFrame.tableEquals(root));
        EXPECT_TRUE(unserializeClassName(framed, className, detectType, 3, out.getLength()));
    }
}

TEST_F(FactoryTest, RefusalsAndTheirTexts)
{
    TestItem item;
    RhpBinary bin;
    RhpString text;
    OMString mainName, styleSheet, className;
    // Made before the table, because the messages of some cases contain its length.
    const RhpBinary valid = writeBinary(item);
    // A case pairs a call that must return false with a text its log must contain. The first two
    // cases repeat one call to check the start and the end of the same message, leaving open what
    // stands between. The calls capture the locals above by reference and run while these still
    // exist.
    struct Case {
        const char* what;
        std::function<bool()> call;
        std::string message;
    } cases[] = {
        {"write type 0", [&] { return factory->serialize(item, bin, SERIALIZATION_AUTODETECTION, "", ""); },
         "ERROR | SerializerFactory|L"},
        {"write type 0 text", [&] { return factory->serialize(item, bin, SERIALIZATION_AUTODETECTION, "", ""); },
         "|serialize|Unexpected value of tSerializationType = 0\n"},
        {"write type 6", [&] { return factory->serialize(item, bin, SERIALIZATION_DATAOVERXML, "", ""); },
         "Unexpected value of tSerializationType = 6\n"},
        {"write -1", [&] { return factory->serialize(item, bin, SERIALIZATION_UNKNOWN, "", ""); },
         "Unexpected value of tSerializationType = -1\n"},
        {"binary into text", [&] { return factory->serialize(item, text, SERIALIZATION_BINARY_BIGENDIAN, "", ""); },
         "|serialize|RhpString is not allowed for binary serialization\n"},
        {"text type 0", [&] { return factory->serialize(item, text, SERIALIZATION_AUTODETECTION, "", ""); },
         "Unexpected value of tSerializationType = 0\n"},
        {"read size 0",
         [&] {
             // A size of zero is refused before the content matters, even with a valid type
             // stated.
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize("x", 0, item, t, mainName, styleSheet);
         },
         "|unserialize|Size NUL provided to unserialize class TestItem\n"},
        {"read null",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(nullptr, 4, item, t, mainName, styleSheet);
         },
         "NULL data pointer provided to unserialize class TestItem\n"},
        {"read unknown form",
         [&] {
             Enum_SerializationType t = SERIALIZATION_AUTODETECTION;
             return factory->unserialize("hello", 5, item, t, mainName, styleSheet);
         },
         "Not able to autodetect serialization type to unserialize class TestItem\n"},
        {"read type 8",
         [&] {
             // The stated type decides and not the bytes: the same two characters would be
             // detected as JSON, but type 8 is not accepted for reading here.
             Enum_SerializationType t = SERIALIZATION_OMBREL_JSON;
             return factory->unserialize("{}", 2, item, t, mainName, styleSheet);
         },
         "|unserialize|Unexpected value 8 during unserialization of class TestItem\n"},
        {"read detected XML markup",
         [&] {
             // Detection succeeds, since the 14 bytes contain pers_support. The refusal comes
             // later, from the XML reader, which is why the message names unserializeMainObject.
             Enum_SerializationType t = SERIALIZATION_AUTODETECTION;
             return factory->unserialize("<pers_support>", 14, item, t, mainName, styleSheet);
         },
         "|unserializeMainObject|XML header not found while unserialize into class TestItem, last data=|pers_support|\n"},
        {"empty binary",
         [&] {
             // An empty container has its own message, different from the one for a size of zero.
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(RhpBinary(), item, t, mainName, styleSheet, 0, 0);
         },
         "Empty RhpBinary provided to unserialize class TestItem\n"},
        {"empty text",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(RhpString(), item, t, mainName, styleSheet, 0, 0);
         },
         "Empty RhpString provided to unserialize class TestItem\n"},
        {"offset at the end",
         [&] {
             // An offset equal to the length is still a valid position, but nothing is left to
             // read, so the message is about the size. One byte further, in the next case, the
             // offset itself is reported as incorrect.
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(valid, item, t, mainName, styleSheet, valid.getLength(), 0);
         },
         "Size NUL provided to unserialize class TestItem\n"},
        {"offset past the end",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(valid, item, t, mainName, styleSheet, valid.getLength() + 1, 0);
         },
         "Incorrect values, uiDataSize=" + std::to_string(valid.getLength()) + ", uiParseFromOffset="
             + std::to_string(valid.getLength() + 1) + " provided to unserialize class TestItem\n"},
        {"count past the end",
         [&] {
             // In 32 bits, 2 + 4294967295 wraps round to 1, which is less than the length. A check
             // that compared only this sum with the length would let the count through.
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(valid, item, t, mainName, styleSheet, 2, 0xFFFFFFFFu);
         },
         "Incorrect values, uiDataSize=" + std::to_string(valid.getLength())
             + ", uiParseFromOffset=2, uiNbBytesToParse=4294967295 provided to unserialize class TestItem\n"},
        {"sub-range null",
         [&] {
             // The overload with offset and count has its own wording for a null pointer.
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserialize(nullptr, 4, item, t, mainName, styleSheet, 0, 0);
         },
         "|unserialize|Buffer pointer is NULL\n"},
        {"class name size 0",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserializeClassName("x", 0, className, t);
         },
         "|unserializeClassName|Data with size=0 provided\n"},
        {"class name null",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserializeClassName(nullptr, 3, className, t);
         },
         "NULL data pointer provided\n"},
        {"class name unknown form",
         [&] {
             Enum_SerializationType t = SERIALIZATION_AUTODETECTION;
             return factory->unserializeClassName("abc", 3, className, t);
         },
         "Not able to autodetect serialization type\n"},
        {"class name of JSON",
         [&] {
             // The bytes are detected as JSON, type 7, but a class name is not read from that
             // form.
             Enum_SerializationType t = SERIALIZATION_AUTODETECTION;
             return factory->unserializeClassName("{}", 2, className, t);
         },
         "Unexpected value of tSerializationTypeLocal = 7\n"},
        {"class name empty binary",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserializeClassName(RhpBinary(), className, t, 0, 0);
         },
         "|unserializeClassName|Empty RhpBinary provided\n"},
        {"class name empty text",
         [&] {
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserializeClassName(RhpString(), className, t, 0, 0);
         },
         "Empty RhpString provided\n"},
        {"class name offset",
         [&] {
             // This relies on the binary form of a TestItem being shorter than 999 bytes.
             Enum_SerializationType t = SERIALIZATION_BINARY;
             return factory->unserializeClassName(valid, className, t, 999, 0);
         },
         "Incorrect values, uiDataSize=" + std::to_string(valid.getLength()) + ", uiParseFromOffset=999 provided\n"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier call cannot satisfy a later
        // one.
        LogCapture log;
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_TRUE(log.contains(c.message)) << c.what << "\n" << log.text();
    }
    // All the refused writes shared these two buffers, and none may have left a byte in them.
    EXPECT_EQ(bin.getLength(), 0u);
    EXPECT_EQ(text.length(), 0u);
}

TEST(SerializerFactoryLifecycle, SingletonAndMissingFactory)
{
    TestItem item;
    RhpBinary out;
    {
        LogCapture log;
        EXPECT_FALSE(item.serialize(out, SERIALIZATION_BINARY));
        Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
        EXPECT_FALSE(item.unserialize(out, type));
        OMString className("x");
        EXPECT_FALSE(unserializeClassName(out, className, type));
        // Even a refused call empties the name, so a caller does not go on with an old one.
        EXPECT_EQ(className, "");
        EXPECT_TRUE(
            log.contains("SerializerFactory singleton is not instanciated, not possible to serialize class TestItem"));
        EXPECT_TRUE(log.contains(
            "SerializerFactory singleton is not instanciated, not possible to unserialize class TestItem"));
    }
    // Opened before the factories are made, since the messages checked at the end come from their
    // constructors.
    LogCapture log;
    SerializerFactory* first = new SerializerFactory();
    // The place is already taken, so this one does not become the instance. Deleting it must leave
    // the first in place; only deleting the first sets the instance back to null.
    SerializerFactory* second = new SerializerFactory();
    EXPECT_EQ(ISerializerFactory::GetInstance(), first);
    delete second;
    EXPECT_EQ(ISerializerFactory::GetInstance(), first);
    delete first;
    EXPECT_EQ(ISerializerFactory::GetInstance(), nullptr);
    EXPECT_TRUE(log.contains("WARNING | SerializerFactory|L"));
    EXPECT_TRUE(log.contains("|SerializerFactory|libkelvo3core: Flag TEST_FLAG disabled\n"));
    EXPECT_TRUE(log.contains("|SerializerFactory|libkelvo3core: Flag TEST_FLAG1 disabled\n"));
}

// Readers make the process's factory when nothing made one; a factory made before is kept. The first half runs in a
// child of its own (a death test's fork), since the factory it makes stays for the process.
TEST(SerializerFactoryLifecycle, EnsureInstanceMakesOneFactoryAndKeepsAnEarlierOne)
{
    // With a factory already present, the child would not show that ensureInstance makes one, so
    // the test stops here.
    ASSERT_EQ(ISerializerFactory::GetInstance(), nullptr);
    // The child reports through its exit code: 0 only if a factory was made and the second call
    // kept the same one. The parent's instance stays null, as the child works on its own copy of
    // the process.
    EXPECT_EXIT(
        {
            SerializerFactory::ensureInstance();
            ISerializerFactory* made = ISerializerFactory::GetInstance();
            SerializerFactory::ensureInstance();
            std::exit(made != nullptr && ISerializerFactory::GetInstance() == made ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Lives on the stack and gives up the instance at the end of the test. ensureInstance must
    // find it and make no other.
    SerializerFactory own;
    SerializerFactory::ensureInstance();
    EXPECT_EQ(ISerializerFactory::GetInstance(), &own);
}
