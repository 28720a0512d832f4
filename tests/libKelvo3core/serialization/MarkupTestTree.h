// Small hand-written model classes for the markup tests, the markup fuzz target and the benchmark.
// Holder / Item: the two classes of the holder example (a holder of a few values that owns one item and links to it). Node: a recursive class with attributes, a list
// composition, a single composition, a keyed map of free objects, a list of links and a single link.
// AllKinds: one attribute of each of the 53 typed kinds.
#pragma once

#include "base/VString.h"
#include "framework/OMList.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"
#include "serialization/UnserializerForAttributes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace markuptest {

// The model classes describe themselves to a serializer through paired callbacks: an attribute is
// written and read under the same number and name, compositions expose owned objects, and links
// expose plain pointers to objects owned elsewhere. On reading, unserializeGetCompositionPointer
// supplies the object to fill, unserializeFillMap files a keyed object by its name, and
// unserializeSetLink stores a link target. Holder::example and exampleText give the same data as
// objects and as text, and fillSampleTree builds a linked Node tree.
class Item : public Serializable {
public:
    int32_t iCode = 0;

    const OMString& getClassName() const override
    {
        // Static because a reference is returned and must outlive the call. Holder compares the
        // class name it is given with this same text before it hands out an Item, so the two must
        // change together.
        static const OMString name("Item");
        return name;
    }
    void resetToDefault() override { iCode = 0; }
    void serializeAttributes(SerializerForAttributes& s) const override { s.serializeAttribute(1, "iCode", iCode); }
    void unserializeAttributes(UnserializerForAttributes& u) override { u.unserializeAttribute(1, "iCode", &iCode); }
};

// Owns at most one Item through itsItem, while itsFavourite only points at an Item and never
// deletes it. Whoever replaces or frees the item must also see to the link, or it dangles.
class Holder : public Serializable {
public:
    OMString sLabel;
    uint32_t uiCount = 0;
    double rRatio = 0.0;
    bool bEnabled = false;
    std::unique_ptr<Item> itsItem;
    Item* itsFavourite = nullptr;
    // Index passed with the last accepted link. The starting value 99 differs from index 0, so a
    // test can tell a stored 0 from a link that was never set.
    unsigned favouriteIndex = 99;

    const OMString& getClassName() const override
    {
        static const OMString name("Holder");
        return name;
    }
    void resetToDefault() override
    {
        sLabel = "";
        uiCount = 0;
        rRatio = 0.0;
        bEnabled = false;
        // The item and the link are cleared together, since the link usually points at the very
        // item freed here.
        itsItem.reset();
        itsFavourite = nullptr;
    }
    void serializeAttributes(SerializerForAttributes& s) const override
    {
        s.serializeAttribute(1, "sLabel", sLabel);
        s.serializeAttribute(2, "uiCount", uiCount);
        s.serializeAttribute(3, "rRatio", rRatio, -1);
        s.serializeAttribute(4, "bEnabled", bEnabled);
    }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        u.unserializeAttribute(1, "sLabel", &sLabel);
        u.unserializeAttribute(2, "uiCount", &uiCount);
        u.unserializeAttribute(3, "rRatio", &rRatio);
        u.unserializeAttribute(4, "bEnabled", &bEnabled);
    }
    void serializeCompositions(SerializerForCompositions& s) const override
    {
        // Only lends the pointer, ownership stays with itsItem; without an item a null pointer is
        // passed.
        s.serializeComposition("itsItem", itsItem.get());
    }
    void serializeLinks(SerializerForLinks& s) const override { s.serializeLink("itsFavourite", itsFavourite); }
    // Creates the item on the first request and returns the same one on later requests, so a
    // repeated itsItem overwrites the existing object instead of replacing it, and links to it
    // stay valid. Null means that the role or class is not known here. The unnamed last parameter
    // is left alone, as the returned object already has its place in the holder.
    Serializable* unserializeGetCompositionPointer(const OMString& role, const OMString& className, unsigned,
                                                   bool&) override
    {
        if (role != "itsItem" || className != "Item")
            return nullptr;
        if (!itsItem)
            itsItem = std::make_unique<Item>();
        return itsItem.get();
    }
    bool unserializeSetLink(const OMString& name, unsigned index, Serializable* target) override
    {
        // The cast gives null both for a null target and for an object of another class, so one
        // test covers both; on false neither the link nor favouriteIndex changes.
        Item* item = dynamic_cast<Item*>(target);
        if (name != "itsFavourite" || item == nullptr)
            return false;
        itsFavourite = item;
        favouriteIndex = index;
        return true;
    }

    // The holder example: "Line 1", 3, 12.5, true, an item of code 7 that is also the favourite.
    static std::unique_ptr<Holder> example()
    {
        auto holder = std::make_unique<Holder>();
        holder->sLabel = "Line 1";
        holder->uiCount = 3;
        holder->rRatio = 12.5;
        holder->bEnabled = true;
        holder->itsItem = std::make_unique<Item>();
        holder->itsItem->iCode = 7;
        // Must follow the creation of the item. The address stays valid when the holder is
        // returned, because only the unique_ptr to the holder moves, not the objects.
        holder->itsFavourite = holder->itsItem.get();
        return holder;
    }
};

