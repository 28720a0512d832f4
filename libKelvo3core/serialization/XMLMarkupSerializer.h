// XMLMarkupSerializer: writes one object tree as XML markup: the declaration line, an optional style-sheet
// line, the root element (type "pers_support"), and per object its identity element ("obj_ident"), its class
// element (type "class") holding one element per attribute (type "attr"), one element per composition or
// link group (type "link"), each line ended by a line feed, nothing indented. The document is appended to the
// caller's text or byte buffer. Identities, the failure identity and the failures are those of the markup
// writer: the document is always written to its end and serialize returns false when a step failed.
// Thread rule: not thread-safe; one writer per call, on the caller's thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/AttributesSerializerForMarkupXml.h"
#include "serialization/LinksMngtForSerialization.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <vector>

class Serializable;

class XMLMarkupSerializer : public SerializerForCompositions,
                            public SerializerForLinks,
                            public LinksMngtForSerialization,
                            public virtual Loggable,
                            public AttributesSerializerForMarkupXml {
public:
    XMLMarkupSerializer() = default;
    ~XMLMarkupSerializer() override = default;

    // Appends the document of object to bytes (switched to growth mode; no terminating zero); an empty
    // mainName gives the root name "XMLFile", an empty styleSheet no style-sheet line.
    bool serialize(const Serializable& object, RhpBinary& bytes, const OMString& mainName,
                   const OMString& styleSheet);
    // The same appended to a text.
    bool serialize(const Serializable& object, RhpString& text, const OMString& mainName,
                   const OMString& styleSheet);

    // Called back by the objects being written.
    bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) override;
    bool serializeAttrClose(const char* name) override;
    bool serializeAttrOpen(const char* name) override;
    bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) override;

    // Line writers: false (logged) when no output is set.
    bool serializeXmlHeader();
    bool serializeXmlStylesheet(const OMString& name);
    bool serializeNodeOpen(const OMString& name, const char* typeWord);
    bool serializeNodeClose(const OMString& name);
    bool serializeLinkIdent(uint32_t id);

    // Written in place of an identity that cannot be had.
    static constexpr uint32_t kNoIdentity = 999999u;

private:
    // Writes the document into the output already set, then clears the output.
    bool serializeDocument(const Serializable& object, const OMString& mainName, const OMString& styleSheet);
    bool serializeMainObject(const Serializable& object, const OMString& rootName, const OMString& styleSheet);
    bool serializeObject(const Serializable& object);
    bool writeLine(const char* method, const OMString& line);

    // The objects whose entries are being written, outermost first (an object met again inside its own
    // entry is a cycle and is not descended into).
    std::vector<const Serializable*> m_path;
};
