// Model classes of the serialisation tests, declared with tables: together they use every value kind,
// every composition and link kind, a derived class, an abstract declared type and a recursive class.
#pragma once

#include "base/VString.h"
#include "framework/OMList.h"
#include "framework/OMMap.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableTable.h"

#include <map>
#include <string>
#include <vector>

namespace SerializationTestPkg {

// TestAllKinds declares its eMode with MODE_B as the default, which is not zero, so a reset value
// can be told from zeroed memory. The same row names MODE_A and MODE_C, the lowest and highest
// enumerators, so look at it when adding one.
enum Enum_TestMode { MODE_A = 0, MODE_B = 1, MODE_C = 2 };

class TestItem : public SerializableTable<TestItem> {
public:
    // iCode has no initialiser, so its first value comes from this reset; without the call a new
    // item would hold an indeterminate number.
    TestItem() { resetToDefault(); }
    static void declareTable(SerializableClassTable<TestItem>& table)
    {
        // Each row gives a number, a name, the member and its default: a new item has iCode 7 and
        // sName "item".
        table.name("TestItem")
            .attribute(0, "iCode", &TestItem::iCode, 7)
            .attribute(1, "sName", &TestItem::sName, "item");
    }
    // Also the key of TestAllKinds::itsByCode, as sName is of itsByName. Set it before the item
    // goes into the map, since changing the member does not move an entry to another key.
    int32_t iCode;
    OMString sName;
};

// The second template argument names the parent model class. Its rows are not repeated here, and
// this class's own number, 10, stays clear of the parent's 0 and 1.
class TestSpecialItem : public SerializableTable<TestSpecialItem, TestItem> {
public:
    // The TestItem part is constructed first and has already reset itself. This second call is
    // needed for uiExtra, which does not exist as a member of that part.
    TestSpecialItem() { resetToDefault(); }
    static void declareTable(SerializableClassTable<TestSpecialItem>& table)
    {
        table.name("TestSpecialItem").attribute(10, "uiExtra", &TestSpecialItem::uiExtra, 1u);
    }
    uint32_t uiExtra;
};

class TestHeader : public SerializableTable<TestHeader> {
public:
    TestHeader() { resetToDefault(); }
    static void declareTable(SerializableClassTable<TestHeader>& table)
    {
        // The defaults are built as the members' own types, std::string and VString, where
        // TestItem passes a plain literal for its OMString.
        table.name("TestHeader")
            .attribute(0, "sTitle", &TestHeader::sTitle, std::string("title"))
            .attribute(1, "vsNote", &TestHeader::vsNote, Veltrane::VString("note"));
    }
    std::string sTitle;
    Veltrane::VString vsNote;
};

// An abstract declared type and its concrete class.
class TestShape : public SerializableTable<TestShape> {
public:
    // Pure virtual, so no object of exactly this type can exist. A TestShape pointer that is not
    // null leads to a derived object, and whoever recreates it must know the concrete class.
    virtual double area() const = 0;
    static void declareTable(SerializableClassTable<TestShape>& table)
    {
        table.name("TestShape").attribute(0, "rScale", &TestShape::rScale, 1.0, 3);
    }
    // No constructor here calls resetToDefault, so the initialiser supplies the first value. It
    // repeats the default of the table row; change the two together.
    double rScale = 1.0;
};

class TestCircle : public SerializableTable<TestCircle, TestShape> {
public:
    TestCircle() { resetToDefault(); }
    // Uses 3.0 as the factor, which keeps results exact for small values: a new circle with radius
    // 2 and scale 1 gives 3 * 2 * 2 * 1 = 12. The float radius is widened, so the product is
    // computed in double.
    double area() const override { return 3.0 * rRadius * rRadius * rScale; }
    static void declareTable(SerializableClassTable<TestCircle>& table)
    {
        table.name("TestCircle").attribute(1, "rRadius", &TestCircle::rRadius, 2.0f);
    }
    float rRadius;
};

// A class composing objects of its own class.
class TestNode : public SerializableTable<TestNode> {
public:
    TestNode() { resetToDefault(); }
    // Has to be called in this destructor: itsChildren is destroyed before the base class's
    // destructor runs, and the raw pointers in it would be lost by then.
    ~TestNode() override { deleteCompositions(); }
    static void declareTable(SerializableClassTable<TestNode>& table)
    {
        // The children have the type being declared, so a tree can be of any depth and ends at
        // nodes whose list is empty. The peer is a link, not a part of the node.
        table.name("TestNode")
            .attribute(0, "uiDepth", &TestNode::uiDepth, 0u)
            .compositionList("itsChildren", &TestNode::itsChildren)
            .link("itsPeer", &TestNode::itsPeer);
    }
    // An ordinary stored value: nothing here derives it from the node's position in a tree. It
    // also serves as the key in TestNodeMap.
    uint32_t uiDepth;
    std::vector<TestNode*> itsChildren;
    // Null is set before the constructor's body runs, so resetToDefault never meets an
    // indeterminate pointer.
    TestNode* itsPeer = nullptr;
};

// Nodes in a map keyed by their depth, and links to nodes.
class TestNodeMap : public SerializableTable<TestNodeMap> {
public:
    TestNodeMap() { resetToDefault(); }
    ~TestNodeMap() override { deleteCompositions(); }
    static void declareTable(SerializableClassTable<TestNodeMap>& table)
    {
        // The third argument names the node's member that supplies the key: a node with uiDepth 3
        // belongs under key 3.
        table.name("TestNodeMap")
            .compositionMap("itsNodes", &TestNodeMap::itsNodes, &TestNode::uiDepth)
            .linkList("itsWatched", &TestNodeMap::itsWatched);
    }
    // Holds one node per depth, as std::map keys are unique. Two new nodes both have depth 0, so
    // give them different depths before inserting them.
    std::map<uint32_t, TestNode*> itsNodes;
    OMList<TestNode*> itsWatched;
};

// Every value kind of the typed operations, every composition and link kind.
class TestAllKinds : public SerializableTable<TestAllKinds> {
public:
    TestAllKinds() { resetToDefault(); }
    ~TestAllKinds() override { deleteCompositions(); }
    static void declareTable(SerializableClassTable<TestAllKinds>& table)
    {
        typedef TestAllKinds C;
        // Many integer defaults would not survive a narrower or wrongly signed type: 200 exceeds
        // int8_t, 60000 exceeds int16_t, 4000000000 exceeds int32_t and 9000000000 exceeds
        // uint32_t. Numbers 0 to 31 are single values and arrays, 40 to 51 lists, 60 to 73
        // vectors; keep them distinct when adding a row.
        table.name("TestAllKinds")
            .attribute(0, "bFlag", &C::bFlag, false)
            .attribute(1, "cLetter", &C::cLetter, 'a')
            .attribute(2, "i8Value", &C::i8Value, -1)
            .attribute(3, "ui8Value", &C::ui8Value, 200)
            .attribute(4, "i16Value", &C::i16Value, -300)
            .attribute(5, "ui16Value", &C::ui16Value, 60000)
            .attribute(6, "iValue", &C::iValue, -70000)
            .attribute(7, "uiValue", &C::uiValue, 4000000000u)
            .attribute(8, "i64Value", &C::i64Value, -5000000000ll)
            .attribute(9, "ui64Value", &C::ui64Value, 9000000000ull)
            .attribute(10, "rFloat", &C::rFloat, 1.25f, 2)
            .attribute(11, "rDouble", &C::rDouble, -2.5, -1)
            .attribute(12, "sText", &C::sText, "text")
            .attribute(13, "sStd", &C::sStd, std::string("std"))
            .attribute(14, "vsText", &C::vsText, Veltrane::VString("vstring"))
            .attribute(15, "binData", &C::binData, RhpBinary())
            .ulong(16, "ulDate", &C::ulDate, 12345)
            .enumeration(17, "eMode", &C::eMode, MODE_B, MODE_A, MODE_C)
            .ranged(18, "iLevel", &C::iLevel, 0, -5, 5)
            .ranged(19, "rLimit", &C::rLimit, 10.0, 0.0, 100.0)
            .array(20, "i16Array", &C::i16Array, 0)
            .array(21, "rFloatArray", &C::rFloatArray, 0.0f, 3)
            .array(22, "ui16Array", &C::ui16Array, 0)
            .array(23, "iArray", &C::iArray, 0)
            .array(24, "uiArray", &C::uiArray, 0u, -1, 0, ',')
            .array(25, "bArray", &C::bArray, false)
            .array(26, "rDoubleArray", &C::rDoubleArray, 0.0)
            .array(27, "i64Array", &C::i64Array, 0)
            .array(28, "ui64Array", &C::ui64Array, 0)
            .array(29, "i8Array", &C::i8Array, 0)
            .array(30, "ui8Array", &C::ui8Array, 0)
            .array(31, "cArray", &C::cArray, '\0', -1, 0)
            .attribute(40, "lBool", &C::lBool, {})
            .attribute(41, "lInt8", &C::lInt8, {})
            .attribute(42, "lUInt8", &C::lUInt8, {})
            .attribute(43, "lInt16", &C::lInt16, {})
            .attribute(44, "lInt64", &C::lInt64, {})
            .attribute(45, "lUInt16", &C::lUInt16, {})
            .attribute(46, "lUInt64", &C::lUInt64, {})
            .attribute(47, "lInt32", &C::lInt32, {})
            .attribute(48, "lFloat", &C::lFloat, {}, 1)
            .attribute(49, "lUInt32", &C::lUInt32, {})
            .attribute(50, "lDouble", &C::lDouble, {}, 1)
            .attribute(51, "lBinary", &C::lBinary, {})
            .attribute(60, "vBool", &C::vBool, {})
            .attribute(61, "vInt8", &C::vInt8, {})
            .attribute(62, "vUInt8", &C::vUInt8, {})
            .attribute(63, "vInt16", &C::vInt16, {})
            .attribute(64, "vInt64", &C::vInt64, {})
            .attribute(65, "vUInt16", &C::vUInt16, {})
            .attribute(66, "vUInt64", &C::vUInt64, {})
            .attribute(67, "vInt32", &C::vInt32, {1, 2})
            .attribute(68, "vFloat", &C::vFloat, {})
            .attribute(69, "vUInt32", &C::vUInt32, {})
            .attribute(70, "vDouble", &C::vDouble, {})
            .attribute(71, "vBinary", &C::vBinary, {})
            .attribute(72, "vStd", &C::vStd, {})
            .attribute(73, "vVString", &C::vVString, {})
            .attribute(300, "uiWideId", &C::uiWideId, 0u)
            .attribute(70000, "uiWiderId", &C::uiWiderId, 0u)
            .composition("itsItem", &C::itsItem)
            .compositionByValue("itsHeader", &C::itsHeader)
            .compositionList("itsItems", &C::itsItems)
            .compositionList("itsItemVector", &C::itsItemVector)
            .compositionMap("itsByCode", &C::itsByCode, &TestItem::iCode)
            .compositionMap("itsByName", &C::itsByName, &TestItem::sName)
            .composition("itsShape", &C::itsShape)
            .composition("itsNode", &C::itsNode)
            .link("itsFavourite", &C::itsFavourite)
            .linkList("itsMarked", &C::itsMarked)
            .linkList("itsMarkedVector", &C::itsMarkedVector)
            .link("itsSelf", &C::itsSelf);
    }

