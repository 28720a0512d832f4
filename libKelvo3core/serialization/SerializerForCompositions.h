// SerializerForCompositions: the writer of composed objects, called by a model object while it is written.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

class Serializable;

class SerializerForCompositions {
public:
    SerializerForCompositions() = default;
    virtual ~SerializerForCompositions() = default;

    // A list holding the object (empty for a null pointer).
    virtual bool serializeComposition(const char* sCompName, const Serializable* object);
    // A list holding exactly this object (held by value).
    virtual bool serializeComposition(const char* sCompName, const Serializable& object);
    // Writes the named group of composed objects in list order; an empty list writes nothing.
    virtual bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) = 0;

private:
    // The one-object lists handed down, one per nesting level, kept between calls (a deque: growing it
    // leaves the lists of the outer levels in place).
    std::vector<const Serializable*>& singleList();
    std::deque<std::vector<const Serializable*>> m_singleLists;
    std::size_t m_depth = 0;
};
