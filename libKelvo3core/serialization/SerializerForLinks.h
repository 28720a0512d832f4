// SerializerForLinks: the writer of links to objects composed elsewhere in the same tree.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

#include <vector>

class Serializable;

class SerializerForLinks {
public:
    SerializerForLinks() = default;
    virtual ~SerializerForLinks() = default;

    // A list holding the target (empty for a null pointer).
    virtual bool serializeLink(const char* linkName, const Serializable* target);
    // Writes the link ids of the targets in list order; a target's position is the index the reader hands back.
    virtual bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) = 0;
};
