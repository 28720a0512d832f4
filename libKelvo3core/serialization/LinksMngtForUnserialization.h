// LinksMngtForUnserialization: the objects a reader has read, by link id, and the links to resolve after the
// whole tree is read. Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"
#include "serialization/LinkInfosForUnserialization.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class Serializable;

class LinksMngtForUnserialization : public virtual Loggable {
public:
    LinksMngtForUnserialization() = default;
    ~LinksMngtForUnserialization() override;

    // False when the id is already taken (the first object stays).
    bool registerObject(uint32_t linkId, Serializable* object);
    bool addLink(Serializable* owner, const OMString& linkName, int index, uint32_t targetLinkId);
    // Hands every pending link to its owner; unresolved or refused links are logged, never fail the read.
    bool callSetLinkCallbacks();
    // unserializeIsDone on every registered object, highest link id first (the main object last).
    void callIsDoneCallbacks();
    // Forgets objects (they are not touched) and pending links.
    void clear();

    // The object registered under an id, or null.
    Serializable* getObject(uint32_t linkId) const;
    // Removes an object from the table (a reader that deletes a refused object calls it).
    void unregisterObject(const Serializable* object);

private:
    std::map<uint32_t, Serializable*> m_objects;
    std::vector<std::unique_ptr<LinkInfosForUnserialization>> m_links;
};
