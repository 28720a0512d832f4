// SerializableTable<Derived, Base>: a model class declared once as a table (class name, attributes,
// compositions, links) is written and read by every form without code of its own.
// Thread rule: as Serializable (an object is used on one thread at a time); the table itself is immutable.
//
// Declaring a model class
// -----------------------
//   class Item : public SerializableTable<Item> {
//   public:
//       Item() { resetToDefault(); }
//       static void declareTable(SerializableClassTable<Item>& table)
//       {
//           table.name("Item")
//               .attribute(0, "iCode", &Item::iCode, 7);
//       }
//       int32_t iCode;
//   };
//   SERIALIZABLE_TABLE_EXTERN(Item)      // after the class in its header; SERIALIZABLE_TABLE_INSTANCE(Item) in
//                                        // Item.cpp, which makes the table level's functions once for all files
//
//   class Holder : public SerializableTable<Holder> {            // or SerializableTable<Holder, SomeBase>
//   public:
//       Holder() { resetToDefault(); }
//       ~Holder() override { deleteCompositions(); }             // owned objects of this level
//       static void declareTable(SerializableClassTable<Holder>& table)
//       {
//           table.name("Holder")
//               .attribute(0, "sLabel", &Holder::sLabel, "Line 1")             // OMString, std::string, VString
//               .attribute(1, "uiCount", &Holder::uiCount, 3)                  // fixed-width integers, bool
//               .attribute(2, "rRatio", &Holder::rRatio, 12.5, 2)              // float/double, 2 decimals
//               .ranged(3, "iLevel", &Holder::iLevel, 0, -5, 5)                // accepted range [-5, 5]
//               .enumeration(4, "eMode", &Holder::eMode, MODE_A, MODE_A, MODE_C) // int32, range [first, last]
//               .ulong(5, "ulDate", &Holder::ulDate, 0)                        // the 4-byte unsigned long kind
//               .array(6, "rPoints", &Holder::rPoints, 0.0f)                   // float rPoints[8]: tab before each
//               .attribute(7, "vCodes", &Holder::vCodes, {})                   // OMList<T> / std::vector<T>
//               .composition("itsItem", &Holder::itsItem)                      // Item* (owned), derived classes too
//               .compositionByValue("itsHeader", &Holder::itsHeader)           // Header held by value
//               .compositionList("itsItems", &Holder::itsItems)                // OMList<Item*> / std::vector<Item*>
//               .compositionMap("itsByCode", &Holder::itsByCode, &Item::iCode) // OMMap<int32_t, Item*>, key member
//               .link("itsFavourite", &Holder::itsFavourite)                   // Item* composed elsewhere in the tree
//               .linkList("itsMarked", &Holder::itsMarked);                    // OMList<Item*> / std::vector<Item*>
//       }
//       OMString sLabel; uint32_t uiCount; double rRatio; int32_t iLevel; Enum_Mode eMode; unsigned long ulDate;
//       float rPoints[8]; std::vector<int32_t> vCodes;
//       Item* itsItem = nullptr; Header itsHeader; OMList<Item*> itsItems; OMMap<int32_t, Item*> itsByCode;
//       Item* itsFavourite = nullptr; OMList<Item*> itsMarked;
//   };
//
// Rows whose values or objects go through the owner (see the row headers):
//   .narrow<uint16_t>(8, "uiSpindleID", &C::uiSpindleID, 0u)             // written as uint16, widened when read
//   .checked<int16_t>(9, "tReport", &C::tReport, 0, {-2, 2, "Enum_TIGHT", "Enum_TIGHT_MES_NOT_STARTED"})
//                                     // read into the default, kept only strictly between the bounds, else the
//                                     // default and "Reading Error param : tReport set to default value : ..."
//   .readingLabel("unserializeAttributes")                               // method of the checked rows after it
//   .readingPrefix("Reading Error param ! ")                             // their message's text before the name
//   .accessor<uint32_t>(10, "timeEnd", &getSeconds, &setSeconds, 0u)     // through functions of the owner
//   .compositionByValue("itsUid", &C::itsUid, &isSet)                    // written only when isSet(itsUid)
//   .link("itsRef", &C::itsRef, &C::setItsRef)                           // a link kept on both sides
//   .linkList("itsLast", &C::itsLastByKey, &C::addLast, &C::clearLast)   // links in a list or a map's values
//   .compositionMap("itsCodes", &C::itsCodes, &Code::uiNbr, &C::newCode) // a copy makes codes through newCode
//   .field("bKeep", &C::bKeep, false)                                   // in memory only: never stored
//
// The class's equality, copy and reset come from the table: operator== and operator!= are given (a member
// operator of the class's own would be preferred; keep one only for a rule no option can say, and say why),
// and SERIALIZABLE_TABLE_COPY(C) in the class gives copy construction and assignment (a deep copy; links to
// objects copied with it follow the copy). Options after a row, or for the rows after them:
//   .tolerance(0.0001)        numbers within it are equal (0: compared with ==, a NaN equals nothing)
//   .numbersWithin(0.0001)    the same for every number row declared after it
//   .notCompared()            left out of equality          .notCopied()   left out of copy
//   .notReset()               kept by a reset               .copiedAs(&C::tDate)  copied through that member
// Each folder's package list (e.g. results/ResultsPackage.h) registers its classes before any is made.
//
// Holders that spare the class its destructor and link setters (the rows take them as they take raw members):
//   SerializableOwnedPointer<Item> itsItem;  SerializableOwnedList<Item> itsItems;   // deleted with the owner
//   SerializableTwoWayLink<C, Item, &Item::itsOwnerEnd> itsRef{this};               // .link("itsRef", &C::itsRef)
//   SerializableLinkEnd<Item, C> itsOwnerEnd{this};  // in Item: the opposite end, cleared when either side goes
//   SerializableOwnedMap<int32_t, Item> itsByCode;                                   // .compositionMap as for OMMap
//   SerializableOwnedLinkList<C, Item, &Item::itsOwnerEnd> itsKept{this};  // owned, each Item linked back to C
//   SerializableLinkMap<C, uint32_t, Item, &Item::itsOwnerEnd> itsIndex{this};      // links kept on both sides,
//       filed by a key of the target: .linkMap("itsIndex", &C::itsIndex, &Item::uiKey)
//
// Rules: attribute numbers are unique in the class, base levels included (checked by checkTable); pointer
// members start as nullptr because the constructor's resetToDefault deletes what they hold; a class with
// owned objects in raw members calls deleteCompositions() in its destructor (the holders above need none);
// without SERIALIZABLE_TABLE_COPY copying is deleted (use copyFrom). The class registers itself under its
// class name at the start of any program that holds its source file's SERIALIZABLE_TABLE_INSTANCE, so readers
// create composed objects of it, or of classes derived from the declared type, by name. The registration is
// made once, by whichever asks first: the start-up, a package list, a reader's createIfNamed, or the first
// object of the class; so it never waits on the order in which the start-up reaches the source files (a table
// built at start-up may make and copy objects of classes whose own start-up registration has not run yet). Any virtual of Serializable can still be overridden by hand; the override
// calls the table version for the declared part. A value with a stored form or reading rule of its own
// goes in as .row(new SerializableValueRow<Owner, M, Codec>(...)) or as a row class of the model's own.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableClassTable.h"
#include "serialization/SerializableTreeOperations.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