    // The plain values from here on have no initialisers and rely on the reset in the constructor,
    // so a new member needs a table row or an initialiser of its own.
    bool bFlag;
    char cLetter;
    int8_t i8Value;
    uint8_t ui8Value;
    int16_t i16Value;
    uint16_t ui16Value;
    int32_t iValue;
    uint32_t uiValue;
    int64_t i64Value;
    uint64_t ui64Value;
    float rFloat;
    double rDouble;
    OMString sText;
    std::string sStd;
    Veltrane::VString vsText;
    RhpBinary binData;
    // Has its own kind of row, ulong. On 64-bit Linux uint64_t is itself unsigned long, so the
    // member's type alone could not tell this value from ui64Value.
    unsigned long ulDate;
    Enum_TestMode eMode;
    // Starts at 0 between the declared bounds -5 and 5; rLimit likewise starts at 10 between 0 and
    // 100.
    int32_t iLevel;
    double rLimit;
    // The length is part of the member's type, so the table rows do not repeat it. The arrays
    // differ in length, from two to five elements.
    int16_t i16Array[3];
    float rFloatArray[4];
    uint16_t ui16Array[2];
    int32_t iArray[3];
    uint32_t uiArray[2];
    bool bArray[5];
    double rDoubleArray[2];
    int64_t i64Array[2];
    uint64_t ui64Array[2];
    int8_t i8Array[3];
    uint8_t ui8Array[3];
    char cArray[4];
    OMList<bool> lBool;
    OMList<int8_t> lInt8;
    OMList<uint8_t> lUInt8;
    OMList<int16_t> lInt16;
    OMList<int64_t> lInt64;
    OMList<uint16_t> lUInt16;
    OMList<uint64_t> lUInt64;
    OMList<int32_t> lInt32;
    OMList<float> lFloat;
    OMList<uint32_t> lUInt32;
    OMList<double> lDouble;
    OMList<RhpBinary> lBinary;
    // std::vector<bool> packs its elements and returns proxies instead of bool references, so
    // generic element code must cope with that here.
    std::vector<bool> vBool;
    std::vector<int8_t> vInt8;
    std::vector<uint8_t> vUInt8;
    std::vector<int16_t> vInt16;
    std::vector<int64_t> vInt64;
    std::vector<uint16_t> vUInt16;
    std::vector<uint64_t> vUInt64;
    // The one vector whose default is not empty: a new object holds 1 and 2. A reset must
    // therefore put elements back, not just clear.
    std::vector<int32_t> vInt32;
    std::vector<float> vFloat;
    std::vector<uint32_t> vUInt32;
    std::vector<double> vDouble;
    std::vector<RhpBinary> vBinary;
    std::vector<std::string> vStd;
    std::vector<Veltrane::VString> vVString;
    // Its row has number 300, too large for one byte; uiWiderId's 70000 is too large for two
    // bytes, whose maximum is 65535.
    uint32_t uiWideId;
    uint32_t uiWiderId;

