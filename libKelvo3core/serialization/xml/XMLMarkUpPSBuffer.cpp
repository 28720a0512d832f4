#include "serialization/xml/XMLMarkUpPSBuffer.h"

#include "serialization/markup/Block.h"
#include "serialization/markup/MarkupValueText.h"
#include "serialization/xml/XMLBlock.h"
#include "serialization/xml/XMLIdentLine.h"
#include "serialization/xml/XMLMarkUpBuffer.h"
#include "serialization/xml/XmlValueText.h"

#include <vector>

namespace {
const char* const kXMLMarkUpPSBufferUnit = "XMLMarkUpPSBuffer";
const char* const kFileFormat = "error of the file format";
const char* const kRootName = "XMLFile";
} // namespace

XMLMarkUpPSBuffer::XMLMarkUpPSBuffer()
{
    newTree(kRootName);
}

XMLMarkUpPSBuffer::~XMLMarkUpPSBuffer() = default;

std::unique_ptr<MarkUpBuffer> XMLMarkUpPSBuffer::makeTree(const OMString& rootName) const
{
    return std::make_unique<XMLMarkUpBuffer>(rootName);
}

Block* XMLMarkUpPSBuffer::newObjectBlock(IdentLine* line, const OMString& className)
{
    XMLIdentLine* xmlLine = dynamic_cast<XMLIdentLine*>(line);
    return xmlLine != nullptr ? xmlLine->newBlock(className, XMLBlock::KIND_CLASS) : nullptr;
}

Block* XMLMarkUpPSBuffer::newRelationBlock(IdentLine* line, const OMString& name)
{
    XMLIdentLine* xmlLine = dynamic_cast<XMLIdentLine*>(line);
    return xmlLine != nullptr ? xmlLine->newBlock(name, XMLBlock::KIND_LINK) : nullptr;
}

void XMLMarkUpPSBuffer::writeDocument(OMString& out) const
{
    out += header.getText();
    out += styleSheet.getText();
    BlockTreePSBuffer::writeDocument(out);
}

OMString XMLMarkUpPSBuffer::rootNameAfterStore() const
{
    return kRootName;
}

void XMLMarkUpPSBuffer::readText(const OMString& name, OMString& value)
{
    const OMString* stored = findValue(name);
    if (stored != nullptr)
        value = XmlValueText::unescaped(stored->data(), stored->length());
}

void XMLMarkUpPSBuffer::writeText(const OMString& name, const OMString& value)
{
    if (currentBlock == nullptr)
        return;
    OMString escaped;
    XmlValueText::appendEscaped(escaped, value.data(), value.length());
    currentBlock->addParam(name, escaped, false);
}

bool XMLMarkUpPSBuffer::hasParam(const OMString&)
{
    return false;
}

void XMLMarkUpPSBuffer::setBuffer(const OMString& newText)
{
    text = newText;
    std::size_t lineEnd = text.find('\n');
    if (lineEnd == OMString::npos)
        lineEnd = text.length();
    if (lineEnd > 2 && text[0] == '<' && text[lineEnd - 1] == '>') {
        mainObject = nullptr;
        newTree(kRootName);
    }
}

// Load.

void XMLMarkUpPSBuffer::beginParse()
{
    inAttr = false;
    valueExpected = false;
    attrName.clear();
}

bool XMLMarkUpPSBuffer::refuse(const char* message)
{
    KLOG(ERROR, kXMLMarkUpPSBufferUnit, "XMLFile::parseLine", message);
    return false;
}

bool XMLMarkUpPSBuffer::descend(IdentLine* line, const OMString& name, int kind)
{
    XMLIdentLine* xmlLine = dynamic_cast<XMLIdentLine*>(line);
    if (xmlLine == nullptr || depthOf(line->parentBlock) + 1 > kMaxDepth)
        return false;
    currentBlock = xmlLine->newBlock(name, kind);
    return true;
}