template <typename Derived, typename Base>
class SerializableTable;

namespace SerializableTableDetail {
// True when B is itself declared with a table.
template <typename B, typename = void>
struct HasTable : std::false_type {
};
template <typename B>
struct HasTable<B, std::void_t<typename B::SerializableTableClass>>
    : std::is_same<typename B::SerializableTableClass, B> {
};
} // namespace SerializableTableDetail

template <typename Derived, typename Base = Serializable>
class SerializableTable : public Base {
    static_assert(std::is_base_of_v<Serializable, Base>, "a table class derives from Serializable");
    static constexpr bool kBaseHasTable = SerializableTableDetail::HasTable<Base>::value;

public:
    typedef Derived SerializableTableClass;
    typedef Base SerializableTableBase;
    typedef SerializableClassTable<Derived> Table;

    // The class's table, built by Derived::declareTable on first use.
    static const Table& classTable();

    // (The members below that are defined after the class are not inline: a class whose header says
    // SERIALIZABLE_TABLE_EXTERN has them made once, in its own source file, and not in every file using it.)
    const OMString& getClassName() const override;
    bool classNameLasts(const OMString& name) const override;
    void resetToDefault() override;
    void serializeAttributes(SerializerForAttributes& s) const override;
    void serializeCompositions(SerializerForCompositions& s) const override;
    void serializeLinks(SerializerForLinks& s) const override;
    void unserializeAttributes(UnserializerForAttributes& u) override;
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;
    bool unserializeFillMap(const OMString& sCompName, Serializable* object) override;
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    // The class's equality and copy, given by its table (a class with an operator of its own keeps it: a
    // member operator is preferred to these). Copy construction and assignment come with one line in the
    // class, SERIALIZABLE_TABLE_COPY(Class).
    template <typename T>
    friend std::enable_if_t<std::is_same_v<T, Derived>, bool> operator==(const T& a, const T& b)
    {
        return a.tableEquals(b);
    }
    template <typename T>
    friend std::enable_if_t<std::is_same_v<T, Derived>, bool> operator!=(const T& a, const T& b)
    {
        return !(a == b);
    }

