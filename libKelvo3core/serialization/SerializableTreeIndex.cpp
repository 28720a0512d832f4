#include "serialization/SerializableTreeIndex.h"

#include "serialization/Serializable.h"
#include "serialization/SerializerForCompositions.h"

namespace {
// Collects the objects an object composes, in writing order.
class CompositionCollector : public SerializerForCompositions {
public:
    bool serializeCompositionList(const char*, const std::vector<const Serializable*>& objects) override
    {
        for (const Serializable* object : objects) {
            if (object != nullptr)
                members.push_back(object);
        }
        return true;
    }
    std::vector<const Serializable*> members;
};
} // namespace

SerializableTreeIndex::SerializableTreeIndex(const Serializable& root)
{
    add(root);
}

void SerializableTreeIndex::add(const Serializable& object)
{
    // An object composed twice is indexed once, and a cycle cannot recurse for ever.
    if (!m_positions.emplace(&object, static_cast<uint32_t>(m_objects.size())).second)
        return;
    m_objects.push_back(const_cast<Serializable*>(&object));
    CompositionCollector collector;
    object.serializeCompositions(collector);
    for (const Serializable* member : collector.members)
        add(*member);
}

int64_t SerializableTreeIndex::positionOf(const Serializable* object) const
{
    auto found = m_positions.find(object);
    return found == m_positions.end() ? -1 : static_cast<int64_t>(found->second);
}
