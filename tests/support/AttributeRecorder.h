// AttributeRecorder: an attribute writer that keeps the id and name of every write, in order, so that a test
// sees exactly which attributes an object writes (the count of elements for arrays and lists, 1 otherwise).
// Not thread-safe: one writer per test.
#pragma once

#include "serialization/SerializerForAttributesAdapter.h"

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

class AttributeRecorder : public SerializerForAttributesAdapter<AttributeRecorder> {
public:
    struct Entry {
        uint32_t id;
        std::string name;
        uint32_t count;
        bool operator==(const Entry& other) const
        {
            return id == other.id && name == other.name && count == other.count;
        }
    };

    std::vector<uint32_t> ids() const
    {
        std::vector<uint32_t> result;
        for (const Entry& entry : entries)
            result.push_back(entry.id);
        return result;
    }

    std::vector<Entry> entries;

private:
    friend class SerializerForAttributesAdapter<AttributeRecorder>;

    template <typename T>
    bool writeValue(Id id, Name name, const T&, int)
    {
        entries.push_back({id, name, 1});
        return true;
    }
    template <typename T>
    bool writeArray(Id id, Name name, const T*, uint32_t count, int, const int*, char)
    {
        entries.push_back({id, name, count});
        return true;
    }
    template <typename C>
    bool writeList(Id id, Name name, const C& values, int)
    {
        entries.push_back({id, name, static_cast<uint32_t>(std::distance(values.begin(), values.end()))});
        return true;
    }
};

inline std::ostream& operator<<(std::ostream& out, const AttributeRecorder::Entry& entry)
{
    return out << entry.id << ' ' << entry.name << " x" << entry.count;
}