    // Deep equality of the trees rooted here and at other: classes, the compared attributes and compositions
    // equal, compared links pointing at the same positions of their trees.
    bool tableEquals(const Serializable& other) const { return SerializableTreeOperations::treesEqual(*this, other); }
    // Makes this object a deep copy of other (links inside the copied tree follow the copy).
    void copyFrom(const Derived& other) { SerializableTreeOperations::copyTree(*this, other); }
    // Generated non-default values for every attribute of the tree, composed objects and links (tests).
    void fillWithGeneratedValues(uint32_t seed) { SerializableTreeOperations::fillTree(*this, seed); }

    // Every attribute of this level copied from other, or compared with other's (the class's own copy and
    // comparison operators use them for their plain values).
    void copyAttributesFrom(const Derived& other);
    bool attributesEqual(const Derived& other) const;

    // True when numbers and names are unique over the class's table levels; clashes are logged.
    static bool checkTable();

    // The equality of this level and the table levels below it (the class table walks the levels: see
    // SerializableClassTableBase).
    static bool levelEqual(const Derived& a, const Derived& b, const SerializableTreeComparison& cmp)
    {
        return classTable().equalLevels(&a, &b, cmp);
    }

    // Registers the class under its class name, once (the package lists call it; constructing an object does
    // too); true when the class took its name.
    static bool registerTableClass() { return ensureRegistered(); }

    // A new object of this class when className is the name it holds in the registry; null otherwise (the
    // readers' way round the registry's look-up for the declared class of a composition).
    static Derived* createIfNamed(const OMString& className);

protected:
    // (an object's class is registered before the object exists: copying and comparing it ask the registry)
    // (s_registered named here so that every table class, its level made in its source file or not, has it)
    SerializableTable()
    {
        (void)s_registered;
        (void)ensureRegistered();
    }
    ~SerializableTable() override = default;
    SerializableTable(const SerializableTable&) = delete;
    SerializableTable& operator=(const SerializableTable&) = delete;

    // resetToDefault for the class's constructor: the objects it holds by value are not reset again (their
    // constructors have just done it).
    void resetAtConstruction();

