#include "serialization/SerializerForCompositions.h"

std::vector<const Serializable*>& SerializerForCompositions::listOfDepth()
{
    auto& byDepth = m_lists->byDepth;
    while (byDepth.size() <= m_depth)
        byDepth.push_back(std::make_unique<std::vector<const Serializable*>>());
    std::vector<const Serializable*>& list = *byDepth[m_depth];
    list.clear();
    return list;
}

bool SerializerForCompositions::serializeListOfDepth(const char* sCompName,
                                                     const std::vector<const Serializable*>& objects)
{
    // The first bytes of each member asked from memory at once: a tree written long after it was built is
    // mostly out of the caches, and its members would otherwise be fetched one after the other as the writer
    // reaches them. (In this body: a function that only prefetches counts as doing nothing and is dropped.)
    for (const Serializable* member : objects) {
        const char* bytes = reinterpret_cast<const char*>(member);
        for (int line = 0; line < 8; ++line)
            __builtin_prefetch(bytes + 64 * line);
    }
    ++m_depth;
    const bool result = serializeCompositionList(sCompName, objects);
    --m_depth;
    return result;
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable* object)
{
    std::vector<const Serializable*>& list = listOfDepth();
    if (object != nullptr)
        list.push_back(object);
    return serializeListOfDepth(sCompName, list);
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable& object)
{
    std::vector<const Serializable*>& list = listOfDepth();
    list.push_back(&object);
    return serializeListOfDepth(sCompName, list);
}

namespace {
// Makes a row's name the lasting one while its composition is written (through the form's own functions), and
// the outer row's again afterwards.
struct LastingNameScope {
    LastingNameScope(const char*& slot, const char* name) : m_slot(slot), m_outer(slot) { slot = name; }
    ~LastingNameScope() { m_slot = m_outer; }
    const char*& m_slot;
    const char* const m_outer;
};
} // namespace

bool SerializerForCompositions::serializeRowComposition(const char* rowName, const Serializable* object)
{
    if (object == nullptr && m_skipsEmpty)
        return true;
    const LastingNameScope scope(m_lastingName, rowName);
    return serializeComposition(rowName, object);
}

bool SerializerForCompositions::serializeRowComposition(const char* rowName, const Serializable& object)
{
    const LastingNameScope scope(m_lastingName, rowName);
    return serializeComposition(rowName, object);
}

bool SerializerForCompositions::serializeRowListOfDepth(const char* rowName,
                                                        const std::vector<const Serializable*>& objects)
{
    if (objects.empty() && m_skipsEmpty)
        return true;
    const LastingNameScope scope(m_lastingName, rowName);
    return serializeListOfDepth(rowName, objects);
}
