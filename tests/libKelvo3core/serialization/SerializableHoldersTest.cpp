// The owned pointer and list holders and the link kept on both sides, used by a small table class pair:
// a Rack owns a Slot and a list of Slots and takes one Slot as its head (the Slot's end points back).
#include "SerializationForms.h"

#include "serialization/SerializableTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Declared ahead because the Slot's link end names Rack, while Rack needs the whole of Slot for
// its link to &Slot::itsHeadOf.
class Rack;

// The owned and linked side of the pair. It counts its living objects, which lets the tests see a
// missed or a double deletion as a wrong number.
class Slot : public SerializableTable<Slot> {
public:
    Slot()
    {
        ++s_alive;
        // uiNumber has no initializer of its own; the reset gives it the default declared in the
        // table, 0.
        resetToDefault();
    }
    ~Slot() override { --s_alive; }
    static void declareTable(SerializableClassTable<Slot>& table)
    {
        table.name("HolderTestSlot").attribute(1, "uiNumber", &Slot::uiNumber, 0u);
    }
    // Not declared in the table, so it is no field of the Slot's own: it follows from the Rack's
    // itsHead, and reading a rack has to set it again.
    SerializableLinkEnd<Slot, Rack> itsHeadOf{this};
    uint32_t uiNumber;
    static inline int s_alive = 0;
};

// Owns slots through itsSpare and itsSlots, but only points at one through itsHead. The head may
// belong to another rack, so letting go of it must not delete it.
class Rack : public SerializableTable<Rack> {
public:
    Rack() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Rack)
    static void declareTable(SerializableClassTable<Rack>& table)
    {
        table.name("HolderTestRack")
            .attribute(1, "uiId", &Rack::uiId, 0u)
            .composition("itsSpare", &Rack::itsSpare)
            .compositionList("itsSlots", &Rack::itsSlots)
            .link("itsHead", &Rack::itsHead);
    }
    // The list owns the new slot; the returned pointer is borrowed and ends with the list's hold
    // on it.
    Slot* addSlot(uint32_t number)
    {
        Slot* slot = new Slot();
        slot->uiNumber = number;
        itsSlots.add(slot);
        return slot;
    }
    uint32_t uiId;
    SerializableOwnedPointer<Slot> itsSpare;
    SerializableOwnedList<Slot> itsSlots;
    // Declared last and therefore destroyed first: the link is let go while the rack's own slots
    // still exist.
    SerializableTwoWayLink<Rack, Slot, &Slot::itsHeadOf> itsHead{this};
};

// Both ends agree: the rack's head points back at the rack, and a slot led by nothing is no rack's head.
void expectConsistent(const Rack& rack)
{
    // A rack without a head passes with nothing checked, so tests that expect a head must check
    // for null themselves.
    if (Slot* head = rack.itsHead.get()) {
        EXPECT_EQ(head->itsHeadOf.get(), &rack);
    }
}

} // namespace

TEST(SerializableHolders, OwnedObjectsAreDeletedOnceWhetherReplacedResetOrDestroyed)
{
    // The counter is static and shared by the tests, so each count is taken relative to its value
    // at the start.
    const int before = Slot::s_alive;
    {
        Rack rack;
        rack.itsSpare = new Slot();
        rack.itsSpare = new Slot(); // the first is deleted
        rack.itsSpare = rack.itsSpare.get(); // the same object again is kept, not deleted
        rack.addSlot(1);
        rack.addSlot(2);
        // One spare and two listed slots. A first spare left alive would give 4, and a spare
        // deleted by its own reassignment would give 2.
        EXPECT_EQ(Slot::s_alive, before + 3);

        rack.resetToDefault();
        EXPECT_EQ(Slot::s_alive, before);
        EXPECT_EQ(rack.itsSpare.get(), nullptr);
        EXPECT_TRUE(rack.itsSlots.isEmpty());

        rack.fillWithGeneratedValues(3);
        EXPECT_GT(Slot::s_alive, before);
        // After release the rack no longer owns the spare; the unique_ptr deletes it. Were the
        // rack to delete it as well, the final count would fall below its start.
        std::unique_ptr<Slot> taken(rack.itsSpare.release());
        EXPECT_EQ(rack.itsSpare.get(), nullptr);
    }
    EXPECT_EQ(Slot::s_alive, before); // destroyed: no destructor of Rack's own deleted them
}