    // Deletes the objects owned through this level's compositions; the destructor of a class with owned
    // objects calls it.
    void deleteCompositions();

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    // The levels below first, then this one's table.
    void resetLevels(bool constructing);
    static const Table* buildTable();
    // (not inlined: createIfNamed makes its object through it, and the class's constructor is made once)
    __attribute__((noinline)) static Serializable* create();
    static bool registerClass();
    // What the class table cannot do without the class (see SerializableClassTableBase::ClassFunctions).
    static void* objectOf(const Serializable& object);
    static bool sameValue(const Serializable& a, const Serializable& b);
    static void assign(Serializable& to, const Serializable& from);
    // registerClass made once, on first use, whoever asks (inline: every constructor passes here, and after
    // the first the check costs one load).
    static bool ensureRegistered()
    {
        static const bool registered = registerClass();
        return registered;
    }

    // Registers the class at start-up, so that readers find it by name before any object of it is made. Read
    // through ensureRegistered only: before its own initialisation has run it is still false.
    static bool s_registered; // (not const: a const one would be made again wherever it is read)
};

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::s_registered = SerializableTable<Derived, Base>::ensureRegistered();

// (inline, also where the class's level is made elsewhere: every member asks for the table, and the check of
// its one-time construction costs less than a call)
template <typename Derived, typename Base>
inline const typename SerializableTable<Derived, Base>::Table& SerializableTable<Derived, Base>::classTable()
{
    static const Table* const table = buildTable();
    return *table;
}

