/*
 * Keeps one entry per class name under one mutex. Registration stores the entry in an ordered map
 * and a pointer to it in a hash index; lookup and creation go through the index, while listing
 * names walks the map.
 */
#include "serialization/SerializableClassRegistry.h"

#include "base/Loggable.h"

SerializableClassRegistry& SerializableClassRegistry::instance()
{
    // Built on the first call, so registration works even during static initialisation.
    static SerializableClassRegistry registry;
    return registry;
}

bool SerializableClassRegistry::registerClass(const OMString& className, CreateFunction create,
                                              const SerializableClassOps* ops)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(className.str());
    if (found != m_entries.end()) {
        // Repeating a registration with the same creator and ops succeeds and adds nothing.
        if (found->second.create == create && found->second.ops == ops)
            return true;
        KLOG_STATIC(Loggable::ERROR, "SerializableClassRegistry", "registerClass",
                    "Class name declared by two classes: " + className);
        return false;
    }
    Entry entry;
    entry.className = className;
    entry.create = create;
    entry.ops = ops;
    // Map nodes keep their address as others are inserted, so the index and pointers returned by
    // find stay valid.
    const auto made = m_entries.emplace(className.str(), entry).first;
    m_byName.emplace(className.str(), &made->second);
    return true;
}

const SerializableClassRegistry::Entry* SerializableClassRegistry::find(const OMString& className) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byName.find(className.str());
    return found == m_byName.end() ? nullptr : found->second;
}

Serializable* SerializableClassRegistry::create(const OMString& className) const
{
    // find has released the non-recursive mutex before the creator runs, so a constructor may
    // itself use the registry.
    const Entry* entry = find(className);
    return entry != nullptr && entry->create != nullptr ? entry->create() : nullptr;
}

std::vector<OMString> SerializableClassRegistry::getClassNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<OMString> names;
    for (const auto& entry : m_entries)
        names.push_back(entry.second.className);
    return names;
}
