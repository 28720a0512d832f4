/*
 * Pins down the bytes that BinarySerializer writes: the section layout, the header codes of
 * attributes, the names tables at the end and the errors for trees that cannot be stored. Small
 * objects, often a ScriptedObject whose callback writes a single attribute, go through
 * writeBinary, and the tests then look at fixed offsets of the result. Where a form is valid it is
 * mostly read back too, so that writer and reader are held to the same layout. The last test
 * compares forms written on a fresh thread with forms written on a thread that has written before.
 */
#include "LogCapture.h"
#include "SerializationTestClasses.h"
#include "SerializationTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>

using namespace SerializationTestPkg;

namespace {

// The root of the worked example: class A, attribute 1 an unsigned int 5.
class GoldenA : public SerializableTable<GoldenA> {
public:
    // uiValue has no initializer of its own; the reset gives it the 5 declared in the table, and
    // that 5 is what the worked example expects in the form.
    GoldenA() { resetToDefault(); }
    static void declareTable(SerializableClassTable<GoldenA>& table)
    {
        table.name("A").attribute(1, "uiValue", &GoldenA::uiValue, 5u);
    }
    uint32_t uiValue;
};

ScriptedObject withBinaryAttribute(uint32_t id, uint32_t length)
{
    ScriptedObject object;
    object.writeAttributes = [id, length](SerializerForAttributes& s) {
        RhpBinary value;
        for (uint32_t i = 0; i < length; ++i) {
            // The cast keeps the low 8 bits, so the pattern starts again at 0 after 255; the check
            // on the read side repeats the same cast.
            const uint8_t b = static_cast<uint8_t>(i);
            value.append(&b, 1);
        }
        s.serializeAttribute(id, "binValue", value);
    };
    return object;
}

} // namespace

TEST(BinarySerializer, WorkedExampleInBothByteOrders)
{
    // After the magic, 0x1C = 28 is the main size: link id (4), object size field (4) and 20 bytes
    // of object. Those 20 are the class id (2), the attribute section (4 + 6) and two empty
    // sections (4 + 4). The record 14 01 05 00 00 00 has 1 for a one-byte id and 4 for a four-byte
    // value in its header. The class table then takes 3 bytes, a two-byte length and "A", before
    // two empty tables.
    const std::vector<uint8_t> little = {0x9A, 0xCB, 0xAD, 0x85, 0x1C, 0,    0,    0, 0, 0, 0, 0, 0x14, 0, 0, 0, 0, 0,
                                         0x06, 0,    0,    0,    0x14, 0x01, 0x05, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0, 0,
                                         0x03, 0,    0,    0,    0x01, 0,    0x41, 0, 0, 0, 0, 0, 0,    0, 0};
    const std::vector<uint8_t> big = {0x85, 0xAD, 0xCB, 0x9A, 0,    0, 0, 0x1C, 0,    0, 0, 0, 0, 0, 0, 0x14, 0, 0, 0,
                                      0,    0,    0x06, 0x14, 0x01, 0, 0, 0,    0x05, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0,
                                      0,    0x03, 0,    0x01, 0x41, 0, 0, 0,    0,    0, 0, 0, 0};
    GoldenA a;
    bool ok = false;
    EXPECT_EQ(bytesOf(writeBinary(a, SERIALIZATION_BINARY_LITTLEENDIAN, &ok)), little);
    EXPECT_TRUE(ok);
    EXPECT_EQ(bytesOf(writeBinary(a, SERIALIZATION_BINARY, &ok)), little);
    EXPECT_EQ(bytesOf(writeBinary(a, SERIALIZATION_BINARY_BIGENDIAN, &ok)), big);
    EXPECT_TRUE(ok);

    for (const std::vector<uint8_t>* form : {&little, &big}) {
        GoldenA read;
        // The default is already 5, so without this a read that stored nothing would pass.
        read.uiValue = 0;
        EXPECT_TRUE(readBinary(*form, read));
        EXPECT_EQ(read.uiValue, 5u);
    }
}

TEST(BinarySerializer, EmptyRootAndRefusedTypes)
{
    ScriptedObject empty("E");
    const std::vector<uint8_t> form = bytesOf(writeBinary(empty));
    // magic, main size, link id, object size 14, class id 0, three empty sections, then the tables.
    const std::vector<uint8_t> expected = {0x9A, 0xCB, 0xAD, 0x85, 22, 0, 0,   0, 0, 0, 0, 0, 14, 0, 0,
                                           0,    0,    0,    0,    0,  0, 0,   0, 0, 0, 0, 0, 0,  0, 0,
                                           3,    0,    0,    0,    1,  0, 'E', 0, 0, 0, 0, 0, 0,  0, 0};
    EXPECT_EQ(form, expected);

    for (Enum_SerializationType type : {SERIALIZATION_AUTODETECTION, SERIALIZATION_MARKUP, SERIALIZATION_UNKNOWN}) {
        RhpBinary out;
        LogCapture log;
        BinarySerializer writer;
        EXPECT_FALSE(writer.serialize(empty, out, type));
        EXPECT_TRUE(log.contains("ERROR | BinarySerializer|L")) << type;
        EXPECT_TRUE(log.contains("|detectSwap|Unexpected value of tSerializationType = " + std::to_string(type)));
        EXPECT_EQ(out.getLength(), 0u);
    }
}

