// MarkupSerializer: writes one object tree as markup text: one line per open tag "<name>", close tag
// "</name>", identity "__Ident : <id>" and attribute "<name> : <value>", each ended by a line feed.
// The document is appended to the caller's text or byte buffer. Identities come from the link manager:
// the main object is 0, every other object takes the next number when first met (as an owned object or as
// a link target). A failure (duplicated composition, link to an object never owned, missing output, a name
// that cannot be read back) makes serialize return false; the document is still written to its end.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/markup/AttributesSerializerForMarkup.h"
#include "serialization/markup/TreeSerializerForMarkup.h"

class Serializable;

class MarkupSerializer : public TreeSerializerForMarkup, public virtual Loggable, public AttributesSerializerForMarkup {
public:
    MarkupSerializer() = default;
    ~MarkupSerializer() override = default;

    // Appends the document of object to text; an empty mainName gives the root name "DefaultName".
    bool serialize(const Serializable& object, RhpString& text, const OMString& mainName);
    // The same into a byte buffer, switched to growth mode; no terminating zero is added.
    bool serialize(const Serializable& object, RhpBinary& bytes, const OMString& mainName);

    // Called back by the objects being written.
    bool serializeAttrClose(const char* name) override;
    bool serializeAttrOpen(const char* name) override;

    // Line writers: false (logged) when no output is set.
    bool serializeNodeOpen(const OMString& name);
    bool serializeNodeClose(const OMString& name);
    bool serializeLinkIdent(uint32_t id);

protected:
    bool writeIdentity(uint32_t id) override { return serializeLinkIdent(id); }
    bool writeObjectOpen(const OMString& className) override { return serializeNodeOpen(className); }
    bool writeRelationOpen(const OMString& role) override { return serializeNodeOpen(role); }
    bool writeClose(const OMString& name) override { return serializeNodeClose(name); }
    SerializerForAttributes& attributeWriter() override { return *this; }
    bool& result() override { return m_result; }

private:
    // Writes the document into the output already set, then clears the output.
    bool serializeDocument(const Serializable& object, const OMString& mainName);
    bool serializeMainObject(const Serializable& object, const OMString& mainName);
    bool writeTagLine(const char* method, const char* opening, const OMString& name);
    bool writeText(const char* method, const char* data, std::size_t length);
    // False (logged) when the name would not read back as written; line feeds in it are written as 0x07.
    bool checkName(const char* method, OMString& name);
};
