/*
 * Compares two routes through the binary form: the standard serializers, which may handle plain
 * attributes in runs, and RowByRowWriter and RowByRowReader, which refuse runs. PlainMix offers
 * many widths and kinds of row, while PlainSandwich is a small class for reset and attribute
 * order. The tests write one object by both routes and compare bytes, or read the same bytes by
 * both and compare objects. Where the data must differ from what a table would write, a
 * ScriptedObject carrying the class name writes the attributes by hand.
 */
#include "LogCapture.h"
#include "SerializationTestHelpers.h"

#include "serialization/SerializableTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

// The binary form writes and reads runs of plain numbers of a class table in one loop; the bytes written and
// the object read must be those the rows give one by one, whatever the widths, signs, checks and byte order.
namespace PlainTestPkg {

enum Enum_PLAIN_MODE { PLAIN_MODE_A = 1, PLAIN_MODE_B, PLAIN_MODE_C };

class PlainMix : public SerializableTable<PlainMix> {
public:
    // Most members have no initializer of their own, so this reset is what gives them a value
    // before anything reads them.
    PlainMix() { resetToDefault(); }
    // Rows are chained, and a modifier such as notReset applies to the row just before it. The
    // order of rows is not the order of numbers: 300 stands before 16. The type given to narrow
    // and checked is the width in the binary form, which may be smaller than the member: uiNarrow
    // has 32 bits in memory and 16 in the data.
    static void declareTable(SerializableClassTable<PlainMix>& table)
    {
        typedef PlainMix C;
        table.name("PlainMix")
            .attribute(1, "bFlag", &C::bFlag, true)
            .attribute(2, "cLetter", &C::cLetter, 'a')
            .attribute(3, "iSmall", &C::iSmall, int8_t(-3))
            .attribute(4, "uiWord", &C::uiWord, uint16_t(7))
            .attribute(5, "sName", &C::sName, OMString("first")) // a row of its own between two runs
            .attribute(6, "iBig", &C::iBig, int64_t(-5))
            .attribute(7, "uiBig", &C::uiBig, uint64_t(9))
            .attribute(8, "rSingle", &C::rSingle, 1.5f)
            .attribute(9, "rDouble", &C::rDouble, 2.25, 3)
            .narrow<uint16_t>(10, "uiNarrow", &C::uiNarrow, 4u)
            .narrow<int8_t>(11, "iNarrow", &C::iNarrow, -2)
            .checked<int16_t>(12, "eChecked", &C::eChecked, 1, {-1, 4, "Enum_CHECKED", "CHECKED_ONE"})
            .enumeration(13, "eMode", &C::eMode, PLAIN_MODE_B, PLAIN_MODE_A, PLAIN_MODE_C)
            .ulong(14, "ulDate", &C::ulDate, 12ul)
            .ranged(15, "iRanged", &C::iRanged, 0, -10, 10)
            .attribute(300, "iFar", &C::iFar, int32_t(-300))
            .attribute(16, "iKept", &C::iKept, int32_t(5))
            .notReset()
            .checked<int32_t>(17, "eWide", &C::eWide, 2, {-1, 4, "Enum_WIDE", "WIDE_TWO"})
            .field("iMemory", &C::iMemory, int32_t(8));
    }
    bool bFlag;
    char cLetter;
    int8_t iSmall;
    uint16_t uiWord;
    OMString sName;
    int64_t iBig;
    uint64_t uiBig;
    float rSingle;
    double rDouble;
    uint32_t uiNarrow;
    int32_t iNarrow;
    int32_t eChecked;
    Enum_PLAIN_MODE eMode;
    unsigned long ulDate;
    int32_t iRanged;
    int32_t iFar;
    // Reset skips this member, so without the initializer it would start indeterminate. A new
    // object therefore holds 0 here, not the 5 of its row.
    int32_t iKept = 0;
    int32_t eWide;
    // Declared with field and so without an attribute number, yet a reset still gives it the
    // default 8.
    int32_t iMemory;
};

// Members side by side, one kept by a reset between members reset.
class PlainSandwich : public SerializableTable<PlainSandwich> {
public:
    PlainSandwich() { resetToDefault(); }
    static void declareTable(SerializableClassTable<PlainSandwich>& table)
    {
        typedef PlainSandwich C;
        table.name("PlainSandwich")
            .attribute(1, "iBefore", &C::iBefore, int32_t(1))
            .attribute(2, "iKept", &C::iKept, int32_t(2))
            .notReset()
            .attribute(3, "iAfter", &C::iAfter, int32_t(3))
            .attribute(4, "uiNext", &C::uiNext, uint32_t(4))
            .attribute(5, "rLast", &C::rLast, 5.5f);
    }
    int32_t iBefore;
    // Starts at 0 and not at the 2 of its row, because the reset in the constructor passes over
    // it.
    int32_t iKept = 0;
    int32_t iAfter;
    uint32_t uiNext;
    float rLast;
};

// The binary form with the plain runs refused: every attribute goes through its row.
class RowByRowWriter : public BinarySerializer {
public:
    // False tells the serializer that the run was not written, so it falls back to the rows.
    bool writePlainAttributes(const unsigned char*, const SerializablePlainAttribute*, uint32_t) override
    {
        return false;
    }
};
class RowByRowReader : public BinaryUnserializer {
public:
    // Here -1 is the refusal, the counterpart of the writer's false.
    int32_t readPlainAttributes(unsigned char*, const SerializablePlainAttribute*, uint32_t) override { return -1; }
};

// Values at the edges of each member, and values a narrower width cuts.
void setEdges(PlainMix& mix)
{
    mix.bFlag = false;
    mix.cLetter = static_cast<char>(-5);
    mix.iSmall = std::numeric_limits<int8_t>::min();
    mix.uiWord = 0xFFFF;
    mix.sName = "edges";
    mix.iBig = std::numeric_limits<int64_t>::min() + 1;
    // Eight different bytes, so any misplaced byte changes the value.
    mix.uiBig = 0xFEDCBA9876543210ull;
    // Compares equal to 0.0f, so a lost sign shows only when the bytes are compared.
    mix.rSingle = -0.0f;
    mix.rDouble = std::numeric_limits<double>::quiet_NaN();
    // Only the low 16 bits of 0x12345678 fit the width of the row.
    mix.uiNarrow = 0x12345678u; // cut to 0x5678
    // As 32 bits -129 is 0xFFFFFF7F; its low byte 0x7F reads back as 127, so even the sign
    // changes.
    mix.iNarrow = -129; // cut to 127
    mix.eChecked = -7; // written as is, refused when read
    mix.eMode = PLAIN_MODE_C;
    mix.ulDate = 0xFFFFFFFFul;
    mix.iRanged = -10;
    mix.iFar = std::numeric_limits<int32_t>::max();
    // Differs from both the initial 0 and the table's 5, so a value that was really read can be
    // told from either.
    mix.iKept = -1;
    mix.eWide = 9; // written as is, refused when read
}

// With both explicit byte orders present, one of them differs from the machine's own, so a run
// that forgot to swap bytes would be noticed.
const Enum_SerializationType kOrders[] = {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN,
                                          SERIALIZATION_BINARY_LITTLEENDIAN};

std::string contentOf(const RhpBinary& buffer)
{
    // The length is passed explicitly because the binary form may contain zero bytes, which would
    // otherwise end the string.
    return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getLength());
}

} // namespace PlainTestPkg

