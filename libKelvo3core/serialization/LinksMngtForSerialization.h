// LinksMngtForSerialization: numbering of the objects a writer meets (link ids) and the check that every
// linked object was also written as a composition. The objects are held in a table indexed by link id, found
// by address through a small open-addressing index; both are kept (cleared, not freed) between writes, and
// between writers of a thread (ThreadScratch).
// Not thread-safe: one per writer.
#pragma once

#include "base/Loggable.h"
#include "serialization/ThreadScratch.h"

#include <cstdint>
#include <vector>

class Serializable;

class LinksMngtForSerialization : public virtual Loggable {
public:
    // unit: the source name its log records carry.
    explicit LinksMngtForSerialization(const char* unit = "LinksMngtForSerialization") : m_unit(unit) { clear(); }
    ~LinksMngtForSerialization() override = default;

    // The object's link id; a new object takes the next id. asComposition marks it written in place;
    // composing the same object twice fails.
    bool getLinkIdForSerialization(const Serializable* object, bool asComposition, uint32_t& linkId);
    // True when every object met was written as a composition.
    bool checkObjectsInstanciation();
    void clear();

private:
    struct Met {
        const Serializable* object;
        bool composed;
    };

    static std::size_t homeOf(const Serializable* object, std::size_t mask);
    void growIndex();

    const char* m_unit;
    struct Storage {
        std::vector<Met> objects;
        std::vector<uint32_t> index;
        bool worthKeeping() const { return index.size() <= 65536; }
    };
    ThreadScratch<Storage> m_storage;
    // The objects met, by link id.
    std::vector<Met>& m_objects = m_storage->objects;
    // Link id + 1 by address (0: free); its size is a power of two, at least twice the number of objects.
    std::vector<uint32_t>& m_index = m_storage->index;
};
