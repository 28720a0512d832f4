/*
 * Checks what the class tables do for registered classes, from constructor defaults to reading,
 * comparing and copying whole trees. The first test walks the registry, so a newly registered
 * class is covered without being named here. The later tests take one rule at a time: generated
 * values, ranges, creation by class name, refused objects, links and clashes in a table. Where a
 * real object could not produce the input, ScriptedObject writes it under the class name
 * TestAllKinds, and LogCapture collects the messages of the read.
 */
#include "LogCapture.h"
#include "SerializationForms.h"
#include "SerializationTestClasses.h"
#include "SerializationTestHelpers.h"

#include "serialization/SerializableClassOps.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SerializationTestPkg;

namespace {

// Declared with a clash of numbers and of names; never constructed, so never registered.
class BadTable : public SerializableTable<BadTable> {
public:
    // Number 1 and the name iOne are each used for two members, and itsLink for two links, so
    // checkTable has three separate clashes to report.
    static void declareTable(SerializableClassTable<BadTable>& table)
    {
        table.name("BadTable")
            .attribute(1, "iOne", &BadTable::iOne, 0)
            .attribute(1, "iOne", &BadTable::iTwo, 0)
            .link("itsLink", &BadTable::itsLink)
            .link("itsLink", &BadTable::itsOther);
    }
    int32_t iOne = 0;
    int32_t iTwo = 0;
    TestItem* itsLink = nullptr;
    TestItem* itsOther = nullptr;
};

// The caller owns the result. It is empty for a class that cannot be created, such as an abstract
// one, so it has to be tested before use.
std::unique_ptr<Serializable> create(const OMString& name)
{
    return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
}

} // namespace

TEST(SerializableTable, EveryRegisteredClassRoundTripsThroughEveryForm)
{
    const std::vector<OMString> names = SerializableClassRegistry::instance().getClassNames();
    for (const char* expected : {"TestAllKinds", "TestItem", "TestSpecialItem", "TestShape", "TestCircle", "TestNode"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

    int concrete = 0;
    for (const OMString& name : names) {
        const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(name);
        ASSERT_NE(entry, nullptr);
        // An entry may come without ops; such a class skips the table check but still takes part
        // in the round trips.
        if (entry->ops != nullptr) {
            EXPECT_TRUE(entry->ops->check()) << name.c_str();
        }
        std::unique_ptr<Serializable> filled = create(name);
        if (!filled)
            continue; // abstract
        ++concrete;
        EXPECT_EQ(filled->getClassName(), name);
        std::unique_ptr<Serializable> fresh = create(name);
        // Only this object is reset, the other is as its constructor left it. If they differ, the
        // constructor does not set the defaults that the table declares.
        fresh->resetToDefault();
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *fresh))
            << name.c_str() << ": constructor defaults";

        SerializableTreeOperations::fillTree(*filled, 17);
        // A class with no attribute (a kind marker such as the batch abort result) has no value to generate.
        if (entry->ops == nullptr || entry->ops->attributeCount() != 0) {
            EXPECT_FALSE(SerializableTreeOperations::treesEqual(*filled, *fresh))
                << name.c_str() << ": generated values";
        }
        for (Enum_SerializationType form : serializationForms()) {
            // A new object for each form, so values left from the form before cannot hide one that
            // was not read.
            std::unique_ptr<Serializable> read = create(name);
            ASSERT_TRUE(roundTrip(form, *filled, *read)) << name.c_str() << " " << serializationTypeText(form);
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read))
                << name.c_str() << " " << serializationTypeText(form);
        }
        std::unique_ptr<Serializable> clone = create(name);
        SerializableTreeOperations::copyTree(*clone, *filled);
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *clone)) << name.c_str() << ": clone";
    }
    EXPECT_GE(concrete, 6);
}

