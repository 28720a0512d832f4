/*
 * Stores an object graph as a tree of blocks and loads it back, keeping its place in the pair
 * currentBlock and currentLine. A store descends through beginRelation, writeIdent and beginStore,
 * climbs through endRelation and endStore, and writes the text when the main object ends. A load
 * parses the whole text when the main object begins, then walks the tree with enterRelation,
 * nextItem and leaveRelation. The identity book connects links with their targets: a composed item
 * is a line with a block, a link is a line with the number alone.
 */
#include "serialization/markup/BlockTreePSBuffer.h"

#include "serialization/markup/Block.h"
#include "serialization/markup/IdentLine.h"
#include "serialization/LinkIdent.h"
#include "serialization/markup/MarkUpBuffer.h"
#include "serialization/markup/MarkupValueText.h"
#include "serialization/markup/ParamLine.h"
#include "serialization/PersistentItem.h"

#include <cstring>
#include <limits>

// The tree stays null here, because makeTree is left to the derived class; newTree must run before
// a store or load, which use tree->root at once.
BlockTreePSBuffer::BlockTreePSBuffer() = default;

BlockTreePSBuffer::~BlockTreePSBuffer() = default;

void BlockTreePSBuffer::newTree(const OMString& rootName)
{
    currentBlock = nullptr;
    currentLine = nullptr;
    tree = makeTree(rootName);
    ++treeGeneration;
}

void BlockTreePSBuffer::reset()
{
    pendingLinks.clear();
    const OMString rootName = tree->root->name;
    clearLinkIdents();
    identPending = false;
    newTree(rootName);
}

// Climbs one block, for example from a relation's block to its object's block, leaving currentLine
// on the relation's line. With no current block, as after entering an item line that has none, it
// climbs from the line alone.
void BlockTreePSBuffer::moveUp()
{
    if (currentBlock != nullptr)
        currentLine = currentBlock->parentLine;
    if (currentLine != nullptr)
        currentBlock = currentLine->parentBlock;
}

// Reads.

const OMString* BlockTreePSBuffer::findValue(const OMString& name) const
{
    if (currentBlock == nullptr)
        return nullptr;
    const ParamLine* param = currentBlock->findParam(name);
    return param != nullptr ? &param->value : nullptr;
}

template <typename T>
void BlockTreePSBuffer::readNumber(const OMString& name, T& value)
{
    const OMString* text = findValue(name);
    // Missing, empty and unconvertible text all leave the caller's value as it was, so a default
    // set before the read survives.
    if (text == nullptr || text->empty())
        return;
    T converted{};
    if (MarkupValueText::toNumber(text->data(), text->length(), converted))
        value = converted;
}

void BlockTreePSBuffer::readBool(const OMString& name, bool& value)
{
    const OMString* text = findValue(name);
    if (text != nullptr && !text->empty())
        value = MarkupValueText::isTrue(text->data(), text->length());
}

void BlockTreePSBuffer::readInt(const OMString& name, int32_t& value)
{
    readNumber(name, value);
}

void BlockTreePSBuffer::readUnsignedLong(const OMString& name, uint32_t& value)
{
    readNumber(name, value);
}

void BlockTreePSBuffer::readDouble(const OMString& name, double& value)
{
    readNumber(name, value);
}

void BlockTreePSBuffer::readText(const OMString& name, OMString& value)
{
    const OMString* text = findValue(name);
    if (text == nullptr)
        return;
    // Unlike the numeric reads, an empty text does replace the value. Line feeds are restored in
    // the copy, so the parameter keeps its stored form.
    value = *text;
    MarkupValueText::replaceByte(value.data(), value.length(), MarkupValueText::kStoredLineFeed, '\n');
}

void BlockTreePSBuffer::readLong(const OMString& name, int32_t& value)
{
    readNumber(name, value);
}

void BlockTreePSBuffer::readUnsignedShort(const OMString& name, uint16_t& value)
{
    readNumber(name, value);
}

bool BlockTreePSBuffer::hasParam(const OMString& name)
{
    return findValue(name) != nullptr;
}

bool BlockTreePSBuffer::enterItem(PersistentItem* object)
{
    addItem(object);
    if (mainObject != nullptr)
        return false;
    mainObject = object;
    currentBlock = tree->root;
    if (findLinkIdentByObject(object) == nullptr)
        currentLine = tree->root->newIdentLine(newLinkIdent(object)->getIdent());
    return true;
}

// Load.

