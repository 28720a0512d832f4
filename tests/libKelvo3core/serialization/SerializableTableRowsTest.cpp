/*
 * Puts classes whose table rows call functions of their owner through writing, reading, copying,
 * comparing and resetting. RowHolder owns its RowParts in a list and also points at some of them
 * through itsChosen and itsByKey; a part points back, so its destructor can make the holder drop
 * those links. The link functions keep both sides in step, and expectConsistent checks this after
 * reads, copies and deletions. ScriptedObject supplies records with missing, wide or out of range
 * values, and LogCapture shows which were reported.
 */
#include "LogCapture.h"
#include "SerializationTestHelpers.h"

#include "framework/OMMap.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/SerializableOwnedLinkList.h"
#include "serialization/SerializableTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Classes of the row kinds whose values or objects go through functions of their owner: narrow widths,
// checked enumerations, accessors, an owned list whose parts know their owner, links kept on both sides and
// links held in a map.
namespace RowsTestPkg {

class RowHolder;

// Counts its living objects in s_alive and carries plain back pointers that the holder sets; the
// part itself only uses them in its destructor.
class RowPart : public SerializableTable<RowPart> {
public:
    RowPart()
    {
        ++s_alive;
        resetToDefault();
    }
    ~RowPart() override;
    static void declareTable(SerializableClassTable<RowPart>& table)
    {
        table.name("RowPart").attribute(1, "iKey", &RowPart::iKey, 0);
    }
    int32_t iKey;
    SerializableLinkEnd<RowPart, RowHolder> itsOwner{this}; // the holder whose list owns the part
    RowHolder* itsChooser = nullptr; // the holder whose itsChosen is this part
    RowHolder* itsFiler = nullptr; // the holder whose itsByKey holds this part
    static inline int s_alive = 0;
};

class RowHeader : public SerializableTable<RowHeader> {
public:
    RowHeader() { resetToDefault(); }
    static void declareTable(SerializableClassTable<RowHeader>& table)
    {
        table.name("RowHeader").attribute(1, "sTitle", &RowHeader::sTitle, OMString());
    }
    OMString sTitle;
};

class RowHolder : public SerializableTable<RowHolder> {
public:
    RowHolder() { resetToDefault(); }
    ~RowHolder() override
    {
        // Both kinds of link go first, which sets the parts' itsChooser and itsFiler to null. The
        // part destructors run by deleteAll then have no holder to call back, and they run while
        // the holder's map still exists.
        setItsChosen(nullptr);
        clearByKey();
        itsParts.deleteAll();
    }
    static void declareTable(SerializableClassTable<RowHolder>& table)
    {
        // The preset of uiMirror takes uiId, so row 1 has to be read before row 5. The limits of
        // the checked rows lie outside the accepted range: {-1, 4} accepts 0 to 3 and {-1, 3}
        // accepts 0 to 2. readingLabel changes the function name logged for eKind, declared after
        // it, but not the one for eState.
        table.name("RowHolder")
            .narrow<uint16_t>(1, "uiId", &RowHolder::uiId, 0u)
            .narrow<int8_t>(2, "iDelta", &RowHolder::iDelta, 0)
            .checked<int16_t>(3, "eState", &RowHolder::eState, 1, {-1, 4, "Enum_STATE", "STATE_ONE"})
            .readingLabel("unserializeAttributes")
            .checked<int32_t>(4, "eKind", &RowHolder::eKind, 0, {-1, 3, "Enum_KIND", "KIND_NONE"}, -1)
            .accessor<uint32_t>(5, "uiMirror", &mirror, &setMirror, 9u, -1, &mirrorPreset)
            .compositionList("itsParts", &RowHolder::itsParts)
            .compositionByValue("itsHeader", &RowHolder::itsHeader, &hasTitle)
            .link("itsChosen", &RowHolder::itsChosen, &RowHolder::setItsChosen)
            .linkList("itsByKey", &RowHolder::itsByKey, &RowHolder::addByKey, &RowHolder::clearByKey);
    }

