// JSONDocumentWriter: what the two JSON document writers share: the walk of an object tree and the link ids.
// Every written object is a JSON object whose first member "LINK_ID" is its link id, followed by its
// attributes; where its compositions and links go is the derived writer's layout. Link ids count from 0 (the
// main object) in the order in which objects are first met, as a composed object (before its attributes) or
// as a link target, so ids follow a depth-first pre-order walk of the compositions. An object composed a
// second time is logged, written with the link id 4294967295, and makes serialize return false; when it
// composes itself, directly or further down, it is written without its content, so that the walk ends.
// The document is always completed and put into the output.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/json/AttributesSerializerForJSON.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <cstdint>
#include <memory>
#include <vector>

class LinksMngtForSerialization;
class RhpBinary;
class Serializable;

class JSONDocumentWriter : public AttributesSerializerForJSON,
                           public SerializerForCompositions,
                           public SerializerForLinks,
                           public virtual Loggable {
public:
    ~JSONDocumentWriter() override;

    // Replaces the content of out by the document of object (no terminating zero).
    bool serialize(const Serializable& object, RhpBinary& out);
    bool serialize(const Serializable& object, RhpString& out);

    // Writes the main object into this writer's attribute object.
    bool serializeMainObject(const Serializable& object);
    // Writes one composed object with a nested writer and returns its members.
    JSONObject serializeObject(const Serializable& object);
    // The link id of object, which takes the next id when first met; asComposition marks it composed.
    bool getLinkIdForSerialization(const Serializable* object, bool asComposition, uint32_t& linkId);

    // Link id written when none could be had.
    static constexpr uint32_t kNoLinkId = 4294967295u;

protected:
    // unit: the source name of the log records.
    explicit JSONDocumentWriter(const char* unit);
    // A writer of the same kind for one object composed by this one, sharing its link ids.
    virtual std::unique_ptr<JSONDocumentWriter> makeNestedWriter() const = 0;
    // A new writer of class Writer that writes an object composed by this one.
    template <typename Writer>
    std::unique_ptr<JSONDocumentWriter> makeNestedWriterOf() const
    {
        std::unique_ptr<Writer> nested = std::make_unique<Writer>();
        nested->nestUnder(*this);
        return nested;
    }
    // Makes this a nested writer of parent.
    void nestUnder(const JSONDocumentWriter& parent);
    // The link id of a link target; a failure clears the status.
    uint32_t linkIdOf(const Serializable& target);

    const char* m_unit;

private:
    void writeContent(const Serializable& object);

    std::unique_ptr<LinksMngtForSerialization> m_ownedLinkIds;
    LinksMngtForSerialization* m_linkIds = nullptr;
    // The objects whose content is being written, outermost first; shared by the nested writers.
    std::shared_ptr<std::vector<const Serializable*>> m_path;
};
