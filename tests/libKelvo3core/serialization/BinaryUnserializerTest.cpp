/*
 * Feeds binary forms to BinaryUnserializer and checks the objects, the return value and the logged
 * messages. Valid forms come from writeBinary or, for the older versions and for odd names tables,
 * from a FormBuilder that lays out the bytes field by field. Faulty forms are mostly made by
 * changing or cutting a valid one at a known offset, so these tests depend on the exact layout.
 * Two outcomes are kept apart throughout: structural faults make the whole read fail, while a
 * refused attribute, member or map entry is logged and the rest is still read. Several tests read
 * forms in succession to show that names from one do not leak into the next.
 */
#include "LogCapture.h"
#include "SerializationTestClasses.h"
#include "SerializationTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace SerializationTestPkg;

namespace {

// One attribute record holding a uint32 value, in the record layout of the version.
void uintAttribute(FormBuilder& f, int version, uint16_t id, uint32_t value)
{
    // Version 1 states a size of 6, two bytes of id and four of value. Version 2 has no size
    // field: the header 0x14 stands for a one-byte id and a four-byte value, so only ids up to 255
    // fit here.
    if (version == 1)
        f.u32(6).u16(id).u32(value);
    else
        f.u8(0x14).u8(static_cast<uint8_t>(id)).u32(value);
}

// A node record with inline names (versions 1 and 2): depth, children, optional peer link.
void nodeRecord(FormBuilder& f, int version, uint32_t linkId, uint32_t depth, const std::vector<uint32_t>& children,
                int64_t peer)
{
    // The link id stands before the sized object and is not counted in its size. Each open is
    // paired with a close in reverse order, because the sections nest: object, then section, then
    // record.
    f.u32(linkId);
    const std::size_t object = f.open();
    f.name("TestNode");
    const std::size_t attributes = f.open();
    uintAttribute(f, version, 0, depth);
    f.close(attributes);
    const std::size_t compositions = f.open();
    // Without children the section stays but is empty; a record would otherwise name a composition
    // with no members.
    if (!children.empty()) {
        const std::size_t record = f.open();
        f.name("itsChildren");
        // Each child's depth is the parent's plus its own link id, so children 1 and 2 of a root
        // of depth 1 get depths 2 and 3. Child 1 alone links back, to link id 0; the empty list
        // ends the recursion after one level.
        for (uint32_t child : children)
            nodeRecord(f, version, child, depth + child, {}, child == 1 ? 0 : -1);
        f.close(record);
    }
    f.close(compositions);
    const std::size_t links = f.open();
    // The parameter is signed and 64 bits wide so that -1 can mean no link while 0, the root's
    // link id, remains a valid target.
    if (peer >= 0) {
        const std::size_t record = f.open();
        f.name("itsPeer");
        f.u32(static_cast<uint32_t>(peer));
        f.close(record);
    }
    f.close(links);
    f.close(object);
}

// A root node (link id 0, depth 1) with children 1 and 2; the root links forward to child 2 and child 1
// links back to the root.
FormBuilder oldNodeForm(int version, bool big)
{
    FormBuilder f(big);
    // These versions have neither a main size nor names tables: the root's record follows the
    // magic directly, with each name spelled where it is used.
    f.u32(version == 1 ? 0x85ADCB98u : 0x85ADCB99u);
    nodeRecord(f, version, 0, 1, {1, 2}, 2);
    return f;
}

// Reads form into root, puts the result in ok and returns what was logged during this one read.
// The capture lives only as long as the call, so messages of earlier cases cannot satisfy a later
// check.
std::vector<uint8_t> readErrors(const std::vector<uint8_t>& form, Serializable& root, bool& ok)
{
    LogCapture log;
    ok = readBinary(form, root);
    const std::string& text = log.text();
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool logged(const std::vector<uint8_t>& log, const std::string& part)
{
    return std::string(log.begin(), log.end()).find(part) != std::string::npos;
}

// A version 3 form with the given class names: a root of class 0 (no attributes) holding, when composition is
// not empty, one member of class memberClass in that composition (the first composition name).
FormBuilder tableForm(const std::vector<std::string>& classes, const std::string& composition, uint16_t memberClass)
{
    FormBuilder f;
    // The main size that follows spans the root's link id and object and so tells the reader where
    // the names tables begin; it has to be closed before the tables are written.
    f.u32(BinarySerializer::kMagicVersion3);
    const std::size_t main = f.open();
    f.u32(0);
    const std::size_t root = f.open();
    f.u16(0);
    // Opening and closing at once writes a section of size 0. The root still needs all three
    // sections, in the order attributes, compositions, links.
    f.close(f.open());
    const std::size_t compositions = f.open();
    if (!composition.empty()) {
        const std::size_t record = f.open();
        // 0 is the entry in the composition table and 1 the member's link id. The class id follows
        // inside the member's own sized object; memberClass is not checked against the class table
        // here, so a caller can pair a member with any entry.
        f.u16(0).u32(1);
        const std::size_t member = f.open();
        f.u16(memberClass);
        for (int section = 0; section < 3; ++section)
            f.close(f.open());
        f.close(member).close(record);
    }
    f.close(compositions);
    f.close(f.open());
    f.close(root).close(main);
    // The order is fixed: class, composition and link names. A table without names still gets its
    // size field, and the link table is always empty because the form holds no links.
    for (const std::vector<std::string>& table :
         {classes, composition.empty() ? std::vector<std::string>{} : std::vector<std::string>{composition},
          std::vector<std::string>{}}) {
        const std::size_t size = f.open();
        for (const std::string& name : table)
            f.name(name);
        f.close(size);
    }
    return f;
}

} // namespace

TEST(BinaryUnserializer, ReadsVersionsOneAndTwoInBothByteOrders)
{
    for (int version : {1, 2}) {
        for (bool big : {false, true}) {
            FormBuilder form = oldNodeForm(version, big);
            // The root's declared size ends an older form, so whatever comes after it must not
            // make the read fail.
            form.raw("trailing bytes are ignored");
            TestNode root;
            ASSERT_TRUE(readBinary(form.bytes, root)) << version << big;
            EXPECT_EQ(root.uiDepth, 1u);
            ASSERT_EQ(root.itsChildren.size(), 2u);
            EXPECT_EQ(root.itsChildren[0]->uiDepth, 2u);
            EXPECT_EQ(root.itsChildren[1]->uiDepth, 3u);
            // Compared as pointers: the stored link ids 2 and 0 have to end as the very objects
            // created by this read, or the root passed in.
            EXPECT_EQ(root.itsPeer, root.itsChildren[1]);
            EXPECT_EQ(root.itsChildren[0]->itsPeer, &root);

            OMString className;
            BinaryUnserializer reader;
            // Spells the root's class from the bytes alone, without an object to read into.
            EXPECT_TRUE(reader.unserializeClassName(form.data(), form.size(), className));
            EXPECT_EQ(className, "TestNode");
        }
    }
}

TEST(BinaryUnserializer, TreeWithForwardAndBackwardLinksRoundTripsInEveryByteOrder)
{
    TestAllKinds root;
    root.fillWithGeneratedValues(11);
    root.itsItems.add(new TestItem());
    root.itsItems.add(new TestSpecialItem());
    root.itsFavourite = root.itsItems.getLast(); // forward: written after the link's owner attributes
    root.itsSelf = &root; // backward: the root itself
    // Cleared first so that itsMarked holds the link to the first item and nothing left over from
    // the generated values.
    root.itsMarked.removeAll();
    root.itsMarked.add(root.itsItems.getFirst());
    for (Enum_SerializationType type :
         {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN}) {
        bool ok = false;
        const RhpBinary form = writeBinary(root, type, &ok);
        ASSERT_TRUE(ok);
        TestAllKinds read;
        ASSERT_TRUE(readBinary(form, read));
        EXPECT_TRUE(read.tableEquals(root)) << type;
        // The links have to lead into the tree that was read. A link still leading into the
        // written tree would fail here.
        EXPECT_EQ(read.itsSelf, &read);
        EXPECT_EQ(read.itsFavourite, read.itsItems.getLast());
        // The member is held in a list of items, yet comes back in its own class, because the
        // class name is stored with each object.
        EXPECT_EQ(read.itsFavourite->getClassName(), "TestSpecialItem");

        OMString className;
        BinaryUnserializer reader;
        EXPECT_TRUE(
            reader.unserializeClassName(reinterpret_cast<const char*>(form.getData()), form.getLength(), className));
        EXPECT_EQ(className, "TestAllKinds");
    }
}

TEST(BinaryUnserializer, StructuralFaultsAreRefusedWithTheirMessages)
{
    TestNode node;
    node.uiDepth = 4;
    const std::vector<uint8_t> valid = bytesOf(writeBinary(node));
    // Offsets in the valid little-endian form: main size at 4, object size at 12, class id at 16,
    // attribute section size at 18, attribute header at 22, its id at 23 and value at 24. The form
    // ends with the class table (4 bytes of size, 2 of length, 8 of "TestNode") and two empty
    // tables of 4 bytes, 22 in all, so size() - 22 is the class table's size. Its 10 becomes 9,
    // one byte too few for the name.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> change;
        std::vector<std::string> messages;
    } cases[] = {
        {"magic 97",
         [](std::vector<uint8_t>& f) { f[0] = 0x97; },
         {"ERROR | BinaryUnserializer|L",
          "|unserializeMainObject|Incorrect magic number found while unserialize into class TestNode"}},
        {"magic 9B", [](std::vector<uint8_t>& f) { f[0] = 0x9B; }, {"Incorrect magic number found"}},
        {"main section up to the end",
         [](std::vector<uint8_t>& f) { f[4] = static_cast<uint8_t>(f.size() - 8); },
         {"|unserializeNamesTables|Incorect position of names tables"}},
        {"main section beyond the end",
         [](std::vector<uint8_t>& f) { f[7] = 0x7F; },
         {"Incorect position of names tables"}},
        {"class id past the table",
         [](std::vector<uint8_t>& f) { f[16] = 1; },
         {"|getClassName|Name id does not exist, id=1", "Class name not found while unserialize into class TestNode"}},
        {"object size",
         [](std::vector<uint8_t>& f) { f[12] += 1; },
         {"Number of parsed bytes is not coherent with declared object size while unserialize into class TestNode"}},
        {"attribute header",
         [](std::vector<uint8_t>& f) { f[22] = 0x49; },
         {"|unserializeAttributeVersionOver1|Unknown attribute type"}},
        {"attribute size code", [](std::vector<uint8_t>& f) { f[22] = 0x19; }, {"Unknown attribute type"}},
        {"attribute value past the data",
         [](std::vector<uint8_t>& f) {
             // Size code 8 makes the reader take the four bytes at 24 as a length. They held the
             // value 4, low byte first; with two of them set to 0xFF they now state 65535 bytes,
             // far more than the form has.
             f[22] = 0x18;
             f[24] = 0xFF;
             f[25] = 0xFF;
         },
         {"exceeds the data"}},
        {"attribute past its section's end",
         [](std::vector<uint8_t>& f) { f[18] -= 1; },
         {"|unserializeSectionAttributes|Number of parsed bytes is not coherent with declared section size"}},
        {"table size",
         [](std::vector<uint8_t>& f) { f[f.size() - 22] = 9; },
         {"Number of parsed bytes is not coherent with declared table size"}},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so that a message can come only from its own fault.
        std::vector<uint8_t> form = valid;
        c.change(form);
        TestNode read;
        bool ok = true;
        const std::vector<uint8_t> log = readErrors(form, read, ok);
        EXPECT_FALSE(ok) << c.what;
        for (const std::string& message : c.messages)
            EXPECT_TRUE(logged(log, message)) << c.what << ": " << message << "\n"
                                              << std::string(log.begin(), log.end());
    }

