// The owned pointer and list holders and the link kept on both sides, used by a small table class pair:
// a Rack owns a Slot and a list of Slots and takes one Slot as its head (the Slot's end points back).
#include "SerializationForms.h"

#include "serialization/SerializableTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Rack;

class Slot : public SerializableTable<Slot> {
public:
    Slot() { ++s_alive; resetToDefault(); }
    ~Slot() override { --s_alive; }
    static void declareTable(SerializableClassTable<Slot>& table)
    {
        table.name("HolderTestSlot").attribute(1, "uiNumber", &Slot::uiNumber, 0u);
    }
    SerializableLinkEnd<Slot, Rack> itsHeadOf{this};
    uint32_t uiNumber;
    static inline int s_alive = 0;
};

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
    SerializableTwoWayLink<Rack, Slot, &Slot::itsHeadOf> itsHead{this};
};

// Both ends agree: the rack's head points back at the rack, and a slot led by nothing is no rack's head.
void expectConsistent(const Rack& rack)
{
    if (Slot* head = rack.itsHead.get()) {
        EXPECT_EQ(head->itsHeadOf.get(), &rack);
    }
}

} // namespace

TEST(SerializableHolders, OwnedObjectsAreDeletedOnceWhetherReplacedResetOrDestroyed)
{
    const int before = Slot::s_alive;
    {
        Rack rack;
        rack.itsSpare = new Slot();
        rack.itsSpare = new Slot(); // the first is deleted
        rack.itsSpare = rack.itsSpare.get(); // the same object again is kept, not deleted
        rack.addSlot(1);
        rack.addSlot(2);
        EXPECT_EQ(Slot::s_alive, before + 3);

        rack.resetToDefault();
        EXPECT_EQ(Slot::s_alive, before);
        EXPECT_EQ(rack.itsSpare.get(), nullptr);
        EXPECT_TRUE(rack.itsSlots.isEmpty());

        rack.fillWithGeneratedValues(3);
        EXPECT_GT(Slot::s_alive, before);
        std::unique_ptr<Slot> taken(rack.itsSpare.release());
        EXPECT_EQ(rack.itsSpare.get(), nullptr);
    }
    EXPECT_EQ(Slot::s_alive, before); // destroyed: no destructor of Rack's own deleted them
}

TEST(SerializableHolders, BothEndsStayConsistentWhicheverSideChanges)
{
    struct Case {
        const char* what;
        std::function<void(Rack&, Rack&, Slot*&, Slot*&)> change;
        bool firstLeadsA, firstLeadsB, secondLeadsA;
    };
    // Starting state of each case: rack b owns slots A and B, rack a takes A as its head.
    const Case cases[] = {
        {"re-linked to the other slot", [](Rack& a, Rack&, Slot*&, Slot*& B) { a.itsHead.set(B); }, false, true, false},
        {"set to null", [](Rack& a, Rack&, Slot*&, Slot*&) { a.itsHead.set(nullptr); }, false, false, false},
        {"the rack reset", [](Rack& a, Rack&, Slot*&, Slot*&) { a.resetToDefault(); }, false, false, false},
        {"the slot unlinked from its end", [](Rack&, Rack&, Slot*& A, Slot*&) { A->itsHeadOf.unlink(); }, false,
         false, false},
        {"the slot destroyed",
         [](Rack&, Rack& b, Slot*& A, Slot*&) {
             b.itsSlots.remove(A);
             delete A;
             A = nullptr;
         },
         false, false, false},
        {"the owner of both slots reset",
         [](Rack&, Rack& b, Slot*& A, Slot*& B) {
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
        Rack a, b;
        Slot* A = b.addSlot(1);
        Slot* B = b.addSlot(2);
        a.itsHead.set(A);
        c.change(a, b, A, B);
        EXPECT_EQ(a.itsHead.get() == A && A != nullptr, c.firstLeadsA);
        EXPECT_EQ(a.itsHead.get() == B && B != nullptr, c.firstLeadsB);
        EXPECT_EQ(b.itsHead.get() == A && A != nullptr, c.secondLeadsA);
        expectConsistent(a);
        expectConsistent(b);
        if (A != nullptr && A->itsHeadOf.get() != nullptr) {
            EXPECT_EQ(A->itsHeadOf->itsHead.get(), A);
        }
        if (B != nullptr && B->itsHeadOf.get() != nullptr) {
            EXPECT_EQ(B->itsHeadOf->itsHead.get(), B);
        }
    }
}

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
    Slot* head = source.addSlot(2);
    source.itsSpare = new Slot();
    source.itsHead.set(head);

    Rack copy(source);
    EXPECT_TRUE(copy == source);
    ASSERT_EQ(copy.itsSlots.getCount(), 2u);
    EXPECT_EQ(copy.itsHead.get(), copy.itsSlots.getAt(1)); // the copy's own second slot, not the source's
    EXPECT_NE(copy.itsSpare.get(), source.itsSpare.get());
    expectConsistent(copy);
    expectConsistent(source);
    EXPECT_EQ(head->itsHeadOf.get(), &source);

    // Assigned over a rack that led a slot of its own: the old slots go, the link follows the new copy.
    Rack other;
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
    written.itsHead.set(written.itsSlots.getAt(0));
    for (Enum_SerializationType form : serializationForms()) {
        SCOPED_TRACE(static_cast<int>(form));
        Rack read;
        read.addSlot(99); // replaced by what is read
        read.itsHead.set(read.itsSlots.getFirst());
        ASSERT_TRUE(roundTrip(form, written, read));
        EXPECT_TRUE(read == written);
        ASSERT_NE(read.itsHead.get(), nullptr);
        expectConsistent(read);
    }
}
