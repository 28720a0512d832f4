// Reading JSON documents back into object trees: the calls each object sees and their order, links set after
// the whole tree, compositions that cannot be placed, and the faults that fail a read.
#include "LogCapture.h"
#include "SerializationTestClasses.h"

#include "serialization/json/JSONSerializer.h"
#include "serialization/json/JSONUnserializer.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/UnserializerForAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace SerializationTestPkg;

namespace {

// An object that records every call a reader makes on it. Its label is its class name and, once read, its
// "iValue". Compositions named "itsHeld..." are created and kept by the owner; "itsUnknown" is refused;
// any other is handed to the reader and taken back by unserializeFillMap, except "itsRefused".
class TraceObject : public Serializable {
public:
    // Each object of one read writes to the same trace vector, so entries from different objects
    // interleave in true call order. The vector is held by reference and must outlive the objects,
    // because the destructor writes to it too.
    TraceObject(const std::string& className, std::vector<std::string>& trace)
        : m_class(className), m_className(className), m_trace(trace)
    {
        ++live;
    }
    ~TraceObject() override
    {
        // Children go first, so each logs its "destroyed" entry before its owner does. Left to the
        // member destructors, they would log after the owner, and the expected "destroyed Leaf:3"
        // before "destroyed Kid:2" would be reversed.
        m_owned.clear();
        m_trace.push_back("destroyed " + label());
        --live;
    }
    const OMString& getClassName() const override { return m_className; }
    void resetToDefault() override { m_trace.push_back("reset " + label()); }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        // The value is kept only when the reader reports the attribute as read. The entry is
        // written afterwards, so it already shows the new label: "attributes Main:1" follows
        // "reset Main", while a document without a usable "iValue" gives plain "attributes Main".
        int32_t value = 0;
        if (u.unserializeAttribute(0, "iValue", &value))
            m_value = std::to_string(value);
        m_trace.push_back("attributes " + label());
    }
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override
    {
        const std::string comp = sCompName.str();
        // Recorded before the decision below, so a composition that is then refused still leaves
        // its "get" entry.
        m_trace.push_back("get " + label() + " " + comp + " " + className.str() + " " + std::to_string(index));
        if (comp == "itsUnknown")
            return nullptr;
        auto* child = new TraceObject(className.str(), m_trace);
        // This is a prefix test, so "itsHeld" and "itsHeldKid" both match. A held child belongs to
        // this object at once and gets no "fill" entry; for any other child toBeFilled tells the
        // reader that the pointer must come back through unserializeFillMap, and until then this
        // object keeps no hold on it.
        if (comp.rfind("itsHeld", 0) == 0)
            m_owned.emplace_back(child);
        else
            toBeFilled = true;
        return child;
    }
    bool unserializeFillMap(const OMString& sCompName, Serializable* object) override
    {
        // The cast holds because the children come from unserializeGetCompositionPointer, which
        // creates nothing but TraceObject instances.
        auto* child = static_cast<TraceObject*>(object);
        m_trace.push_back("fill " + label() + " " + sCompName.str() + " " + child->label());
        // Returning false before the child is stored leaves it with the reader, which has to
        // destroy it; readTrace would otherwise find it still counted in live.
        if (sCompName == "itsRefused")
            return false;
        m_owned.emplace_back(child);
        return true;
    }
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override
    {
        m_trace.push_back("link " + label() + " " + linkName.str() + " " + std::to_string(index) + " "
                          + static_cast<TraceObject*>(target)->label());
        // The entry is written before the answer, so a refused link shows up in the trace as a
        // call just as an accepted one does.
        return linkName != "itsRefused";
    }
    void unserializeIsDone() override { m_trace.push_back("done " + label()); }

    // Class "Kid" with an "iValue" of 2 gives "Kid:2", and plain "Kid" until a value is read. The
    // number is never the LINK_ID.
    std::string label() const { return m_value.empty() ? m_class : m_class + ":" + m_value; }

