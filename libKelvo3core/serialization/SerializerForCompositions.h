// SerializerForCompositions: the writer of composed objects, called by a model object while it is written.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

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
};
