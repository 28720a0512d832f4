// SerializerForCompositions: the writer of composed objects, called by a model object while it is written.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

#include "serialization/ThreadScratch.h"

#include <cstddef>
#include <memory>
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

    // An empty list of this nesting level for the caller to fill and hand to serializeListOfDepth: the lists
    // are kept between calls, and between writers of a thread, with their room.
    std::vector<const Serializable*>& listOfDepth();
    // serializeCompositionList of the list that listOfDepth gave.
    bool serializeListOfDepth(const char* sCompName, const std::vector<const Serializable*>& objects);
    // The same for a composition row of a class table, whose name is a text that lasts as long as the program
    // and never changes.
    bool serializeRowComposition(const char* rowName, const Serializable* object);
    bool serializeRowComposition(const char* rowName, const Serializable& object);
    bool serializeRowListOfDepth(const char* rowName, const std::vector<const Serializable*>& objects);

protected:
    // For a form that writes nothing for a composition without members: a row's empty composition is then
    // not handed to it at all.
    void skipEmptyRowCompositions() { m_skipsEmpty = true; }
    // True when name is the lasting name of the row being written (a form may know it by its address).
    bool listNameLasts(const char* name) const { return name != nullptr && name == m_lastingName; }

private:
    // One list per nesting level, each in a block of its own so that adding levels leaves the lists of the
    // outer levels in place. Not kept after a write of very deep or very long compositions.
    struct Lists {
        static constexpr std::size_t kKeptDepths = 64;
        static constexpr std::size_t kKeptRoom = 4096;
        std::vector<std::unique_ptr<std::vector<const Serializable*>>> byDepth;
        bool worthKeeping() const
        {
            if (byDepth.size() > kKeptDepths)
                return false;
            for (const auto& list : byDepth) {
                if (list->capacity() > kKeptRoom)
                    return false;
            }
            return true;
        }
    };

    ThreadScratch<Lists> m_lists;
    std::size_t m_depth = 0;
    const char* m_lastingName = nullptr;
    bool m_skipsEmpty = false;
};
