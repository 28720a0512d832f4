/*
 * Carries out the operations a table-declared class offers the registry by looping over the rows
 * of its table instead of code written for the class. A Serializable is first turned into the
 * address of its part of the class, then the table levels are walked from the lowest up, each
 * shifted by its offset, and the rows of each level act on that address. Rows are added first;
 * preparePlainRuns then derives the runs, spans and reset bytes that writing, reading and
 * resetting use. After that, the operations here only read the table.
 */
#include "serialization/SerializableClassTableBase.h"

#include "serialization/SerializableTableNames.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {
// Addresses are handed around as void pointers, which allow no arithmetic, so the offset is
// counted in bytes through unsigned char.
const void* at(const void* object, std::ptrdiff_t offset)
{
    return static_cast<const unsigned char*>(object) + offset;
}
void* at(void* object, std::ptrdiff_t offset)
{
    return static_cast<unsigned char*>(object) + offset;
}

// Rows are tried in the order they were added, so with duplicate names the first one wins.
template <typename Row>
const Row* findRow(const std::vector<std::unique_ptr<Row>>& rows, const OMString& name)
{
    // As strcmp with the name's text up to its first zero byte, the lengths compared first.
    const std::size_t length = name.length();
    for (const auto& row : rows) {
        const std::size_t rowLength = row->getNameLength();
        // The length test comes first because it keeps name[rowLength] and the memcmp inside the
        // text. For a name of four characters "ab", zero byte, "x", the row "ab" matches since
        // name[2] is zero, while a row "abc" fails because name[3] is "x".
        if (rowLength <= length && (rowLength == length || name[rowLength] == '\0')
            && std::memcmp(row->getName(), name.data(), rowLength) == 0)
            return row.get();
    }
    return nullptr;
}
} // namespace

SerializableClassTableBase::SerializableClassTableBase() = default;

SerializableClassTableBase::~SerializableClassTableBase() = default;

void SerializableClassTableBase::setClassName(const char* className)
{
    m_className = className;
    m_readingLabel = m_className + "::unserializeAttributes";
}

// The table below is only pointed to, not owned, so it must live as long as this one. Without a
// call here m_below stays null, which marks the lowest level and ends each walk.
void SerializableClassTableBase::setLevelBelow(const SerializableClassTableBase* below, std::ptrdiff_t offset)
{
    m_below = below;
    m_belowOffset = offset;
}

// ---- The class's operations ---------------------------------------------------------------------------------

bool SerializableClassTableBase::equal(const Serializable& a, const Serializable& b,
                                       const SerializableTreeComparison& cmp) const
{
    const void* da = m_functions.objectOf(a);
    const void* db = m_functions.objectOf(b);
    // An object that is not of the class makes the result false, even when both are not or when a
    // and b are the same object.
    return da != nullptr && db != nullptr && equalLevels(da, db, cmp);
}

// Does nothing when either object is not of the class. Link rows are left out; copyLinks handles
// them in a call of its own, with the tree copy then read-only.
void SerializableClassTableBase::copy(Serializable& to, const Serializable& from, SerializableTreeCopy& copy) const
{
    void* dt = m_functions.objectOf(to);
    const void* df = m_functions.objectOf(from);
    if (dt != nullptr && df != nullptr)
        copyLevels(dt, df, copy);
}

void SerializableClassTableBase::copyLinks(Serializable& to, const Serializable& from,
                                           const SerializableTreeCopy& copy) const
{
    void* dt = m_functions.objectOf(to);
    const void* df = m_functions.objectOf(from);
    if (dt != nullptr && df != nullptr)
        copyLinkLevels(dt, df, copy);
}

void SerializableClassTableBase::fill(Serializable& object, uint32_t seed, int depth) const
{
    if (void* d = m_functions.objectOf(object))
        fillLevels(d, seed, depth);
}

void SerializableClassTableBase::fillLinks(Serializable& object, const std::vector<Serializable*>& candidates,
                                           uint32_t seed) const
{
    if (void* d = m_functions.objectOf(object))
        fillLinkLevels(d, candidates, seed);
}