// Each case makes one change to the same starting state, then the link is checked from the racks
// and from the slots.
TEST(SerializableHolders, BothEndsStayConsistentWhicheverSideChanges)
{
    struct Case {
        const char* what;
        // The slots are passed as references to pointers so that a case which deletes one can set
        // it to null, and the checks below then leave it out.
        std::function<void(Rack&, Rack&, Slot*&, Slot*&)> change;
        // Expected after the change, in order: a's head is A, a's head is B, b's head is A.
        bool firstLeadsA, firstLeadsB, secondLeadsA;
    };
    // Starting state of each case: rack b owns slots A and B, rack a takes A as its head.
    const Case cases[] = {
        {"re-linked to the other slot", [](Rack& a, Rack&, Slot*&, Slot*& B) { a.itsHead.set(B); }, false, true, false},
        {"set to null", [](Rack& a, Rack&, Slot*&, Slot*&) { a.itsHead.set(nullptr); }, false, false, false},
        {"the rack reset", [](Rack& a, Rack&, Slot*&, Slot*&) { a.resetToDefault(); }, false, false, false},
        {"the slot unlinked from its end", [](Rack&, Rack&, Slot*& A, Slot*&) { A->itsHeadOf.unlink(); }, false, false,
         false},
        {"the slot destroyed",
         [](Rack&, Rack& b, Slot*& A, Slot*&) {
             // An owned list has no end in the Slot to tell it of a deletion, so the slot is taken
             // out first; otherwise b would delete it again.
             b.itsSlots.remove(A);
             delete A;
             A = nullptr;
         },
         false, false, false},
        {"the owner of both slots reset",
         [](Rack&, Rack& b, Slot*& A, Slot*& B) {
             // The reset deletes both slots, which leaves a's head to be cleared by the slot's
             // going, not by any call on a.
             b.resetToDefault();
             A = B = nullptr;
         },
         false, false, false},
        {"the slot taken by another rack", [](Rack&, Rack& b, Slot*& A, Slot*&) { b.itsHead.set(A); }, false, false,
         true},
        {"the same slot set again", [](Rack& a, Rack&, Slot*& A, Slot*&) { a.itsHead = A; }, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // b is destroyed before a, so in the re-linked case slot B goes while a still has it as
        // its head; the link must cope with that order too.
        Rack a, b;
        Slot* A = b.addSlot(1);
        Slot* B = b.addSlot(2);
        a.itsHead.set(A);
        c.change(a, b, A, B);
        // Without the null test, an empty head would equal a slot pointer set to null and count as
        // leading it.
        EXPECT_EQ(a.itsHead.get() == A && A != nullptr, c.firstLeadsA);
        EXPECT_EQ(a.itsHead.get() == B && B != nullptr, c.firstLeadsB);
        EXPECT_EQ(b.itsHead.get() == A && A != nullptr, c.secondLeadsA);
        expectConsistent(a);
        expectConsistent(b);
        // The way back: a slot that names a rack must be that rack's head. This catches an end
        // left behind, which a check starting from the racks would miss.
        if (A != nullptr && A->itsHeadOf.get() != nullptr) {
            EXPECT_EQ(A->itsHeadOf->itsHead.get(), A);
        }
        if (B != nullptr && B->itsHeadOf.get() != nullptr) {
            EXPECT_EQ(B->itsHeadOf->itsHead.get(), B);
        }
    }
}

// The opposite order of destruction: the leading rack goes while the slot, owned by keeper, lives
// on and must not keep a pointer to it.
TEST(SerializableHolders, ARackDestroyedFirstLeavesItsSlotFree)
{
    Rack keeper;
    Slot* slot = keeper.addSlot(4);
    {
        Rack leader;
        leader.itsHead.set(slot);
        EXPECT_EQ(slot->itsHeadOf.get(), &leader);
    }
    EXPECT_EQ(slot->itsHeadOf.get(), nullptr);
}

TEST(SerializableHolders, ACopyOfTheTreeRelinksInsideTheCopy)
{
    Rack source;
    source.uiId = 9;
    source.addSlot(1);
    // The head is the second slot, at index 1, so a copy that simply linked the first one would be
    // noticed.
    Slot* head = source.addSlot(2);
    source.itsSpare = new Slot();
    source.itsHead.set(head);

    Rack copy(source);
    // Equality goes by content and position: the two trees are equal although their slots are
    // different objects.
    EXPECT_TRUE(copy == source);
    ASSERT_EQ(copy.itsSlots.getCount(), 2u);
    EXPECT_EQ(copy.itsHead.get(), copy.itsSlots.getAt(1)); // the copy's own second slot, not the source's
    EXPECT_NE(copy.itsSpare.get(), source.itsSpare.get());
    expectConsistent(copy);
    expectConsistent(source);
    // Linking the copy must not take the source's slot away, though a slot can have only one
    // leader.
    EXPECT_EQ(head->itsHeadOf.get(), &source);

    // Assigned over a rack that led a slot of its own: the old slots go, the link follows the new copy.
    Rack other;
    // Belongs to other and is deleted by the assignment below, so this pointer is not used after
    // it.
    Slot* own = other.addSlot(7);
    other.itsHead.set(own);
    other = source;
    EXPECT_TRUE(other == source);
    EXPECT_EQ(other.itsHead.get(), other.itsSlots.getAt(1));
    expectConsistent(other);
    expectConsistent(source);
}

TEST(SerializableHolders, EveryFormReadsBothEndsBack)
{
    Rack written;
    written.fillWithGeneratedValues(11);
    // Set by hand so that there is a link to carry whatever the generated values contain; it needs
    // at least one generated slot.
    written.itsHead.set(written.itsSlots.getAt(0));
    for (Enum_SerializationType form : serializationForms()) {
        SCOPED_TRACE(static_cast<int>(form));
        Rack read;
        read.addSlot(99); // replaced by what is read
        // Gives the target a link of its own, to a slot that reading will delete; the old head
        // must not remain.
        read.itsHead.set(read.itsSlots.getFirst());
        ASSERT_TRUE(roundTrip(form, written, read));
        EXPECT_TRUE(read == written);
        // Needed apart from expectConsistent, which accepts a rack with no head.
        ASSERT_NE(read.itsHead.get(), nullptr);
        expectConsistent(read);
    }
}

// The holders of many links: a Shelf owns its Boxes in a list that each Box knows (its itsShelf end), and files
// some of them by number in an index (the Box's itsIndexedBy end).
namespace {

class Shelf;

// Has two separate ends towards Shelf, so one shelf can own a box while another one indexes it. As
// with Slot, the living objects are counted.
class Box : public SerializableTable<Box> {
public:
    Box()
    {
        ++s_alive;
        resetToDefault();
    }
    ~Box() override { --s_alive; }
    static void declareTable(SerializableClassTable<Box>& table)
    {
        table.name("HolderTestBox").attribute(1, "uiNumber", &Box::uiNumber, 0u);
    }
    SerializableLinkEnd<Box, Shelf> itsShelf{this};
    SerializableLinkEnd<Box, Shelf> itsIndexedBy{this};
    uint32_t uiNumber;
    static inline int s_alive = 0;
};

// Owns its boxes through a list that is linked on both sides, and files them in an index that does
// not own them. Deleting a box has to clear it from both.
class Shelf : public SerializableTable<Shelf> {
public:
    Shelf() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Shelf)
    static void declareTable(SerializableClassTable<Shelf>& table)
    {
        // The index key need not be the box's uiNumber: one test files box 1 under 10.
        table.name("HolderTestShelf")
            .compositionList("itsBoxes", &Shelf::itsBoxes)
            .linkMap("itsIndex", &Shelf::itsIndex, &Box::uiNumber);
    }
    Box* addBox(uint32_t number)
    {
        // add hands back the box it took, so the number can be set afterwards; the shelf owns the
        // box from here on.
        Box* box = itsBoxes.add(new Box());
        box->uiNumber = number;
        return box;
    }
    SerializableOwnedLinkList<Shelf, Box, &Box::itsShelf> itsBoxes{this};
    // Declared after itsBoxes and so destroyed before it: the entries are let go while the boxes
    // still exist.
    SerializableLinkMap<Shelf, uint32_t, Box, &Box::itsIndexedBy> itsIndex{this};
};

// Keeps the list's order, so comparing the result checks positions as well as content.
std::vector<uint32_t> numbersOf(const OMList<Box*>& boxes)
{
    std::vector<uint32_t> numbers;
    for (const Box* box : boxes)
        numbers.push_back(box->uiNumber);
    return numbers;
}

// Every box of the shelf knows it, every indexed box knows the index, under its entry's key.
void expectConsistent(const Shelf& shelf)
{
    for (const Box* box : shelf.itsBoxes)
        EXPECT_EQ(box->itsShelf.get(), &shelf);
    for (const auto& entry : shelf.itsIndex.targets()) {
        EXPECT_EQ(entry.second->itsIndexedBy.get(), &shelf);
        // Looks the key up again, so that walking the index and searching it must agree.
        EXPECT_EQ(shelf.itsIndex.find(entry.first), entry.second);
    }
}

} // namespace