using namespace PlainTestPkg;

TEST(PlainAttributes, WritingRunsGivesTheBytesOfTheRows)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*set)(PlainMix&);
    };
    const Case cases[] = {
        {"defaults", [](PlainMix&) {}},
        {"generated", [](PlainMix& m) { m.fillWithGeneratedValues(17); }},
        {"other generated", [](PlainMix& m) { m.fillWithGeneratedValues(90001); }},
        {"edges", &setEdges},
    };
    for (const Case& c : cases) {
        PlainMix mix;
        c.set(mix);
        for (Enum_SerializationType order : kOrders) {
            RhpBinary runs, rows;
            // Each route gets a new serializer and its own buffer, so nothing carries over from
            // one order or case to the next.
            ASSERT_TRUE(BinarySerializer().serialize(mix, runs, order)) << c.what;
            ASSERT_TRUE(RowByRowWriter().serialize(mix, rows, order)) << c.what;
            EXPECT_EQ(contentOf(runs), contentOf(rows)) << c.what << ", order " << static_cast<int>(order);
        }
    }
}

TEST(PlainAttributes, ReadingRunsGivesTheObjectOfTheRows)
{
    // The unary plus turns the lambda into a function pointer. Without it the two list elements
    // would have different types and the loop would not compile.
    for (void (*set)(PlainMix&) : {+[](PlainMix& m) { m.fillWithGeneratedValues(23); }, &setEdges}) {
        PlainMix written;
        set(written);
        for (Enum_SerializationType order : kOrders) {
            RhpBinary bytes;
            ASSERT_TRUE(BinarySerializer().serialize(written, bytes, order));
            PlainMix byRuns, byRows;
            // Both objects start from the same value, which is not the default, so a reader that
            // treated this unnumbered member differently would break the equality.
            byRuns.iMemory = byRows.iMemory = 99;
            const char* data = reinterpret_cast<const char*>(bytes.getData());
            // Both readers must succeed even for setEdges: a value refused by its check does not
            // refuse the object.
            EXPECT_TRUE(BinaryUnserializer().unserialize(data, bytes.getLength(), byRuns));
            EXPECT_TRUE(RowByRowReader().unserialize(data, bytes.getLength(), byRows));
            EXPECT_TRUE(byRuns == byRows) << "order " << static_cast<int>(order);
            // Byte by byte as well: equality takes two NaN as equal and numbers within a tolerance.
            EXPECT_EQ(byRuns.uiBig, byRows.uiBig);
            // Compares the bits, so the exact NaN has to survive and not just the fact that it is
            // one.
            EXPECT_EQ(std::memcmp(&byRuns.rDouble, &byRows.rDouble, sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(&byRuns.rSingle, &byRows.rSingle, sizeof(float)), 0);
        }
    }
    // What the cut and refused values became.
    PlainMix edges;
    setEdges(edges);
    RhpBinary bytes;
    ASSERT_TRUE(BinarySerializer().serialize(edges, bytes, SERIALIZATION_BINARY_BIGENDIAN));
    PlainMix read;
    BinaryUnserializer().unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(), read);
    EXPECT_EQ(read.uiNarrow, 0x5678u);
    EXPECT_EQ(read.iNarrow, 127);
    // The refused -7 gives way to the default 1 of the row; likewise 9 becomes 2 in eWide.
    EXPECT_EQ(read.eChecked, 1);
    EXPECT_EQ(read.eWide, 2);
    EXPECT_EQ(read.cLetter, static_cast<char>(-5));
    EXPECT_EQ(read.iBig, std::numeric_limits<int64_t>::min() + 1);
    EXPECT_EQ(read.ulDate, 0xFFFFFFFFul);
    EXPECT_EQ(read.iFar, std::numeric_limits<int32_t>::max());
    // A new object has 0 here, so -1 shows that a member left out of resets is still written and
    // read.
    EXPECT_EQ(read.iKept, -1);
    EXPECT_EQ(read.sName, OMString("edges"));
}