bool XMLMarkUpPSBuffer::parseLine(const OMString& source, uint32_t start, uint32_t length)
{
    const std::string_view line(source.data() + start, length);
    const std::size_t npos = std::string_view::npos;
    std::size_t cursor = 0;
    // The first "<" and the first ">" at or after the cursor, each searched again only once the cursor has
    // passed it, so that a line is scanned a bounded number of times however many elements it holds.
    std::size_t lt = line.find('<');
    std::size_t gt = line.find('>');
    while (cursor < line.size()) {
        if (lt != npos && lt < cursor)
            lt = line.find('<', cursor);
        if (gt != npos && gt < cursor)
            gt = line.find('>', cursor);
        const char afterLt = lt != npos && lt + 1 < line.size() ? line[lt + 1] : '\0';
        if (!inAttr && afterLt != '\0' && afterLt != '/' && afterLt != '?') {
            // An opening or empty element; text before its "<" is read as part of it.
            const bool empty = gt != npos && gt > 0 && line[gt - 1] == '/';
            std::size_t from = cursor;
            while (from < line.size() && line[from] == '<')
                ++from;
            std::size_t to = line.find_first_of("<>", from);
            if (to == npos)
                to = line.size();
            cursor = to < line.size() && line[to] == '>' ? to + 1 : to;
            if (!openElement(line.substr(from, to - from), empty))
                return false;
            continue;
        }
        identPending = false;
        if (valueExpected && line[cursor] != '<') {
            // A parameter's value: up to the next "<" or the end of the line, kept as written.
            const std::size_t end = lt != npos ? lt : line.size();
            const OMString value(line.data() + cursor, end - cursor);
            valueExpected = false;
            cursor = end;
            if (!inAttr || attrName.empty())
                return refuse("parse error, no attribute markup before");
            if (currentBlock != nullptr)
                currentBlock->addParam(attrName, value, false);
            continue;
        }
        if (afterLt == '/') {
            std::size_t from = lt;
            while (from < line.size() && (line[from] == '<' || line[from] == '/'))
                ++from;
            std::size_t to = line.find_first_of("</>", from);
            if (to == npos)
                to = line.size();
            cursor = to < line.size() ? to + 1 : to;
            const OMString name(line.data() + from, to - from);
            if (name.empty())
                return refuse(kFileFormat);
            if (inAttr) {
                inAttr = false;
                if (name == attrName)
                    continue;
                attrName.clear();
                return refuse("File Fomat error: param CloseMarkup != param OpenMarkup");
            }
            if (currentBlock == nullptr)
                continue;
            if (name != currentBlock->name)
                return false;
            if (currentBlock != tree->root)
                moveUp();
            continue;
        }
        if (line.compare(cursor, 2, "<?") == 0)
            return true;
        return refuse(kFileFormat);
    }
    return true;
}

bool XMLMarkUpPSBuffer::openElement(std::string_view elementText, bool empty)
{
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (tokens.size() < 3 && at < elementText.size()) {
        const std::size_t begin = elementText.find_first_not_of(" =\"/", at);
        if (begin == std::string_view::npos)
            break;
        const std::size_t end = elementText.find_first_of(" =\"/", begin);
        tokens.push_back(elementText.substr(begin, end == std::string_view::npos ? end : end - begin));
        at = end == std::string_view::npos ? elementText.size() : end;
    }
    // An identity element marks the next class element as the object of that identity; any other clears it.
    const bool pending = identPending;
    identPending = false;
    if (tokens.size() < 3)
        return refuse(kFileFormat);
    const OMString name(tokens[0].data(), tokens[0].size());
    const std::string_view attribute = tokens[1];
    const std::string_view value = tokens[2];

    if (attribute == "type" && value == "attr") {
        attrName = name;
        inAttr = true;
        valueExpected = true;
        return true;
    }
    if (attribute == "type" && value == "class") {
        if (currentBlock == nullptr)
            return refuse("File Fomat error, class markup can't be the first markup");
        if (pending)
            return currentLine == nullptr || descend(currentLine, name, XMLBlock::KIND_CLASS);
        if (currentBlock == tree->root)
            return true;
        currentLine = currentBlock->newRelationLine();
        return descend(currentLine, name, XMLBlock::KIND_CLASS);
    }
    if (attribute == "type" && value == "link") {
        if (empty)
            return true;
        if (currentBlock == nullptr || currentBlock == tree->root)
            return refuse("parse error, link markup can't be the first markup");
        currentLine = currentBlock->newRelationLine();
        return descend(currentLine, name, XMLBlock::KIND_LINK);
    }
    if (name == "obj_ident" && attribute == "value") {
        identPending = true;
        if (currentBlock != nullptr)
            currentLine = currentBlock->newIdentLine(MarkupValueText::toIdentity(value.data(), value.size()));
        return true;
    }
    if (attribute == "type" && value == "pers_support") {
        if (currentBlock != tree->root)
            return refuse("no block should be created before");
        // The root element names the tree: everything read before it is dropped.
        delete tree->root;
        tree->root = new XMLBlock(name, XMLBlock::KIND_ROOT);
        currentBlock = tree->root;
        currentLine = currentBlock->newIdentLine(0);
        return true;
    }
    return refuse(kFileFormat);
}