    // Objects constructed minus objects destroyed, over all instances. It must be back at zero
    // after a read, which exposes a child that neither its owner nor the reader has deleted.
    static int live;

private:
    std::string m_class;
    // Same name as m_class, kept as an OMString because getClassName returns a reference and needs
    // an object that lives as long as this one.
    OMString m_className;
    std::string m_value;
    std::vector<std::string>& m_trace;
    // Children this object is responsible for: held ones from their creation, the others once
    // unserializeFillMap accepts them.
    std::vector<std::unique_ptr<TraceObject>> m_owned;
};

int TraceObject::live = 0;

struct Outcome {
    bool result = false;
    std::vector<std::string> trace;
    std::string log;
};

// Reads text into a fresh "Main" object and returns the result, the calls and the log, after
// checking that no object is left alive.
Outcome readTrace(const std::string& text)
{
    // Declared outside the inner block because the destructor of main still appends to
    // outcome.trace when that block ends.
    Outcome outcome;
    {
        TraceObject main("Main", outcome.trace);
        LogCapture log;
        outcome.result = JSONUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), main);
        // Copied here because the capture ends with the block.
        outcome.log = log.text();
    }
    // Main destroys its children before logging itself, so its own entry is the last one and can
    // be dropped without searching.
    outcome.trace.pop_back(); // the main object's destruction
    EXPECT_EQ(TraceObject::live, 0) << text;
    return outcome;
}

// Compares whole entries: "done Kid" does not match "done Kid:2", so a test must give the label as
// it stood at the time of the call.
bool contains(const std::vector<std::string>& trace, const std::string& entry)
{
    return std::find(trace.begin(), trace.end(), entry) != trace.end();
}

// Passes the full size of the string, so a zero byte inside the text still reaches the reader with
// the bytes behind it.
bool readInto(Serializable& object, const std::string& text)
{
    return JSONUnserializer().unserialize(text.data(), static_cast<unsigned>(text.size()), object);
}

std::string document(const Serializable& object)
{
    RhpString text;
    JSONSerializer().serialize(object, text);
    return text.str();
}

} // namespace

TEST(JSONReader, EveryObjectSeesItsCallsInOrder)
{
    // The trace shows iValue, not LINK_ID: the kid with id 1 appears as Kid:2 and the one with id
    // 3 as Kid:4. So "itsAll":[3,1] must give Kid:4 at index 0 and Kid:2 at index 1. A kid is
    // handed to Main by "fill" only after everything inside it has been read, its held leaf
    // included.
    const Outcome o = readTrace(
        "{\"LINK_ID\":0,\"iValue\":1,\"COMPOSITIONS\":{\"itsKids\":["
        "{\"Kid\":{\"LINK_ID\":1,\"iValue\":2,\"COMPOSITIONS\":{\"itsHeld\":{\"Leaf\":{\"LINK_ID\":2,\"iValue\":3}}},"
        "\"LINKS\":{\"itsBuddy\":{\"Kid\":3}}}},"
        "{\"Kid\":{\"LINK_ID\":3,\"iValue\":4}}]},"
        "\"LINKS\":{\"itsFirst\":{\"Kid\":1},\"itsAll\":{\"Kid\":[3,1]}}}");
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.trace, (std::vector<std::string>{
                           "reset Main", "attributes Main:1", "get Main:1 itsKids Kid 0", "attributes Kid:2",
                           "get Kid:2 itsHeld Leaf 0", "attributes Leaf:3", "fill Main:1 itsKids Kid:2",
                           "get Main:1 itsKids Kid 1", "attributes Kid:4", "fill Main:1 itsKids Kid:4",
                           // Links once the whole tree is read (the first points forwards), in the order met.
                           "link Kid:2 itsBuddy 0 Kid:4", "link Main:1 itsFirst 0 Kid:2", "link Main:1 itsAll 0 Kid:4",
                           "link Main:1 itsAll 1 Kid:2",
                           // Highest link id first.
                           "done Kid:4", "done Leaf:3", "done Kid:2", "done Main:1", "destroyed Leaf:3",
                           "destroyed Kid:2", "destroyed Kid:4"}));
    EXPECT_EQ(o.log, "");
}

