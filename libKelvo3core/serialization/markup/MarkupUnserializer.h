// MarkupUnserializer: reads a markup text into a tree of objects whose main object the caller supplies,
// or reports only the class name of the main object. The text is read in place, line by line, never
// beyond the given size; it must stay unchanged during the call. Lines end with a line feed (a carriage
// return just before it is dropped; the last line may end without one). Each line is one element:
// an identity line ("__Ident : " and a number), an attribute line (" : " after its first character),
// an open tag ("<name>") or a close tag ("</name>"), or a faulty line.
// Owned objects are created by their owners and read in place; links are handed to their owners once the
// whole tree is read, then every object is told that reading is done. Faults are logged and give false;
// a failed read leaves the tree partly filled (a free object being read is deleted).
// Thread rule: not thread-safe; one reader per call, on the caller's thread.
#pragma once

#include "serialization/markup/AttributesUnserializerForMarkup.h"
#include "serialization/LinksMngtForUnserialization.h"

#include <string>
#include <string_view>

class Serializable;

class MarkupUnserializer : public virtual Loggable,
                           public AttributesUnserializerForMarkup,
                           public LinksMngtForUnserialization {
public:
    enum ElementKind {
        ELEMENT_NONE = 0,
        ELEMENT_OPEN = 1,
        ELEMENT_CLOSE = 2,
        ELEMENT_ATTRIBUTE = 3,
        ELEMENT_LINKIDENT = 4,
        ELEMENT_ENDOFDATA = 5
    };

    // Objects nested deeper than this are refused, so that a hostile text cannot exhaust the stack.
    static constexpr int kMaxNesting = 256;

    MarkupUnserializer() = default;
    ~MarkupUnserializer() override = default;

    // Reads data[0, size) into object; mainName receives the root tag's name as soon as it is read.
    bool unserialize(const char* data, unsigned size, Serializable& object, OMString& mainName);
    // The class name of the main object (only the root tag, the main identity and the main class tag are read).
    bool unserializeClassName(const char* data, unsigned size, OMString& className);

    // Diagnostic: prints the remaining elements on standard output, one line each.
    void dumpElements();

private:
    void parseNextElement();
    void classifyLine(uint32_t start, uint32_t end);
    bool unserializeMainObject(Serializable& object, OMString& mainName);
    // Reads one object whose element is open. storedName, when given, is the class name the element was
    // stored under (a composition's object can be made for a name that only contains its class's name);
    // otherwise the element must carry the object's own class name.
    bool unserializeObject(Serializable& object, const OMString* storedName = nullptr);
    bool unserializeCompositionOrLink(Serializable& owner);
    bool skipDummyData(const OMString& className);
    // The steps of the element walks (ObjectElementWalk): the attribute line at the cursor, the object after an
    // identity.
    friend struct ObjectElementWalk;
    std::string_view currentAttributeName() const;
    bool addCurrentAttribute();
    bool readOwnedMember(Serializable& owner, const OMString& role, unsigned index, uint32_t id);
    OMString lastData() const;
    // A lasting copy of name: the thread's interned one, else storage filled with it.
    static const OMString& keptName(const OMString& name, OMString& storage);

    bool m_result = true;
    bool m_classNameOnly = false;
    uint32_t m_valuePosition = 0;
    uint32_t m_valueLength = 0;
    int32_t m_identity = 0;
    OMString m_elementName;
    // The attribute line's name, in the text.
    uint32_t m_attributeNamePosition = 0;
    uint32_t m_attributeNameLength = 0;
    int m_elementKind = ELEMENT_NONE;
    OMString m_unserializedClassName;
    // Objects being read, main object included.
    int m_depth = 0;
};
