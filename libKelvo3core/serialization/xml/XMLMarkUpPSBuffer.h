// XMLMarkUpPSBuffer: in-memory persistence buffer in XML markup (see BlockTreePSBuffer for the store and load).
// The text is the XML declaration, a style-sheet line when a style-sheet name is set, and the root element
// (type "pers_support", "XMLFile" unless another root name is set) holding the stored tree: per object an
// "obj_ident" element and a class element (type "class") holding one element per parameter (type "attr"), and
// per relation an element of type "link"; one element a line, nothing indented. Text parameters are written as
// XML element text and read back with the earlier texts (see XmlValueText).
// A load reads one element after the other on each line; an element may not start after other text on its line
// and a parameter's value may not run over a line end (the writer keeps both true).
// Thread rule: not thread-safe; one store or load at a time, on one thread.
#pragma once

#include "serialization/markup/BlockTreePSBuffer.h"
#include "serialization/xml/XMLHeader.h"
#include "serialization/xml/XSLRef.h"

#include <string_view>

class XMLIdentLine;

class XMLMarkUpPSBuffer : public BlockTreePSBuffer {
public:
    XMLMarkUpPSBuffer();
    ~XMLMarkUpPSBuffer() override;
    using BlockTreePSBuffer::operator=;

    void readText(const OMString& name, OMString& value) override;
    void writeText(const OMString& name, const OMString& value) override;
    // This buffer answers no parameter query.
    bool hasParam(const OMString& name) override;
    OMString getStyleSheet() override { return styleSheet.getName(); }
    bool isXMLMarkUp() override { return true; }
    void setStyleSheet(const OMString& name) override { styleSheet.setName(name); }
    // Replaces the text; a first line that is an XML element or declaration also makes the buffer idle with a
    // new tree whose root is "XMLFile".
    void setBuffer(const OMString& newText) override;
    // Kept empty: no support gives this operation an effect.
    virtual void reservedBufferOperation(const void*) {}

protected:
    const char* unitName() const override { return "XMLMarkUpPSBuffer"; }
    std::unique_ptr<MarkUpBuffer> makeTree(const OMString& rootName) const override;
    void beginParse() override;
    bool parseLine(const OMString& source, uint32_t start, uint32_t length) override;
    Block* newObjectBlock(IdentLine* line, const OMString& className) override;
    Block* newRelationBlock(IdentLine* line, const OMString& name) override;
    void writeDocument(OMString& out) const override;
    OMString rootNameAfterStore() const override;

private:
    // Logs why a line was refused; returns false.
    bool refuse(const char* message);
    bool openElement(std::string_view elementText, bool empty);
    // A new block of that kind under line (an identity line of this tree), made current; false when the tree
    // would grow too deep.
    bool descend(IdentLine* line, const OMString& name, int kind);

    bool inAttr = false;
    bool valueExpected = false;
    OMString attrName;
    XMLHeader header;
    XSLRef styleSheet;
};
