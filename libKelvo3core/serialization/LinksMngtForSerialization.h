// LinksMngtForSerialization: numbering of the objects a writer meets (link ids) and the check that every
// linked object was also written as a composition. Not thread-safe: one per writer.
#pragma once

#include "base/Loggable.h"
#include "serialization/CompositionInfosForSerialization.h"

#include <cstdint>
#include <map>

class Serializable;

class LinksMngtForSerialization : public virtual Loggable {
public:
    // unit: the source name its log records carry.
    explicit LinksMngtForSerialization(const char* unit = "LinksMngtForSerialization") : m_unit(unit) {}
    ~LinksMngtForSerialization() override = default;

    // The object's link id; a new object takes the next id. asComposition marks it written in place;
    // composing the same object twice fails.
    bool getLinkIdForSerialization(const Serializable* object, bool asComposition, uint32_t& linkId);
    // True when every object met was written as a composition.
    bool checkObjectsInstanciation();
    void clear();

private:
    const char* m_unit;
    std::map<const Serializable*, CompositionInfosForSerialization> m_objects;
    uint32_t m_nextLinkId = 0;
};
