#include "serialization/markup/MarkUpPSBuffer.h"

#include "serialization/markup/Block.h"
#include "serialization/markup/IdentLine.h"
#include "serialization/markup/MarkUpBuffer.h"
#include "serialization/markup/MarkupValueText.h"

#include <cstring>

namespace {

const char kIdentMark[] = "__Ident : ";
constexpr uint32_t kIdentMarkLength = sizeof kIdentMark - 1;

} // namespace

MarkUpPSBuffer::MarkUpPSBuffer() : MarkUpPSBuffer(OMString("DefaultName")) {}

MarkUpPSBuffer::MarkUpPSBuffer(const OMString& rootName)
{
    newTree(rootName);
}

MarkUpPSBuffer::~MarkUpPSBuffer() = default;

std::unique_ptr<MarkUpBuffer> MarkUpPSBuffer::makeTree(const OMString& rootName) const
{
    return std::make_unique<MarkUpBuffer>(rootName);
}

Block* MarkUpPSBuffer::newObjectBlock(IdentLine* line, const OMString& className)
{
    return line->newBlock(className);
}

Block* MarkUpPSBuffer::newRelationBlock(IdentLine* line, const OMString& name)
{
    return line->newBlock(name);
}

bool MarkUpPSBuffer::parseLine(const OMString& source, uint32_t start, uint32_t length)
{
    const char* line = source.data() + start;
    if (length <= 1)
        return false;
    if (length >= kIdentMarkLength && std::memcmp(line, kIdentMark, kIdentMarkLength) == 0) {
        if (currentBlock == nullptr)
            return false;
        identPending = true;
        const int32_t ident = MarkupValueText::toIdentity(line + kIdentMarkLength, length - kIdentMarkLength);
        currentLine = currentBlock->newIdentLine(ident);
        return true;
    }
    const bool opensTag = line[0] == '<' && line[length - 1] == '>';
    if (opensTag && line[length - 2] == '/') {
        // An empty element: ignored.
    } else if (opensTag && line[1] != '/') {
        const OMString name(line + 1, length - 2);
        if (identPending) {
            if (currentBlock == nullptr)
                return false;
        } else if (currentBlock == tree->root) {
            // The root's own open tag.
            identPending = false;
            return true;
        } else if (currentBlock != nullptr) {
            currentLine = currentBlock->newRelationLine();
        }
        if (currentLine != nullptr) {
            if (depthOf(currentLine->parentBlock) + 1 > kMaxDepth)
                return false;
            currentBlock = currentLine->newBlock(name);
        }
    } else if (opensTag && line[1] == '/') {
        const OMString name(line + 2, length - 3);
        if (currentBlock != nullptr && currentBlock->name != name)
            return false;
        if (currentBlock != tree->root)
            moveUp();
    } else if (currentBlock != nullptr) {
        currentBlock->addParsedParam(source, static_cast<int>(start), static_cast<int>(length));
    }
    identPending = false;
    return true;
}

void MarkUpPSBuffer::setBuffer(const OMString& newText)
{
    text = newText;
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed != OMString::npos && lineFeed > 2 && text[0] == '<' && text[lineFeed - 1] == '>') {
        mainObject = nullptr;
        newTree(text.substr(1, lineFeed - 2));
    }
}
