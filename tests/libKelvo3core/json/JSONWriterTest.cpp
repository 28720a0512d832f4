// The JSON documents of object trees: the layout with "COMPOSITIONS" and "LINKS", the layout with
// "LINK_NAME", link ids, failures, and the outputs through the factory.
#include "LogCapture.h"
#include "SerializationTestHelpers.h"

#include "serialization/json/JSONSerializer.h"
#include "serialization/json/OmbrelJSONSerializer.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A tight code with three empty texts and number 3.
class TightCodeObject : public ScriptedObject {
public:
    TightCodeObject() : ScriptedObject("TightCode")
    {
        writeAttributes = [](SerializerForAttributes& s) {
            s.serializeAttribute(1, "sCode", OMString());
            s.serializeAttribute(2, "sComment", OMString());
            s.serializeAttribute(3, "sName", OMString());
            s.serializeAttribute(0, "uiTightCodeNbr", uint32_t(3));
        };
    }
};

template <typename Writer>
std::string written(const Serializable& object, bool* result = nullptr)
{
    RhpString text;
    Writer writer;
    const bool ok = writer.serialize(object, text);
    if (result != nullptr)
        *result = ok;
    return text.str();
}

std::string json(const Serializable& object, bool* result = nullptr)
{
    return written<JSONSerializer>(object, result);
}

std::string ombrel(const Serializable& object, bool* result = nullptr)
{
    return written<OmbrelJSONSerializer>(object, result);
}

} // namespace

TEST(JSONWriter, TheTightCodeDocument)
{
    TightCodeObject code;
    bool ok = false;
    EXPECT_EQ(json(code, &ok), "{\"LINK_ID\":0,\"sCode\":\"\",\"sComment\":\"\",\"sName\":\"\",\"uiTightCodeNbr\":3}");
    EXPECT_TRUE(ok);
    EXPECT_EQ(ombrel(code), json(code));
    ScriptedObject empty;
    EXPECT_EQ(json(empty), "{\"LINK_ID\":0}");
}

TEST(JSONWriter, CompositionsLinksAndLinkIds)
{
    ScriptedObject child("Child"), held("Held"), a("Item"), b("Other"), outsider("Item");
    // The child links to b before b is composed: b takes its id then and keeps it.
    child.writeLinks = [&](SerializerForLinks& s) { s.serializeLink("itsPeer", &b); };
    ScriptedObject owner("Owner");
    owner.writeAttributes = [](SerializerForAttributes& s) { s.serializeAttribute(0, "iA", int32_t(1)); };
    owner.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsNull", static_cast<const Serializable*>(nullptr));
        s.serializeComposition("itsOne", static_cast<const Serializable*>(&child));
        s.serializeComposition("itsHeld", static_cast<const Serializable&>(held));
        s.serializeCompositionList("itsList", {&a, nullptr, &b});
        s.serializeCompositionList("itsEmpty", {});
        s.serializeCompositionList("itsNulls", {nullptr});
    };
    owner.writeLinks = [&](SerializerForLinks& s) {
        s.serializeLink("itsNone", nullptr);
        s.serializeLink("itsToA", &a);
        s.serializeLinkList("itsMixed", {&a, &b, nullptr});
        s.serializeLinkList("itsNothing", {nullptr});
        s.serializeLink("itsOutside", &outsider);
    };
    bool ok = false;
    EXPECT_EQ(json(owner, &ok),
              "{\"LINK_ID\":0,\"iA\":1,\"COMPOSITIONS\":{"
              "\"itsOne\":{\"Child\":{\"LINK_ID\":1,\"LINKS\":{\"itsPeer\":{\"Other\":2}}}},"
              "\"itsHeld\":{\"Held\":{\"LINK_ID\":3}},"
              "\"itsList\":[{\"Item\":{\"LINK_ID\":4}},{\"Other\":{\"LINK_ID\":2}}],"
              "\"itsEmpty\":[],\"itsNulls\":[]},"
              "\"LINKS\":{\"itsToA\":{\"Item\":4},\"itsMixed\":{\"Other\":[4,2]},\"itsOutside\":{\"Item\":5}}}");
    EXPECT_TRUE(ok);

    // Without compositions and links written, neither member is there.
    ScriptedObject bare("Bare");
    bare.writeCompositions = [](SerializerForCompositions& s) {
        s.serializeComposition("itsNull", static_cast<const Serializable*>(nullptr));
    };
    bare.writeLinks = [](SerializerForLinks& s) { s.serializeLinkList("itsNothing", {nullptr}); };
    EXPECT_EQ(json(bare), "{\"LINK_ID\":0}");
}