    RowPart* newPart() { return itsParts.add(new RowPart()); }
    void setItsChosen(RowPart* part)
    {
        // The old part loses its back pointer before itsChosen moves on; otherwise its destructor
        // would call a holder that no longer points to it. Choosing the same part again works,
        // since the pointer cleared here is set again below.
        if (itsChosen != nullptr)
            itsChosen->itsChooser = nullptr;
        itsChosen = part;
        if (part != nullptr)
            part->itsChooser = this;
    }
    // The part must not be null and its iKey must already be set, because the entry is filed under
    // the key it has now. A later change of iKey does not move the entry.
    void addByKey(RowPart* part)
    {
        itsByKey.add(part->iKey, part);
        part->itsFiler = this;
    }
    void clearByKey()
    {
        // The back pointers are reached through the map, so they are cleared before its entries
        // go.
        for (auto& entry : itsByKey)
            entry.second->itsFiler = nullptr;
        itsByKey.removeAll();
    }
    // Called from a part's destructor; it drops the holder's pointers to the part and leaves the
    // part itself alone.
    void forget(RowPart* part)
    {
        if (itsChosen == part)
            itsChosen = nullptr;
        // The search goes by pointer and not by iKey, so the entry is found even if the key has
        // changed since the part was filed.
        for (auto it = itsByKey.begin(); it != itsByKey.end(); ++it) {
            if (it->second == part) {
                itsByKey.remove(it->first);
                break;
            }
        }
    }

    static uint32_t mirror(const RowHolder& h) { return h.uiMirrorValue; }
    static void setMirror(RowHolder& h, const uint32_t& v) { h.uiMirrorValue = v; }
    // A missing mirror is the id read before it.
    static uint32_t mirrorPreset(const RowHolder& h) { return h.uiId; }
    // With an empty title the whole itsHeader composition is left out of the output.
    static bool hasTitle(const RowHeader& header) { return !header.sTitle.empty(); }

    uint32_t uiId;
    int32_t iDelta;
    int32_t eState;
    int32_t eKind;
    uint32_t uiMirrorValue = 0;
    SerializableOwnedLinkList<RowHolder, RowPart, &RowPart::itsOwner> itsParts{this};
    RowHeader itsHeader;
    RowPart* itsChosen = nullptr;
    OMMap<int32_t, RowPart*> itsByKey;
};

RowPart::~RowPart()
{
    --s_alive;
    // Both pointers may name the same holder. The first forget then removes both links and the
    // second finds nothing to do.
    if (itsChooser != nullptr)
        itsChooser->forget(this);
    if (itsFiler != nullptr)
        itsFiler->forget(this);
}

// Every part of the holder knows it; every part linked from the holder is one of its own and knows it is
// chosen or filed.
void expectConsistent(const RowHolder& holder)
{
    auto own = [&holder](const RowPart* part) { return holder.itsParts.find(const_cast<RowPart*>(part)); };
    if (holder.itsChosen != nullptr) {
        EXPECT_TRUE(own(holder.itsChosen));
        EXPECT_EQ(holder.itsChosen->itsChooser, &holder);
    }
    for (const RowPart* part : holder.itsParts) {
        EXPECT_EQ(part->itsOwner.get(), &holder);
        // The opposite direction of the check above: a part that believes it is chosen must be the
        // one the holder has chosen.
        if (part->itsChooser != nullptr) {
            EXPECT_EQ(part->itsChooser, &holder);
            EXPECT_EQ(holder.itsChosen, part);
        }
    }
    for (const auto& entry : holder.itsByKey) {
        EXPECT_TRUE(own(entry.second));
        EXPECT_EQ(entry.first, entry.second->iKey);
        EXPECT_EQ(entry.second->itsFiler, &holder);
    }
}

} // namespace RowsTestPkg

using namespace RowsTestPkg;

namespace {

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

void fillSample(RowHolder& holder)
{
    holder.uiId = 7;
    holder.iDelta = -3;
    holder.eState = 2;
    holder.eKind = 1;
    holder.uiMirrorValue = 70;
    // List order is 4, 2, 9, while the map runs 2, 4, 9, so a test can tell one order from the
    // other. The chosen part, at position 1, is the one with key 2.
    for (int32_t key : {4, 2, 9})
        holder.newPart()->iKey = key;
    holder.setItsChosen(holder.itsParts.getAt(1));
    for (RowPart* part : holder.itsParts)
        holder.addByKey(part);
}

} // namespace

