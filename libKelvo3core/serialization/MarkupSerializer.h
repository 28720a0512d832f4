// MarkupSerializer: writes one object tree as markup text: one line per open tag "<name>", close tag
// "</name>", identity "__Ident : <id>" and attribute "<name> : <value>", each ended by a line feed.
// The document is appended to the caller's text or byte buffer. Identities come from the link manager:
// the main object is 0, every other object takes the next number when first met (as an owned object or as
// a link target). A failure (duplicated composition, link to an object never owned, missing output, a name
// that cannot be read back) makes serialize return false; the document is still written to its end.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/AttributesSerializerForMarkup.h"
#include "serialization/LinksMngtForSerialization.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <vector>

class Serializable;

class MarkupSerializer : public SerializerForCompositions,
                         public SerializerForLinks,
                         public LinksMngtForSerialization,
                         public virtual Loggable,
                         public AttributesSerializerForMarkup {
public:
    MarkupSerializer() = default;
    ~MarkupSerializer() override = default;

    // Appends the document of object to text; an empty mainName gives the root name "DefaultName".
    bool serialize(const Serializable& object, RhpString& text, const OMString& mainName);
    // The same into a byte buffer, switched to growth mode; no terminating zero is added.
    bool serialize(const Serializable& object, RhpBinary& bytes, const OMString& mainName);

    // Called back by the objects being written.
    bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) override;
    bool serializeAttrClose(const char* name) override;
    bool serializeAttrOpen(const char* name) override;
    bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) override;

    // Line writers: false (logged) when no output is set.
    bool serializeNodeOpen(const OMString& name);
    bool serializeNodeClose(const OMString& name);
    bool serializeLinkIdent(uint32_t id);

    // Written in place of an identity that cannot be had.
    static constexpr uint32_t kNoIdentity = 999999u;

private:
    // Writes the document into the output already set, then clears the output.
    bool serializeDocument(const Serializable& object, const OMString& mainName);
    bool serializeMainObject(const Serializable& object, const OMString& mainName);
    bool serializeObject(const Serializable& object);
    bool writeTagLine(const char* method, const char* opening, const OMString& name);
    bool writeText(const char* method, const char* data, std::size_t length);
    // False (logged) when the name would not read back as written; line feeds in it are written as 0x07.
    bool checkName(const char* method, OMString& name);

    // The objects whose entries are being written, outermost first (an object met again inside its own
    // entry is a cycle and is not descended into).
    std::vector<const Serializable*> m_path;
};