int BlockTreePSBuffer::beginLoad(PersistentItem* object, const int& mode)
{
    if (object == nullptr)
        return -2;
    if (enterItem(object) && !parseText()) {
        // Start the next load from a clean tree and book.
        reset();
        return -2;
    }
    int result = 0;
    if (currentLine == nullptr) {
        result = -2;
    } else {
        currentBlock = currentLine->block;
        if (mode == 0) {
            // In the other modes a line without a block is accepted: currentBlock is then null,
            // the reads leave their targets unchanged, and endLoad climbs from the line.
            if (currentBlock == nullptr)
                result = -2;
            else
                currentBlock->createRelationItems(object);
        }
    }
    if (result != 0 && object == mainObject)
        reset();
    return result;
}

// Feeds parseLine one line at a time and skips empty ones; text after the last line feed makes the
// parse fail. In "ab\r\n" the line feed is at 3, so the length 3 drops to 2 for the carriage
// return.
bool BlockTreePSBuffer::parseText()
{
    identPending = false;
    beginParse();
    const std::size_t length = text.length();
    if (length > std::numeric_limits<uint32_t>::max())
        return false;
    std::size_t position = 0;
    while (position < length) {
        const std::size_t lineFeed = text.find('\n', position);
        if (lineFeed == OMString::npos)
            return false;
        std::size_t lineLength = lineFeed - position;
        if (lineLength > 0) {
            if (text[lineFeed - 1] == '\r')
                --lineLength;
            if (!parseLine(text, static_cast<uint32_t>(position), static_cast<uint32_t>(lineLength)))
                return false;
        }
        position = lineFeed + 1;
    }
    // Anything but the root means that a block was still open when the text ended.
    return currentBlock == tree->root;
}

int BlockTreePSBuffer::depthOf(const Block* block) const
{
    return block != nullptr ? block->depth : 0;
}

void BlockTreePSBuffer::endLoad(PersistentItem* object, const int& mode)
{
    bool done = false;
    if (currentBlock != tree->root) {
        moveUp();
        done = currentBlock == tree->root && mode == 0;
    }
    // The main object's final endLoad ends the load even when a failed item left the position elsewhere.
    if (done || (mode == 0 && object != nullptr && object == mainObject)) {
        // Must come before reset, which forgets both the pending links and the identity book they
        // are looked up in.
        resolvePendingLinks();
        reset();
    }
    removeItem(object);
}

int BlockTreePSBuffer::getCurrentIdent()
{
    return currentLine != nullptr ? currentLine->ident : 0;
}

// Success leaves currentLine on the relation's own line, which nextItem takes as standing before
// the first item. After a miss in the current block, leaveRelation must not follow: it would climb
// out of the object.
bool BlockTreePSBuffer::enterRelation(const OMString& name)
{
    if (currentBlock != nullptr) {
        currentLine = nullptr;
        for (IdentLine* line : currentBlock->identLines) {
            if (line->block != nullptr && line->block->name == name) {
                currentLine = line;
                break;
            }
        }
    }
    if (currentLine == nullptr)
        return false;
    currentBlock = currentLine->block;
    return true;
}

void BlockTreePSBuffer::leaveRelation()
{
    moveUp();
}

// Steps through the lines of the current relation. With three lines the calls reach 0, 1 and 2,
// then return false and stay on the last one.
bool BlockTreePSBuffer::nextItem()
{
    if (currentBlock == nullptr)
        return false;
    auto& lines = currentBlock->identLines;
    if (currentLine != nullptr && currentLine->block == currentBlock) {
        currentLine = lines.empty() ? nullptr : lines.front();
        return currentLine != nullptr;
    }
    // The current line is one of the block's own lines: the next one, found by the line's position.
    if (currentLine == nullptr || currentLine->parentBlock != currentBlock)
        return false;
    const std::size_t next = currentLine->position + 1;
    if (currentLine->position >= lines.size() || lines[currentLine->position] != currentLine || next >= lines.size())
        return false;
    currentLine = lines[next];
    return true;
}

// Advances before it looks, so each call takes a new line; null can mean the end of the relation
// or an identity that the book does not hold.
PersistentItem* BlockTreePSBuffer::getCurrentLinkedObject()
{
    if (!nextItem())
        return nullptr;
    const LinkIdent* entry = findLinkIdentById(getCurrentIdent());
    return entry != nullptr ? entry->getObject() : nullptr;
}

bool BlockTreePSBuffer::holdsComposedItem(int ident) const
{
    std::vector<const Block*> pending{tree->root};
    while (!pending.empty()) {
        const Block* block = pending.back();
        pending.pop_back();
        for (const IdentLine* line : block->identLines) {
            if (line->block == nullptr)
                continue;
            if (line->hasIdent && line->ident == ident)
                return true;
            pending.push_back(line->block);
        }
    }
    return false;
}