TEST(JSONReader, TheEmptyObjectAndTheMainObjectWithoutLinkId)
{
    // An empty object is read successfully, but without an id the main object is not registered,
    // so it gets no "done" call.
    Outcome o = readTrace("{}");
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.trace, (std::vector<std::string>{"reset Main", "attributes Main"}));
    EXPECT_NE(o.log.find("ERROR | JSONUnserializer|L"), std::string::npos);
    EXPECT_NE(o.log.find("|registerComposition|Composition without LINK_ID.\n"), std::string::npos);

    // Main has attributes but no id. The kid's link to 0 therefore finds no target, while the kid
    // itself, registered under 1, still gets its "done".
    o = readTrace("{\"iValue\":5,\"COMPOSITIONS\":{\"itsHeldKid\":{\"Kid\":{\"LINK_ID\":1,\"LINKS\":"
                  "{\"itsUp\":{\"Main\":0}}}}}}");
    EXPECT_TRUE(o.result);
    EXPECT_FALSE(contains(o.trace, "done Main:5"));
    EXPECT_TRUE(contains(o.trace, "done Kid"));
    EXPECT_NE(o.log.find("|callSetLinkCallbacks|Target composition not found for LinkId=0, LinkName=itsUp of "
                         "class=Kid\n"),
              std::string::npos)
        << o.log;
}

TEST(JSONReader, LinksThatCannotBeSetAreSkipped)
{
    // One link per way of failing: an id nobody has, a refusal by the owner, an empty object, a
    // text in place of an id, a list with one good id among bad entries, and a second member after
    // the first. None of them fails the read.
    const Outcome o = readTrace("{\"LINK_ID\":0,\"LINKS\":{\"itsGone\":{\"X\":7},\"itsRefused\":{\"Main\":0},"
                                "\"itsEmpty\":{},\"itsText\":{\"X\":\"1\"},\"itsSome\":{\"X\":[0,\"x\",-1]},"
                                "\"itsTwo\":{\"Main\":0,\"Other\":5}}}");
    EXPECT_TRUE(o.result);
    EXPECT_NE(o.log.find("WARNING | JSONUnserializer|L"), std::string::npos);
    EXPECT_NE(o.log.find("|callSetLinkCallbacks|Target composition not found for LinkId=7, LinkName=itsGone of "
                         "class=Main\n"),
              std::string::npos);
    EXPECT_NE(o.log.find("|callSetLinkCallbacks|Link refused by class Main, LinkName=itsRefused, Index=0\n"),
              std::string::npos);
    EXPECT_NE(o.log.find("|handleLink|Unfinished composition in the json\n"), std::string::npos);
    EXPECT_NE(o.log.find("|handleLink|Unknown value in the json.\n"), std::string::npos);
    EXPECT_TRUE(contains(o.trace, "link Main itsSome 0 Main"));
    EXPECT_TRUE(contains(o.trace, "link Main itsTwo 0 Main"));
    // The three calls are itsRefused, index 0 of itsSome, and the "Main" member of itsTwo. The
    // other links never reach unserializeSetLink, and neither does the "Other" member of itsTwo.
    EXPECT_EQ(std::count_if(o.trace.begin(), o.trace.end(), [](const std::string& e) { return e.find("link ") == 0; }),
              3);
}

TEST(JSONReader, TheLastObjectRegisteredUnderAnIdIsTheTarget)
{
    // Both kids carry id 1. The second takes over the entry, so the first stays in the tree but is
    // neither a link target nor told that reading is done.
    const Outcome o = readTrace("{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsKids\":[{\"Kid\":{\"LINK_ID\":1,\"iValue\":1}},"
                                "{\"Kid\":{\"LINK_ID\":1,\"iValue\":2}}]},\"LINKS\":{\"itsL\":{\"Kid\":1}}}");
    EXPECT_TRUE(o.result);
    EXPECT_TRUE(contains(o.trace, "link Main itsL 0 Kid:2"));
    EXPECT_TRUE(contains(o.trace, "done Kid:2"));
    EXPECT_FALSE(contains(o.trace, "done Kid:1"));
}