    // Nothing is wrong with this form. It is refused because the object passed in has another
    // class than the one stored.
    TestItem other;
    bool ok = true;
    const std::vector<uint8_t> log = readErrors(valid, other, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(logged(log, "|unserializeObject|Class name of serialized object is different than persistent item : "
                            "TestNode != TestItem\n"));

    FormBuilder v1;
    v1.u32(0x85ADCB98u).u32(0);
    const std::size_t object = v1.open();
    v1.name("TestNode");
    const std::size_t attributes = v1.open();
    // A version 1 attribute size counts the two-byte id, so a record that states 1 cannot even
    // hold its id.
    v1.u32(1).u8(0);
    v1.close(attributes).u32(0).u32(0).close(object);
    TestNode read;
    EXPECT_TRUE(logged(readErrors(v1.bytes, read, ok), "Attribute size is not coherent (< 2)"));
    EXPECT_FALSE(ok);
}

TEST(BinaryUnserializer, AClassNameShownByOneObjectIsCheckedForEveryOtherAndForgottenWithItsForm)
{
    // The root shows entry 0 to spell its class; a member held by value of another class, marked with the same
    // entry, is still refused.
    BinaryUnserializer reader;
    // The class table has one entry, and both the root and the member in itsHeader are marked with
    // entry 0. The entry is right for the root, so remembering that it was once accepted must not
    // let the member through.
    const FormBuilder mixed = tableForm({"TestAllKinds"}, "itsHeader", 0);
    TestAllKinds root;
    root.itsHeader.sTitle = "kept";
    {
        LogCapture log;
        reader.unserialize(mixed.data(), mixed.size(), root);
        EXPECT_NE(log.text().find("Refused object of type TestAllKinds while unserialize into class TestAllKinds"),
                  std::string::npos)
            << log.text();
    }
    // The text set before the read does not survive it, although the member itself was refused.
    EXPECT_EQ(root.itsHeader.sTitle, "title");

    // The same reader, another form whose entry 0 spells another class: nothing of the first form is kept.
    const FormBuilder other = tableForm({"TestNode"}, "", 0);
    LogCapture log;
    // Uses the same reader on purpose: entry 0 now spells TestNode, and an answer remembered from
    // the first form would accept the root.
    EXPECT_FALSE(reader.unserialize(other.data(), other.size(), root));
    EXPECT_NE(log.text().find("Class name of serialized object is different than persistent item : TestNode != "
                              "TestAllKinds"),
              std::string::npos)
        << log.text();
}

namespace {
// An object whose class name is a string of its own (not a lasting text): it goes with the object.
class OwnNamed : public Serializable {
public:
    // Lives inside the object, so its characters are gone once the object is destroyed. A reader
    // that kept a pointer to them would read freed memory on the next form.
    OMString name{"OwnNamed"};
    const OMString& getClassName() const override { return name; }
    void resetToDefault() override {}
};
} // namespace

// Forms with the same names tables, read one after the other on a thread: a class name that an object showed
// an entry to spell is known again in the next form when it is a lasting text (a class table's), and never when
// it was the object's own string, gone with the object (the sanitizer build sees any read of it); another
// class still does not pass for it.
TEST(BinaryUnserializer, ClassNamesShownInOneFormServeTheNextWithTheSameTablesOnlyWhenTheyLast)
{
    const FormBuilder own = tableForm({"OwnNamed"}, "", 0);
    for (int form = 0; form < 3; ++form) {
        // Created and destroyed within each pass, so no earlier name is alive when the next form,
        // with identical tables, is read. Each pass also uses a new reader, which leaves only
        // state outside the reader to carry anything over.
        auto object = std::make_unique<OwnNamed>();
        EXPECT_TRUE(BinaryUnserializer().unserialize(own.data(), own.size(), *object)) << form;
    }
    OwnNamed renamed;
    // The class is the same but its name no longer matches entry 0, so this read has to compare
    // the text again instead of trusting the earlier success.
    renamed.name = "Renamed";
    {
        LogCapture log;
        EXPECT_FALSE(BinaryUnserializer().unserialize(own.data(), own.size(), renamed));
        EXPECT_NE(log.text().find("OwnNamed != Renamed"), std::string::npos) << log.text();
    }

    const FormBuilder table = tableForm({"TestNode"}, "", 0);
    for (int form = 0; form < 3; ++form) {
        TestNode node;
        EXPECT_TRUE(BinaryUnserializer().unserialize(table.data(), table.size(), node)) << form;
    }
    // The three reads above have shown that entry 0 fits TestNode; that must not count for an
    // object of another class.
    TestAllKinds other;
    LogCapture log;
    EXPECT_FALSE(BinaryUnserializer().unserialize(table.data(), table.size(), other));
    EXPECT_NE(log.text().find("TestNode != TestAllKinds"), std::string::npos) << log.text();
}

TEST(BinaryUnserializer, TruncatedFlippedAndRandomInputNeverReadOutside)
{
    TestAllKinds root;
    root.fillWithGeneratedValues(5);
    for (Enum_SerializationType type : {SERIALIZATION_BINARY_LITTLEENDIAN, SERIALIZATION_BINARY_BIGENDIAN}) {
        const std::vector<uint8_t> form = bytesOf(writeBinary(root, type));
        LogCapture quiet;
        // Stops one short of the full size: each proper prefix, the empty one included, has to be
        // refused.
        for (std::size_t n = 0; n < form.size(); ++n) {
            // A copy of exactly n bytes, so that any read past it is caught by the sanitizers.
            std::unique_ptr<uint8_t[]> prefix(new uint8_t[n + 1]);
            std::copy(form.begin(), form.begin() + static_cast<long>(n), prefix.get());
            TestAllKinds read;
            BinaryUnserializer reader;
            EXPECT_FALSE(
                reader.unserialize(reinterpret_cast<const char*>(prefix.get()), static_cast<uint32_t>(n), read))
                << n;
        }
        // Puts 0xFF, 0x00 and 0x80 in turn at each position. The result is not checked, since a
        // changed byte inside a value can still leave a valid form; what matters is that the read
        // stays within the data.
        for (std::size_t i = 0; i < form.size(); ++i) {
            for (uint8_t value : {uint8_t(0xFF), uint8_t(0x00), uint8_t(0x80)}) {
                std::vector<uint8_t> changed = form;
                changed[i] = value;
                TestAllKinds read;
                readBinary(changed, read);
            }
        }
    }
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    LogCapture quiet;
    for (int i = 0; i < 3000; ++i) {
        // Between 4 and 203 bytes, so that there is room for the magic written over the start.
        std::vector<uint8_t> bytes(4 + random() % 200);
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
        // Odd passes get the version 3 magic. Even passes subtract i % 3 from the version 2 magic:
        // pass 0 gives ...99, pass 4 gives ...98 and pass 2 gives ...97, which no version uses.
        // The other passes therefore get beyond the magic check into the parsing code.
        const uint32_t magic = i % 2 ? 0x85ADCB9Au : 0x85ADCB99u - (i % 3);
        std::memcpy(bytes.data(), &magic, 4);
        TestAllKinds read;
        readBinary(bytes, read);
    }
}

TEST(BinaryUnserializer, AttributeReadersReconcileWidths)
{
    ScriptedObject written;
    written.writeAttributes = [](SerializerForAttributes& s) {
        // The stored widths are deliberately not those the reading side asks for. A value keeps no
        // sign information, which is why this 0xFF can be read as 255 or as -1 below.
        s.serializeAttribute(1, "ui8", uint8_t(0xFF));
        s.serializeAttribute(2, "i16", int16_t(-2));
        s.serializeAttribute(3, "ui64", uint64_t(0x1122334455667788ull));
        s.serializeAttribute(4, "r", 2.5, -1);
        s.serializeAttribute(5, "r", 1.5f, -1);
        s.serializeAttribute(6, "s", int16_t(7));
        const int32_t four[] = {1, 2, 3, 4};
        s.serializeAttribute(7, "ia", four, 4, nullptr, '\t');
        const uint8_t ten[10] = {};
        s.serializeAttribute(8, "b", RhpBinary(ten, 10));
        s.serializeAttribute(9, "v", std::vector<uint32_t>{7, 8, 9});
        s.serializeAttribute(10, "s", OMString("ab\0c", 4));
        s.serializeAttribute(11, "vs", std::vector<std::string>{std::string("ab\0c", 4)});
        // A zero-length element (the same in both orders), then 2 bytes too few for another length.
        const uint8_t listBytes[] = {0, 0, 0, 0, 1, 2};
        s.serializeAttribute(12, "lb", RhpBinary(listBytes, sizeof listBytes));
        // The first four bytes are the element's length and read the same in both byte orders,
        // 0x09000009, so the length is too large either way; only one byte follows it.
        const uint8_t tooLong[] = {9, 0, 0, 9, 'x'};
        s.serializeAttribute(13, "lb", RhpBinary(tooLong, sizeof tooLong));
        // Two records share id 14; the reader keeps the first, so 5 is expected below, and warns
        // about the second.
        s.serializeAttribute(14, "first", uint32_t(5));
        s.serializeAttribute(14, "second", uint32_t(6));
        s.serializeAttribute(15, "empty", OMString());
        s.serializeAttribute(16, "none", std::vector<uint32_t>{});
    };
    for (Enum_SerializationType type : {SERIALIZATION_BINARY_LITTLEENDIAN, SERIALIZATION_BINARY_BIGENDIAN}) {
        ScriptedObject read;
        read.readAttributes = [](UnserializerForAttributes& u) {
            uint32_t ui = 0;
            int32_t i = 0;
            EXPECT_TRUE(u.unserializeAttribute(1, "", &ui));
            EXPECT_EQ(ui, 255u);
            // The same byte again, now into a signed type: it is extended with its sign to -1. The
            // type asked for decides, not the type written.
            EXPECT_TRUE(u.unserializeAttribute(1, "", &i));
            EXPECT_EQ(i, -1);
            int64_t ll = 0;
            EXPECT_TRUE(u.unserializeAttribute(2, "", &ll));
            EXPECT_EQ(ll, -2);
            // A value wider than the target is cut to its low 32 bits, 0x55667788, in both byte
            // orders and without a refusal.
            EXPECT_TRUE(u.unserializeAttribute(3, "", &ui));
            EXPECT_EQ(ui, 0x55667788u);
            unsigned long ul = 0;
            EXPECT_TRUE(u.unserializeAttributeULong(3, "", &ul));
            EXPECT_EQ(ul, 0x55667788ul);
            float f = 0;
            double d = 0;
            EXPECT_TRUE(u.unserializeAttribute(4, "", &f));
            EXPECT_EQ(f, 2.5f);
            EXPECT_TRUE(u.unserializeAttribute(5, "", &d));
            EXPECT_EQ(d, 1.5);
            {
                // A marker value: a refused read must leave the target as it was.
                f = 9;
                EXPECT_FALSE(u.unserializeAttribute(6, "", &f));
                EXPECT_EQ(f, 9.0f);
                bool b = true;
                EXPECT_FALSE(u.unserializeAttribute(6, "", &b));
            }
            {
                int32_t three[3] = {0, 0, 0};
                // Four stored integers go into three places: the first three are copied, a warning
                // is logged and the read still counts as successful. Ten bytes, tried next, are no
                // multiple of 4 and are refused.
                EXPECT_TRUE(u.unserializeAttribute(7, "", three, 3, nullptr, '\t'));
                EXPECT_EQ(three[2], 3);
                EXPECT_FALSE(u.unserializeAttribute(8, "", three, 3, nullptr, '\t'));
            }
            // Starts with content to show that reading a list appends to it instead of replacing
            // it.
            std::vector<uint32_t> v{1, 2};
            EXPECT_TRUE(u.unserializeAttribute(9, "", &v));
            EXPECT_EQ(v, (std::vector<uint32_t>{1, 2, 7, 8, 9}));
            OMString text;
            EXPECT_TRUE(u.unserializeAttribute(10, "", &text));
            EXPECT_EQ(text, "ab");
            std::vector<std::string> texts;
            EXPECT_TRUE(u.unserializeAttribute(11, "", &texts));
            ASSERT_EQ(texts.size(), 1u);
            // A std::string element keeps all four bytes, the zero among them, whereas the
            // OMString read from the same bytes equals "ab".
            EXPECT_EQ(texts[0], std::string("ab\0c", 4));
            {
                std::vector<RhpBinary> list;
                // The zero-length element is read first, and the two bytes left are too few for
                // another length. The call reports failure but keeps the one element it had.
                EXPECT_FALSE(u.unserializeAttribute(12, "", &list));
                EXPECT_EQ(list.size(), 1u);
                EXPECT_FALSE(u.unserializeAttribute(13, "", &list));
            }
            EXPECT_TRUE(u.unserializeAttribute(14, "", &ui));
            EXPECT_EQ(ui, 5u);
            text = "x";
            EXPECT_TRUE(u.unserializeAttribute(15, "", &text));
            EXPECT_EQ(text, "");
            std::vector<uint32_t> none; // no storage: nothing may be copied into it
            EXPECT_TRUE(u.unserializeAttribute(16, "", &none));
            EXPECT_TRUE(none.empty());
            EXPECT_FALSE(u.unserializeAttribute(99, "", &ui));
        };
        LogCapture log;
        // The read as a whole succeeds: attributes that were refused inside the callback do not
        // turn into a structural fault.
        EXPECT_TRUE(readBinary(writeBinary(written, type), read));
        for (const char* message :
             {"Duplicated attribute name id 14 while unserialize into class S", "WARNING | BinaryUnserializer|L",
              "|unserializeAttribute|Wrong size of data for float attribute, size=2\n",
              "Wrong size of data for bool attribute, size=2\n", "More data in binary than available space in class",
              "Data found in binary is not multiple of 4",
              "Not able to restore correctly the list of RhpBinary (all data not parsed)",
              "Not able to restore correctly the list of RhpBinary (size of element too long)"})
            EXPECT_TRUE(log.contains(message)) << message;
    }
}

namespace {
// Reads attribute 1 into a T holding 7; true when the read was refused and the 7 kept.
template <typename T>
bool refusedKeepingTheValue(UnserializerForAttributes& u)
{
    // For bool, T(7) is true, so the kept value differs from a default false there as well.
    T value = T(7);
    return !u.unserializeAttribute(1, "x", &value) && value == T(7);
}
} // namespace

// A value of a width no scalar has, read as each scalar kind: refused, and the warning names the kind.
TEST(BinaryUnserializer, WrongSizeWarningNamesEveryScalarKind)
{
    ScriptedObject written;
    written.writeAttributes = [](SerializerForAttributes& s) {
        // Three bytes match none of the scalar widths 1, 2, 4 and 8, so each kind has to refuse
        // them.
        const uint8_t three[] = {1, 2, 3};
        s.serializeAttribute(1, "x", RhpBinary(three, 3));
    };
    const RhpBinary form = writeBinary(written);
    const struct {
        const char* kind;
        bool (*read)(UnserializerForAttributes&);
    } cases[] = {
        {"bool", refusedKeepingTheValue<bool>},
        {"char", refusedKeepingTheValue<int8_t>},
        {"unsigned char", refusedKeepingTheValue<uint8_t>},
        {"short", refusedKeepingTheValue<int16_t>},
        {"unsigned short", refusedKeepingTheValue<uint16_t>},
        {"int", refusedKeepingTheValue<int32_t>},
        {"unsigned int", refusedKeepingTheValue<uint32_t>},
        {"long long", refusedKeepingTheValue<int64_t>},
        {"unsigned long long", refusedKeepingTheValue<uint64_t>},
        {"float", refusedKeepingTheValue<float>},
        {"double", refusedKeepingTheValue<double>},
        // The 32-bit unsigned long is read as unsigned int.
        {"unsigned int",
         [](UnserializerForAttributes& u) {
             unsigned long value = 7;
             return !u.unserializeAttributeULong(1, "x", &value) && value == 7;
         }},
    };
    for (const auto& c : cases) {
        ScriptedObject read;
        // Starts false, so the case also fails if the callback is never run.
        bool refused = false;
        read.readAttributes = [&](UnserializerForAttributes& u) { refused = c.read(u); };
        LogCapture log;
        EXPECT_TRUE(readBinary(form, read)) << c.kind;
        EXPECT_TRUE(refused) << c.kind;
        const std::string message = std::string("|Wrong size of data for ") + c.kind + " attribute, size=3\n";
        EXPECT_TRUE(log.contains(message)) << message;
    }
}

TEST(BinaryUnserializer, RefusedMembersAreSkippedAndCounted)
{
    ScriptedObject written;
    TestItem first, third;
    TestHeader second;
    written.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeCompositionList("itsList", {&first, &second, &third});
    };
    ScriptedObject read;
    std::vector<std::unique_ptr<Serializable>> owned;
    std::vector<unsigned> indexes;
    read.createMember = [&](const OMString&, const OMString& className, unsigned index, bool&) -> Serializable* {
        // Recorded before the class is looked at, so the list shows that a refused member uses up
        // its index: the third object arrives as 2, not as 1.
        indexes.push_back(index);
        if (className != "TestItem")
            return nullptr;
        // The vector owns the objects and the reader gets the plain pointer. Growing the vector
        // moves the owners, not the objects, so pointers handed out earlier stay good.
        owned.emplace_back(new TestItem());
        return owned.back().get();
    };
    LogCapture log;
    // Refusing one member skips its bytes and reading goes on with the next, so the result is
    // still true although an error was logged.
    EXPECT_TRUE(readBinary(writeBinary(written), read));
    EXPECT_EQ(indexes, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(owned.size(), 2u);
    EXPECT_TRUE(log.contains("ERROR | BinaryUnserializer|L"));
    EXPECT_TRUE(log.contains("Refused object of type TestHeader while unserialize into class S\n"));
}

TEST(BinaryUnserializer, RefusedMapEntryIsForgottenWithEverythingReadInsideIt)
{
    // Two nodes of the same depth: the map keeps the first; the second, with its child, is deleted, and the
    // links into it or out of it are dropped rather than resolved to deleted objects.
    TestNode n1, n2;
    n1.uiDepth = n2.uiDepth = 5;
    TestNode* child = new TestNode();
    child->uiDepth = 9;
    n2.itsChildren.push_back(child);
    n2.itsPeer = &n1;
    child->itsPeer = &n2;
    // Named like the class that reads it back, since the root's stored class name has to match.
    ScriptedObject written("TestNodeMap");
    written.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeCompositionList("itsNodes", {&n1, &n2});
    };
    written.writeLinks = [&](SerializerForLinks& s) { s.serializeLinkList("itsWatched", {child, &n1}); };
    bool ok = false;
    const RhpBinary form = writeBinary(written, SERIALIZATION_BINARY, &ok);
    // Each link target is held somewhere in the written tree, so the form itself is valid and the
    // dropped links below result from the reading alone.
    ASSERT_TRUE(ok);