// Relies on getCurrentLinkedObject having stepped first: the parent test holds only on a line
// inside the relation, not on the relation's own line.
int BlockTreePSBuffer::laterTargetIdent() const
{
    if (currentLine != nullptr && currentLine->parentBlock == currentBlock
        && findLinkIdentById(currentLine->ident) == nullptr && holdsComposedItem(currentLine->ident))
        return currentLine->ident;
    return -1;
}

PersistentItem* BlockTreePSBuffer::loadLink(const OMString& name)
{
    if (!enterRelation(name))
        return nullptr;
    PersistentItem* target = getCurrentLinkedObject();
    const int later = target == nullptr ? laterTargetIdent() : -1;
    if (later >= 0) {
        // The target is composed further on in the text: the load has not reached it yet.
        KLOG(WARNING, unitName(), "loadLink",
             "Link " + name + OMString::format(" to LinkIdent=%d", later)
                 + " refers to an object loaded later, link left empty");
    }
    leaveRelation();
    return target;
}

void BlockTreePSBuffer::loadLink(const OMString& name, const LinkAssign& assign)
{
    // Without the relation, assign is not called and its target keeps its value; an identity that
    // no composed item carries gives assign a null at once.
    if (!assign || !enterRelation(name))
        return;
    PersistentItem* target = getCurrentLinkedObject();
    const int later = target == nullptr ? laterTargetIdent() : -1;
    // Whatever the assign function refers to must live until the main object's endLoad, which
    // calls it.
    if (later >= 0)
        pendingLinks.push_back(PendingLink{assign, later});
    else
        assign(target);
    leaveRelation();
}

void BlockTreePSBuffer::resolvePendingLinks()
{
    // Taken out first: an assign may not touch the list it comes from.
    std::vector<PendingLink> links;
    links.swap(pendingLinks);
    for (const PendingLink& link : links) {
        const LinkIdent* entry = findLinkIdentById(link.ident);
        link.assign(entry != nullptr ? entry->getObject() : nullptr);
    }
}

// Mode 0 loads an item whose identity is not in the book, passing 1 to its Load; mode 1 loads one
// that is, passing 2. Any other combination counts as success without a load.
bool BlockTreePSBuffer::loadItem(PersistentItem* item, const int& mode)
{
    if (!nextItem() || item == nullptr)
        return true;
    const int ident = getCurrentIdent();
    const LinkIdent* entry = findLinkIdentById(ident);
    if (mode == 0 && entry == nullptr) {
        if (item->Load(this, 1) != 0)
            return false;
        // Entered only after the load succeeded, so a link to this item from inside its own
        // content counts as a later target and has to wait.
        newLinkIdentWithId(ident, item);
    } else if (mode == 1 && entry != nullptr) {
        return item->Load(this, 2) == 0;
    }
    return true;
}

void BlockTreePSBuffer::loadComposition(const OMString& name, PersistentItem* item, const int& mode)
{
    if (!enterRelation(name))
        return;
    Block* relation = currentBlock;
    const unsigned generation = treeGeneration;
    // When the tree was replaced during the load, relation belongs to the old one and newTree has
    // cleared the position, so nothing is restored.
    if (!loadItem(item, mode) && generation == treeGeneration) {
        // A failed item may have left the position anywhere below: back to the relation before leaving it.
        currentBlock = relation;
        currentLine = nullptr;
    }
    leaveRelation();
}

void BlockTreePSBuffer::loadCompositionItem(const OMString&, PersistentItem* item, const int& mode)
{
    Block* relation = currentBlock;
    const unsigned generation = treeGeneration;
    IdentLine* const before = currentLine;
    if (!loadItem(item, mode) && generation == treeGeneration) {
        // Back on the item's line, so that the next nextItem goes on with the relation.
        currentBlock = relation;
        currentLine = before;
        nextItem();
    }
}

// Store.

template <typename T>
void BlockTreePSBuffer::writeParam(const OMString& name, T value)
{
    if (currentBlock != nullptr)
        currentBlock->addParam(name, value);
}

void BlockTreePSBuffer::writeBool(const OMString& name, bool value)
{
    writeParam(name, value);
}

void BlockTreePSBuffer::writeInt(const OMString& name, int32_t value)
{
    writeParam(name, value);
}