TEST(JSONReader, CompositionMembersOfEveryKind)
{
    // Each case is placed between this head and a link from Main to itself, which shows that the
    // links are still handled when the compositions are faulty.
    const std::string head = "{\"LINK_ID\":0,\"COMPOSITIONS\":";
    const std::string links = ",\"LINKS\":{\"itsL\":{\"Main\":0}}}";
    // The log text need only occur somewhere in the captured log, and the entries in seen may
    // stand anywhere in the trace; their order is not checked.
    struct Case {
        std::string compositions;
        bool result;
        std::string log;
        std::vector<std::string> seen;
    } cases[] = {
        {"[]", true, "", {}},
        {"5", true, "", {}},
        {"{}", true, "", {}},
        {"{\"itsX\":[]}", true, "", {}},
        {"{\"itsX\":null}", false, "ERROR | JSONUnserializer|", {}},
        {"{\"itsX\":null}", false, "|unserializeCompositions|Composition must be an object: itsX\n", {}},
        {"{\"itsX\":7}", false, "Composition must be an object: itsX\n", {}},
        {"{\"itsX\":\"s\"}", false, "Composition must be an object: itsX\n", {}},
        {"{\"itsX\":[{}]}", false, "|handleCompositionList|Empty composition object in composition: itsX\n", {}},
        {"{\"itsX\":[{\"Kid\":{\"LINK_ID\":1}},{},{\"Kid\":{\"LINK_ID\":2}}]}",
         false,
         "Empty composition object",
         {"get Main itsX Kid 0"}},
        {"{\"itsX\":[5]}", false, "Empty composition object in composition: itsX\n", {}},
        {"{\"itsX\":{}}", true, "|handleComposition|Unfinished composition in the json\n", {}},
        {"{\"itsX\":{\"Kid\":5}}", true, "|handleComposition|Unknown value in the json.\n", {}},
        {"{\"itsX\":{\"Kid\":{\"LINK_ID\":1,\"iValue\":7},\"Other\":{\"LINK_ID\":2,\"iValue\":8}}}",
         true,
         "",
         {"get Main itsX Kid 0", "attributes Kid:7"}},
        {"{\"itsX\":{\"Kid\":{\"LINK_ID\":1,\"iValue\":1}},\"itsX\":{\"Kid\":{\"LINK_ID\":2,\"iValue\":2}}}",
         true,
         "",
         {"attributes Kid:1"}},
        // After a faulty member the later ones are not handled; the links are still set.
        {"{\"itsA\":null,\"itsB\":[{\"Kid\":{\"LINK_ID\":1}}]}", false, "Composition must be an object: itsA", {}},
        {"{\"itsUnknown\":{\"Kid\":{\"LINK_ID\":1}}}",
         true,
         "|mapAndUnserializeComposition|Unknown composition in the json.\n",
         {}},
        {"{\"itsX\":{\"Kid\":{\"iValue\":1}}}",
         true,
         "|registerComposition|Composition without LINK_ID.\n",
         {"destroyed Kid"}},
        {"{\"itsHeldX\":{\"Kid\":{\"LINK_ID\":\"1\",\"iValue\":1}}}", true, "Composition without LINK_ID.", {}},
        {"{\"itsX\":{\"Kid\":{\"LINK_ID\":-1}}}", true, "Composition without LINK_ID.", {"destroyed Kid"}},
        // A fault inside a composition object fails that composition only.
        {"{\"itsX\":{\"Kid\":{\"LINK_ID\":1,\"COMPOSITIONS\":{\"itsY\":null}}}}",
         true,
         "Composition must be an object: itsY",
         {"destroyed Kid"}},
    };
    for (const Case& c : cases) {
        const Outcome o = readTrace(head + c.compositions + links);
        EXPECT_EQ(o.result, c.result) << c.compositions;
        EXPECT_NE(o.log.find(c.log), std::string::npos) << c.compositions << "\n" << o.log;
        for (const std::string& entry : c.seen)
            EXPECT_TRUE(contains(o.trace, entry)) << c.compositions << ": " << entry;
        EXPECT_TRUE(contains(o.trace, "link Main itsL 0 Main")) << c.compositions;
        // Checked for every case but aimed at two: itsB stands after the faulty itsA and must not
        // be reached, and Kid:2 belongs to the second itsX, which loses to the first member of
        // that name.
        EXPECT_FALSE(contains(o.trace, "get Main itsB Kid 0")) << c.compositions;
        EXPECT_FALSE(contains(o.trace, "attributes Kid:2")) << c.compositions;
    }

    // A member of "LINKS" that is no object fails the read after the compositions are read.
    const Outcome o = readTrace("{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsX\":{\"Kid\":{\"LINK_ID\":1}}},"
                                "\"LINKS\":{\"itsL\":{\"Kid\":1},\"itsBad\":5,\"itsLater\":{\"Kid\":1}}}");
    // The faulty member makes the result false and stops the members after it, yet the link read
    // before it is still set and the kid still gets its "done".
    EXPECT_FALSE(o.result);
    EXPECT_NE(o.log.find("|unserializeLinks|Composition must be an object: itsBad\n"), std::string::npos);
    EXPECT_TRUE(contains(o.trace, "link Main itsL 0 Kid"));
    EXPECT_FALSE(contains(o.trace, "link Main itsLater 0 Kid"));
    EXPECT_TRUE(contains(o.trace, "done Kid"));
}