TEST(SerializableTableRows, NarrowWidthsCutOnWritingAndExtendOnReading)
{
    RowHolder holder;
    fillSample(holder);
    // 70000 does not fit in 16 bits and leaves 70000 - 65536 = 4464; 200 does not fit in a signed
    // byte and leaves 200 - 256 = -56.
    holder.uiId = 70000;
    holder.iDelta = 200;
    const std::string text = markupOf(holder);
    EXPECT_NE(text.find("uiId : 4464\niDelta : -56\n"), std::string::npos);
    RowHolder read;
    ASSERT_TRUE(readBinary(writeBinary(holder), read));
    EXPECT_EQ(read.uiId, 4464u);
    EXPECT_EQ(read.iDelta, -56);

    // A stored value of another width is taken at the row's width; a missing one leaves the member.
    ScriptedObject written("RowHolder");
    written.writeAttributes = [](SerializerForAttributes& s) {
        // Written with 32 bits for a 16 bit row, 0x1FFFF keeps its low half, 0xFFFF.
        s.serializeAttribute(1, "uiId", uint32_t(0x1FFFF));
        s.serializeAttribute(3, "eState", int16_t(3));
        s.serializeAttribute(4, "eKind", int32_t(2));
    };
    RowHolder fromWide;
    EXPECT_TRUE(readBinary(writeBinary(written), fromWide));
    EXPECT_EQ(fromWide.uiId, 0xFFFFu);
    EXPECT_EQ(fromWide.iDelta, 0);
}

TEST(SerializableTableRows, CheckedEnumerationsAcceptAnOpenRange)
{
    struct Case {
        bool writeState;
        int16_t state;
        bool writeKind;
        int32_t kind;
        int32_t expectedState, expectedKind;
        bool stateLogged, kindLogged;
    } cases[] = {
        {true, 0, true, 0, 0, 0, false, false},  {true, 3, true, 2, 3, 2, false, false},
        {true, 4, true, 3, 1, 0, true, true},    {true, -1, true, -1, 1, 0, true, true},
        {false, 0, true, 1, 1, 1, false, false}, {true, 2, false, 0, 2, 0, false, true},
    };
    // The values 3 and 2 are the last ones accepted; 4 and 3 fall back to the defaults 1 and 0 and
    // are logged. A missing eState becomes 1 without a message, while a missing eKind becomes 0
    // and is logged like a bad value.
    for (const Case& c : cases) {
        ScriptedObject written("RowHolder");
        written.writeAttributes = [&c](SerializerForAttributes& s) {
            if (c.writeState)
                s.serializeAttribute(3, "eState", c.state);
            if (c.writeKind)
                s.serializeAttribute(4, "eKind", c.kind);
        };
        RowHolder read;
        // Differs from the default 1, so a fallback to the default can be told from a member left
        // untouched.
        read.eState = 3;
        LogCapture log;
        EXPECT_TRUE(readBinary(writeBinary(written), read));
        EXPECT_EQ(read.eState, c.expectedState) << c.state;
        EXPECT_EQ(read.eKind, c.expectedKind) << c.kind;
        EXPECT_EQ(log.contains("ERROR | RowHolder|L"), c.stateLogged || c.kindLogged);
        EXPECT_EQ(log.contains("|RowHolder::unserializeAttributes|Reading Error param : eState set to default "
                               "value : STATE_ONE\n"),
                  c.stateLogged);
        EXPECT_EQ(log.contains("|unserializeAttributes|Reading Error param : eKind set to default value : "
                               "KIND_NONE\n"),
                  c.kindLogged);
    }
}

TEST(SerializableTableRows, AccessorsPresetsAndConditionalComposition)
{
    RowHolder holder;
    fillSample(holder);
    std::string text = markupOf(holder);
    EXPECT_NE(text.find("uiMirror : 70\n"), std::string::npos);
    EXPECT_EQ(text.find("itsHeader"), std::string::npos);
    holder.itsHeader.sTitle = "shown";
    EXPECT_NE(markupOf(holder).find("<itsHeader>\n"), std::string::npos);

    ScriptedObject written("RowHolder");
    written.writeAttributes = [](SerializerForAttributes& s) { s.serializeAttribute(1, "uiId", uint16_t(12)); };
    RowHolder read;
    EXPECT_TRUE(readBinary(writeBinary(written), read));
    // The missing uiMirror took its preset, the 12 just read into uiId, and not the row's default
    // 9, which comes back with resetToDefault.
    EXPECT_EQ(read.uiMirrorValue, 12u);
    read.resetToDefault();
    EXPECT_EQ(read.uiMirrorValue, 9u);
}