TEST(JSONWriter, ANameWrittenTwiceUnderAGroup)
{
    ScriptedObject x("X"), y("Y"), z("Z");
    ScriptedObject owner("Owner");
    bool third = false;
    owner.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsX", static_cast<const Serializable*>(&x));
        s.serializeComposition("itsX", static_cast<const Serializable*>(&y));
        if (third)
            s.serializeComposition("itsZ", static_cast<const Serializable*>(&z));
    };
    owner.writeLinks = [&](SerializerForLinks& s) {
        s.serializeLink("itsL", &x);
        s.serializeLink("itsL", &y);
        if (third)
            s.serializeLink("itsM", &z);
    };
    EXPECT_EQ(json(owner), "{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsX\":{\"X\":{\"LINK_ID\":1}},"
                           "\"itsX\":{\"Y\":{\"LINK_ID\":2}}},\"LINKS\":{\"itsL\":{\"X\":1},\"itsL\":{\"Y\":2}}}");
    // A further member keeps only the first of each name.
    third = true;
    EXPECT_EQ(json(owner), "{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsX\":{\"X\":{\"LINK_ID\":1}},"
                           "\"itsZ\":{\"Z\":{\"LINK_ID\":3}}},\"LINKS\":{\"itsL\":{\"X\":1},\"itsM\":{\"Z\":3}}}");
}

TEST(JSONWriter, AnObjectComposedTwiceIsReportedAndWrittenWithoutId)
{
    ScriptedObject item("Item");
    item.writeAttributes = [](SerializerForAttributes& s) { s.serializeAttribute(0, "iCode", int32_t(4)); };
    ScriptedObject middle("Middle");
    middle.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsDeep", static_cast<const Serializable*>(&item));
    };
    ScriptedObject owner("Owner");
    owner.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsItem", static_cast<const Serializable*>(&item));
        s.serializeComposition("itsMiddle", static_cast<const Serializable*>(&middle));
    };
    for (int layout = 0; layout < 2; ++layout) {
        LogCapture log;
        bool ok = true;
        const std::string text = layout == 0 ? json(owner, &ok) : ombrel(owner, &ok);
        EXPECT_FALSE(ok);
        const std::string unit = layout == 0 ? "JSONSerializer" : "OmbrelJSONSerializer";
        EXPECT_TRUE(log.contains("ERROR | " + unit + "|L")) << log.text();
        EXPECT_TRUE(log.contains("|getLinkIdForSerialization|Duplicated composition of Item\n")) << log.text();
        EXPECT_TRUE(log.contains("|serializeObject|Failed to get the link id.\n")) << log.text();
        if (layout == 0)
            EXPECT_EQ(text, "{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsItem\":{\"Item\":{\"LINK_ID\":1,\"iCode\":4}},"
                            "\"itsMiddle\":{\"Middle\":{\"LINK_ID\":2,\"COMPOSITIONS\":{\"itsDeep\":{\"Item\":{"
                            "\"LINK_ID\":4294967295,\"iCode\":4}}}}}}}");
        else
            EXPECT_EQ(text, "{\"LINK_ID\":0,\"itsItem\":{\"LINK_ID\":1,\"iCode\":4,\"LINK_NAME\":\"Item\"},"
                            "\"itsMiddle\":{\"LINK_ID\":2,\"itsDeep\":{\"LINK_ID\":4294967295,\"iCode\":4,"
                            "\"LINK_NAME\":\"Item\"},\"LINK_NAME\":\"Middle\"}}");
    }
}