// Data another writer made: values of other widths, values out of their check, attributes missing. The rows
// decide each of them, so both readers give the same object and the same reading errors.
TEST(PlainAttributes, ValuesTheRunsDoNotTakeGoThroughTheirRows)
{
    struct Case {
        const char* what;
        // Writes the attributes by hand, so a case can choose a width or value that the table
        // itself would not produce.
        std::function<void(SerializerForAttributes&)> write;
        std::function<void(const PlainMix&)> check;
        const char* logged; // a part of the log, or null
    };
    // 70000 is 65536 + 4464, so the two-byte word keeps 4464. A flag of no bytes reads as false
    // although the default is true, while one of two bytes is still read as true but logged. The
    // checked value 4 equals the upper bound of its row and is already refused, which leaves the
    // default 1; the mode 9 falls back to PLAIN_MODE_B in the same way.
    const Case cases[] = {
        {"a word written on four bytes",
         [](SerializerForAttributes& s) { s.serializeAttribute(4, "uiWord", uint32_t(70000)); },
         [](const PlainMix& m) { EXPECT_EQ(m.uiWord, uint16_t(70000 & 0xFFFF)); }, nullptr},
        {"a single written as a double",
         [](SerializerForAttributes& s) { s.serializeAttribute(8, "rSingle", 0.75, 2); },
         [](const PlainMix& m) { EXPECT_EQ(m.rSingle, 0.75f); }, nullptr},
        {"a flag of no bytes", [](SerializerForAttributes& s) { s.serializeAttribute(1, "bFlag", RhpBinary()); },
         [](const PlainMix& m) { EXPECT_FALSE(m.bFlag); }, nullptr},
        {"a flag of two bytes", [](SerializerForAttributes& s) { s.serializeAttribute(1, "bFlag", int16_t(1)); },
         [](const PlainMix& m) { EXPECT_TRUE(m.bFlag); }, "Wrong size of data for bool attribute"},
        {"a checked value out of its range",
         [](SerializerForAttributes& s) { s.serializeAttribute(12, "eChecked", int16_t(4)); },
         [](const PlainMix& m) { EXPECT_EQ(m.eChecked, 1); }, "Reading Error param : eChecked"},
        {"an enumeration out of its range",
         [](SerializerForAttributes& s) { s.serializeAttribute(13, "eMode", int32_t(9)); },
         [](const PlainMix& m) { EXPECT_EQ(m.eMode, PLAIN_MODE_B); }, "Value out of range of attribute eMode"},
        {"the last of a run alone", [](SerializerForAttributes& s) { s.serializeAttribute(14, "ulDate", uint32_t(3)); },
         [](const PlainMix& m) {
             EXPECT_EQ(m.ulDate, 3ul);
             // An attribute missing from the data leaves its member at the default, here -2.
             EXPECT_EQ(m.iNarrow, -2);
         },
         nullptr},
        {"nothing", [](SerializerForAttributes&) {}, [](const PlainMix& m) { EXPECT_EQ(m.iFar, -300); }, nullptr},
    };
    for (const Case& c : cases) {
        // The source carries the name of the class that will read it but writes only the
        // attributes of the case.
        ScriptedObject source("PlainMix");
        source.writeAttributes = c.write;
        RhpBinary bytes;
        ASSERT_TRUE(BinarySerializer().serialize(source, bytes, SERIALIZATION_BINARY_BIGENDIAN)) << c.what;
        const char* data = reinterpret_cast<const char*>(bytes.getData());
        PlainMix byRuns, byRows;
        std::string runsLog, rowsLog;
        {
            // The inner scope ends this capture before the next reader starts, so the two logs
            // stay apart. The text is copied out first because the capture does not outlive the
            // scope.
            LogCapture log;
            BinaryUnserializer().unserialize(data, bytes.getLength(), byRuns);
            runsLog = log.text();
        }
        {
            LogCapture log;
            RowByRowReader().unserialize(data, bytes.getLength(), byRows);
            rowsLog = log.text();
        }
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(byRuns == byRows);
        c.check(byRuns);
        // Both readers must log the expected words. Where none are given, the log is not looked
        // at.
        if (c.logged != nullptr) {
            EXPECT_NE(runsLog.find(c.logged), std::string::npos) << runsLog;
            EXPECT_NE(rowsLog.find(c.logged), std::string::npos) << rowsLog;
        }
    }
}

