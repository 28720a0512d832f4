// XMLMarkupUnserializer: reads an XML markup text into a tree of objects whose main object the caller
// supplies, or reports only the class name of the main object. The text is read in place, element by element,
// never beyond the given size; line ends and any text between elements are skipped, so the same document
// indented, with carriage returns or on one line reads the same. An attribute element's value runs up to its
// own closing element. Owned objects are created by their owners and read in place; links are handed to
// their owners once the whole tree is read, then every object is told that reading is done. Faults are
// logged and give false; a failed read leaves the tree partly filled (a free object being read is deleted).
// Thread rule: not thread-safe; one reader per call, on the caller's thread.
#pragma once

#include "serialization/xml/AttributesUnserializerForMarkupXml.h"
#include "serialization/LinksMngtForUnserialization.h"

#include <string>
#include <string_view>

class Serializable;

class XMLMarkupUnserializer : public virtual Loggable,
                              public LinksMngtForUnserialization,
                              public AttributesUnserializerForMarkupXml {
public:
    enum ElementKind {
        ELEMENT_NONE = 0,
        ELEMENT_XMLHEADER = 1,
        ELEMENT_XSLHEADER = 2,
        ELEMENT_UNDEFINEDHEADER = 3,
        ELEMENT_ATTRIBUTE = 4,
        ELEMENT_LINKIDENT = 5,
        ELEMENT_OPEN_PERSSUPPORT = 6,
        ELEMENT_OPEN_CLASS = 7,
        ELEMENT_OPEN_LINK = 8,
        ELEMENT_EMPTY_CLASS = 9,
        ELEMENT_EMPTY_LINK = 10,
        ELEMENT_CLOSE = 11
    };

    // Objects nested deeper than this are refused, so that a hostile text cannot exhaust the stack.
    static constexpr int kMaxNesting = 256;

    XMLMarkupUnserializer() = default;
    ~XMLMarkupUnserializer() override = default;

    // Reads data[0, size) into object; mainName receives the root element's name and styleSheet the
    // style-sheet name, each as soon as it is read.
    bool unserialize(const char* data, unsigned size, Serializable& object, OMString& mainName, OMString& styleSheet);
    // The class name of the main object (only the elements up to the main class element are read).
    bool unserializeClassName(const char* data, unsigned size, OMString& className);

    // Diagnostic: prints the remaining elements on standard output, one line each.
    void dumpElements();

private:
    void parseNextElement();
    void classifyInstruction(const char* text, uint32_t length);
    void classifyElement(uint32_t start, uint32_t end);
    bool unserializeMainObject(Serializable& object, OMString& mainName, OMString& styleSheet);
    // Reads one object whose element is open. storedName, when given, is the class name the element was
    // stored under (a composition's object can be made for a name that only contains its class's name);
    // otherwise the element must carry the object's own class name.
    bool unserializeObject(Serializable& object, const OMString* storedName = nullptr);
    bool unserializeCompositionOrLink(Serializable& owner);
    bool skipDummyData(const OMString& className);
    // The steps of the element walks (ObjectElementWalk): the attribute element at the cursor, the object after an
    // identity.
    friend struct ObjectElementWalk;
    std::string_view currentAttributeName() const;
    bool addCurrentAttribute();
    bool readOwnedMember(Serializable& owner, const OMString& role, unsigned index, uint32_t id);
    OMString lastData() const;

    bool m_result = true;
    bool m_classNameOnly = false;
    uint32_t m_valuePosition = 0;
    uint32_t m_valueLength = 0;
    int32_t m_identity = 0;
    OMString m_elementName;
    std::string m_attributeName;
    int m_elementKind = ELEMENT_NONE;
    OMString m_unserializedClassName;
    // Objects being read, main object included.
    int m_depth = 0;
};
