// SerializableClassTableBase: the part of a class table that does not depend on its class: the class name and
// the reading texts, the rows (kept by their class-free part), the layout of its plain numbers (the runs of
// plain and other attribute rows, the spans of short headers, the bytes a reset copies in), the loops over
// the rows and the walk over the class's table levels. It holds the class's SerializableClassOps, which the
// registry keeps. Made once, in its own source file, instead of once a class: an object is handed to it by the
// address of its part of the table's class, and only the rows' own calls know the class.
// Thread rule: as SerializableClassTable (built once, then immutable).
#pragma once

#include "framework/OMString.h"
#include "serialization/SerializableAttributeRowBase.h"
#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableClassTableOps.h"
#include "serialization/SerializableCompositionRowBase.h"
#include "serialization/SerializableLinkRowBase.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializablePlainSpan.h"
#include "serialization/SerializableRowOptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SerializableTableNames;
class SerializerForAttributes;
class SerializerForCompositions;
class SerializerForLinks;
class UnserializerForAttributes;

class SerializableClassTableBase {
public:
    SerializableClassTableBase(const SerializableClassTableBase&) = delete;
    SerializableClassTableBase& operator=(const SerializableClassTableBase&) = delete;

    const OMString& getClassName() const { return m_className; }
    // True when className is the class's name.
    bool isNamed(const OMString& className) const { return &m_className == &className || m_className == className; }

    // The class's operations for the registry (each one of those below).
    const SerializableClassOps& getOps() const { return m_ops; }

    // ---- The class's operations over its table levels (see SerializableClassOps) --------------------------
    typedef SerializableClassOps::AttributeInfo AttributeInfo;
    bool equal(const Serializable& a, const Serializable& b, const SerializableTreeComparison& cmp) const;
    void copy(Serializable& to, const Serializable& from, SerializableTreeCopy& copy) const;
    void copyLinks(Serializable& to, const Serializable& from, const SerializableTreeCopy& copy) const;
    void fill(Serializable& object, uint32_t seed, int depth) const;
    void fillLinks(Serializable& object, const std::vector<Serializable*>& candidates, uint32_t seed) const;
    bool sameValue(const Serializable& a, const Serializable& b) const;
    void assign(Serializable& to, const Serializable& from) const;
    AttributeInfo changeAttribute(Serializable& object, uint32_t index, uint32_t seed) const;

    // ---- The same on an object given by the address of its part of the table's class, the levels below
    // ---- first ------------------------------------------------------------------------------------------------
    bool equalLevels(const void* a, const void* b, const SerializableTreeComparison& cmp) const;
    void copyLevels(void* to, const void* from, SerializableTreeCopy& copy) const;
    void copyLinkLevels(void* to, const void* from, const SerializableTreeCopy& copy) const;
    // The levels below take seed + 1000.
    void fillLevels(void* object, uint32_t seed, int depth) const;
    void fillLinkLevels(void* object, const std::vector<Serializable*>& candidates, uint32_t seed) const;
    // The attribute rows then the fields of each level, from the lowest level up.
    uint32_t levelAttributeCount() const;
    void changeLevelAttribute(void* object, uint32_t index, uint32_t seed, AttributeInfo& info) const;
    // This table's numbers and names after those of the levels below; checkLevels logs the clashes.
    void collectNames(SerializableTableNames& names) const;
    bool checkLevels() const;

protected:
    SerializableClassTableBase();
    ~SerializableClassTableBase();

    // count attribute rows from firstRow; firstPlain is the index of the first one's description in m_plain
    // when they are plain numbers, -1 otherwise.
    struct Run {
        uint32_t firstRow;
        uint32_t count;
        int32_t firstPlain;
    };
    // What only the class knows: the address of an object's part of the class (null when the object is not
    // of the class), the class's own equality and copy (see SerializableClassOps::sameValue).
    struct ClassFunctions {
        void* (*objectOf)(const Serializable& object) = nullptr;
        bool (*sameValue)(const Serializable& a, const Serializable& b) = nullptr;
        void (*assign)(Serializable& to, const Serializable& from) = nullptr;
    };
    typedef std::vector<std::unique_ptr<SerializableAttributeRowBase>> AttributeRows;

    void setClassName(const char* className);
    void setClassFunctions(const ClassFunctions& functions) { m_functions = functions; }
    // The table of the level below, and the offset of its part from the start of this table's class.
    void setLevelBelow(const SerializableClassTableBase* below, std::ptrdiff_t offset);