    TestNodeMap read;
    LogCapture log;
    EXPECT_TRUE(readBinary(form, read));
    EXPECT_EQ(read.itsNodes.size(), 1u);
    // The link to the deleted child leaves no empty place in the list: two were stored, and only
    // the one to the kept node remains.
    ASSERT_EQ(read.itsWatched.getCount(), 1u);
    EXPECT_EQ(read.itsWatched.getFirst(), read.itsNodes.begin()->second);
    EXPECT_TRUE(log.contains("WARNING | BinaryUnserializer|L"));
    EXPECT_TRUE(log.contains(
        "Object of map itsNodes has been refused, object deleted while unserialize into class TestNodeMap"));
    EXPECT_TRUE(log.contains("Target composition not found for LinkId="));
}

TEST(BinaryUnserializer, DeepNestingIsRefused)
{
    TestNode root;
    TestNode* last = &root;
    // Builds a chain in which each node holds the next, five levels longer than the reader's
    // limit. The limit keeps a form from driving the recursion as deep as it likes, and exceeding
    // it fails the whole read.
    for (uint32_t i = 0; i < BinaryUnserializer::kMaxNesting + 5; ++i) {
        last->itsChildren.push_back(new TestNode());
        last = last->itsChildren.back();
    }
    const RhpBinary form = writeBinary(root);
    TestNode read;
    LogCapture log;
    EXPECT_FALSE(readBinary(form, read));
    EXPECT_TRUE(log.contains("Composition nesting too deep while unserialize into class TestNode"));
}