// Goes straight to the class's function with no objectOf test before it, so setClassFunctions must
// have been called; the pointers start out null.
bool SerializableClassTableBase::sameValue(const Serializable& a, const Serializable& b) const
{
    return m_functions.sameValue(a, b);
}

void SerializableClassTableBase::assign(Serializable& to, const Serializable& from) const
{
    m_functions.assign(to, from);
}

SerializableClassOps::AttributeInfo SerializableClassTableBase::changeAttribute(Serializable& object, uint32_t index,
                                                                                uint32_t seed) const
{
    // Returned just as constructed when the object is not of the class or the index is past the
    // last attribute, so the caller gets no name in those cases.
    AttributeInfo info;
    if (void* d = m_functions.objectOf(object))
        changeLevelAttribute(d, index, seed, info);
    return info;
}

// ---- Over the levels ----------------------------------------------------------------------------------------

bool SerializableClassTableBase::equalLevels(const void* a, const void* b, const SerializableTreeComparison& cmp) const
{
    // Offsets add up as the walk goes down: with a level at offset 8 whose own lower level is at
    // 16, the lowest part lies at 24 from the start. The first level that differs ends the
    // comparison.
    if (m_below != nullptr && !m_below->equalLevels(at(a, m_belowOffset), at(b, m_belowOffset), cmp))
        return false;
    return equalAt(a, b, cmp);
}

void SerializableClassTableBase::copyLevels(void* to, const void* from, SerializableTreeCopy& copy) const
{
    if (m_below != nullptr)
        m_below->copyLevels(at(to, m_belowOffset), at(from, m_belowOffset), copy);
    copyAt(to, from, copy);
}

void SerializableClassTableBase::copyLinkLevels(void* to, const void* from, const SerializableTreeCopy& copy) const
{
    if (m_below != nullptr)
        m_below->copyLinkLevels(at(to, m_belowOffset), at(from, m_belowOffset), copy);
    copyLinksAt(to, from, copy);
}

void SerializableClassTableBase::fillLevels(void* object, uint32_t seed, int depth) const
{
    // Moves the seed so that levels fill with different numbers: for seed 5 the rows here take 5,
    // 6 and so on, the level below starts at 1005 and the next at 2005. The ranges stay apart as
    // long as a level fills no more than 1000 rows.
    if (m_below != nullptr)
        m_below->fillLevels(at(object, m_belowOffset), seed + 1000, depth);
    fillAt(object, seed, depth);
}

void SerializableClassTableBase::fillLinkLevels(void* object, const std::vector<Serializable*>& candidates,
                                                uint32_t seed) const
{
    if (m_below != nullptr)
        m_below->fillLinkLevels(at(object, m_belowOffset), candidates, seed + 1000);
    fillLinksAt(object, candidates, seed);
}

// Gives the range of indexes that changeLevelAttribute accepts, so both must count the same rows
// in the same order.
uint32_t SerializableClassTableBase::levelAttributeCount() const
{
    return (m_below != nullptr ? m_below->levelAttributeCount() : 0) + ownAttributeCount();
}

void SerializableClassTableBase::changeLevelAttribute(void* object, uint32_t index, uint32_t seed,
                                                      AttributeInfo& info) const
{
    if (m_below != nullptr) {
        const uint32_t below = m_below->levelAttributeCount();
        // Indexes run through the lower levels first. With 3 attributes below, and 2 attribute
        // rows and 1 field here, index 4 becomes 1, the second attribute row; index 5 becomes 2,
        // the field; index 6 becomes 3 and changes nothing.
        if (index < below)
            return m_below->changeLevelAttribute(at(object, m_belowOffset), index, seed, info);
        index -= below;
    }
    if (index >= ownAttributeCount())
        return;
    const SerializableAttributeRowBase& row = attributeAt(index);
    // Only this one row is filled, so the object differs from its former state in at most the
    // attribute that info names.
    row.fillAt(object, seed);
    info.name = row.getName();
    info.options = row.getOptions();
}

void SerializableClassTableBase::collectNames(SerializableTableNames& names) const
{
    if (m_below != nullptr)
        m_below->collectNames(names);
    collectOwnNames(names);
}

bool SerializableClassTableBase::checkLevels() const
{
    // One collection takes the names of all levels, so a clash between this class and a level
    // below is found as well as one within a level.
    SerializableTableNames names;
    collectNames(names);
    return names.check(m_className);
}