void BlockTreePSBuffer::writeUnsignedLong(const OMString& name, uint32_t value)
{
    writeParam(name, value);
}

void BlockTreePSBuffer::writeDouble(const OMString& name, double value)
{
    writeParam(name, value);
}

void BlockTreePSBuffer::writeText(const OMString& name, const OMString& value)
{
    if (currentBlock != nullptr)
        currentBlock->addParam(name, value, true);
}

void BlockTreePSBuffer::writeUnsignedShort(const OMString& name, uint16_t value)
{
    writeParam(name, value);
}

void BlockTreePSBuffer::writeLong(const OMString& name, int32_t value)
{
    writeParam(name, value);
}

int BlockTreePSBuffer::beginStore(PersistentItem* object)
{
    if (object == nullptr)
        return -2;
    enterItem(object);
    // The object's block hangs under a fresh identity line; a line that has a block already belongs to
    // another object or relation.
    Block* block = currentLine == nullptr || currentLine->block != nullptr
                       ? nullptr
                       : newObjectBlock(currentLine, object->getClassName());
    if (block == nullptr) {
        if (object == mainObject)
            reset();
        return -2;
    }
    currentBlock = block;
    return 0;
}

int BlockTreePSBuffer::endStore(PersistentItem* object)
{
    removeItem(object);
    moveUp();
    if (mainObject == nullptr || object != mainObject)
        return 0;
    // From the main object's block, moveUp arrives at the root. A relation begun but not ended
    // leaves the position lower, and the -3 return keeps both the tree and the former text.
    if (currentBlock != tree->root)
        return -3;
    text.clear();
    writeDocument(text);
    const OMString rootName = rootNameAfterStore();
    clearLinkIdents();
    identPending = false;
    newTree(rootName);
    return 0;
}

void BlockTreePSBuffer::writeIdent(int ident)
{
    if (currentBlock != nullptr)
        currentLine = currentBlock->newIdentLine(ident);
}

void BlockTreePSBuffer::beginRelation(const OMString& name)
{
    if (currentBlock != nullptr)
        currentLine = currentBlock->newRelationLine();
    if (currentLine != nullptr) {
        Block* block = newRelationBlock(currentLine, name);
        if (block != nullptr)
            currentBlock = block;
    }
}

void BlockTreePSBuffer::endRelation()
{
    moveUp();
}

// A null item, or one already written, leaves a relation without an item line in the text.
void BlockTreePSBuffer::storeComposition(const OMString& name, PersistentItem* item)
{
    beginRelation(name);
    storeCompositionItem(item);
    endRelation();
}

void BlockTreePSBuffer::storeCompositionItem(PersistentItem* item)
{
    if (item == nullptr)
        return;
    // An entry can exist before the item is written, when a link to it was stored first; the item
    // then takes the same identity.
    LinkIdent* entry = findLinkIdentByObject(item);
    if (entry == nullptr)
        entry = newLinkIdent(item);
    else if (entry->isWritten())
        return;
    writeIdent(entry->getIdent());
    // Marked before the item's store, so that an item reached again through its own compositions is
    // stored once.
    entry->setWritten();
    item->Store(this);
}

// Writes the identity without a block and does not store the target. If a link to 5 precedes the
// item 5 in the text, the load finds 5 missing from the book but composed in the tree, and
// loadLink treats it as a later target.
void BlockTreePSBuffer::storeLink(const OMString& name, PersistentItem* target)
{
    LinkIdent* entry = findLinkIdentByObject(target);
    beginRelation(name);
    writeIdent(entry != nullptr ? entry->getIdent() : newLinkIdent(target)->getIdent());
    endRelation();
}

// Text and names.

void BlockTreePSBuffer::writeDocument(OMString& out) const
{
    tree->write(out);
}

OMString BlockTreePSBuffer::rootNameAfterStore() const
{
    return tree->root->name;
}

OMString BlockTreePSBuffer::getRootName()
{
    return tree->root->name;
}

// Nothing is parsed here: a malformed text shows up as -2 from the main object's beginLoad.
bool BlockTreePSBuffer::setData(const OMString& data)
{
    text = data;
    return true;
}

bool BlockTreePSBuffer::getData(OMString& data)
{
    data = text;
    return true;
}

// Gives up the current tree and position, and the next object to begin becomes the main one. The
// text and the identity book are not touched here.
void BlockTreePSBuffer::setRootName(const OMString& name)
{
    mainObject = nullptr;
    newTree(name);
}

PSBuffer& BlockTreePSBuffer::operator=(const OMString& newText)
{
    setBuffer(newText);
    return *this;
}