template <typename Derived, typename Base>
const OMString& SerializableTable<Derived, Base>::getClassName() const
{
    return classTable().getClassName();
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::classNameLasts(const OMString& name) const
{
    return &name == &classTable().getClassName();
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::resetToDefault()
{
    resetLevels(false);
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::serializeAttributes(SerializerForAttributes& s) const
{
    Base::serializeAttributes(s);
    classTable().writeAttributes(self(), s);
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::serializeCompositions(SerializerForCompositions& s) const
{
    Base::serializeCompositions(s);
    classTable().writeCompositions(self(), s);
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::serializeLinks(SerializerForLinks& s) const
{
    Base::serializeLinks(s);
    classTable().writeLinks(self(), s);
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::unserializeAttributes(UnserializerForAttributes& u)
{
    Base::unserializeAttributes(u);
    classTable().readAttributes(self(), u);
}

template <typename Derived, typename Base>
Serializable* SerializableTable<Derived, Base>::unserializeGetCompositionPointer(const OMString& sCompName,
                                                                                 const OMString& className,
                                                                                 unsigned index, bool& toBeFilled)
{
    if (const auto* row = classTable().findComposition(sCompName))
        return row->create(self(), className, index, toBeFilled);
    return Base::unserializeGetCompositionPointer(sCompName, className, index, toBeFilled);
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::unserializeFillMap(const OMString& sCompName, Serializable* object)
{
    if (const auto* row = classTable().findComposition(sCompName))
        return row->fillMap(self(), object);
    return Base::unserializeFillMap(sCompName, object);
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::unserializeSetLink(const OMString& linkName, unsigned index,
                                                          Serializable* target)
{
    if (const auto* row = classTable().findLink(linkName))
        return row->set(self(), index, target);
    return Base::unserializeSetLink(linkName, index, target);
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::copyAttributesFrom(const Derived& other)
{
    classTable().copyAttributesAt(&self(), &other);
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::attributesEqual(const Derived& other) const
{
    return classTable().attributesEqualAt(&self(), &other);
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::checkTable()
{
    return classTable().checkLevels();
}

template <typename Derived, typename Base>
Derived* SerializableTable<Derived, Base>::createIfNamed(const OMString& className)
{
    if constexpr (std::is_abstract_v<Derived> || !std::is_default_constructible_v<Derived>) {
        (void)className;
        return nullptr;
    } else {
        if (!ensureRegistered() || !classTable().isNamed(className))
            return nullptr;
        return static_cast<Derived*>(create());
    }
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::resetAtConstruction()
{
    resetLevels(true);
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::deleteCompositions()
{
    classTable().deleteCompositions(self());
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::resetLevels(bool constructing)
{
    if constexpr (kBaseHasTable || !std::is_abstract_v<Base>)
        Base::resetToDefault();
    classTable().reset(self(), constructing);
}

template <typename Derived, typename Base>
const typename SerializableTable<Derived, Base>::Table* SerializableTable<Derived, Base>::buildTable()
{
    Table* table = new Table();
    Derived::declareTable(*table);
    table->preparePlainRuns();
    table->setClassFunctions({&SerializableTable::objectOf, &SerializableTable::sameValue, &SerializableTable::assign});
    if constexpr (kBaseHasTable) {
        // The place of the level below in the class, found once on storage that holds no object (it is not a
        // virtual base, so the place is fixed).
        alignas(Derived) unsigned char storage[sizeof(Derived)];
        const Derived* placed = reinterpret_cast<const Derived*>(storage);
        const std::ptrdiff_t offset = reinterpret_cast<const unsigned char*>(static_cast<const Base*>(placed))
                                      - storage;
        table->setLevelBelow(&Base::classTable(), offset);
    }
    return table;
}

template <typename Derived, typename Base>
Serializable* SerializableTable<Derived, Base>::create()
{
    if constexpr (std::is_abstract_v<Derived> || !std::is_default_constructible_v<Derived>)
        return nullptr;
    else
        return new Derived();
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::registerClass()
{
    const Table& table = classTable();
    const bool registered = SerializableClassRegistry::instance().registerClass(
        table.getClassName(), std::is_abstract_v<Derived> ? nullptr : &SerializableTable::create, &table.getOps());
#ifndef NDEBUG
    checkTable();
#endif
    return registered;
}

template <typename Derived, typename Base>
void* SerializableTable<Derived, Base>::objectOf(const Serializable& object)
{
    return const_cast<Derived*>(dynamic_cast<const Derived*>(&object));
}

template <typename Derived, typename Base>
bool SerializableTable<Derived, Base>::sameValue(const Serializable& a, const Serializable& b)
{
    const Derived* da = dynamic_cast<const Derived*>(&a);
    const Derived* db = dynamic_cast<const Derived*>(&b);
    return da != nullptr && db != nullptr && *da == *db;
}

template <typename Derived, typename Base>
void SerializableTable<Derived, Base>::assign(Serializable& to, const Serializable& from)
{
    Derived* dt = dynamic_cast<Derived*>(&to);
    const Derived* df = dynamic_cast<const Derived*>(&from);
    if (dt == nullptr || df == nullptr)
        return;
    if constexpr (std::is_copy_assignable_v<Derived>)
        *dt = *df;
    else
        dt->copyFrom(*df);
}

// Registers every listed table class (a folder's package list); true when each took its name.
template <typename... T>
bool registerTableClasses()
{
    // Every class registers, also after one that did not take its name.
    bool allTook = true;
    ((allTook = T::registerTableClass() && allTook), ...);
    return allTook;
}

// The class table level of Class made once, in Class's own source file: SERIALIZABLE_TABLE_EXTERN(Class) after
// the class in its header, SERIALIZABLE_TABLE_INSTANCE(Class) in its source file. Files that use the class then
// call that level's functions instead of making them again (the class still registers at start-up).
#define SERIALIZABLE_TABLE_EXTERN(Class) extern template class SerializableTable<Class, Class::SerializableTableBase>;
#define SERIALIZABLE_TABLE_INSTANCE(Class) template class SerializableTable<Class, Class::SerializableTableBase>;

// Copy construction and assignment of a table class through its table (a deep copy; links inside the copied
// tree follow the copy). One line in the class's public part.
#define SERIALIZABLE_TABLE_COPY(Class) \
    Class(const Class& other) : Class() \
    { \
        this->copyFrom(other); \
    } \
    Class& operator=(const Class& other) \
    { \
        this->copyFrom(other); \
        return *this; \
    }