// ---- The rows -----------------------------------------------------------------------------------------------

void SerializableClassTableBase::addAttributeRow(SerializableAttributeRowBase* row)
{
    // The unique_ptr takes ownership, so the caller must not delete the row. The row stays at its
    // address when the vector grows, which keeps m_lastOptions and the pointers in m_otherResets
    // valid.
    m_attributes.emplace_back(row);
    m_lastOptions = &row->options();
    // The tolerance is taken at this moment: a later change of m_numbersWithin applies to rows
    // added after it, not to this one.
    m_lastOptions->tolerance = m_numbersWithin;
}

void SerializableClassTableBase::addFieldRow(SerializableAttributeRowBase* row)
{
    m_fields.emplace_back(row);
    m_lastOptions = &row->options();
    m_lastOptions->tolerance = m_numbersWithin;
}

void SerializableClassTableBase::addCompositionRow(SerializableCompositionRowBase* row)
{
    m_compositions.emplace_back(row);
    // No tolerance is set here, as equalAt gives composition and link rows the tree comparison
    // instead.
    m_lastOptions = &row->options();
}

void SerializableClassTableBase::addLinkRow(SerializableLinkRowBase* row)
{
    m_links.emplace_back(row);
    m_lastOptions = &row->options();
}

// m_lastOptions points only to options, so the row is found again by comparing addresses, not
// values; two rows with equal options are still told apart.
SerializableAttributeRowBase& SerializableClassTableBase::lastAttributeRow()
{
    for (const AttributeRows* rows : {&m_fields, &m_attributes}) {
        for (const auto& row : *rows) {
            if (&row->options() == m_lastOptions)
                return *row;
        }
    }
    // Reached when the last options belong to a composition or a link, or none were set; it needs
    // at least one attribute row.
    return *m_attributes.back();
}

const SerializableCompositionRowBase* SerializableClassTableBase::findCompositionRow(const OMString& name) const
{
    return findRow(m_compositions, name);
}

const SerializableLinkRowBase* SerializableClassTableBase::findLinkRow(const OMString& name) const
{
    return findRow(m_links, name);
}

// Fields are numbered on from the attribute rows: with 4 attribute rows, index 5 is the second
// field. The index must be below ownAttributeCount, which the caller checks.
const SerializableAttributeRowBase& SerializableClassTableBase::attributeAt(uint32_t index) const
{
    return index < m_attributes.size() ? *m_attributes[index] : *m_fields[index - m_attributes.size()];
}

void SerializableClassTableBase::preparePlainRuns()
{
    // Everything derived is built anew, so a second call is allowed. It has to follow the last row
    // and its options: a row added later would be in no run, and a reset option changed later
    // would not be seen.
    beginPlainRuns();
    for (uint32_t i = 0; i < m_attributes.size(); ++i) {
        // A fresh description for each row, so nothing one row wrote into it reaches the next.
        SerializablePlainAttribute plain;
        const bool isPlain = m_attributes[i]->describePlain(plain);
        addRunRow(i, isPlain, plain);
    }
    finishPlainRuns();
    // The other rows that reset, in the order reset takes them.
    m_otherResets.clear();
    for (const Run& run : m_runs) {
        // The test of firstPlain in the loop condition skips runs of plain numbers, whose defaults
        // are copied in by resetPlainMembers; listing them here too would reset them twice.
        for (uint32_t i = run.firstRow; run.firstPlain < 0 && i < run.firstRow + run.count; ++i) {
            if (m_attributes[i]->getOptions().reset)
                m_otherResets.push_back(m_attributes[i].get());
        }
    }
    for (const auto& row : m_fields) {
        if (row->getOptions().reset)
            m_otherResets.push_back(row.get());
    }
}

// ---- This level's rows on an object -------------------------------------------------------------------------