// Forms read one after another on one thread, each with names tables of its own (one differing from the
// last only in a letter of a class name), each read with its own names.
TEST(BinaryUnserializer, EachFormReadOnAThreadIsReadWithItsOwnNamesTables)
{
    TestNode node;
    node.uiDepth = 4;
    TestAllKinds all;
    all.fillWithGeneratedValues(3);
    all.itsItems.add(new TestItem());
    const std::vector<uint8_t> nodeForm = bytesOf(writeBinary(node));
    const std::vector<uint8_t> allForm = bytesOf(writeBinary(all));
    // The tables close the form: the class table's one name, then the empty composition and link tables.
    std::vector<uint8_t> renamed = nodeForm;
    // The last 8 bytes are the sizes of the two empty tables, so the byte before them is the final
    // letter of "TestNode". The assert stops the test if the layout shifts and another byte would
    // be changed.
    ASSERT_EQ(renamed[renamed.size() - 9], 'e');
    renamed[renamed.size() - 9] = 'x';

    // The second pass reads the first form again, after one with quite different tables. The
    // renamed form has tables of the same size as the node form, so only a comparison of their
    // content tells the two apart.
    for (int pass = 0; pass < 2; ++pass) {
        TestNode readNode;
        ASSERT_TRUE(readBinary(nodeForm, readNode));
        EXPECT_EQ(readNode.uiDepth, 4u);
        bool ok = true;
        TestNode readRenamed;
        EXPECT_TRUE(logged(readErrors(renamed, readRenamed, ok), "TestNodx != TestNode"));
        EXPECT_FALSE(ok);
        TestAllKinds readAll;
        ASSERT_TRUE(readBinary(allForm, readAll));
        EXPECT_TRUE(readAll.tableEquals(all));
    }
}

