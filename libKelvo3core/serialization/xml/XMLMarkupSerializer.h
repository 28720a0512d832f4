// XMLMarkupSerializer: writes one object tree as XML markup: the declaration line, an optional style-sheet
// line, the root element (type "pers_support"), and per object its identity element ("obj_ident"), its class
// element (type "class") holding one element per attribute (type "attr"), one element per composition or
// link group (type "link"), each line ended by a line feed, nothing indented. The document is appended to the
// caller's text or byte buffer. Identities, the failure identity and the failures are those of the markup
// writer: the document is always written to its end and serialize returns false when a step failed.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/xml/AttributesSerializerForMarkupXml.h"
#include "serialization/markup/TreeSerializerForMarkup.h"

class Serializable;

class XMLMarkupSerializer : public TreeSerializerForMarkup,
                            public virtual Loggable,
                            public AttributesSerializerForMarkupXml {
public:
    XMLMarkupSerializer() = default;
    ~XMLMarkupSerializer() override = default;

    // Appends the document of object to bytes (switched to growth mode; no terminating zero); an empty
    // mainName gives the root name "XMLFile", an empty styleSheet no style-sheet line.
    bool serialize(const Serializable& object, RhpBinary& bytes, const OMString& mainName, const OMString& styleSheet);
    // The same appended to a text.
    bool serialize(const Serializable& object, RhpString& text, const OMString& mainName, const OMString& styleSheet);

    // Called back by the objects being written.
    bool serializeAttrClose(const char* name) override;
    bool serializeAttrOpen(const char* name) override;

    // Line writers: false (logged) when no output is set.
    bool serializeXmlHeader();
    bool serializeXmlStylesheet(const OMString& name);
    bool serializeNodeOpen(const OMString& name, const char* typeWord);
    bool serializeNodeClose(const OMString& name);
    bool serializeLinkIdent(uint32_t id);

protected:
    bool writeIdentity(uint32_t id) override { return serializeLinkIdent(id); }
    bool writeObjectOpen(const OMString& className) override { return serializeNodeOpen(className, "class"); }
    bool writeRelationOpen(const OMString& role) override { return serializeNodeOpen(role, "link"); }
    bool writeClose(const OMString& name) override { return serializeNodeClose(name); }
    SerializerForAttributes& attributeWriter() override { return *this; }
    bool& result() override { return m_result; }

private:
    // Writes the document into the output already set, then clears the output.
    bool serializeDocument(const Serializable& object, const OMString& mainName, const OMString& styleSheet);
    bool serializeMainObject(const Serializable& object, const OMString& rootName, const OMString& styleSheet);
    bool writeLine(const char* method, const OMString& line);
};