void SerializableClassTableBase::writeAttributesAt(const void* owner, SerializerForAttributes& s) const
{
    // No runs means that the table was not prepared or has no attribute rows; going row by row is
    // right for both.
    if (m_runs.empty()) {
        writeRows(owner, s, 0, static_cast<uint32_t>(m_attributes.size()));
        return;
    }
    const unsigned char* object = static_cast<const unsigned char*>(owner);
    for (const Run& run : m_runs) {
        // When the form declines, the rows write the run from its first one, so a form that
        // returns false must have written nothing of it.
        if (run.firstPlain < 0 || !s.writePlainAttributes(object, &m_plain[run.firstPlain], run.count))
            writeRows(owner, s, run.firstRow, run.count);
    }
}

void SerializableClassTableBase::readAttributesAt(void* owner, UnserializerForAttributes& u) const
{
    if (m_runs.empty()) {
        readRows(owner, u, 0, static_cast<uint32_t>(m_attributes.size()));
        return;
    }
    unsigned char* object = static_cast<unsigned char*>(owner);
    for (const Run& run : m_runs) {
        if (run.firstPlain < 0) {
            readRows(owner, u, run.firstRow, run.count);
            continue;
        }
        // The form reads the plain numbers it can; the row reads the first one it left, in its own way.
        uint32_t done = 0;
        // Example with 5 numbers: the form reads 2, the row at position 2 reads itself, and the
        // next call asks for the 2 that remain. Even when the form reads 0, a row moves done on by
        // one, so the loop ends.
        while (done < run.count) {
            const int32_t read = u.readPlainAttributes(object, &m_plain[run.firstPlain + done], run.count - done);
            // A negative count hands the rest of the run to the rows, and the form is not asked
            // again for this run.
            if (read < 0) {
                readRows(owner, u, run.firstRow + done, run.count - done);
                break;
            }
            done += static_cast<uint32_t>(read);
            // Position done means the same attribute in m_plain from firstPlain and in
            // m_attributes from firstRow, because a run holds one description for each of its rows
            // in the same order.
            if (done < run.count)
                m_attributes[run.firstRow + done++]->readAt(owner, u);
        }
    }
}

void SerializableClassTableBase::writeRows(const void* owner, SerializerForAttributes& s, uint32_t first,
                                           uint32_t count) const
{
    for (uint32_t i = first; i < first + count; ++i)
        m_attributes[i]->writeAt(owner, s);
}

void SerializableClassTableBase::readRows(void* owner, UnserializerForAttributes& u, uint32_t first,
                                          uint32_t count) const
{
    for (uint32_t i = first; i < first + count; ++i)
        m_attributes[i]->readAt(owner, u);
}

void SerializableClassTableBase::writeCompositionsAt(const void* owner, SerializerForCompositions& s) const
{
    for (const auto& row : m_compositions)
        row->writeAt(owner, s);
}

void SerializableClassTableBase::writeLinksAt(const void* owner, SerializerForLinks& s) const
{
    for (const auto& row : m_links)
        row->writeAt(owner, s);
}

// Needs preparePlainRuns to have run: before that the reset spans and m_otherResets are empty, and
// attributes and fields would keep their values. Compositions and links are walked directly and do
// not depend on it.
void SerializableClassTableBase::resetAt(void* owner, bool constructing) const
{
    // The plain members first (their defaults copied in), then the other rows in declaration order.
    resetPlainMembers(static_cast<unsigned char*>(owner));
    for (const SerializableAttributeRowBase* row : m_otherResets)
        row->resetAt(owner);
    for (const auto& row : m_compositions)
        row->resetAt(owner, constructing);
    for (const auto& row : m_links)
        row->resetAt(owner);
}

void SerializableClassTableBase::deleteCompositionsAt(void* owner) const
{
    for (const auto& row : m_compositions)
        row->releaseAt(owner);
}

// Fields are not included, and the rows copy by copyAt, where the tree copy in copyAt of this
// class uses copyValueAt.
void SerializableClassTableBase::copyAttributesAt(void* to, const void* from) const
{
    for (const auto& row : m_attributes)
        row->copyAt(to, from);
}

bool SerializableClassTableBase::attributesEqualAt(const void* a, const void* b) const
{
    for (const auto& row : m_attributes) {
        // Passes -1.0, the value m_numbersWithin starts with, in place of the tolerance in the
        // row's options.
        if (!row->equalAt(a, b, -1.0))
            return false;
    }
    return true;
}