    // The rows taken over; the options after them apply to the last one.
    void addAttributeRow(SerializableAttributeRowBase* row);
    void addFieldRow(SerializableAttributeRowBase* row);
    void addCompositionRow(SerializableCompositionRowBase* row);
    void addLinkRow(SerializableLinkRowBase* row);
    // The attribute row or field that the options apply to.
    SerializableAttributeRowBase& lastAttributeRow();

    // The row of that name (as strcmp with the name's text up to its first zero byte), or null.
    const SerializableCompositionRowBase* findCompositionRow(const OMString& name) const;
    const SerializableLinkRowBase* findLinkRow(const OMString& name) const;

    // Groups the attribute rows in runs of plain numbers (see SerializablePlainAttribute) and runs of other
    // rows; SerializableTable calls it once the class has declared its table.
    void preparePlainRuns();

    // ---- This level's rows on the object of the class at owner ---------------------------------------------
    // Writes (reads) the attributes in declaration order: a run of plain numbers in one call to the form when
    // it takes them, each other row through the row.
    void writeAttributesAt(const void* owner, SerializerForAttributes& s) const;
    void readAttributesAt(void* owner, UnserializerForAttributes& u) const;
    void writeCompositionsAt(const void* owner, SerializerForCompositions& s) const;
    void writeLinksAt(const void* owner, SerializerForLinks& s) const;
    // Defaults for the attributes, compositions deleted (or reset when held by value), links cleared.
    void resetAt(void* owner, bool constructing) const;
    // The owned objects deleted as the owner goes (objects held by value go with it).
    void deleteCompositionsAt(void* owner) const;
    // Every attribute row's own copy, and equality (no option applied).
    void copyAttributesAt(void* to, const void* from) const;
    bool attributesEqualAt(const void* a, const void* b) const;

    OMString m_className;
    OMString m_readingLabel;
    OMString m_readingPrefix = "Reading Error param : ";
    AttributeRows m_attributes;
    AttributeRows m_fields;
    std::vector<std::unique_ptr<SerializableCompositionRowBase>> m_compositions;
    std::vector<std::unique_ptr<SerializableLinkRowBase>> m_links;
    SerializableRowOptions* m_lastOptions = nullptr;
    double m_numbersWithin = -1.0;

private:
    // Reset bytes of members that follow one another without a gap, copied in one go: length bytes at
    // offset from m_resetBytes[firstByte].
    struct ResetSpan {
        uint32_t offset;
        uint32_t length;
        uint32_t firstByte;
    };

    void beginPlainRuns();
    void addRunRow(uint32_t row, bool isPlain, const SerializablePlainAttribute& plain);
    void finishPlainRuns();
    void prepareReadSpans();
    void addResetBytes(const SerializablePlainAttribute& plain);
    // Copies the defaults of the plain members that reset into the object.
    void resetPlainMembers(unsigned char* object) const;
    void writeRows(const void* owner, SerializerForAttributes& s, uint32_t first, uint32_t count) const;
    void readRows(void* owner, UnserializerForAttributes& u, uint32_t first, uint32_t count) const;

    // This level alone.
    bool equalAt(const void* a, const void* b, const SerializableTreeComparison& cmp) const;
    void copyAt(void* to, const void* from, SerializableTreeCopy& copy) const;
    void copyLinksAt(void* to, const void* from, const SerializableTreeCopy& copy) const;
    void fillAt(void* owner, uint32_t seed, int depth) const;
    void fillLinksAt(void* owner, const std::vector<Serializable*>& candidates, uint32_t seed) const;
    void collectOwnNames(SerializableTableNames& names) const;
    uint32_t ownAttributeCount() const { return static_cast<uint32_t>(m_attributes.size() + m_fields.size()); }
    const SerializableAttributeRowBase& attributeAt(uint32_t index) const;

    std::vector<Run> m_runs;
    std::vector<SerializablePlainAttribute> m_plain;
    std::vector<ResetSpan> m_resetSpans;
    std::vector<unsigned char> m_resetBytes;
    // The spans of m_plain, which points to them.
    std::vector<std::unique_ptr<SerializablePlainSpan>> m_spans;
    // The attribute rows other than the plain ones, and the fields, that reset (set with the runs).
    std::vector<const SerializableAttributeRowBase*> m_otherResets;
    ClassFunctions m_functions;
    const SerializableClassTableBase* m_below = nullptr;
    std::ptrdiff_t m_belowOffset = 0;
    SerializableClassTableOps m_ops{*this};
};