    TestItem* itsItem = nullptr;
    // Held by value, so it is built with its own defaults before this constructor's body runs, and
    // it is never null or deleted separately.
    TestHeader itsHeader;
    OMList<TestItem*> itsItems;
    std::vector<TestItem*> itsItemVector;
    OMMap<int32_t, TestItem*> itsByCode;
    // New items are all named "item", so a second one needs another name to get its own entry.
    std::map<OMString, TestItem*> itsByName;
    // The declared type is abstract, so a filled pointer refers to a derived object such as a
    // TestCircle.
    TestShape* itsShape = nullptr;
    TestNode* itsNode = nullptr;
    TestItem* itsFavourite = nullptr;
    OMList<TestItem*> itsMarked;
    std::vector<TestItem*> itsMarkedVector;
    // Can refer to an object of this same class, even the one holding it, which is possible
    // because it is a link and not a composition.
    TestAllKinds* itsSelf = nullptr;
};

} // namespace SerializationTestPkg

// A program that compiles SerializationTestClasses.cpp (and defines KELVO_TEST_TABLES_MADE_ONCE) has these classes'
// table levels made once, there, instead of in each of its batches that includes this header.
#ifdef KELVO_TEST_TABLES_MADE_ONCE
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestItem)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestSpecialItem)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestHeader)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestShape)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestCircle)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestNode)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestNodeMap)
SERIALIZABLE_TABLE_EXTERN(SerializationTestPkg::TestAllKinds)
#endif