// Attributes and fields come before the compositions, so a difference in them ends the comparison
// before any owned object is visited. A row whose compared option is off can never make two
// objects differ.
bool SerializableClassTableBase::equalAt(const void* a, const void* b, const SerializableTreeComparison& cmp) const
{
    // The compared rows equal (numbers within their tolerance).
    for (const AttributeRows* rows : {&m_attributes, &m_fields}) {
        for (const auto& row : *rows) {
            const SerializableRowOptions& o = row->getOptions();
            if (o.compared && !row->equalAt(a, b, o.tolerance))
                return false;
        }
    }
    for (const auto& row : m_compositions) {
        if (row->getOptions().compared && !row->equalAt(a, b, cmp))
            return false;
    }
    for (const auto& row : m_links) {
        if (row->getOptions().compared && !row->equalAt(a, b, cmp))
            return false;
    }
    return true;
}

void SerializableClassTableBase::copyAt(void* to, const void* from, SerializableTreeCopy& copy) const
{
    for (const AttributeRows* rows : {&m_attributes, &m_fields}) {
        for (const auto& row : *rows) {
            if (row->getOptions().copied)
                row->copyValueAt(to, from);
        }
    }
    for (const auto& row : m_compositions) {
        if (row->getOptions().copied)
            row->copyAt(to, from, copy);
    }
}

void SerializableClassTableBase::copyLinksAt(void* to, const void* from, const SerializableTreeCopy& copy) const
{
    for (const auto& row : m_links) {
        if (row->getOptions().copied)
            row->copyLinksAt(to, from, copy);
    }
}

// The seed runs on from the attributes into the compositions: with seed 10, two attributes take 10
// and 11 and the first composition 12. Adding an attribute row therefore changes what the
// compositions are filled with. Fields are not filled here.
void SerializableClassTableBase::fillAt(void* owner, uint32_t seed, int depth) const
{
    uint32_t rowSeed = seed;
    for (const auto& row : m_attributes)
        row->fillAt(owner, rowSeed++);
    for (const auto& row : m_compositions)
        row->fillAt(owner, rowSeed++, depth);
}

void SerializableClassTableBase::fillLinksAt(void* owner, const std::vector<Serializable*>& candidates,
                                             uint32_t seed) const
{
    // Starts again at the seed itself, so the first link gets the same number as the first
    // attribute in fillAt.
    uint32_t rowSeed = seed;
    for (const auto& row : m_links)
        row->fillAt(owner, candidates, rowSeed++);
}

// Only attribute rows have a number to check; the other kinds are known by name alone.
void SerializableClassTableBase::collectOwnNames(SerializableTableNames& names) const
{
    for (const auto& row : m_attributes)
        names.addAttribute(row->getNumber(), row->getName());
    for (const auto& row : m_fields)
        names.addField(row->getName());
    for (const auto& row : m_compositions)
        names.addComposition(row->getName());
    for (const auto& row : m_links)
        names.addLink(row->getName());
}

// ---- The layout of the plain numbers ------------------------------------------------------------------------

void SerializableClassTableBase::beginPlainRuns()
{
    // The old spans are not dropped here but in prepareReadSpans, when the descriptions that
    // pointed to them are already gone.
    m_runs.clear();
    m_plain.clear();
    m_resetSpans.clear();
    m_resetBytes.clear();
}

// Rows must come one by one in ascending order, as a run is kept only as first row and count. For
// plain, plain, other, plain the runs are rows 0 to 1 with firstPlain 0, row 2 with -1, and row 3
// with firstPlain 2.
void SerializableClassTableBase::addRunRow(uint32_t row, bool isPlain, const SerializablePlainAttribute& plain)
{
    // Added before the run is opened, so that size() - 1 is the index of this very description.
    if (isPlain)
        m_plain.push_back(plain);
    // A new run starts when the kind changes; it opens with count 0 and the line after counts the
    // row in.
    if (m_runs.empty() || (m_runs.back().firstPlain >= 0) != isPlain)
        m_runs.push_back({row, 0, isPlain ? static_cast<int32_t>(m_plain.size() - 1) : -1});
    ++m_runs.back().count;
}

