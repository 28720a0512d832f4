/*
 * Passes each registry operation on to the class table that holds this object, adding no checks or
 * state of its own. It keeps only a reference to that table, so it can be used no longer than the
 * table lives.
 */
#include "serialization/SerializableClassTableOps.h"

#include "serialization/SerializableClassTableBase.h"

bool SerializableClassTableOps::equal(const Serializable& a, const Serializable& b,
                                      const SerializableTreeComparison& cmp) const
{
    return m_table.equal(a, b, cmp);
}

void SerializableClassTableOps::copy(Serializable& to, const Serializable& from, SerializableTreeCopy& copy) const
{
    m_table.copy(to, from, copy);
}

void SerializableClassTableOps::copyLinks(Serializable& to, const Serializable& from,
                                          const SerializableTreeCopy& copy) const
{
    m_table.copyLinks(to, from, copy);
}

void SerializableClassTableOps::fill(Serializable& object, uint32_t seed, int depth) const
{
    m_table.fill(object, seed, depth);
}

void SerializableClassTableOps::fillLinks(Serializable& object, const std::vector<Serializable*>& candidates,
                                          uint32_t seed) const
{
    m_table.fillLinks(object, candidates, seed);
}

// Covers the levels below as well, since checkLevels collects their names before those of the
// class.
bool SerializableClassTableOps::check() const
{
    return m_table.checkLevels();
}

bool SerializableClassTableOps::sameValue(const Serializable& a, const Serializable& b) const
{
    return m_table.sameValue(a, b);
}

void SerializableClassTableOps::assign(Serializable& to, const Serializable& from) const
{
    m_table.assign(to, from);
}

// Counts fields along with attribute rows, over all levels; changeAttribute accepts the indexes
// from 0 up to one less than this.
uint32_t SerializableClassTableOps::attributeCount() const
{
    return m_table.levelAttributeCount();
}

// An index past the end is not an error: the object stays unchanged and the info comes back as
// constructed.
SerializableClassOps::AttributeInfo SerializableClassTableOps::changeAttribute(Serializable& object, uint32_t index,
                                                                               uint32_t seed) const
{
    return m_table.changeAttribute(object, index, seed);
}