// The text of the holder example.
inline const char* exampleText()
{
    // The objects are numbered from 0: the holder is 0 and its item is 1. The favourite carries no
    // content of its own, just the number 1 again, which is how it refers to the item written
    // above it. Any change to the values in Holder::example must be made here too, for instance
    // iCode 7.
    return "<DefaultName>\n"
           "__Ident : 0\n"
           "<Holder>\n"
           "sLabel : Line 1\n"
           "uiCount : 3\n"
           "rRatio : 12.5\n"
           "bEnabled : true\n"
           "<itsItem>\n"
           "__Ident : 1\n"
           "<Item>\n"
           "iCode : 7\n"
           "</Item>\n"
           "</itsItem>\n"
           "<itsFavourite>\n"
           "__Ident : 1\n"
           "</itsFavourite>\n"
           "</Holder>\n"
           "</DefaultName>\n";
}

// Children, the spare and the keyed nodes are owned through unique_ptr, so destroying a node
// destroys everything below it. itsPeers and itsOwner own nothing and may form cycles, such as a
// child linking back to its root; they must not outlive their targets.
class Node : public Serializable {
public:
    OMString sName;
    int32_t iValue = 0;
    double rWeight = 0.0;
    std::vector<int32_t> vSamples;
    std::vector<std::unique_ptr<Node>> itsChildren;
    std::unique_ptr<Node> itsSpare;
    std::map<std::string, std::unique_ptr<Node>> itsByKey;
    std::vector<Node*> itsPeers;
    Node* itsOwner = nullptr;
    // Position of this node in the order in which unserializeIsDone was called, or -1 when it has
    // not been called since construction or reset.
    int doneRank = -1;

    // Shared by all nodes of the process and not set back by resetToDefault. It returns a
    // reference, so a test can assign 0 before a read and then expect ranks 0, 1, 2 and so on.
    static int& doneCounter()
    {
        static int counter = 0;
        return counter;
    }