TEST(PlainAttributes, ResetGivesTheDefaultsAndKeepsWhatIsNotReset)
{
    PlainMix mix;
    EXPECT_TRUE(mix.bFlag);
    EXPECT_EQ(mix.cLetter, 'a');
    EXPECT_EQ(mix.iSmall, -3);
    EXPECT_EQ(mix.iBig, -5);
    EXPECT_EQ(mix.rSingle, 1.5f);
    EXPECT_EQ(mix.rDouble, 2.25);
    EXPECT_EQ(mix.iNarrow, -2);
    EXPECT_EQ(mix.eMode, PLAIN_MODE_B);
    EXPECT_EQ(mix.ulDate, 12ul);
    EXPECT_EQ(mix.iFar, -300);
    // The row's default of 5 is not applied, not even at construction.
    EXPECT_EQ(mix.iKept, 0);
    EXPECT_EQ(mix.iMemory, 8);

    setEdges(mix);
    mix.iMemory = 1;
    mix.resetToDefault();
    PlainMix fresh;
    // mix keeps the -1 of setEdges through its reset while a new object has 0, so the two could
    // not be equal without this.
    fresh.iKept = -1;
    EXPECT_TRUE(mix == fresh);
    EXPECT_EQ(mix.uiBig, 9u);
    EXPECT_EQ(mix.sName, OMString("first"));
    EXPECT_EQ(mix.iKept, -1);
    EXPECT_EQ(mix.iMemory, 8);
}