TEST(SerializableTable, GeneratedValuesDifferFromEveryDefault)
{
    TestAllKinds fresh, filled;
    filled.fillWithGeneratedValues(3);
    // Compares row by row rather than whole objects, so a single row whose generated value equals
    // its default is found and named. A round trip could not show the loss of such a value.
    for (const auto& row : TestAllKinds::classTable().getAttributes())
        EXPECT_FALSE(row->equal(filled, fresh)) << row->getName();
    EXPECT_NE(filled.itsItem, nullptr);
    EXPECT_EQ(filled.itsItems.getCount(), 2u);
    EXPECT_EQ(filled.itsByCode.getCount(), 2u);
    EXPECT_EQ(filled.itsByName.size(), 2u);
    EXPECT_NE(filled.itsShape, nullptr);
    EXPECT_NE(filled.itsFavourite, nullptr);
    // The generated link points into the filled object itself, not to some other object.
    EXPECT_EQ(filled.itsSelf, &filled);
    EXPECT_GE(filled.iLevel, -5);
    EXPECT_LE(filled.iLevel, 5);
}

TEST(SerializableTable, ValuesOutsideTheirRangeKeepTheDefault)
{
    struct Case {
        int32_t mode;
        int32_t level;
        double limit;
        bool refused;
    } cases[] = {{2, 5, 100.0, false}, {0, -5, 0.0, false}, {3, 6, 100.5, true}, {-1, -6, -0.5, true}};
    // The limits themselves are accepted: level 5 and -5 pass, 6 and -6 are refused; limit 100.0
    // and 0.0 pass, 100.5 and -0.5 are refused. In each case the three values are all good or all
    // bad, so one flag covers them.
    for (const Case& c : cases) {
        ScriptedObject written("TestAllKinds");
        written.writeAttributes = [&c](SerializerForAttributes& s) {
            s.serializeAttribute(17, "eMode", c.mode);
            s.serializeAttribute(18, "iLevel", c.level);
            s.serializeAttribute(19, "rLimit", c.limit, -1);
        };
        TestAllKinds read;
        // Set beforehand to something other than the default: a refused value must bring back the
        // default MODE_B, not leave MODE_C standing. The read still returns true.
        read.eMode = MODE_C;
        LogCapture log;
        EXPECT_TRUE(readBinary(writeBinary(written), read));
        if (c.refused) {
            EXPECT_EQ(read.eMode, MODE_B);
            EXPECT_EQ(read.iLevel, 0);
            EXPECT_EQ(read.rLimit, 10.0);
            EXPECT_TRUE(log.contains("WARNING | SerializableTable|L"));
            EXPECT_TRUE(log.contains("|unserializeAttributes|Value out of range of attribute eMode, value="
                                     + std::to_string(c.mode) + " while unserialize into class TestAllKinds\n"));
            EXPECT_TRUE(log.contains("Value out of range of attribute iLevel, value=" + std::to_string(c.level)));
            EXPECT_TRUE(log.contains("Value out of range of attribute rLimit"));
        } else {
            EXPECT_EQ(static_cast<int32_t>(read.eMode), c.mode);
            EXPECT_EQ(read.iLevel, c.level);
            EXPECT_EQ(read.rLimit, c.limit);
            // An accepted value on the limit must not cause even a warning.
            EXPECT_EQ(log.text(), "");
        }
    }
}

TEST(SerializableTable, DerivedClassesAreCreatedByNameAndForeignClassesRefused)
{
    TestAllKinds root;
    root.itsItem = new TestSpecialItem();
    static_cast<TestSpecialItem*>(root.itsItem)->uiExtra = 42;
    TestCircle* circle = new TestCircle();
    circle->rRadius = 4.5f;
    root.itsShape = circle;
    TestAllKinds read;
    ASSERT_TRUE(readBinary(writeBinary(root), read));
    // The reader made the derived class from the stored class name, although the member is reached
    // through a base pointer. The assertion stops the test before the static_cast below could use
    // a wrong or null pointer.
    ASSERT_NE(dynamic_cast<TestSpecialItem*>(read.itsItem), nullptr);
    EXPECT_EQ(static_cast<TestSpecialItem*>(read.itsItem)->uiExtra, 42u);
    ASSERT_NE(dynamic_cast<TestCircle*>(read.itsShape), nullptr);
    EXPECT_EQ(static_cast<TestCircle*>(read.itsShape)->rRadius, 4.5f);

    // A header where an item is declared, an unknown class, and a second member of a single composition.
    TestHeader header;
    ScriptedObject unknown("NoSuchClass");
    TestItem second;
    TestItem first;
    ScriptedObject written("TestAllKinds");
    written.writeCompositions = [&](SerializerForCompositions& s) {
        // All four are refused, the two TestItems included, and itsItem stays null: a member later
        // in the list does not take the place when the first one is refused. Neither these
        // refusals nor the undeclared role below make the read fail.
        s.serializeCompositionList("itsItem", {&header, &unknown, &first, &second});
        s.serializeComposition("itsNoSuchRole", static_cast<const Serializable*>(&header));
    };
    TestAllKinds refused;
    LogCapture log;
    EXPECT_TRUE(readBinary(writeBinary(written), refused));
    EXPECT_EQ(refused.itsItem, nullptr);
    EXPECT_TRUE(log.contains("Refused object of type TestHeader while unserialize into class TestAllKinds"));
    EXPECT_TRUE(log.contains("Refused object of type NoSuchClass while unserialize into class TestAllKinds"));
    EXPECT_TRUE(log.contains("Refused object of type TestItem while unserialize into class TestAllKinds"));
}