    const OMString& getClassName() const override
    {
        static const OMString name("Node");
        return name;
    }
    void resetToDefault() override
    {
        sName = "";
        iValue = 0;
        rWeight = 0.0;
        vSamples.clear();
        itsChildren.clear();
        itsSpare.reset();
        itsByKey.clear();
        itsPeers.clear();
        itsOwner = nullptr;
        doneRank = -1;
    }
    void serializeAttributes(SerializerForAttributes& s) const override
    {
        s.serializeAttribute(1, "sName", sName);
        s.serializeAttribute(2, "iValue", iValue);
        s.serializeAttribute(3, "rWeight", rWeight, -1);
        s.serializeAttribute(4, "vSamples", vSamples);
    }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        u.unserializeAttribute(1, "sName", &sName);
        u.unserializeAttribute(2, "iValue", &iValue);
        u.unserializeAttribute(3, "rWeight", &rWeight);
        u.unserializeAttribute(4, "vSamples", &vSamples);
    }
    void serializeCompositions(SerializerForCompositions& s) const override
    {
        // The serializer takes plain base pointers, so a temporary list is built from the owning
        // ones; it lasts only until this method returns.
        std::vector<const Serializable*> children;
        for (const auto& child : itsChildren)
            children.push_back(child.get());
        s.serializeCompositionList("itsChildren", children);
        s.serializeComposition("itsSpare", itsSpare.get());
        std::vector<const Serializable*> byKey;
        // Entries go out in ascending key order, as std::map iterates. The key itself is not
        // written, only the node, so on reading the key has to come from the node's sName.
        for (const auto& entry : itsByKey)
            byKey.push_back(entry.second.get());
        s.serializeCompositionList("itsByKey", byKey);
    }
    void serializeLinks(SerializerForLinks& s) const override
    {
        // Converts Node pointers to base pointers in the same order and keeps null entries, so
        // each peer holds its index.
        std::vector<const Serializable*> peers(itsPeers.begin(), itsPeers.end());
        s.serializeLinkList("itsPeers", peers);
        s.serializeLink("itsOwner", itsOwner);
    }
    Serializable* unserializeGetCompositionPointer(const OMString& role, const OMString& className, unsigned,
                                                   bool& toBeFilled) override
    {
        if (className != "Node")
            return nullptr;
        if (role == "itsChildren") {
            // Every call appends a new child, so children come back in the order of the requests.
            // The returned pointer survives later growth of the vector, since the vector moves the
            // unique_ptrs and not the nodes.
            itsChildren.push_back(std::make_unique<Node>());
            return itsChildren.back().get();
        }
        if (role == "itsSpare") {
            // A single composition has one slot, so a repeated request gets the node already
            // there.
            if (!itsSpare)
                itsSpare = std::make_unique<Node>();
            return itsSpare.get();
        }
        if (role == "itsByKey") {
            // The node cannot be filed yet, because its key is its sName and that is still empty.
            // The flag tells the caller to pass the node to unserializeFillMap later; until that
            // succeeds, the map does not own it.
            toBeFilled = true;
            return new Node();
        }
        return nullptr;
    }
    bool unserializeFillMap(const OMString& role, Serializable* object) override
    {
        Node* node = dynamic_cast<Node*>(object);
        // An empty sName is accepted as a key like any other, but a second node with the same name
        // is refused. The count test also keeps the existing entry from being destroyed by the
        // reset below. On false this node has not taken ownership of object; on true the map owns
        // it.
        if (role != "itsByKey" || node == nullptr || itsByKey.count(node->sName.str()) != 0)
            return false;
        itsByKey[node->sName.str()].reset(node);
        return true;
    }
    bool unserializeSetLink(const OMString& name, unsigned index, Serializable* target) override
    {
        Node* node = dynamic_cast<Node*>(target);
        if (node == nullptr)
            return false;
        // Links may arrive in any order: index 2 on an empty list gives three entries with null at
        // 0 and 1, and a later index 0 fills its gap. The limit keeps a huge index in a faulty
        // text from forcing a huge allocation; 4095 is the last index accepted, and 4096 ends in
        // the false below.
        if (name == "itsPeers" && index < 4096) {
            if (itsPeers.size() <= index)
                itsPeers.resize(index + 1, nullptr);
            itsPeers[index] = node;
            return true;
        }
        if (name == "itsOwner") {
            itsOwner = node;
            return true;
        }
        return false;
    }
    // Takes the current count and then raises it, so the first node done after a count of 0 gets
    // rank 0.
    void unserializeIsDone() override { doneRank = doneCounter()++; }

    // The returned pointer is only lent; the new child belongs to this node and stays at its
    // address when more children are added.
    Node* addChild(const char* name, int32_t value)
    {
        itsChildren.push_back(std::make_unique<Node>());
        Node* child = itsChildren.back().get();
        child->sName = name;
        child->iValue = value;
        return child;
    }
};

// A small tree under root: two children, the first linking the second, which links the root and owns a spare;
// one keyed entry (named keyName, under the key "k") linking the first child.
inline void fillSampleTree(Node& root, const char* keyName)
{
    root.sName = "root";
    root.vSamples = {1, 2};
    // Pointer a remains usable after b is added, which the links below rely on.
    Node* a = root.addChild("a", 1);
    Node* b = root.addChild("b", 2);
    a->itsPeers = {b};
    b->itsOwner = &root;
    b->itsSpare = std::make_unique<Node>();
    auto key = std::make_unique<Node>();
    key->sName = keyName;
    key->itsPeers = {a};
    // The map key "k" is independent of keyName. As reading files nodes by sName, a tree built
    // with keyName "x" comes back with this entry under "x"; only keyName "k" keeps the key the
    // same.
    root.itsByKey["k"] = std::move(key);
}