TEST(JSONReader, AnObjectTheOwnerRefusesIsDestroyedAndForgotten)
{
    // The refused kid reuses id 1 of a kept kid, and a leaf inside it takes id 2: after the refusal, id 1 is
    // the kept kid again and id 2 is nobody; the refused kid's own link is dropped.
    const Outcome o = readTrace(
        "{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsKids\":[{\"Kid\":{\"LINK_ID\":1,\"iValue\":1}}],"
        "\"itsRefused\":[{\"Kid\":{\"LINK_ID\":1,\"iValue\":2,\"COMPOSITIONS\":{\"itsHeld\":{\"Leaf\":"
        "{\"LINK_ID\":2}}},\"LINKS\":{\"itsUp\":{\"Main\":0}}}}]},"
        "\"LINKS\":{\"itsOne\":{\"Kid\":1},\"itsTwo\":{\"Leaf\":2}}}");
    EXPECT_TRUE(o.result);
    EXPECT_TRUE(contains(o.trace, "fill Main itsRefused Kid:2"));
    EXPECT_TRUE(contains(o.trace, "destroyed Kid:2"));
    // The leaf was held by the refused kid, so it goes when that kid is destroyed; its id must be
    // dropped as well, or itsTwo below would point to a dead object.
    EXPECT_TRUE(contains(o.trace, "destroyed Leaf"));
    EXPECT_TRUE(contains(o.trace, "link Main itsOne 0 Kid:1"));
    EXPECT_FALSE(contains(o.trace, "link Kid:2 itsUp 0 Main"));
    EXPECT_FALSE(contains(o.trace, "done Kid:2"));
    EXPECT_FALSE(contains(o.trace, "done Leaf"));
    EXPECT_TRUE(contains(o.trace, "done Kid:1"));
    EXPECT_NE(o.log.find("Target composition not found for LinkId=2, LinkName=itsTwo of class=Main"),
              std::string::npos);
}

