// SerializableClassRegistry: the process-wide table of model classes by class name, filled by the class
// tables (SerializableTable.h), so that readers create composed objects by class name and tests enumerate
// every declared class. Thread-safe.
#pragma once

#include "framework/OMString.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class Serializable;
class SerializableClassOps;

class SerializableClassRegistry {
public:
    typedef Serializable* (*CreateFunction)();

    struct Entry {
        OMString className;
        CreateFunction create = nullptr; // null for an abstract class
        const SerializableClassOps* ops = nullptr;
    };

    static SerializableClassRegistry& instance();

    // False (logged) when another class already holds the name; the first stays.
    bool registerClass(const OMString& className, CreateFunction create, const SerializableClassOps* ops);
    // The entry of that name, or null. Entries are never removed.
    const Entry* find(const OMString& className) const;
    // A new object of that class, or null when the class is unknown or abstract.
    Serializable* create(const OMString& className) const;
    std::vector<OMString> getClassNames() const;

private:
    SerializableClassRegistry() = default;

    mutable std::mutex m_mutex;
    // The entries in name order (for getClassNames), and found by name through a hash index.
    std::map<std::string, Entry> m_entries;
    std::unordered_map<std::string, const Entry*> m_byName;
};