// The members cover scalars, fixed arrays of three, OMList and std::vector forms, and the string
// classes. A new kind needs a member and one call in each of the two attribute methods, with the
// same number and name in both.
class AllKinds : public Serializable {
public:
    bool b = false;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    OMString s;
    RhpBinary bin;
    int16_t ai16[3] = {};
    float af[3] = {};
    int8_t i8 = 0;
    uint8_t u8 = 0;
    uint16_t au16[3] = {};
    int32_t ai32[3] = {};
    uint32_t au32[3] = {};
    bool ab[3] = {};
    double ad[3] = {};
    int64_t ai64[3] = {};
    uint64_t au64[3] = {};
    int8_t ai8[3] = {};
    uint8_t au8[3] = {};
    OMList<bool> lb;
    OMList<int8_t> li8;
    OMList<uint8_t> lu8;
    OMList<int16_t> li16;
    OMList<int64_t> li64;
    OMList<uint16_t> lu16;
    OMList<uint64_t> lu64;
    OMList<int32_t> li32;
    OMList<float> lf;
    OMList<uint32_t> lu32;
    OMList<double> ld;
    OMList<RhpBinary> lbin;
    unsigned long ul = 0;
    std::vector<bool> vb;
    std::vector<int8_t> vi8;
    std::vector<uint8_t> vu8;
    std::vector<int16_t> vi16;
    std::vector<int64_t> vi64;
    std::vector<uint16_t> vu16;
    std::vector<uint64_t> vu64;
    std::vector<int32_t> vi32;
    std::vector<float> vf;
    std::vector<uint32_t> vu32;
    std::vector<double> vd;
    std::vector<RhpBinary> vbin;
    std::string ss;
    std::vector<std::string> vs;
    Veltrane::VString vss;
    std::vector<Veltrane::VString> vvs;

    const OMString& getClassName() const override
    {
        static const OMString name("AllKinds");
        return name;
    }
    // Assigning a fresh object restores every member from its initializer, so a newly added member
    // is reset without a change here, provided that it has one or a default constructor.
    void resetToDefault() override { *this = AllKinds(); }

    // Has to be declared, because the declared copy constructor suppresses the implicit default
    // one, which resetToDefault needs.
    AllKinds() = default;
    AllKinds(const AllKinds&) = default;
    AllKinds& operator=(const AllKinds&) = default;