TEST(JSONReader, TextsThatAreNoCleanObjectFailAfterTheReset)
{
    // A name repeated in the main object, a text cut off, an array as root, no text at all, a
    // member without a value, and a trailing comma deep inside a composition.
    for (const std::string& text :
         {std::string("{\"LINK_ID\":0,\"iValue\":1,\"iValue\":2}"), std::string("{\"LINK_ID\":0,"),
          std::string("[{\"LINK_ID\":0}]"), std::string(""), std::string("{\"LINK_ID\":0,\"a\":{\"b\":}}"),
          std::string("{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsX\":{\"Kid\":{\"LINK_ID\":1,}}}}")}) {
        const Outcome o = readTrace(text);
        EXPECT_FALSE(o.result) << text;
        // Not even "attributes Main" is recorded, although the last text is faulty only inside a
        // nested kid: the whole text is checked before any value is handed out, and only the reset
        // comes earlier.
        EXPECT_EQ(o.trace, std::vector<std::string>{"reset Main"}) << text;
    }
    // A zero byte ends the text; the size bounds it when there is none.
    std::string text = "{\"LINK_ID\":0,\"iValue\":3}";
    // Unlike a std::string, the vector has no zero byte behind its last character, so only the
    // size can stop the reader.
    std::vector<char> exact(text.begin(), text.end());
    std::vector<std::string> trace;
    TraceObject main("Main", trace);
    EXPECT_TRUE(JSONUnserializer().unserialize(exact.data(), static_cast<unsigned>(exact.size()), main));
    EXPECT_EQ(main.label(), "Main:3");
    // One byte less cuts off the closing brace.
    EXPECT_FALSE(JSONUnserializer().unserialize(exact.data(), static_cast<unsigned>(exact.size() - 1), main));
    // Position 10 is the colon after "LINK_ID". The text then ends inside the first member,
    // although the size passed still covers all of it.
    text[10] = '\0';
    EXPECT_FALSE(readInto(main, text));
    EXPECT_FALSE(JSONUnserializer().unserialize(nullptr, 10, main));
}

TEST(JSONReader, TruncatedMutatedAndRandomTextsAreRefusedWithoutHarm)
{
    TestAllKinds full;
    full.fillWithGeneratedValues(11);
    const std::string text = document(full);
    LogCapture quiet;
    // Covers every proper prefix, from no bytes up to all but the last one. Each is copied into a
    // vector of exactly its length, so that reading past the end would leave the buffer instead of
    // finding the rest of the document.
    for (std::size_t length = 0; length < text.size(); ++length) {
        std::vector<char> cut(text.begin(), text.begin() + static_cast<long>(length));
        TestAllKinds read;
        ASSERT_FALSE(JSONUnserializer().unserialize(cut.data(), static_cast<unsigned>(cut.size()), read)) << length;
    }
    // The fixed seed gives the same sequence of texts on each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int i = 0; i < 3000; ++i) {
        std::string mutated = text;
        // Overwrites one to four positions. The literal has 13 characters and the index runs to
        // 13, so its terminating zero can be drawn too, which puts an early end into the text.
        for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
            mutated[random() % mutated.size()] = "{}[]\",:0-e\\ x"[random() % 14];
        TestAllKinds read;
        // The result is ignored because a changed text may still be a valid document; what counts
        // is that the read returns without harm.
        readInto(read, mutated);
        std::vector<char> noise(random() % 200);
        for (char& c : noise)
            c = static_cast<char>(random());
        // An opening brace gets the noise past the check of the root, so more of the parser is
        // exercised. The length may be 0, and then there is no first byte to set.
        if (!noise.empty())
            noise[0] = '{';
        TestNodeMap map;
        JSONUnserializer().unserialize(noise.data(), static_cast<unsigned>(noise.size()), map);
    }
}

TEST(JSONReader, ValuesOfTheWrongKindKeepTheResetValues)
{
    TestAllKinds full;
    full.fillWithGeneratedValues(4);
    std::string text = document(full);
    // Changes the first occurrence only. A failed ASSERT leaves just this lambda, not the test, so
    // the text then stays as it was.
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // A text where a number is expected, a negative number for an unsigned attribute, and 256, one
    // more than 8 bits can hold.
    replace("\"iValue\":" + std::to_string(full.iValue), "\"iValue\":\"x\"");
    replace("\"uiValue\":" + std::to_string(full.uiValue), "\"uiValue\":-1");
    replace("\"ui8Value\":" + std::to_string(full.ui8Value), "\"ui8Value\":256");
    // Inserts 7 as the value and moves the original one to a member "old", so the document remains
    // well formed without knowing how the value was written.
    replace("\"eMode\":", "\"eMode\":7,\"old\":");
    TestAllKinds read;
    LogCapture log;
    EXPECT_TRUE(readInto(read, text));
    const TestAllKinds defaults;
    EXPECT_EQ(read.iValue, defaults.iValue);
    EXPECT_EQ(read.uiValue, defaults.uiValue);
    EXPECT_EQ(read.ui8Value, defaults.ui8Value);
    EXPECT_EQ(read.eMode, defaults.eMode);
    EXPECT_TRUE(log.contains("Value out of range of attribute eMode, value=7"));
    // An attribute that was left alone still gets its value, so a bad neighbour costs only itself.
    EXPECT_EQ(read.i16Value, full.i16Value);
}