TEST(PlainAttributes, ResetOfMembersSideBySideLeavesTheKeptOneBetweenThem)
{
    PlainSandwich sandwich;
    EXPECT_EQ(sandwich.iBefore, 1);
    EXPECT_EQ(sandwich.iKept, 0);
    EXPECT_EQ(sandwich.iAfter, 3);
    EXPECT_EQ(sandwich.uiNext, 4u);
    EXPECT_EQ(sandwich.rLast, 5.5f);
    // All three neighbours get the same value, so afterwards only the reset can account for a
    // difference. One block copy of the defaults over them would turn iKept into 2 instead of
    // leaving -9.
    sandwich.iBefore = sandwich.iKept = sandwich.iAfter = -9;
    sandwich.uiNext = 9;
    sandwich.rLast = -1.0f;
    sandwich.resetToDefault();
    EXPECT_EQ(sandwich.iBefore, 1);
    EXPECT_EQ(sandwich.iKept, -9);
    EXPECT_EQ(sandwich.iAfter, 3);
    EXPECT_EQ(sandwich.uiNext, 4u);
    EXPECT_EQ(sandwich.rLast, 5.5f);
}

// The reader takes each attribute where it lies while they come in the order the table asks for them; any
// other order, a missing, unknown or repeated attribute, or a fault after the last one asked for, must give
// what indexing the whole section gives.
TEST(PlainAttributes, AttributesInAnotherOrderOrWithOthersReadAsIndexed)
{
    typedef std::vector<int> Order; // attribute numbers; 77 is unknown to the class; a number twice: 60 + it
    auto writeInOrder = [](const Order& order) {
        // Captures a copy of the order: the returned function is called later, when a temporary
        // list passed to writeInOrder is already gone.
        return [order](SerializerForAttributes& s) {
            for (int number : order) {
                // For example, 61 writes attribute 1 again with the value -1, while 3 writes 30
                // and 77 writes 770 under its own number.
                const bool repeated = number > 60 && number < 70;
                const uint32_t id = static_cast<uint32_t>(repeated ? number - 60 : number);
                const int32_t value = repeated ? -1 : number * 10;
                // rLast is a float and is written as one. The others go out under the name "x" and
                // still reach their members, because the binary reader goes by the number.
                if (id == 5)
                    s.serializeAttribute(id, "rLast", static_cast<float>(value), -1);
                else if (id == 3 && !repeated)
                    s.serializeAttribute(id, "iAfter", int16_t(30)); // another width: read through its row
                else
                    s.serializeAttribute(id, "x", value);
            }
        };
    };
    struct Case {
        const char* what;
        Order order;
        const char* logged; // a part of the log, or null
    };
    const Case cases[] = {
        {"the table's order", {1, 2, 3, 4, 5}, nullptr},
        {"reversed", {5, 4, 3, 2, 1}, nullptr},
        {"one missing", {1, 3, 4, 5}, nullptr},
        {"an unknown one between", {1, 2, 77, 3, 4, 5}, nullptr},
        {"an unknown one after", {1, 2, 3, 4, 5, 77}, nullptr},
        {"the first one again after", {1, 2, 3, 4, 5, 61}, "Duplicated attribute name id 1"},
        {"the first one again before the rest", {1, 61, 2, 3, 4, 5}, "Duplicated attribute name id 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedObject source("PlainSandwich");
        source.writeAttributes = writeInOrder(c.order);
        for (Enum_SerializationType order : kOrders) {
            RhpBinary bytes;
            ASSERT_TRUE(BinarySerializer().serialize(source, bytes, order));
            const char* data = reinterpret_cast<const char*>(bytes.getData());
            PlainSandwich inPlace, byRows;
            std::string log;
            {
                // Covers only the first reader, so the words looked for below cannot come from the
                // row-by-row one.
                LogCapture capture;
                // A repeated or unknown attribute does not refuse the object, even where the
                // repetition is logged.
                EXPECT_TRUE(BinaryUnserializer().unserialize(data, bytes.getLength(), inPlace));
                log = capture.text();
            }
            EXPECT_TRUE(RowByRowReader().unserialize(data, bytes.getLength(), byRows));
            EXPECT_TRUE(inPlace == byRows);
            // The first value wins: had the repeated attribute replaced it, this would be -1.
            EXPECT_EQ(inPlace.iBefore, 10);
            const bool secondWritten = std::find(c.order.begin(), c.order.end(), 2) != c.order.end();
            // When attribute 2 is missing the member keeps its initial 0, not the 2 of its row.
            EXPECT_EQ(inPlace.iKept, secondWritten ? 20 : 0);
            EXPECT_EQ(inPlace.iAfter, 30);
            EXPECT_EQ(inPlace.uiNext, 40u);
            EXPECT_EQ(inPlace.rLast, 50.0f);
            if (c.logged != nullptr) {
                EXPECT_NE(log.find(c.logged), std::string::npos) << log;
            }
        }
    }

    // A malformed attribute after every one the class asks for: the object is refused.
    ScriptedObject source("PlainSandwich");
    // Number 77 comes last, so the five attributes the class knows have been written in full
    // before the fault.
    source.writeAttributes = writeInOrder({1, 2, 3, 4, 5, 77});
    RhpBinary bytes;
    ASSERT_TRUE(BinarySerializer().serialize(source, bytes, SERIALIZATION_BINARY));
    std::string form = contentOf(bytes);
    // 0x4d is 77, the number of the unknown attribute. The byte in front of it is the one changed
    // below.
    const std::size_t unknown = form.find(std::string("\x14\x4d", 2));
    // Stops the test if the bytes are not found, since npos would index far outside the string.
    ASSERT_NE(unknown, std::string::npos);
    form[unknown] = '\x49';
    PlainSandwich read;
    LogCapture capture;
    // A reader that stopped once it had its five attributes would accept this, so the check holds
    // it to going through the rest of the section.
    EXPECT_FALSE(BinaryUnserializer().unserialize(form.data(), static_cast<uint32_t>(form.size()), read));
    EXPECT_TRUE(capture.contains("Unknown attribute type")) << capture.text();
}