TEST(SerializableTable, AHeldObjectIsNeverReplacedWhileRead)
{
    // Two records for the single composition: the object read first stays (it may already be a link target).
    TestSpecialItem special;
    special.uiExtra = 3;
    TestItem plain;
    ScriptedObject written("TestAllKinds");
    written.writeCompositions = [&](SerializerForCompositions& s) {
        s.serializeComposition("itsItem", static_cast<const Serializable*>(&special));
        s.serializeComposition("itsItem", static_cast<const Serializable*>(&plain));
    };
    // The link is written to the first object. It must end at the object held in itsItem, which
    // would be impossible if the second record had replaced it.
    written.writeLinks = [&](SerializerForLinks& s) { s.serializeLink("itsFavourite", &special); };
    TestAllKinds read;
    LogCapture log;
    EXPECT_TRUE(readBinary(writeBinary(written), read));
    ASSERT_NE(dynamic_cast<TestSpecialItem*>(read.itsItem), nullptr);
    EXPECT_EQ(read.itsFavourite, read.itsItem);
    EXPECT_TRUE(log.contains("Refused object of type TestItem while unserialize into class TestAllKinds"));
}

TEST(SerializableTable, EqualityComparesLinksByPositionAndCopyFollowsTheCopy)
{
    TestAllKinds a;
    a.fillWithGeneratedValues(9);
    // The generated list has two items, so the last differs from the first and the position of the
    // link target can be tested.
    a.itsFavourite = a.itsItems.getLast();
    TestAllKinds b;
    b.copyFrom(a);
    EXPECT_TRUE(a.tableEquals(b));
    // Links inside the tree are moved to the copy: itsSelf of b is b and not a. The two objects
    // are still equal, since their links lead to the same positions.
    EXPECT_EQ(b.itsSelf, &b);
    EXPECT_EQ(b.itsFavourite, b.itsItems.getLast());
    EXPECT_NE(b.itsItem, a.itsItem);

    b.itsFavourite = b.itsItems.getFirst();
    EXPECT_FALSE(a.tableEquals(b));
    // Each change is undone before the next, so every comparison fails for one reason only: the
    // link, then a value in a listed object, then an array element, then the length of a vector.
    b.itsFavourite = b.itsItems.getLast();
    b.itsItems.getLast()->iCode += 1;
    EXPECT_FALSE(a.tableEquals(b));
    b.itsItems.getLast()->iCode -= 1;
    b.rFloatArray[3] = -1.0f;
    EXPECT_FALSE(a.tableEquals(b));
    b.rFloatArray[3] = a.rFloatArray[3];
    EXPECT_TRUE(a.tableEquals(b));
    b.vVString.push_back("more");
    EXPECT_FALSE(a.tableEquals(b));
}

TEST(SerializableTable, CheckTableReportsClashes)
{
    LogCapture log;
    // One call reports all the clashes and does not stop at the first.
    EXPECT_FALSE(BadTable::checkTable());
    EXPECT_TRUE(log.contains("ERROR | SerializableTable|L"));
    EXPECT_TRUE(log.contains("|checkTable|Duplicated attribute number 1 in class BadTable"));
    EXPECT_TRUE(log.contains("Duplicated attribute name iOne in class BadTable"));
    EXPECT_TRUE(log.contains("Duplicated link name itsLink in class BadTable"));
    EXPECT_TRUE(TestSpecialItem::checkTable());
    // Checking the table does not register the class either.
    EXPECT_EQ(SerializableClassRegistry::instance().find("BadTable"), nullptr);
}