TEST(JSONReader, ObjectsNestedTooDeepAreNotRead)
{
    std::string text;
    // Each round opens a node, its compositions, a list and the wrapper naming the class of the
    // child; the four closing characters "}]}}" below undo exactly that. With the innermost object
    // this makes 300 nodes below the root.
    for (int depth = 0; depth < 300; ++depth)
        text += "{\"LINK_ID\":" + std::to_string(depth) + ",\"uiDepth\":" + std::to_string(depth)
                + ",\"COMPOSITIONS\":{\"itsChildren\":[{\"TestNode\":";
    text += "{\"LINK_ID\":300}";
    for (int depth = 0; depth < 300; ++depth)
        text += "}]}}";
    TestNode root;
    LogCapture log;
    // Exceeding the limit drops the deeper objects with a message but does not fail the read.
    EXPECT_TRUE(readInto(root, text));
    EXPECT_TRUE(log.contains("|mapAndUnserializeComposition|Objects nested deeper than 256\n"));
    int depth = 0;
    // The root is not counted, so the result is the number of levels below it that were read.
    for (const TestNode* node = &root; !node->itsChildren.empty(); node = node->itsChildren.front())
        ++depth;
    EXPECT_EQ(depth, JSONUnserializer::kMaxNesting);
}

TEST(JSONReader, TheLinkNameLayoutYieldsTheMainAttributesOnly)
{
    LogCapture quiet;
    SerializerFactory factory;
    TestAllKinds full;
    full.fillWithGeneratedValues(8);
    RhpString text;
    ASSERT_TRUE(full.serialize(text, SERIALIZATION_OMBREL_JSON));
    TestAllKinds read;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    // Autodetection accepts this text, but the compositions stay empty, as the null item and the
    // zero count below show.
    EXPECT_TRUE(read.unserialize(text, detect));
    EXPECT_EQ(read.sText, full.sText);
    EXPECT_EQ(read.vDouble, full.vDouble);
    EXPECT_EQ(read.itsItem, nullptr);
    EXPECT_EQ(read.itsItems.getCount(), 0u);
    // Type 8 is never read.
    Enum_SerializationType ombrel = SERIALIZATION_OMBREL_JSON;
    // The same text is refused when its type is named outright, so the outcome depends on the
    // requested type and not on the content.
    EXPECT_FALSE(read.unserialize(text, ombrel));
    EXPECT_TRUE(quiet.contains("Unexpected value 8 during unserialization of class TestAllKinds"));
}

TEST(JSONReader, ATreeWithLinksBothWaysRoundTripsThroughTheFactory)
{
    LogCapture quiet;
    SerializerFactory factory;
    TestAllKinds full;
    full.fillWithGeneratedValues(12);
    // Sets links that do not follow the ownership tree: one from the main object to its last item,
    // and one from a node to itself.
    full.itsFavourite = full.itsItems.getLast();
    full.itsNode->itsPeer = full.itsNode;
    RhpBinary bytes;
    ASSERT_TRUE(full.serialize(bytes, SERIALIZATION_JSON));
    TestAllKinds read;
    // Starts from other values and children, so anything the reset fails to clear would show up in
    // the comparison.
    read.fillWithGeneratedValues(99);
    Enum_SerializationType type = SERIALIZATION_JSON;
    ASSERT_TRUE(read.unserialize(bytes, type));
    EXPECT_TRUE(read.tableEquals(full));
    // These compare pointers within the read tree: each link must lead to the newly created
    // objects, not to those of the source.
    EXPECT_EQ(read.itsSelf, &read);
    EXPECT_EQ(read.itsFavourite, read.itsItems.getLast());
    EXPECT_EQ(read.itsNode->itsPeer, read.itsNode);
}