TEST(SerializableTableRows, OwnedPartsKnowTheirOwnerAndLinksFollowThem)
{
    const int before = RowPart::s_alive;
    {
        RowHolder holder;
        fillSample(holder);
        expectConsistent(holder);
        for (Enum_SerializationType type : {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN}) {
            RowHolder read;
            read.newPart()->iKey = 99; // replaced by what is read
            ASSERT_TRUE(readBinary(writeBinary(holder, type), read));
            EXPECT_TRUE(read.tableEquals(holder));
            EXPECT_EQ(read.itsParts.getCount(), 3u);
            expectConsistent(read);
            EXPECT_EQ(read.itsChosen, read.itsParts.getAt(1));
            EXPECT_EQ(read.itsByKey.getCount(), 3u);
        }
        // The holders read in the loop are gone by now, each with its parts, including the one
        // with key 99.
        EXPECT_EQ(RowPart::s_alive, before + 3);
        // The links are written in key order and read back through the adder.
        std::string text = markupOf(holder);
        const std::size_t links = text.find("<itsByKey>\n");
        ASSERT_NE(links, std::string::npos);
        // The numbers follow the list: key 4 has 1, key 2 has 2, key 9 has 3. Walking the map by
        // key 2, 4, 9 therefore gives 2, 1, 3.
        const std::string expected = "<itsByKey>\n__Ident : 2\n__Ident : 1\n__Ident : 3\n</itsByKey>\n";
        EXPECT_EQ(text.substr(links, expected.size()), expected);

        RowHolder copy;
        copy.newPart();
        copy.copyFrom(holder);
        EXPECT_TRUE(copy.tableEquals(holder));
        expectConsistent(copy);
        EXPECT_NE(copy.itsChosen, holder.itsChosen);
        EXPECT_EQ(RowPart::s_alive, before + 6);

        RowHolder generated;
        generated.fillWithGeneratedValues(4);
        expectConsistent(generated);
        EXPECT_EQ(generated.itsParts.getCount(), 2u);

        // A part that goes, by hand or through the list, leaves the list and every link to it.
        delete copy.itsParts.getAt(1);
        // The deleted part had key 2 and was the chosen one, so its destructor emptied itsChosen
        // and took one entry out of the map.
        EXPECT_EQ(copy.itsParts.getCount(), 2u);
        EXPECT_EQ(copy.itsChosen, nullptr);
        EXPECT_EQ(copy.itsByKey.getCount(), 2u);
        expectConsistent(copy);
        copy.itsParts.deleteObject(copy.itsParts.getFirst());
        EXPECT_EQ(copy.itsParts.getCount(), 1u);
        EXPECT_EQ(copy.itsByKey.getCount(), 1u);
        expectConsistent(copy);

        holder.resetToDefault();
        EXPECT_EQ(holder.itsParts.getCount(), 0u);
        EXPECT_EQ(holder.itsChosen, nullptr);
        EXPECT_EQ(holder.itsByKey.getCount(), 0u);

        // A part of a class not derived from the list's is refused.
        bool toBeFilled = false;
        EXPECT_EQ(holder.unserializeGetCompositionPointer("itsParts", "RowHeader", 0, toBeFilled), nullptr);
        EXPECT_EQ(holder.itsParts.getCount(), 0u);
    }
    EXPECT_EQ(RowPart::s_alive, before) << "every part went with its holder";
}

TEST(SerializableTableRows, AttributeCopyAndComparisonOfALevel)
{
    RowHolder a;
    fillSample(a);
    RowHolder b;
    b.copyAttributesFrom(a);
    EXPECT_TRUE(b.attributesEqual(a));
    // The accessor row is copied like the others, while the parts of the source stay behind.
    EXPECT_EQ(b.uiMirrorValue, 70u);
    EXPECT_EQ(b.itsParts.getCount(), 0u);
    b.eKind = 2;
    EXPECT_FALSE(b.attributesEqual(a));
}