// A box has a single itsShelf end, so adding it to a list takes it out of the one it was in. The
// cases cover that move and the ways a box can leave.
TEST(SerializableHolders, AnOwnedLinkListKeepsEachBoxOnOneShelf)
{
    struct Case {
        const char* what;
        std::function<void(Shelf&, Shelf&, Box*&, Box*&)> change;
        // The box numbers expected on each shelf, in list order: {2, 1} means that A moved behind
        // B.
        std::vector<uint32_t> onA, onB;
        int alive; // boxes alive after the change, of the two
    };
    // Starting state: shelf a holds boxes A (1) and B (2), shelf b holds nothing.
    const Case cases[] = {
        {"moved to the other shelf", [](Shelf&, Shelf& b, Box*& A, Box*&) { b.itsBoxes.add(A); }, {2}, {1}, 2},
        {"added again: moves to the end", [](Shelf& a, Shelf&, Box*& A, Box*&) { a.itsBoxes.add(A); }, {2, 1}, {}, 2},
        {"taken out, then deleted by its taker",
         [](Shelf& a, Shelf&, Box*& A, Box*&) {
             // Taking a box out does not delete it: its end is cleared and the caller now owns it.
             a.itsBoxes.remove(A);
             EXPECT_EQ(A->itsShelf.get(), nullptr);
             delete A;
             A = nullptr;
         },
         {2},
         {},
         1},
        {"deleted through the list",
         [](Shelf& a, Shelf&, Box*& A, Box*&) {
             // Takes the box out and deletes it in one call, but only for a box of this very list,
             // as the next case shows.
             a.itsBoxes.deleteObject(A);
             A = nullptr;
         },
         {2},
         {},
         1},
        {"deleted through another list: nothing",
         [](Shelf&, Shelf& b, Box*& A, Box*&) { b.itsBoxes.deleteObject(A); },
         {1, 2},
         {},
         2},
        {"destroyed by hand",
         [](Shelf&, Shelf&, Box*& A, Box*&) {
             // No remove is needed first, unlike for the Rack's plain list: the box's own end
             // takes it out of the shelf's list.
             delete A;
             A = nullptr;
         },
         {2},
         {},
         1},
        {"unlinked from its own end", [](Shelf&, Shelf&, Box*& A, Box*&) { A->itsShelf.unlink(); }, {2}, {}, 2},
        {"the shelf reset",
         [](Shelf& a, Shelf&, Box*& A, Box*& B) {
             a.resetToDefault();
             A = B = nullptr;
         },
         {},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Box::s_alive;
        Box* A = nullptr;
        Box* B = nullptr;
        {
            // The inner block ends the shelves' lives before the last count, so that what they
            // still hold is counted as deleted.
            Shelf a, b;
            A = a.addBox(1);
            B = a.addBox(2);
            c.change(a, b, A, B);
            EXPECT_EQ(numbersOf(a.itsBoxes), c.onA);
            EXPECT_EQ(numbersOf(b.itsBoxes), c.onB);
            EXPECT_EQ(Box::s_alive, before + c.alive);
            expectConsistent(a);
            expectConsistent(b);
            // Applies to the case that unlinks the box from its end: it is alive but no shelf owns
            // it, and without this delete the last count would be one too high.
            if (A != nullptr && A->itsShelf.get() == nullptr)
                delete A; // left by every shelf: its taker's
        }
        EXPECT_EQ(Box::s_alive, before) << "the shelves deleted what they held when they went";
    }
}

// A box has one itsIndexedBy end and a key has one entry, so filing can push out an earlier entry
// in two ways: by the same box or by the same key.
TEST(SerializableHolders, ALinkMapFilesEachBoxUnderOneKeyOfOneIndex)
{
    struct Case {
        const char* what;
        // The boxes are passed by value here; afterwards the test only compares these pointers,
        // also in the case that deletes the box.
        std::function<void(Shelf&, Shelf&, Box*, Box*)> change;
        // In key order, not in the order of filing: with A under 10 first and B under 4 later, the
        // list is {4, B}, {10, A}.
        std::vector<std::pair<uint32_t, char>> indexA, indexB; // key and box ('A' or 'B') of each entry
    };
    // Starting state: shelf a holds A and B and files A under 10.
    const Case cases[] = {
        {"filed again under another key",
         [](Shelf& a, Shelf&, Box* a1, Box*) { a.itsIndex.set(11, a1); },
         {{11, 'A'}},
         {}},
        {"another box under the same key",
         [](Shelf& a, Shelf&, Box*, Box* b2) { a.itsIndex.set(10, b2); },
         {{10, 'B'}},
         {}},
        {"null under the key", [](Shelf& a, Shelf&, Box*, Box*) { a.itsIndex.set(10, nullptr); }, {}, {}},
        {"filed by another index", [](Shelf&, Shelf& b, Box* a1, Box*) { b.itsIndex.set(3, a1); }, {}, {{3, 'A'}}},
        {"erased by key", [](Shelf& a, Shelf&, Box*, Box*) { a.itsIndex.erase(10u); }, {}, {}},
        {"erased by box", [](Shelf& a, Shelf&, Box* a1, Box*) { a.itsIndex.erase(a1); }, {}, {}},
        {"erasing a box it does not hold: nothing",
         [](Shelf& a, Shelf&, Box*, Box* b2) { a.itsIndex.erase(b2); },
         {{10, 'A'}},
         {}},
        {"cleared", [](Shelf& a, Shelf&, Box*, Box*) { a.itsIndex.clear(); }, {}, {}},
        {"the box unlinked from its end", [](Shelf&, Shelf&, Box* a1, Box*) { a1->itsIndexedBy.unlink(); }, {}, {}},
        {"the box deleted", [](Shelf& a, Shelf&, Box* a1, Box*) { a.itsBoxes.deleteObject(a1); }, {}, {}},
        {"two boxes, written in key order",
         [](Shelf& a, Shelf&, Box*, Box* b2) { a.itsIndex.set(4, b2); },
         {{4, 'B'}, {10, 'A'}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shelf a, b;
        Box* boxA = a.addBox(1);
        Box* boxB = a.addBox(2);
        a.itsIndex.set(10, boxA);
        c.change(a, b, boxA, boxB);
        // Runs the same checks on both shelves, so an entry that moves to b must also be gone from
        // a.
        for (const auto& [shelf, expected] : {std::make_pair(&a, c.indexA), std::make_pair(&b, c.indexB)}) {
            std::vector<std::pair<uint32_t, char>> filed;
            for (const auto& entry : shelf->itsIndex.targets())
                filed.emplace_back(entry.first, entry.second == boxA ? 'A' : entry.second == boxB ? 'B' : '?');
            EXPECT_EQ(filed, expected);
            EXPECT_EQ(shelf->itsIndex.getCount(), expected.size());
            expectConsistent(*shelf);
        }
    }

    // An index that goes first lets its boxes go.
    Shelf keeper;
    Box* box = keeper.addBox(5);
    {
        Shelf index;
        // The box is owned by keeper and indexed by another shelf; when that one goes, only the
        // index end is cleared and the box stays alive.
        index.itsIndex.set(5, box);
        EXPECT_EQ(box->itsIndexedBy.get(), &index);
    }
    EXPECT_EQ(box->itsIndexedBy.get(), nullptr);
}

TEST(SerializableHolders, ManyLinksAreReadCopiedAndComparedWithBothEnds)
{
    Shelf written;
    // Deliberately unsorted: the list must come back as 7, 3, 5, while the index runs by key.
    for (uint32_t number : {7u, 3u, 5u})
        written.addBox(number);
    for (Box* box : written.itsBoxes) {
        // Box 5 is left out, so the index holds two of three boxes and cannot pass by being
        // rebuilt from the whole list.
        if (box->uiNumber != 5)
            written.itsIndex.set(box->uiNumber, box);
    }
    for (Enum_SerializationType form : serializationForms()) {
        SCOPED_TRACE(static_cast<int>(form));
        Shelf read;
        read.itsIndex.set(99, read.addBox(99)); // replaced by what is read
        ASSERT_TRUE(roundTrip(form, written, read));
        EXPECT_TRUE(read == written);
        EXPECT_EQ(numbersOf(read.itsBoxes), (std::vector<uint32_t>{7, 3, 5}));
        ASSERT_EQ(read.itsIndex.getCount(), 2u);
        // Compared as pointers: the entry must lead to the box in the list just read, where 3 is
        // at position 1 and 7 at 0.
        EXPECT_EQ(read.itsIndex.find(3), read.itsBoxes.getAt(1));
        EXPECT_EQ(read.itsIndex.find(7), read.itsBoxes.getAt(0));
        expectConsistent(read);
    }

    // A copy holds its own boxes, indexed in the copy; the source keeps its own.
    Shelf copy(written);
    EXPECT_TRUE(copy == written);
    EXPECT_EQ(copy.itsIndex.find(3), copy.itsBoxes.getAt(1));
    expectConsistent(copy);
    expectConsistent(written);
    // Changes the copy's index alone; the boxes still match, so the inequality shows that
    // comparison includes the links.
    copy.itsIndex.erase(3u);
    EXPECT_TRUE(copy != written);

    // Generated values keep both ends too.
    Shelf generated;
    generated.fillWithGeneratedValues(5);
    // An empty list would let the consistency check pass without looking at a single box.
    EXPECT_FALSE(generated.itsBoxes.isEmpty());
    expectConsistent(generated);
}