    void serializeAttributes(SerializerForAttributes& w) const override
    {
        // Each array call passes the address of one of these together with a separator character:
        // tab goes with '\t', comma with ',' or, for ad, with ';'. The reading method must use the
        // same pairing and length for each array. The extra -1 is passed for floating-point kinds
        // only and has no counterpart on reading.
        const int tab = 1;
        const int comma = 0;
        w.serializeAttribute(1, "b", b);
        w.serializeAttribute(2, "i16", i16);
        w.serializeAttribute(3, "u16", u16);
        w.serializeAttribute(4, "i32", i32);
        w.serializeAttribute(5, "u32", u32);
        w.serializeAttribute(6, "i64", i64);
        w.serializeAttribute(7, "u64", u64);
        w.serializeAttribute(8, "f", f, -1);
        w.serializeAttribute(9, "d", d, -1);
        w.serializeAttribute(10, "s", s);
        w.serializeAttribute(11, "bin", bin);
        w.serializeAttribute(12, "ai16", ai16, 3, &tab, '\t');
        w.serializeAttribute(13, "af", af, 3, -1, &tab, '\t');
        w.serializeAttribute(14, "i8", i8);
        w.serializeAttribute(15, "u8", u8);
        w.serializeAttribute(16, "au16", au16, 3, &comma, ',');
        w.serializeAttribute(17, "ai32", ai32, 3, &tab, '\t');
        w.serializeAttribute(18, "au32", au32, 3, &tab, '\t');
        w.serializeAttribute(19, "ab", ab, 3, &tab, '\t');
        w.serializeAttribute(20, "ad", ad, 3, -1, &comma, ';');
        w.serializeAttribute(21, "ai64", ai64, 3, &tab, '\t');
        w.serializeAttribute(22, "au64", au64, 3, &tab, '\t');
        w.serializeAttribute(23, "ai8", ai8, 3, &tab, '\t');
        w.serializeAttribute(24, "au8", au8, 3, &tab, '\t');
        w.serializeAttribute(25, "lb", lb);
        w.serializeAttribute(26, "li8", li8);
        w.serializeAttribute(27, "lu8", lu8);
        w.serializeAttribute(28, "li16", li16);
        w.serializeAttribute(29, "li64", li64);
        w.serializeAttribute(30, "lu16", lu16);
        w.serializeAttribute(31, "lu64", lu64);
        w.serializeAttribute(32, "li32", li32);
        w.serializeAttribute(33, "lf", lf, -1);
        w.serializeAttribute(34, "lu32", lu32);
        w.serializeAttribute(35, "ld", ld, -1);
        w.serializeAttribute(36, "lbin", lbin);
        // A separate method name is needed for unsigned long: on platforms where uint64_t is that
        // same type, an overload for it would clash with the one for uint64_t.
        w.serializeAttributeULong(37, "ul", ul);
        w.serializeAttribute(38, "vb", vb);
        w.serializeAttribute(39, "vi8", vi8);
        w.serializeAttribute(40, "vu8", vu8);
        w.serializeAttribute(41, "vi16", vi16);
        w.serializeAttribute(42, "vi64", vi64);
        w.serializeAttribute(43, "vu16", vu16);
        w.serializeAttribute(44, "vu64", vu64);
        w.serializeAttribute(45, "vi32", vi32);
        w.serializeAttribute(46, "vf", vf, -1);
        w.serializeAttribute(47, "vu32", vu32);
        w.serializeAttribute(48, "vd", vd, -1);
        w.serializeAttribute(49, "vbin", vbin);
        w.serializeAttribute(50, "ss", ss);
        w.serializeAttribute(51, "vs", vs);
        w.serializeAttribute(52, "vss", vss);
        w.serializeAttribute(53, "vvs", vvs);
    }
    // Mirrors serializeAttributes number by number. Scalars, lists and vectors are passed by
    // address so that they can be filled, while the arrays decay to pointers and therefore need
    // their length 3 passed along.
    void unserializeAttributes(UnserializerForAttributes& r) override
    {
        const int tab = 1;
        const int comma = 0;
        r.unserializeAttribute(1, "b", &b);
        r.unserializeAttribute(2, "i16", &i16);
        r.unserializeAttribute(3, "u16", &u16);
        r.unserializeAttribute(4, "i32", &i32);
        r.unserializeAttribute(5, "u32", &u32);
        r.unserializeAttribute(6, "i64", &i64);
        r.unserializeAttribute(7, "u64", &u64);
        r.unserializeAttribute(8, "f", &f);
        r.unserializeAttribute(9, "d", &d);
        r.unserializeAttribute(10, "s", &s);
        r.unserializeAttribute(11, "bin", &bin);
        r.unserializeAttribute(12, "ai16", ai16, 3, &tab, '\t');
        r.unserializeAttribute(13, "af", af, 3, &tab, '\t');
        r.unserializeAttribute(14, "i8", &i8);
        r.unserializeAttribute(15, "u8", &u8);
        r.unserializeAttribute(16, "au16", au16, 3, &comma, ',');
        r.unserializeAttribute(17, "ai32", ai32, 3, &tab, '\t');
        r.unserializeAttribute(18, "au32", au32, 3, &tab, '\t');
        r.unserializeAttribute(19, "ab", ab, 3, &tab, '\t');
        r.unserializeAttribute(20, "ad", ad, 3, &comma, ';');
        r.unserializeAttribute(21, "ai64", ai64, 3, &tab, '\t');
        r.unserializeAttribute(22, "au64", au64, 3, &tab, '\t');
        r.unserializeAttribute(23, "ai8", ai8, 3, &tab, '\t');
        r.unserializeAttribute(24, "au8", au8, 3, &tab, '\t');
        r.unserializeAttribute(25, "lb", &lb);
        r.unserializeAttribute(26, "li8", &li8);
        r.unserializeAttribute(27, "lu8", &lu8);
        r.unserializeAttribute(28, "li16", &li16);
        r.unserializeAttribute(29, "li64", &li64);
        r.unserializeAttribute(30, "lu16", &lu16);
        r.unserializeAttribute(31, "lu64", &lu64);
        r.unserializeAttribute(32, "li32", &li32);
        r.unserializeAttribute(33, "lf", &lf);
        r.unserializeAttribute(34, "lu32", &lu32);
        r.unserializeAttribute(35, "ld", &ld);
        r.unserializeAttribute(36, "lbin", &lbin);
        r.unserializeAttributeULong(37, "ul", &ul);
        r.unserializeAttribute(38, "vb", &vb);
        r.unserializeAttribute(39, "vi8", &vi8);
        r.unserializeAttribute(40, "vu8", &vu8);
        r.unserializeAttribute(41, "vi16", &vi16);
        r.unserializeAttribute(42, "vi64", &vi64);
        r.unserializeAttribute(43, "vu16", &vu16);
        r.unserializeAttribute(44, "vu64", &vu64);
        r.unserializeAttribute(45, "vi32", &vi32);
        r.unserializeAttribute(46, "vf", &vf);
        r.unserializeAttribute(47, "vu32", &vu32);
        r.unserializeAttribute(48, "vd", &vd);
        r.unserializeAttribute(49, "vbin", &vbin);
        r.unserializeAttribute(50, "ss", &ss);
        r.unserializeAttribute(51, "vs", &vs);
        r.unserializeAttribute(52, "vss", &vss);
        r.unserializeAttribute(53, "vvs", &vvs);
    }
};

} // namespace markuptest