TEST(JSONWriter, AnObjectComposingItselfEndsTheWalk)
{
    ScriptedObject loop("Loop");
    loop.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsSelf", static_cast<const Serializable*>(&loop));
    };
    LogCapture log;
    bool ok = true;
    EXPECT_EQ(json(loop, &ok), "{\"LINK_ID\":0,\"COMPOSITIONS\":{\"itsSelf\":{\"Loop\":{\"LINK_ID\":4294967295}}}}");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("Duplicated composition of Loop"));
}

TEST(JSONWriter, TheLinkNameLayout)
{
    TightCodeObject code;
    ScriptedObject owner("Result");
    owner.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeCompositionList("itsTightCode", {&code});
    };
    EXPECT_EQ(ombrel(owner), "{\"LINK_ID\":0,\"itsTightCode\":[{\"LINK_ID\":1,\"sCode\":\"\",\"sComment\":\"\","
                             "\"sName\":\"\",\"uiTightCodeNbr\":3,\"LINK_NAME\":\"TightCode\"}]}");

    ScriptedObject a("Item"), b("Other"), inner("Inner");
    // LINK_NAME comes after the object's own composition and link members.
    inner.writeCompositions = [&](SerializerForCompositions& s) { s.serializeCompositionList("itsNone", {}); };
    inner.writeLinks = [&](SerializerForLinks& s) { s.serializeLink("itsBack", &owner); };
    ScriptedObject holder("Holder");
    holder.writeAttributes = [](SerializerForAttributes& s) {
        s.serializeAttribute(0, "itsA", int32_t(1));
        s.serializeAttribute(1, "iAfter", int32_t(2));
    };
    holder.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsA", static_cast<const Serializable*>(&a));
        s.serializeComposition("itsB", static_cast<const Serializable&>(b));
        s.serializeComposition("itsB", static_cast<const Serializable&>(inner));
        s.serializeCompositionList("itsEmpty", {nullptr});
    };
    holder.writeLinks = [&](SerializerForLinks& s) {
        s.serializeLink("itsL", &a);
        s.serializeLinkList("itsList", {&a, nullptr, &b});
        s.serializeLinkList("itsNone", {nullptr});
    };
    bool ok = false;
    EXPECT_EQ(ombrel(holder, &ok),
              "{\"LINK_ID\":0,\"itsA\":{\"LINK_ID\":1,\"LINK_NAME\":\"Item\"},\"iAfter\":2,"
              "\"itsB\":{\"LINK_ID\":3,\"itsNone\":[],\"itsBack\":{\"LINK_NAME\":\"Result\",\"LINK_ID\":4},"
              "\"LINK_NAME\":\"Inner\"},\"itsEmpty\":[],\"itsL\":{\"LINK_NAME\":\"Item\",\"LINK_ID\":1},"
              "\"itsList\":[{\"LINK_ID\":1},{\"LINK_ID\":2}],\"itsNone\":[]}");
    EXPECT_TRUE(ok);
}

TEST(JSONWriter, TheOutputsAreReplacedThroughTheFactory)
{
    LogCapture quiet;
    SerializerFactory factory;
    TightCodeObject code;
    const std::string expected = json(code);
    for (Enum_SerializationType type : {SERIALIZATION_JSON, SERIALIZATION_OMBREL_JSON}) {
        RhpBinary bytes(reinterpret_cast<const uint8_t*>("old content"), 11);
        ASSERT_TRUE(code.serialize(bytes, type));
        ASSERT_EQ(bytes.getLength(), expected.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength()), expected);
        RhpString text("old text");
        ASSERT_TRUE(code.serialize(text, type));
        EXPECT_EQ(text.str(), expected);
    }
    // A failed walk still delivers the whole document.
    ScriptedObject loop("Loop");
    loop.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsSelf", static_cast<const Serializable*>(&loop));
    };
    RhpBinary bytes;
    EXPECT_FALSE(loop.serialize(bytes, SERIALIZATION_JSON));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength()), json(loop));
}