TEST(BinaryUnserializer, RecordFaultsOfTheCompositionAndLinkSectionsNameTheirSection)
{
    // A version 2 root (depth 1) with one child (link id 1) in itsChildren and its peer link to that child; the
    // offsets are where each field of the two sections' records begins.
    FormBuilder f;
    f.u32(0x85ADCB99u).u32(0);
    const std::size_t root = f.open();
    f.name("TestNode");
    const std::size_t attributes = f.open();
    uintAttribute(f, 2, 0, 1);
    f.close(attributes);
    const std::size_t compositions = f.open();
    const std::size_t compositionRecord = f.open();
    // Taken after the record's size field and before the name, so cutting here leaves a record
    // that states its size but has no name.
    const std::size_t compositionName = f.bytes.size();
    f.name("itsChildren");
    const std::size_t member = f.bytes.size();
    nodeRecord(f, 2, 1, 2, {}, -1);
    f.close(compositionRecord).close(compositions);
    const std::size_t links = f.open();
    const std::size_t linkRecord = f.open();
    const std::size_t linkName = f.bytes.size();
    f.name("itsPeer");
    const std::size_t linkTarget = f.bytes.size();
    f.u32(1);
    f.close(linkRecord).close(links).close(root);

    // The uncut form has to read correctly first; only then can the failures below be put down to
    // the cut.
    TestNode whole;
    ASSERT_TRUE(readBinary(f.bytes, whole));
    ASSERT_EQ(whole.itsChildren.size(), 1u);
    EXPECT_EQ(whole.itsChildren[0]->uiDepth, 2u);
    EXPECT_EQ(whole.itsPeer, whole.itsChildren[0]);

    const struct Case {
        std::size_t cut;
        const char* message;
    } cases[] = {
        {compositionRecord, "|unserializeSectionCompositions|Composition size not found"},
        {compositionName, "|unserializeSectionCompositions|Composition name not found"},
        {member, "|unserializeSectionCompositions|Link if of object not found"},
        {linkRecord, "|unserializeSectionLinks|Link size not found"},
        {linkName, "|unserializeSectionLinks|Link name not found"},
        {linkTarget, "|unserializeSectionLinks|Link id not found"},
    };
    for (const Case& c : cases) {
        // Keeps what stands before the field, so the form ends exactly where the field should
        // begin. The sizes of the enclosing sections were filled in for the whole form and still
        // promise more, which takes the reader to the missing field.
        const std::vector<uint8_t> cut(f.bytes.begin(), f.bytes.begin() + static_cast<std::ptrdiff_t>(c.cut));
        TestNode read;
        bool ok = true;
        const std::vector<uint8_t> log = readErrors(cut, read, ok);
        EXPECT_FALSE(ok) << c.message;
        // The class in the message is that of the root, whose section was being read when the data
        // ended.
        EXPECT_TRUE(logged(log, std::string(c.message) + " while unserialize into class TestNode"))
            << c.message << "\n"
            << std::string(log.begin(), log.end());
    }
}