void SerializableClassTableBase::finishPlainRuns()
{
    // (the descriptions as the rows gave them: settling them changes nothing a reset reads)
    std::vector<SerializablePlainAttribute> resets;
    for (const SerializablePlainAttribute& plain : m_plain) {
        if (plain.resets)
            resets.push_back(plain);
    }
    // Each description settled, knowing that the bytes up to the end of the last plain member are the
    // object's own.
    std::size_t knownEnd = 0;
    // The largest end is searched over all members, since declaration order need not follow the
    // order in the object. Members at 8 with 8 bytes and at 24 with 4 bytes give 28. The loop must
    // finish before the first settle, which needs the final value.
    for (const SerializablePlainAttribute& plain : m_plain)
        knownEnd = std::max<std::size_t>(knownEnd, std::size_t{plain.offset} + plain.memberSize);
    for (SerializablePlainAttribute& plain : m_plain)
        plain.settle(knownEnd);
    // Comes after the settling, so the spans are built from the descriptions in their final form.
    prepareReadSpans();
    // The plain members in the order they lie in the object, so that neighbours declared apart are reset
    // by one copy.
    std::stable_sort(
        resets.begin(), resets.end(),
        [](const SerializablePlainAttribute& a, const SerializablePlainAttribute& b) { return a.offset < b.offset; });
    for (const SerializablePlainAttribute& plain : resets)
        addResetBytes(plain);
}

// Each span writes exactly the bytes of members that reset; what lies between spans keeps its
// value.
void SerializableClassTableBase::resetPlainMembers(unsigned char* object) const
{
    for (const ResetSpan& span : m_resetSpans)
        std::memcpy(object + span.offset, m_resetBytes.data() + span.firstByte, span.length);
}

// The spans of descriptions with a short header in each run (see SerializablePlainSpan): a span ends with its
// run or at a description without a short header.
void SerializableClassTableBase::prepareReadSpans()
{
    m_spans.clear();
    for (const Run& run : m_runs) {
        if (run.firstPlain < 0)
            continue;
        const uint32_t end = static_cast<uint32_t>(run.firstPlain) + run.count;
        for (uint32_t i = static_cast<uint32_t>(run.firstPlain); i < end;) {
            const uint32_t first = i;
            // For 8 descriptions where only number 5 lacks a short header, 0 to 4 become a span of
            // 5, number 5 is stepped over, and 6 to 7 are too few for a span.
            while (i < end && m_plain[i].binaryHeader != SerializablePlainAttribute::kNoShortHeader)
                ++i;
            if (i == first) {
                // Steps over the description without a short header; without this the loop would
                // stay on it forever.
                ++i;
                continue;
            }
            // (fewer numbers cost less one by one than through a span's image)
            constexpr uint32_t kShortestSpan = 4;
            // Here i already stands behind the short group, so the loop goes on without another
            // step, and the descriptions carry no span from here.
            if (i - first < kShortestSpan)
                continue;
            m_spans.push_back(std::make_unique<SerializablePlainSpan>());
            m_spans.back()->build(&m_plain[first], i - first);
            // Only the first description of a span points to it. The span is held by unique_ptr,
            // so the pointer stays good while m_spans grows.
            m_plain[first].span = m_spans.back().get();
        }
    }
}

// Adds the reset bytes of a plain member to the last span when the member starts where that span ends, else
// opens a span.
void SerializableClassTableBase::addResetBytes(const SerializablePlainAttribute& plain)
{
    // Relies on the members coming in rising offset order. Members at 8 with 8 bytes, 16 with 4
    // and 24 with 8 give two spans: offset 8 with length 12, and offset 24 with length 8 from byte
    // 12. The gap at 20 must not be joined, as its bytes would be overwritten at each reset.
    if (m_resetSpans.empty() || m_resetSpans.back().offset + m_resetSpans.back().length != plain.offset)
        m_resetSpans.push_back({plain.offset, 0, static_cast<uint32_t>(m_resetBytes.size())});
    m_resetSpans.back().length += plain.memberSize;
    // Bytes are appended in the same order as the lengths grow, so the bytes of a span lie
    // together from its firstByte.
    m_resetBytes.insert(m_resetBytes.end(), plain.resetBytes, plain.resetBytes + plain.memberSize);
}