TEST(BinarySerializer, AppendsAfterExistingBytes)
{
    GoldenA a;
    RhpBinary out;
    const uint8_t prefix[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // With bytes in front, a size or position counted from the start of the buffer would come out
    // 10 too high; the comparison below shows that the form is the same as one written into an
    // empty buffer.
    out.append(prefix, 10);
    BinarySerializer writer;
    EXPECT_TRUE(writer.serialize(a, out, SERIALIZATION_BINARY));
    const std::vector<uint8_t> all = bytesOf(out);
    EXPECT_EQ(std::vector<uint8_t>(all.begin(), all.begin() + 10), std::vector<uint8_t>(prefix, prefix + 10));
    EXPECT_EQ(std::vector<uint8_t>(all.begin() + 10, all.end()), bytesOf(writeBinary(a)));
    GoldenA read;
    BinaryUnserializer reader;
    EXPECT_TRUE(reader.unserialize(reinterpret_cast<const char*>(out.getData()) + 10, out.getLength() - 10, read));
}

TEST(BinarySerializer, AttributeIdWidths)
{
    // The ids lie on both sides of each change of width. The high half of the header gives the
    // width: 1, 2 or 3 for one, two or four id bytes; the low half stays 2, the code of a one-byte
    // value.
    struct Case {
        uint32_t id;
        uint8_t header;
        std::size_t idBytes;
    } cases[] = {{0, 0x12, 1}, {255, 0x12, 1}, {256, 0x22, 2}, {65535, 0x22, 2}, {65536, 0x32, 4}, {70000, 0x32, 4}};
    for (const Case& c : cases) {
        ScriptedObject object;
        object.writeAttributes = [&c](SerializerForAttributes& s) { s.serializeAttribute(c.id, "ui8", uint8_t(9)); };
        const std::vector<uint8_t> form = bytesOf(writeBinary(object));
        // The attribute section's size field is at 18, the record at 22.
        ASSERT_GT(form.size(), 27u);
        // One header byte, the id and one value byte: 3 for id 255, 4 for id 256, 6 for id 70000.
        EXPECT_EQ(form[18], 2 + c.idBytes) << c.id;
        EXPECT_EQ(form[22], c.header) << c.id;
        uint32_t id = 0;
        for (std::size_t i = 0; i < c.idBytes; ++i)
            id |= static_cast<uint32_t>(form[23 + i]) << (8 * i);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(form[23 + c.idBytes], 9);

        uint8_t value = 0;
        ScriptedObject read;
        read.readAttributes = [&](UnserializerForAttributes& u) {
            EXPECT_TRUE(u.unserializeAttribute(c.id, "ui8", &value));
        };
        EXPECT_TRUE(readBinary(form, read));
        EXPECT_EQ(value, 9);
    }
}

TEST(BinarySerializer, ValueLengthCodes)
{
    // Lengths 0, 1, 2, 4 and 8 are told by the size code alone. Other lengths follow the id in
    // one, two or four bytes under codes 6, 7 and 8: length 3 gives header 0x16 and the byte 3,
    // length 256 gives 0x17 and the bytes 0 and 1.
    struct Case {
        uint32_t length;
        uint8_t sizeCode;
        std::size_t lengthBytes;
    } cases[] = {{0, 1, 0}, {1, 2, 0},   {2, 3, 0},   {3, 6, 1},     {4, 4, 0},    {8, 5, 0},
                 {5, 6, 1}, {255, 6, 1}, {256, 7, 2}, {65535, 7, 2}, {65536, 8, 4}};
    for (const Case& c : cases) {
        const ScriptedObject object = withBinaryAttribute(3, c.length);
        const std::vector<uint8_t> form = bytesOf(writeBinary(object));
        EXPECT_EQ(form[22], 0x10 | c.sizeCode) << c.length;
        uint32_t stored = 0;
        for (std::size_t i = 0; i < c.lengthBytes; ++i)
            stored |= static_cast<uint32_t>(form[24 + i]) << (8 * i);
        if (c.lengthBytes != 0) {
            EXPECT_EQ(stored, c.length);
        }
        for (Enum_SerializationType type : {SERIALIZATION_BINARY_LITTLEENDIAN, SERIALIZATION_BINARY_BIGENDIAN}) {
            RhpBinary value;
            ScriptedObject read;
            // Needed for length 0, where a value that was found and one that was missing both
            // leave value empty.
            bool found = false;
            read.readAttributes = [&](UnserializerForAttributes& u) { found = u.unserializeAttribute(3, "b", &value); };
            EXPECT_TRUE(readBinary(writeBinary(object, type), read));
            EXPECT_TRUE(found);
            ASSERT_EQ(value.getLength(), c.length);
            for (uint32_t i = 0; i < c.length; ++i)
                ASSERT_EQ(value.getData()[i], static_cast<uint8_t>(i));
        }
    }
    // Two 4-byte integers make 8 bytes: size code 5, no length field.
    ScriptedObject list;
    list.writeAttributes = [](SerializerForAttributes& s) { s.serializeAttribute(1, "l", OMList<int32_t>{1, 2}); };
    EXPECT_EQ(bytesOf(writeBinary(list))[22], 0x15);
}

TEST(BinarySerializer, ClassNamesAreEnteredOnce)
{
    TestAllKinds root;
    for (int i = 0; i < 100; ++i)
        root.itsItems.add(new TestItem());
    const std::vector<uint8_t> form = bytesOf(writeBinary(root));
    const std::string text(form.begin(), form.end());
    // The first and the last place of the name agree, so it is not spelled again for each of the
    // 100 items; reading them back shows that their class is still found.
    EXPECT_EQ(text.find("TestItem"), text.rfind("TestItem"));
    TestAllKinds read;
    EXPECT_TRUE(readBinary(form, read));
    EXPECT_EQ(read.itsItems.getCount(), 100u);
}

TEST(BinarySerializer, LinkOutsideTheTreeAndDoubleCompositionFail)
{
    TestItem outside;
    TestAllKinds root;
    root.itsFavourite = &outside;
    {
        LogCapture log;
        bool ok = true;
        const RhpBinary form = writeBinary(root, SERIALIZATION_BINARY, &ok);
        EXPECT_FALSE(ok);
        // A failed write still leaves bytes in the output, so a caller has to go by the result and
        // not by the length.
        EXPECT_GT(form.getLength(), 0u);
        EXPECT_TRUE(log.contains("|checkObjectsInstanciation|Link has been stored without corresponding composition"));
    }
    // Takes the stray link away, so that the double composition is the only fault left in the
    // tree.
    root.itsFavourite = nullptr;
    TestItem* shared = new TestItem();
    root.itsItems.add(shared);
    root.itsItemVector.push_back(shared);
    {
        LogCapture log;
        bool ok = true;
        const std::vector<uint8_t> form = bytesOf(writeBinary(root, SERIALIZATION_BINARY, &ok));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(log.contains("Duplicated composition of TestItem"));
        // The second record carries 999999 as its link id.
        const uint8_t refused[] = {0x3F, 0x42, 0x0F, 0x00};
        EXPECT_NE(std::search(form.begin(), form.end(), refused, refused + 4), form.end());
    }
    // Leaves the shared item in one container only, so that root does not hold the same pointer
    // twice when it is destroyed.
    root.itsItemVector.clear();
}

// A form whose names tables are those of the thread's last form takes their bytes again: alternating trees
// and byte orders give each the bytes a thread that never wrote before gives.
TEST(BinarySerializer, AFormWritesTheNamesTablesOfItsOwnTree)
{
    GoldenA a;
    TestAllKinds kinds;
    kinds.itsItems.add(new TestItem());
    ScriptedObject scripted("E");
    const Enum_SerializationType orders[] = {SERIALIZATION_BINARY_LITTLEENDIAN, SERIALIZATION_BINARY_BIGENDIAN};
    const Serializable* trees[] = {&a, &kinds, &scripted};
    std::vector<std::vector<uint8_t>> cold;
    std::thread fresh([&] {
        for (const Serializable* tree : trees)
            for (Enum_SerializationType order : orders)
                cold.push_back(bytesOf(writeBinary(*tree, order)));
    });
    // The vector is filled by the other thread without a lock, so it may be read only after the
    // join.
    fresh.join();
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t i = 0;
        for (const Serializable* tree : trees)
            for (Enum_SerializationType order : orders) {
                // The first write follows a form of another tree or byte order, the second follows
                // its own twin, so both new and repeated tables are compared. The index i must
                // advance in the loop order in which cold was filled.
                EXPECT_EQ(bytesOf(writeBinary(*tree, order)), cold[i]) << tree->getClassName().str() << " " << order;
                EXPECT_EQ(bytesOf(writeBinary(*tree, order)), cold[i]) << tree->getClassName().str() << " " << order;
                ++i;
            }
    }
}
